// Room core/nuclides: the nuclides of every element (the NUBASE2020 evaluation), their notation, decay arithmetic and decay chains; it uses elements.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The nuclide table: every ground state and isomer of the NUBASE2020
// evaluation (Kondev et al., Chin. Phys. C 45 (2021) 030001) as
// data/nuclides/nuclides.tsv holds it, compiled into the program and read on
// first use. Figures are the evaluation's; texts for people are made here.
namespace nuclides {

// How a decay changes the nucleus, as far as a chart colours it and a chain
// follows it.
enum class DecayKind {
    BetaMinus,          // β−: Z+1, A unchanged
    BetaPlus,           // β+ or electron capture: Z−1, A unchanged
    ElectronCapture,    // EC alone: Z−1, A unchanged
    Alpha,              // α: Z−2, A−4
    SpontaneousFission, // SF: splits; no single daughter
    Proton,             // p, 2p: Z−1 (−2), A−1 (−2)
    Neutron,            // n, 2n: A−1 (−2)
    IsomericTransition, // IT: the ground state of the same nuclide
    Other,              // cluster emission, delayed particles, double β
};

struct Decay {
    std::string code;               // as the evaluation writes it: "B-", "A", "EC", "B+", "SF", "IT", "B-n", "2B-"
    DecayKind kind = DecayKind::Other;
    std::optional<double> percent;  // the branching ratio in %; none when only seen ("?")
    std::string relation;           // "=", "~", "<", ">", "?" (seen, no figure)
};

enum class HalfLifeKind {
    Stable,           // no decay observed
    Measured,         // a figure (perhaps estimated or a lower bound)
    ParticleUnstable, // unbound: decays at once by particle emission
    Unknown,          // the evaluation gives none
};

struct Nuclide {
    int z = 0;                 // protons (0 for the free neutron)
    int a = 0;                 // nucleons
    int isomer = 0;            // 0 ground state, 1 first isomer ("m"), 2 ("n"), ...
    std::string symbol;        // element symbol: "C", "Tc"; "n" for the neutron
    std::string state;         // "", "m", "n", "p", "q", "r", "x" as the evaluation letters it
    double massExcessKeV = 0;
    double massExcessUncertaintyKeV = 0;
    bool massEstimated = false;    // '#': from systematics
    double excitationKeV = 0;      // isomers: above the ground state
    HalfLifeKind halfLifeKind = HalfLifeKind::Unknown;
    double halfLifeSeconds = 0;    // for Measured
    std::string halfLifeFigure;    // as published: "5.70", ">45"
    std::string halfLifeUnit;      // as published: "ky", "ms", "y"
    std::string halfLifeUncertainty;
    bool halfLifeEstimated = false;
    std::string spinParity;        // "0+", "7/2+*", "(2-)"; empty when unknown
    std::optional<double> abundance;            // natural abundance in %
    std::optional<double> abundanceUncertainty; // in %
    std::vector<Decay> decays;     // in the evaluation's order, the main one usually first
    int discoveryYear = 0;         // 0 when not given
    int sourceLine = 0;            // line of data/nuclides/source/nubase_4.mas20.txt

    int n() const { return a - z; }
    bool isStable() const { return halfLifeKind == HalfLifeKind::Stable; }
};

// Why the table text could not be read: the first malformed row.
struct LoadError {
    QString message; // "nuclides.tsv:17: ..." (file:line: reason)
};

class Table {
public:
    // All nuclides ordered by Z, then A, then isomer.
    std::span<const Nuclide> all() const { return m_nuclides; }
    // Every nuclide (ground states and isomers) of one element; empty outside the table.
    std::span<const Nuclide> ofElement(int z) const;
    // The ground states of one element, by mass number.
    std::vector<const Nuclide*> isotopes(int z) const;
    const Nuclide* find(int z, int a, int isomer = 0) const;
    // The element's ground state with the longest measured half-life (not
    // one from systematics, '#'); nullptr when none has one.
    const Nuclide* longestLived(int z) const;
    bool hasStableIsotope(int z) const;
    int highestZ() const;
    int highestN() const;

