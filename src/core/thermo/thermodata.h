// Room core/thermo: standard thermodynamic data and the enthalpy, entropy and Gibbs energy of a reaction; it uses reactions.
#pragma once

#include "core/formula/formula.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

// The table of standard formation data at 298.15 K and 1 bar, as
// data/thermo/thermo.tsv holds it (written by data/thermo/derive.py from the
// OpenStax Chemistry 2e appendix), compiled into the program and read on
// first use, never at start-up.
namespace thermo {

enum class State { Solid, Liquid, Gas, Aqueous };

// "s", "l", "g", "aq" as a state symbol is written; none for any other text.
std::optional<State> stateFromSymbol(std::u16string_view symbol);
QString stateSymbol(State state);

struct Entry {
    QString formula;               // as the table writes it: "CO3^2-", "Al2(SO4)3"
    formula::Composition counts;
    std::int64_t charge = 0;
    State state = State::Solid;
    std::optional<double> enthalpy;  // ΔfH° in kJ/mol
    std::optional<double> gibbs;     // ΔfG° in kJ/mol
    std::optional<double> entropy;   // S° in J/(mol·K)
    QString form;                    // "graphite", "calcite", "" for most
    bool preferred = false;          // the form taken for its formula in its state
    int sourceLine = 0;              // line of data/thermo/source/m68865-index.cnxml
};

struct LoadError {
    QString message; // "thermo.tsv:17: ..." (file:line: reason)
};

class Table {
public:
    std::span<const Entry> all() const { return m_entries; }
    // The preferred entry of a species in a state; nullptr when the table has none.
    const Entry* find(const formula::Composition& counts, std::int64_t charge, State state) const;
    // The entry of a species as typed ("CH3CH2OH", "C2H5OH", "H2O") in a
    // state: found by its element counts and charge, unless the text and the
    // table's formula both read as structures (core/formula/structuralformula.h)
    // and they differ: CH3OCH3 is not the table's C2H5OH.
    const Entry* match(QStringView typed, const formula::Composition& counts, std::int64_t charge, State state) const;
    // The states the table holds the species in (preferred entries), in the order s, l, g, aq.
    std::vector<const Entry*> states(const formula::Composition& counts, std::int64_t charge) const;
    // The state of a species at 298 K and 1 bar when none is typed: an ion is
    // aqueous; otherwise the pure state of lowest ΔfG° (the stable one), the
    // solution only when the table holds nothing else. None when the table
    // does not hold the species.
    std::optional<State> usualState(const formula::Composition& counts, std::int64_t charge) const;

    // The rows of data/thermo/thermo.tsv: a malformed one is refused with "file:line: reason".
    static std::variant<Table, LoadError> read(std::string_view text, const QString& fileName);

private:
    std::vector<Entry> m_entries;
};

// The compiled-in table, read on first use (thread-safe); should its text
// ever not read (the tests read it), the program stops with the reason.
const Table& table();

} // namespace thermo
