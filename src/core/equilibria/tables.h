// Room core/equilibria: acids, bases, solubility and cells — the OpenStax constants, exact pH, titration curves, precipitates, cell voltages; it uses text.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The constants at 25 °C as data/equilibria/ holds them (OpenStax Chemistry 2e,
// CC BY 4.0), compiled into the program and read on first use. Formulas are
// written with charges after a caret, as the equation reader takes them:
// "H2PO4^-", "Cu^2+".
namespace equilibria {

inline constexpr double kKw = 1.0e-14; // ionic product of water at 25 °C

struct AcidStep {
    QString formula; // the acid that gives this proton: "H2PO4^-"
    double ka = 0;
};

struct WeakAcid {
    QString name;                // as the table writes it: "phosphoric"
    std::vector<AcidStep> steps; // every proton in order
};

struct WeakBase {
    QString name;
    QString formula; // "NH3"
    double kb = 0;
};

struct SparinglySoluble {
    QString salt;    // "Ca3(PO4)2", "CaSO4·2H2O"
    QString cation;  // "Ca^2+"
    int cations = 1; // how many in the formula
    QString anion;   // "PO4^3-"
    int anions = 1;
    double ksp = 0;
};

struct HalfReaction {
    QStringList oxidised; // left of the arrow, electrons apart: {"MnO4^-", "8 H^+"}
    int electrons = 1;
    QStringList reduced;  // {"Mn^2+", "4 H2O"}
    double e0 = 0;        // volts against the standard hydrogen electrode
};

struct Indicator {
    QString name;
    double lowPH = 0, highPH = 0;
    QString acidColour, baseColour; // English colour words, as the table writes them
};

const std::vector<WeakAcid>& weakAcids();
const std::vector<WeakBase>& weakBases();
const std::vector<SparinglySoluble>& sparinglySoluble();
const std::vector<HalfReaction>& halfReactions();
const std::vector<Indicator>& indicators();

// The charge written after a caret: "SO4^2-" → −2, "Na^+" → 1, "H2O" → 0.
int chargeOf(const QString& species);
// The formula without its charge: "SO4^2-" → "SO4".
QString withoutCharge(const QString& species);
// A charge written the table's way: −2 → "^2-", 1 → "^+", 0 → "".
QString chargeSuffix(int charge);

} // namespace equilibria
