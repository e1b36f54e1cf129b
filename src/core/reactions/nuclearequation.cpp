#include "core/reactions/nuclearequation.h"

#include "core/formula/formula.h"
#include "core/nuclides/notation.h"
#include "core/nuclides/nuclides.h"
#include "core/reactions/onestep.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace nuclear {
namespace {

using nuclides::Particle;
using nuclides::ParticleKind;

// A text marked with QT_TRANSLATE_NOOP("nuclear", ...) in the user's language.
QString translated(const char* text)
{
    return QCoreApplication::translate("nuclear", text);
}

constexpr qsizetype kMaxLength = 2000;
constexpr int kMaxCount = 1000;

struct Arrow {
    qsizetype begin = -1;
    qsizetype end = -1;
    bool reversible = false; // "<->", "<=>", "⇌", "↔": an equilibrium, which no nuclear reaction is
};

// "->", "-->", "→", "⟶", "=>", "="; a '-' that ends "e-" or "β-" is no arrow's.
// The two-way arrows are found too, so that they can be named as the fault.
Arrow findArrow(QStringView text, int& arrows)
{
    Arrow found;
    arrows = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = -1;
        const QChar c = text[i];
        if (c == u'→' || c == u'⟶' || c == u'⇌' || c == u'↔' || c == u'⟷' || c == u'⇄') {
            end = i + 1;
        } else if (c == u'<' && i + 1 < text.size() && (text[i + 1] == u'-' || text[i + 1] == u'=')) {
            qsizetype j = i + 1;
            while (j < text.size() && (text[j] == u'-' || text[j] == u'='))
                ++j;
            if (j < text.size() && text[j] == u'>')
                end = j + 1;
        } else if (c == u'=') {
            end = i + 1 < text.size() && text[i + 1] == u'>' ? i + 2 : i + 1;
        } else if (c == u'-') {
            qsizetype j = i;
            while (j < text.size() && text[j] == u'-')
                ++j;
            if (j < text.size() && text[j] == u'>') {
                // "e-->" : the first '-' belongs to the electron.
                const bool electronSign = j - i >= 2 && i > 0 && (text[i - 1] == u'e' || text[i - 1] == u'β');
                if (electronSign)
                    ++i;
                end = j + 1;
            } else {
                i = j;
                continue;
            }
        }
        if (end < 0) {
            ++i;
            continue;
        }
        if (arrows++ == 0)
            found = {i, end, c == u'<' || c == u'⇌' || c == u'↔' || c == u'⟷' || c == u'⇄'};
        i = end;
    }
    return found;
}