    // The rows of data/nuclides/nuclides.tsv: a malformed one is refused with
    // "file:line: reason".
    static std::variant<Table, LoadError> read(std::string_view text, const QString& fileName);

private:
    std::vector<Nuclide> m_nuclides;
    std::vector<std::size_t> m_firstOfZ; // index of the first nuclide of each Z, and one past the end
};

// The compiled-in table, read on first use (thread-safe). Its text is checked
// by the tests; should it ever not read, the program stops with the reason.
const Table& table();
// How long the first reading took, in milliseconds (for the figures).
double loadMilliseconds();

// --- Texts for people -------------------------------------------------------
// "Carbon-14", "Technetium-99m", "Neutron", with the element's name in the
// language Vorelle speaks ("Kohlenstoff-14").
QString nuclideName(const Nuclide& nuclide);
// "C-14", "Tc-99m", "n"
QString nuclideSymbol(const Nuclide& nuclide);
// "5,700 years", "4.463 × 10⁹ years", "8.0249 days", "806.92 milliseconds",
// "stable", "particle-unstable", "unknown"; a lower bound with "more than".
QString halfLifeText(const Nuclide& nuclide);
// "β−", "α", "β+/EC", "EC", "IT", "SF", "p", "n", or the evaluation's code
QString decayName(const Decay& decay);
// "β− decay", "α decay", ... for a sentence; "β− decay" for BetaMinus
QString decayKindName(DecayKind kind);
// "β− 100 %", "α 100 %; SF 5.44 × 10⁻⁵ %", "IT ≈ 100 %; β− 0.0037 %", "" for stable
QString decayModesText(const Nuclide& nuclide);
// A computed figure for people: `significant` significant figures, thousands
// grouped ("11,400", "0.7717"), from 10⁶ and below 0.001 with a power of ten
// as the half-lives write it ("2.321 × 10¹²", "3.854 × 10⁻¹²"). The separators
// are the user's locale's (QLocale()): "11.400", "0,7717" in German; so are
// those of the half-life, abundance and decay-share texts.
QString figureText(double value, int significant = 4);
// "99.2742 %" or "" without an abundance
QString abundanceText(const Nuclide& nuclide);
// "Carbon-14, β− decay, half-life 5,700 years" (the chart's spoken cell)
QString spokenSummary(const Nuclide& nuclide);

// --- Figures ----------------------------------------------------------------
// The atomic mass in u: A + mass excess / 931 494.10242 keV.
double atomicMass(const Nuclide& nuclide);
// The decay that leads the nuclide's decay: the largest share (the first one
// named when no share has a figure); nullptr for stable nuclides and when none is known.
const Decay* mainDecay(const Nuclide& nuclide);
// The chart's colour class: stable, or the main decay's kind (EC joins β+).
enum class ChartClass { Stable, BetaMinus, BetaPlus, Alpha, SpontaneousFission, Proton, Neutron, Other, Unknown };
ChartClass chartClass(const Nuclide& nuclide);
// (Z, A) of the nucleus left by a decay; none for fission and unknown modes.
struct ZA {
    int z = 0;
    int a = 0;
};
std::optional<ZA> daughter(const Nuclide& parent, const Decay& decay);

// What a decay code is made of: its emissions in order, each counted ("2B-":
// two β−; "B-n": β− then a neutron; "14C": a carbon-14 nucleus). The same
// table gives a code's kind and its daughter.
enum class Emission {
    BetaMinus,          // an electron and an electron antineutrino
    BetaPlus,           // a positron and an electron neutrino, or (the evaluation counts it in) electron capture
    ElectronCapture,    // an atomic electron taken in, an electron neutrino out
    Positron,           // the positron share of a β+ figure
    IsomericTransition, // a γ (or a conversion electron) from an excited state
    Fission,
    Alpha,
    Proton,
    Neutron,
    Deuteron,
    Triton,
    Cluster,            // a nucleus heavier than α: z and a say which
};
struct CodePart {
    Emission emission = Emission::Alpha;
    int count = 1;
    int z = 0; // a cluster's
    int a = 0;
};
// None for a code that names alternatives ("24Ne+26Ne") or that no table row reads ("B").
std::optional<std::vector<CodePart>> codeParts(std::string_view code);
// The kind of a decay by its code: a single emission's kind ("2n" counts as
// neutron emission), Other for the rest.
DecayKind decayKindOf(std::string_view code);

// The weighted mean of the masses of an element's naturally occurring
// isotopes (abundance × atomic mass), beside the standard atomic weight of
// data/elements.tsv.
struct RelativeAtomicMass {
    double fromAbundances = 0;
    double abundanceSum = 0;      // in %, near 100
    double standard = 0;          // the table's standard atomic weight
    struct Term {
        const Nuclide* isotope;
        double abundance;         // in %
        double mass;              // in u
    };
    std::vector<Term> terms;
};
// None for elements without natural abundances.
std::optional<RelativeAtomicMass> relativeAtomicMass(int z);

// Magic numbers of protons and neutrons, for the chart.
inline constexpr int kMagicNumbers[] = {2, 8, 20, 28, 50, 82, 126};

} // namespace nuclides
