#include "core/naming/lexicon.h"

#include <QtGlobal>

#include <map>
#include <mutex>

namespace naming::lexicon {
namespace {

// clang-format off
// kind                 seniority  chain suffix   ring suffix          prefix       class word                                         fragment   carbon  benzene
constexpr Group kGroups[] = {
    {Kind::Acid,          1, "oic acid", "carboxylic acid", "carboxy",   QT_TRANSLATE_NOOP("naming", "carboxylic acid"), "C(=O)O",    true,  "benzoic acid"},
    {Kind::Carboxylate,   2, "oate",     "carboxylate",     "",          QT_TRANSLATE_NOOP("naming", "carboxylate"),     "C(=O)[O-]", true,  "benzoate"},
    {Kind::Ester,         3, "oate",     "carboxylate",     "",          QT_TRANSLATE_NOOP("naming", "ester"),           "C(=O)O",    true,  "benzoate"},
    {Kind::AcylHalide,    4, "oyl",      "carbonyl",        "",          QT_TRANSLATE_NOOP("naming", "acyl halide"),     "C(=O)Cl",   true,  "benzoyl"},
    {Kind::Amide,         5, "amide",    "carboxamide",     "carbamoyl", QT_TRANSLATE_NOOP("naming", "amide"),           "C(N)=O",    true,  "benzamide"},
    {Kind::Nitrile,       6, "nitrile",  "carbonitrile",    "cyano",     QT_TRANSLATE_NOOP("naming", "nitrile"),         "C#N",       true,  "benzonitrile"},
    {Kind::Aldehyde,      7, "al",       "carbaldehyde",    "formyl",    QT_TRANSLATE_NOOP("naming", "aldehyde"),        "C=O",       true,  "benzaldehyde"},
    {Kind::Ketone,        8, "one",      "one",             "oxo",       QT_TRANSLATE_NOOP("naming", "ketone"),          "=O",        false, ""},
    {Kind::Alcohol,       9, "ol",       "ol",              "hydroxy",   QT_TRANSLATE_NOOP("naming", "alcohol"),         "O",         false, "phenol"},
    {Kind::Amine,        10, "amine",    "amine",           "amino",     QT_TRANSLATE_NOOP("naming", "amine"),           "N",         false, "aniline"},
};

constexpr const char* kStems[] = {"", "meth", "eth", "prop", "but", "pent", "hex", "hept", "oct", "non", "dec",
    "undec", "dodec", "tridec", "tetradec", "pentadec", "hexadec", "heptadec", "octadec", "nonadec", "icos"};

constexpr const char* kSimpleMultipliers[] = {"", "", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca",
    "undeca", "dodeca", "trideca", "tetradeca", "pentadeca", "hexadeca", "heptadeca", "octadeca", "nonadeca", "icosa"};

// Longest first, so that "deca" is not read as "dec" + "a".
constexpr Multiplier kMultipliers[] = {{"icosa", 20, false}, {"nonadeca", 19, false}, {"octadeca", 18, false},
    {"heptadeca", 17, false}, {"hexadeca", 16, false}, {"pentadeca", 15, false}, {"tetradeca", 14, false},
    {"trideca", 13, false}, {"dodeca", 12, false}, {"undeca", 11, false}, {"deca", 10, false}, {"nona", 9, false},
    {"octa", 8, false}, {"hepta", 7, false}, {"hexa", 6, false}, {"penta", 5, false}, {"tetra", 4, false},
    {"tri", 3, false}, {"di", 2, false},
    {"dec", 10, true}, {"non", 9, true}, {"oct", 8, true}, {"hept", 7, true}, {"hex", 6, true}, {"pent", 5, true}, {"tetr", 4, true}};

constexpr const char* kCompoundMultipliers[] = {"", "", "bis", "tris", "tetrakis", "pentakis", "hexakis"};
constexpr Multiplier kCompoundReading[] = {{"bis(", 2, false}, {"tris(", 3, false}, {"tetrakis(", 4, false}};

constexpr SimplePrefix kSimplePrefixes[] = {{"fluoro", "F"}, {"chloro", "Cl"}, {"bromo", "Br"}, {"iodo", "I"},
    {"nitro", "N(=O)=O"}, {"phenoxy", "Oc1ccccc1"}, {"phenyl", "c1ccccc1"}, {"benzyl", "Cc1ccccc1"},
    {"tert-butoxy", "OC(C)(C)C"}, {"tert-butyl", "C(C)(C)C"}, {"isopropyl", "C(C)C"}, {"acetyl", "C(C)=O"},
    {"vinyl", "C=C"}, {"allyl", "CC=C"}};

constexpr Halide kHalides[] = {{"F", "fluoride"}, {"Cl", "chloride"}, {"Br", "bromide"}, {"I", "iodide"}};

constexpr Cation kCations[] = {{"Li", "lithium", 1}, {"Na", "sodium", 1}, {"K", "potassium", 1}, {"Rb", "rubidium", 1},
    {"Cs", "caesium", 1}, {"Cs", "cesium", 1}, {"Be", "beryllium", 2}, {"Mg", "magnesium", 2}, {"Ca", "calcium", 2},
    {"Sr", "strontium", 2}, {"Ba", "barium", 2}, {"Zn", "zinc", 2}, {"Al", "aluminium", 3}};

constexpr Retained kRetained[] = {
    {"methanoic acid", "formic acid"}, {"ethanoic acid", "acetic acid"}, {"propanoic acid", "propionic acid"},
    {"butanoic acid", "butyric acid"}, {"ethanedioic acid", "oxalic acid"}, {"prop-2-enoic acid", "acrylic acid"},
    {"methanal", "formaldehyde"}, {"ethanal", "acetaldehyde"}, {"propanal", "propionaldehyde"}, {"butanal", "butyraldehyde"},
    {"propanone", "acetone"}, {"butanone", "methyl ethyl ketone"},
    {"methanol", "methyl alcohol"}, {"ethanol", "ethyl alcohol"}, {"propan-2-ol", "isopropyl alcohol"},
    {"propan-1-ol", "propyl alcohol"}, {"ethane-1,2-diol", "ethylene glycol"}, {"propane-1,2,3-triol", "glycerol"},
    {"2-methylpropan-2-ol", "tert-butyl alcohol"},
    {"methylbenzene", "toluene"}, {"ethenylbenzene", "styrene"}, {"phenylamine", "aniline"},
    {"1,2-dimethylbenzene", "o-xylene"}, {"1,3-dimethylbenzene", "m-xylene"}, {"1,4-dimethylbenzene", "p-xylene"},
    {"(propan-2-yl)benzene", "cumene"}, {"phenylmethanol", "benzyl alcohol"},
    {"ethene", "ethylene"}, {"prop-1-ene", "propylene"}, {"ethyne", "acetylene"}, {"propene", "propylene"},
    {"2-methylpropane", "isobutane"}, {"2-methylbutane", "isopentane"}, {"2,2-dimethylpropane", "neopentane"},
    {"trichloromethane", "chloroform"}, {"tetrachloromethane", "carbon tetrachloride"}, {"dichloromethane", "methylene chloride"},
    {"ethanenitrile", "acetonitrile"}, {"ethanamide", "acetamide"}, {"ethanoyl chloride", "acetyl chloride"},
    {"ethoxyethane", "diethyl ether"}, {"methoxymethane", "dimethyl ether"}, {"methoxybenzene", "anisole"},
    {"chloroethene", "vinyl chloride"}, {"2-hydroxypropanoic acid", "lactic acid"}, {"methanamine", "methylamine"},
    {"ethanamine", "ethylamine"},
};

constexpr RetainedRing kRetainedRings[] = {
    {"toluene", Kind::None, {{1, "C"}, {}}, 1},
    {"styrene", Kind::None, {{1, "C=C"}, {}}, 1},
    {"anisole", Kind::None, {{1, "OC"}, {}}, 1},
    {"oxylene", Kind::None, {{1, "C"}, {2, "C"}}, 2},
    {"mxylene", Kind::None, {{1, "C"}, {3, "C"}}, 2},
    {"pxylene", Kind::None, {{1, "C"}, {4, "C"}}, 2},
    {"ocresol", Kind::Alcohol, {{2, "C"}, {}}, 1},
    {"mcresol", Kind::Alcohol, {{3, "C"}, {}}, 1},
    {"pcresol", Kind::Alcohol, {{4, "C"}, {}}, 1},
};

constexpr Retained kRetainedAnions[] = {
    {"methanoate", "formate"}, {"ethanoate", "acetate"}, {"propanoate", "propionate"}, {"butanoate", "butyrate"},
    {"ethanedioate", "oxalate"},
};

constexpr Retained kRetainedEndings[] = {{"ethanoic acid", "acetic acid"}, {"ethanoate", "acetate"},
    {"methanoic acid", "formic acid"}, {"methanoate", "formate"}, {"ethanenitrile", "acetonitrile"}, {"ethanamide", "acetamide"},
    {"propanoate", "propionate"}, {"butanoate", "butyrate"}};

constexpr Retained kRetainedSubstituted[] = {{"ethanoic acid", "acetic acid"}, {"ethanoate", "acetate"},
    {"ethanenitrile", "acetonitrile"}, {"ethanamide", "acetamide"},
    {"benzene-1,2-dicarboxylic acid", "phthalic acid"}, {"benzene-1,3-dicarboxylic acid", "isophthalic acid"},
    {"benzene-1,4-dicarboxylic acid", "terephthalic acid"}};
// clang-format on

} // namespace

std::span<const Group> groups()
{
    return kGroups;
}

const Group& group(Kind kind)
{
    for (const Group& g : kGroups)
        if (g.kind == kind)
            return g;
    Q_UNREACHABLE();
}

std::optional<Kind> groupOfSuffix(QStringView word, bool* ringCarbon)
{
    for (const Group& g : kGroups) {
        if (g.kind == Kind::Ester)
            continue; // an ester's anion reads as the carboxylate
        const bool ringForm = qstrcmp(g.ringSuffix, g.chainSuffix) != 0 && word == QLatin1String(g.ringSuffix);
        if (ringForm || word == QLatin1String(g.chainSuffix)) {
            if (ringCarbon)
                *ringCarbon = ringForm;
            return g.kind;
        }
    }
    return std::nullopt;
}

const Molecule& fragment(const char* smiles)
{
    // Read once per text; the tables are constant, so the map only grows.
    static std::map<const char*, Molecule> read;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    auto found = read.find(smiles);
    if (found == read.end()) {
        QString text = QString::fromLatin1(smiles);
        Molecule molecule;
        if (text.startsWith(u'=')) {
            // "=O": an atom joined by a double bond, written for the ketone's oxo.
            molecule = std::get<Molecule>(parseSmiles(text.mid(1)));
        } else {
            molecule = std::get<Molecule>(parseSmiles(text));
        }
        found = read.emplace(smiles, std::move(molecule)).first;
    }
    return found->second;
}

QString stem(int length)
{
    return length >= 1 && length <= kLongestStem ? QLatin1String(kStems[length]) : QString();
}

int stemAt(QStringView text, int* carbons)
{
    int best = 0;
    for (int length = 1; length <= kLongestStem; ++length) {
        const QLatin1String s(kStems[length]);
        if (text.startsWith(s) && s.size() > best) {
            best = int(s.size());
            if (carbons)
                *carbons = length;
        }
    }
    return best;
}

QString multiplier(int count)
{
    return count >= 0 && count <= 20 ? QLatin1String(kSimpleMultipliers[count]) : QString();
}

QString compoundMultiplier(int count)
{
    return count >= 0 && count <= 6 ? QLatin1String(kCompoundMultipliers[count]) : QString();
}

std::span<const Multiplier> multipliers()
{
    return kMultipliers;
}

std::span<const Multiplier> compoundMultipliers()
{
    return kCompoundReading;
}

std::span<const SimplePrefix> simplePrefixes()
{
    return kSimplePrefixes;
}

QString halogenPrefix(const QString& element)
{
    for (const SimplePrefix& p : kSimplePrefixes)
        if (element == QLatin1String(p.smiles))
            return QLatin1String(p.word);
    return {};
}

std::span<const Halide> halides()
{
    return kHalides;
}

std::span<const Cation> cations()
{
    return kCations;
}

const Cation* cationByName(QStringView name)
{
    for (const Cation& c : kCations)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

const Cation* cationByElement(const QString& element)
{
    for (const Cation& c : kCations)
        if (element == QLatin1String(c.element))
            return &c;
    return nullptr;
}

std::span<const Retained> retainedNames()
{
    return kRetained;
}

std::span<const Retained> retainedAnions()
{
    return kRetainedAnions;
}

std::span<const Retained> retainedEndings()
{
    return kRetainedEndings;
}

std::span<const Retained> retainedSubstituted()
{
    return kRetainedSubstituted;
}

std::span<const RetainedRing> retainedRings()
{
    return kRetainedRings;
}

} // namespace naming::lexicon