// The side's species texts: split at '+', except the sign of "e+", "β+" and
// "beta+", which stays with its particle.
QStringList speciesTexts(QStringView side)
{
    QStringList pieces;
    QString current;
    for (qsizetype i = 0; i < side.size(); ++i) {
        const QChar c = side[i];
        if (c == u'+') {
            const QString before = current.trimmed();
            const bool sign = current.size() > 0 && !current.back().isSpace()
                && (before.endsWith(u'e') || before.endsWith(u'β') || before.endsWith(QLatin1String("beta")))
                && (before.size() == 1 || !before[before.size() - 2].isLetter() || before.endsWith(QLatin1String("beta")));
            if (sign) {
                current += c;
                continue;
            }
            pieces << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    pieces << current.trimmed();
    return pieces;
}

// One species: "?", a particle, or a count and a particle ("3 n", "2β-").
// When it cannot be read and the fault is clear, `why` says what it is.
std::optional<Term> readTerm(const QString& text, QString& why)
{
    Term term;
    term.text = text;
    if (text == u"?") {
        term.unknown = true;
        return term;
    }
    auto particle = nuclides::parseParticle(text);
    if (!particle) {
        qsizetype digits = 0;
        while (digits < text.size() && text[digits].isDigit() && text[digits].unicode() < 128)
            ++digits;
        if (digits == 0)
            return std::nullopt;
        const QString rest = text.mid(digits).trimmed();
        if (rest == u"?") {
            why = translated(QT_TRANSLATE_NOOP("nuclear", "\"%1\": the \"?\" stands for the whole unknown, its count included, so it is written alone.")).arg(text);
            return std::nullopt;
        }
        particle = nuclides::parseParticle(rest);
        if (!particle)
            return std::nullopt;
        bool ok = false;
        const int count = digits > 6 ? 0 : text.left(digits).toInt(&ok);
        if (!ok || count < 1 || count > kMaxCount) {
            //: %1 the species as typed, %2 the largest count
            why = translated(QT_TRANSLATE_NOOP("nuclear", "\"%1\": the count in front of a particle is a whole number from 1 to %2.")).arg(text, QLocale().toString(kMaxCount));
            return std::nullopt;
        }
        term.count = count;
        term.text = rest;
    }
    term.z = particle->z;
    term.a = particle->a;
    term.isomer = particle->isomer;
    term.kind = particle->kind;
    return term;
}

// Whether a species text can only be meant in nuclide notation.
bool clearlyNuclear(const QString& text)
{
    if (text == u"?")
        return true;
    const auto particle = nuclides::parseParticle(text);
    if (!particle)
        return false;
    // "e-" also stands in chemical half-equations.
    if (particle->kind == ParticleKind::Electron && (text == u"e-" || text == u"e⁻" || text == u"e−"))
        return false;
    // "238U", "2H" (a coefficient and a formula), "H2", "U238" (a formula):
    // nuclides only where nothing else in the equation is chemistry.
    if (particle->kind == ParticleKind::Nucleus) {
        static const QRegularExpression kFormulaLike(QStringLiteral("^[0-9]*[A-Za-z]+[0-9]*m?[0-9]?$"));
        return !kFormulaLike.match(text).hasMatch();
    }
    return true;
}

struct Sides {
    std::vector<QStringList> texts; // reactants, products
    bool ok = false;
    bool reversible = false;
};

Sides sidesOf(QStringView text)
{
    Sides sides;
    if (text.size() > kMaxLength)
        return sides;
    int arrows = 0;
    const Arrow arrow = findArrow(text, arrows);
    if (arrows != 1)
        return sides;
    sides.texts = {speciesTexts(text.left(arrow.begin)), speciesTexts(text.mid(arrow.end))};
    sides.ok = true;
    sides.reversible = arrow.reversible;
    return sides;
}

QString written(const Term& term)
{
    return term.count == 1 ? term.text : QStringLiteral("%1 %2").arg(term.count).arg(term.text);
}

QString sideText(const std::vector<Term>& terms)
{
    QStringList parts;
    for (const Term& term : terms)
        parts << written(term);
    return parts.join(QStringLiteral(" + "));
}

// The particle that makes up (da, dz) and the lepton number dl; none when no
// single kind of particle does. The lepton number decides only between a γ
// and a neutrino: a β particle written without its neutrino is the school's
// way of writing a decay, so it is not held against the rest.
std::optional<Term> particleFor(int da, int dz, int dl, QString& why)
{
    Term term;
    auto make = [&](ParticleKind kind, int count, int z, int a) {
        term.count = count;
        term.z = z;
        term.a = a;
        term.kind = kind;
        term.text = nuclides::particleText(Particle{kind, z, a, 0});
        return term;
    };
    if (da < 0) {
        why = translated(QT_TRANSLATE_NOOP("nuclear", "The products already have a larger mass number than the reactants: no particle has a negative mass number."));
        return std::nullopt;
    }
    if (da == 0) {
        if (dz == 0) {
            if (dl > 0)
                return make(ParticleKind::Neutrino, dl, 0, 0);
            if (dl < 0)
                return make(ParticleKind::Antineutrino, -dl, 0, 0);
            return make(ParticleKind::Gamma, 1, 0, 0);
        }
        if (dz < 0)
            return make(ParticleKind::Electron, -dz, -1, 0);
        return make(ParticleKind::Positron, dz, 1, 0);
    }
    if (dz == 0)
        return make(ParticleKind::Neutron, da, 0, 1);
    if (dz < 0 || dz > da) {
        why = translated(QT_TRANSLATE_NOOP("nuclear", "No particle has mass number %1 and charge %2.")).arg(da).arg(dz);
        return std::nullopt;
    }
    if (da == 4 && dz == 2)
        return make(ParticleKind::Alpha, 1, 2, 4);
    if (da == dz) // "2 p": no nucleus is made of protons alone but the proton
        return make(ParticleKind::Proton, da, 1, 1);
    if (!nuclides::table().find(dz, da, 0)) {
        why = translated(QT_TRANSLATE_NOOP("nuclear", "The missing particle would have mass number %1 and atomic number %2, which is no known nuclide.")).arg(da).arg(dz);
        return std::nullopt;
    }
    return make(ParticleKind::Nucleus, 1, dz, da);
}

int leptonNumber(const Term& term)
{
    switch (term.kind) {
    case ParticleKind::Electron:
    case ParticleKind::Neutrino: return term.count;
    case ParticleKind::Positron:
    case ParticleKind::Antineutrino: return -term.count;
    default: return 0;
    }
}

bool isNeutrino(const Term& term)
{
    return term.kind == ParticleKind::Neutrino || term.kind == ParticleKind::Antineutrino;
}

} // namespace

bool looksNuclear(QStringView text)
{
    const Sides sides = sidesOf(text);
    if (!sides.ok)
        return false;
    for (const QStringList& side : sides.texts)
        for (const QString& species : side)
            if (clearlyNuclear(species))
                return true;
    return false;
}

namespace {

Answer invalid(const QString& message)
{
    Answer result;
    result.status = Answer::Status::Invalid;
    result.message = message;
    return result;
}

// Why a species that is not nuclide notation cannot stand here: a chemical
// formula among nuclides, or no reading at all.
QString unreadableMessage(const QString& species, bool onlyUnknownIsNuclear)
{
    QString formulaText = species;
    qsizetype digits = 0;
    while (digits < formulaText.size() && formulaText[digits].isDigit())
        ++digits;
    formulaText = formulaText.mid(digits).trimmed();
    if (!formulaText.isEmpty() && formula::parse(formulaText)) {
        if (onlyUnknownIsNuclear)
            //: %1 a chemical formula typed in an equation with a "?"
            return translated(QT_TRANSLATE_NOOP("nuclear", "\"%1\" is a chemical formula: a \"?\" is worked out only in nuclear equations. "
                                                           "For a chemical equation leave the \"?\" out; the balancer finds the coefficients."))
                .arg(species);
        return translated(QT_TRANSLATE_NOOP("nuclear", "\"%1\" is a chemical formula, and a nuclear equation holds only nuclides and particles.")).arg(species);
    }
    return translated(QT_TRANSLATE_NOOP("nuclear", "\"%1\" is not a nuclide or particle. Write nuclides as U-238, 238U or uranium-238, and particles as "
                                                   "n, p, e-, e+, α (or He-4), γ, νe (or v) and ν̄e (or antinu).")).arg(species);
}

// A typed nucleus the table does not hold ("C-14m", "Og-295m"): named, not guessed at.
const Term* outsideTable(const std::vector<Term>& terms)
{
    for (const Term& term : terms)
        if (term.kind == ParticleKind::Nucleus && !term.unknown && !nuclides::table().find(term.z, term.a, term.isomer))
            return &term;
    return nullptr;
}

} // namespace

std::optional<Answer> answer(QStringView text)
{
    const Sides sides = sidesOf(text);
    if (!sides.ok)
        return std::nullopt;
    Answer result;
    bool clear = false;
    bool clearOtherThanUnknown = false;
    std::vector<Term>* targets[] = {&result.reactants, &result.products};
    QString unreadable;
    QString why;
    for (int s = 0; s < 2; ++s) {
        for (const QString& species : sides.texts[std::size_t(s)]) {
            if (clearlyNuclear(species)) {
                clear = true;
                clearOtherThanUnknown = clearOtherThanUnknown || species != u"?";
            }
            QString fault;
            if (auto term = readTerm(species, fault)) {
                targets[s]->push_back(*term);
            } else if (unreadable.isNull()) {
                unreadable = species;
                why = fault;
            }
        }
    }
    if (!clear && !unreadable.isNull())
        return std::nullopt; // a chemical equation
    // A side with no species at all ("->") is no nuclear equation: the
    // chemical reader answers it, or says what is missing.
    const auto blank = [](const QStringList& side) {
        return std::all_of(side.begin(), side.end(), [](const QString& species) { return species.trimmed().isEmpty(); });
    };
    const bool sideEmpty = blank(sides.texts[0]) || blank(sides.texts[1]);
    if (sideEmpty && !clear)
        return std::nullopt;
    if (!clear) {
        // "238U -> 234Th + 4He" reads as chemistry too; nuclear only when every species is a nucleus.
        const auto allNuclei = [](const std::vector<Term>& terms) {
            return std::all_of(terms.begin(), terms.end(), [](const Term& t) { return t.count == 1 && t.a > 0; });
        };
        if (!allNuclei(result.reactants) || !allNuclei(result.products))
            return std::nullopt;
    }
    if (sides.reversible)
        return invalid(translated(QT_TRANSLATE_NOOP("nuclear", "A nuclear reaction goes one way only: write its arrow as ->, not as an equilibrium arrow such as <->.")));
    if (sideEmpty || (!unreadable.isNull() && unreadable.isEmpty()))
        return invalid(translated(QT_TRANSLATE_NOOP("nuclear", "A side of the equation has an empty place between two plus signs, or no species at all.")));
    if (!unreadable.isNull())
        return invalid(!why.isEmpty() ? why : unreadableMessage(unreadable, !clearOtherThanUnknown));
    for (const auto* side : targets)
        if (const Term* outside = outsideTable(*side))
            //: %1 a nuclide as typed, such as C-14m
            return invalid(translated(QT_TRANSLATE_NOOP("nuclear", "%1 is not in the nuclide table (NUBASE2020): no such nuclide or excited state is known.")).arg(outside->text));
    int unknowns = 0;
    int unknownSide = -1;
    int leptons[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
        for (const Term& term : *targets[s]) {
            if (term.unknown) {
                ++unknowns;
                unknownSide = s;
            } else {
                (s == 0 ? result.massLeft : result.massRight) += term.count * term.a;
                (s == 0 ? result.chargeLeft : result.chargeRight) += term.count * term.z;
                leptons[s] += leptonNumber(term);
            }
        }
    }
    if (unknowns > 1)
        return invalid(translated(QT_TRANSLATE_NOOP("nuclear", "Only one unknown \"?\" can be worked out.")));
    const Term* filledTerm = nullptr;
    if (unknowns == 1) {
        const int sign = unknownSide == 1 ? 1 : -1;
        QString why;
        const auto filled = particleFor(sign * (result.massLeft - result.massRight), sign * (result.chargeLeft - result.chargeRight),
                                        sign * (leptons[0] - leptons[1]), why);
        if (!filled) {
            const QString series = seriesSentence(result.reactants, result.products, nullptr);
            return invalid(series.isEmpty() ? why : series);
        }
        for (Term& term : *targets[unknownSide])
            if (term.unknown) {
                term = *filled;
                filledTerm = &term;
            }
        result.filled = written(*filled);
        (unknownSide == 0 ? result.massLeft : result.massRight) += filled->count * filled->a;
        (unknownSide == 0 ? result.chargeLeft : result.chargeRight) += filled->count * filled->z;
        leptons[unknownSide] += leptonNumber(*filled);
    }
    const bool massKept = result.massLeft == result.massRight;
    const bool chargeKept = result.chargeLeft == result.chargeRight;
    // Neutrinos written (or found) are counted: then the lepton number must agree too.
    const bool neutrinos = std::any_of(result.reactants.begin(), result.reactants.end(), isNeutrino)
        || std::any_of(result.products.begin(), result.products.end(), isNeutrino);
    const bool leptonsKept = !neutrinos || leptons[0] == leptons[1];
    if (!massKept || !chargeKept || !leptonsKept) {
        result.status = Answer::Status::NotConserved;
        QStringList faults;
        if (!massKept)
            faults << translated(QT_TRANSLATE_NOOP("nuclear", "The mass number is not conserved: %1 on the left, %2 on the right.")).arg(result.massLeft).arg(result.massRight);
        if (!chargeKept)
            faults << translated(QT_TRANSLATE_NOOP("nuclear", "The charge (atomic number) is not conserved: %1 on the left, %2 on the right.")).arg(result.chargeLeft).arg(result.chargeRight);
        if (!leptonsKept)
            //: e− and νe count +1, e+ and ν̄e −1
            faults << translated(QT_TRANSLATE_NOOP("nuclear", "The lepton number is not conserved: %1 on the left, %2 on the right.")).arg(leptons[0]).arg(leptons[1]);
        const QString series = seriesSentence(result.reactants, result.products, filledTerm);
        if (!series.isEmpty())
            faults << series;
        result.message = faults.join(u' ');
        return result;
    }
    // Both sides the same particles: nothing happens, so it is no nuclear
    // reaction. "C20 -> 20C" is then twenty carbon atoms, for the chemical balancer.
    if (sameParticles(result.reactants, result.products)) {
        if (!clear)
            return std::nullopt;
        return invalid(translated(QT_TRANSLATE_NOOP("nuclear", "Both sides hold the same nuclei: nothing changes, so this is no nuclear reaction.")));
    }
    const Judgement judgement = judge(result.reactants, result.products, filledTerm);
    if (!judgement.oneStep && filledTerm && filledTerm->kind == ParticleKind::Gamma) {
        // "U-238 -> Th-234 + α + ?": the rest is already a step, and the "?" no part of it.
        std::vector<Term>& side = *targets[unknownSide];
        std::vector<Term> without;
        for (const Term& term : side)
            if (&term != filledTerm)
                without.push_back(term);
        const std::vector<Term>& left = unknownSide == 0 ? without : result.reactants;
        const std::vector<Term>& right = unknownSide == 1 ? without : result.products;
        const Judgement complete = judge(left, right, nullptr);
        if (complete.oneStep && !without.empty()) {
            QString equation = sideText(left) + QStringLiteral(" -> ") + sideText(right);
            if (!complete.type.isEmpty())
                equation += QStringLiteral(" (%1)").arg(complete.type);
            result.status = Answer::Status::NotOneStep;
            //: %1 the equation as typed without its "?", and the kind of its step
            result.message = translated(QT_TRANSLATE_NOOP("nuclear", "The equation is complete without the \"?\": %1.")).arg(equation);
            return result;
        }
    }
    if (!judgement.oneStep) {
        const QString series = seriesSentence(result.reactants, result.products, filledTerm);
        result.status = Answer::Status::NotOneStep;
        result.message = series.isEmpty() ? judgement.why : series;
        return result;
    }
    result.status = Answer::Status::Conserved;
    result.equation = sideText(result.reactants) + QStringLiteral(" -> ") + sideText(result.products);
    result.decayType = judgement.type;
    return result;
}

} // namespace nuclear
