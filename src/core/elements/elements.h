// Room core/elements: the elements and their facts (records, standard atomic weights, property tables) → text (figures in the user's notation).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The element records behind the periodic table page: one constant row per
// element button, compiled into the program. Every text is a whole display
// line, prefix included, and is shown exactly as stored (odd blanks, spellings
// and punctuation are part of the data, never tidied).
namespace elements {

// Which four texts go to which of the panel's rows five to eight.
enum class Placement {
    Standard, // atomic number, atomic mass, classification, phase
    ByName,   // phase, atomic number, atomic mass, classification
};

// The class whose colour fills an element's button; one per legend key. The
// colour is a fixed property of the button and does not follow the
// classification text.
enum class ColourClass {
    AlkaliMetals,
    AlkalineEarthMetals,
    TransitionMetal,
    PoorMetals,
    Metalloids,
    OtherNonMetals, // C, N, O, P, S, Se: the key the page designer captioned "Metals"
    NonMetals,
    Halogens,
    NobleGases,
    Lanthanides,
    Actinides,
    Unclassified,
};

struct ElementRecord {
    std::string_view button;   // control name of the element's button
    int atomicNumber;          // places the button; the display text is separate
    ColourClass colourClass;
    std::string_view symbol;   // the button's caption; entered into the symbol box
    std::string_view name;     // plain English name, for assistive technology
    Placement placement;
    bool entersSymbol;

    std::string_view nameText;
    std::string_view numberText;
    std::string_view massText;  // the layout only: massText() puts in the figure
    std::string_view classificationText;
    std::string_view phaseText;
    std::string_view colourText;
    std::string_view shellText;
    std::string_view configurationText;
    std::string_view meltingText;
    std::string_view boilingText;
    std::optional<std::string_view> halfLifeText; // absent: the half-life row keeps what it showed
};

// An element's atomic mass as data/elements.tsv gives it, compiled in at build
// time: the same figures that makedb writes into Elements.mdb, so the panel and
// the calculator can never disagree. The figure is the text of the table
// ("40.078"); the uncertainty is in its last digits ("4"), empty for
// conventional values of an interval and for mass numbers.
struct AtomicMass {
    int atomicNumber;
    std::string_view symbol;
    std::string_view figure;
    std::string_view uncertainty;
};

// One row per symbol of the table, today's symbols and the old placeholders.
std::span<const AtomicMass> atomicMasses();
// The row of today's symbol; nullptr outside 1..118.
const AtomicMass* atomicMassOf(int atomicNumber);

// The record's mass text with the table's figure put in. A record keeps only
// the layout of its text (prefix, blanks, brackets, unit); "{w}" stands for the
// figure with its uncertainty in parentheses ("40.078(4)", or "1.008" when there
// is none), "{v}" for the figure alone.
std::string massText(const ElementRecord& record);

// All records, one per element button, in grid order: periods 1 to 7 from left
// to right, then the lanthanide row and the actinide row.
std::span<const ElementRecord> records();

// What the detail panel shows for a record, in reading order. `rows` holds the
// left column top to bottom (name, colour, melting point, boiling point, then
// the four rows whose order the placement sets), then the right column's
// electrons per shell and configuration; the half-life row comes last.
struct PanelTexts {
    static constexpr std::size_t kRows = 10;
    std::array<std::string, kRows> rows; // owned: the mass row has the table's figure put in
    std::optional<std::string_view> halfLife; // absent: the row keeps what it showed
};
PanelTexts panelTexts(const ElementRecord& record);
// Which of PanelTexts::rows holds the phase text: the placement decides.
std::size_t phaseRow(const ElementRecord& record);

const ElementRecord* findBySymbol(std::string_view symbol);
const ElementRecord* findByNumber(int atomicNumber);

// Where an element sits in the periodic grid.
struct GridCell {
    enum class Row { Main, Lanthanides, Actinides };
    Row row = Row::Main;
    int period = 0; // 1..7 in the main grid
    int group = 0;  // 1..18 in the main grid
    int column = 0; // 0..14 in the lanthanide and actinide rows
};

// The standard long-form table with the f-block taken out into two rows of
// their own; no value for numbers outside 1..118.
std::optional<GridCell> gridCell(int atomicNumber);

} // namespace elements
