#pragma once

#include "core/naming/graph.h"
#include "core/naming/lexicon.h"
#include "core/naming/naming.h"

#include <QString>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

// The name reader's parts: the parent and its suffix (parentreader.cpp), the
// prefixes (prefixreader.cpp), names of two words and retained names
// (namewords.cpp), and the whole name with its cleaning, descriptors and the
// comparison with the rules (nameparser.cpp). The words come from the lexicon.
namespace naming {

using lexicon::Kind;

QString tr(const char* text); // context "naming" (namer.cpp)

struct Stop {
    int position;
    QString message;
};

// A piece of structure with its numbering: locant k is atoms[k - 1].
struct Fragment {
    Molecule molecule;
    std::vector<int> atoms;
    int attach = -1; // the atom with the free valence, for substituents
};


// What the parent part of a name said.
struct ParentForm {
    int length = 0;
    bool cyclo = false;
    bool benzene = false;
    std::vector<int> enes, ynes;
    Kind suffix = Kind::None;    // the principal group the suffix names
    bool yl = false;             // a substituent: "yl" (or "oxy"), the free valence at the suffix locant
    bool ringCarbon = false;     // carboxylic acid, carbaldehyde, ...: the group's carbon is outside the ring
    std::vector<int> suffixLocants;
    int suffixCount = 0;
    QString halide;              // for acyl halides: the element
    bool oxy = false;            // substituent ending "yloxy"
    bool locantsGiven = false;
    const lexicon::RetainedRing* retainedRing = nullptr; // toluene, the xylenes, the cresols: groups already on the ring
    bool multipleBondsPlaced = true; // false when a chain's double or triple bond was given without a locant
};

struct PrefixSpec {
    std::vector<int> locants;
    int count = 1;
    Fragment fragment;
    int position = 0;
};

int addAtom(Molecule& m, const QString& element);
void addBond(Molecule& m, int a, int b, int order);
// Copies `part` into `into`, bonding its attachment atom to `at`.
void graft(Molecule& into, int at, const Fragment& part, int order = 1);
// A characteristic group from its lexicon row on the parent atom `at`.
void attachGroup(Molecule& m, int at, const lexicon::Group& group, bool ownCarbon, const QString& halide);

// Reads one name (or the first word of an ester) from left to right: prefixes, then the parent.
class NameReader {
public:
    explicit NameReader(const QString& text)
        : t(text)
    {
    }

    const QString t;
    int furthest = 0;
    QString furthestMessage;

    void reached(int pos, const char* message)
    {
        if (pos >= furthest) {
            furthest = pos;
            furthestMessage = tr(message);
        }
    }

    // A name that reads but does not fit (a locant beyond the chain) says so, whatever was read further.
    std::optional<Stop> misfit;
    int depth = 0; // nesting of unbracketed substituted prefixes
    // One level: "2-methylpropyl", "trichloromethyl"; a prefix inside those needs brackets.
    // Each further level multiplies the stretches of text tried by the name's length.
    static constexpr int kBareNesting = 1;

    // The work a name may cost, counted in prefix readings tried. A name that
    // can be split into prefixes in very many ways ("methylmethylmethyl...")
    // is refused once this is spent instead of trying every split.
    static constexpr int kWorkLimit = 20000;
    int work = 0;
    bool exhausted = false;
    bool spend()
    {
        if (++work > kWorkLimit)
            exhausted = true;
        return !exhausted;
    }

    // The readings of an unbracketed prefix starting at p, by where it ends: the
    // same stretch of text is met again on every path that reaches p.
    std::map<std::tuple<int, int, int>, std::vector<std::pair<Fragment, int>>> bareReadings;
    // A name that reads but does not fit (a locant beyond the chain) says so, whatever was read further.
    void semantic(int pos, const char* message, const QString& argument = {})
    {
        if (!misfit)
            misfit = Stop{pos, argument.isEmpty() ? tr(message) : tr(message).arg(argument)};
    }

    bool at(int pos, const char* word) const { return QStringView(t).mid(pos).startsWith(QLatin1String(word)); }

    std::optional<std::vector<int>> locants(int& pos) const;

    // The parent: stem, unsaturation and suffix, to `end`. Fills `form`; false when it does not fit.
    bool parent(int pos, int end, bool substituent, ParentForm& form);

    bool acylTail(int p, int end, ParentForm& form);

    bool suffixPart(int p, int end, bool substituent, ParentForm& form);

    // Simple prefixes built directly.
    std::optional<Fragment> simplePrefix(int& pos, int end);

    // Builds a parent from its form; for substituents the attachment is set.
    std::optional<Fragment> build(const ParentForm& form, int position);

    std::optional<Fragment> fail(int position, const char* message);

    // prefixes* parent, from pos to end.
    std::optional<Fragment> substituted(int pos, int end, bool substituent, std::vector<PrefixSpec>& prefixes, ParentForm* parentOut = nullptr);

    // Alkyl prefixes without brackets: methyl, propan-2-yl, prop-2-enyl, cyclohexyl, ethoxy,
    // and, as PubChem writes them, substituted ones: trichloromethyl, 2-methylpropyl.
    const std::vector<std::pair<Fragment, int>>& bareOptions(int p, int end);

    // A substituted prefix written without brackets is read only where its
    // inner prefixes cannot belong to the parent instead: an alkyl group with
    // no locant on an alkyl ("methylmethyl") would only lengthen the chain, so
    // the split is no reading of the name.
    static bool bareCompoundReadable(const std::vector<PrefixSpec>& inner);
    bool startsWithBareAlkyl(int p, int stop) const;

    int matching(int open, int end) const;

    bool attachAll(Fragment& f, const std::vector<PrefixSpec>& prefixes, const ParentForm& form);
    std::vector<int> placeWithoutLocants(const Fragment& f, const PrefixSpec& pre, const std::vector<PrefixSpec>& prefixes, const ParentForm& form);
};

// The structure of one name with its parent's numbering (namewords.cpp).
std::variant<Fragment, Unreadable> readName(const QString& text);

} // namespace naming
