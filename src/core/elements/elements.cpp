#include "core/elements/elements.h"

#include <algorithm>
#include <array>

namespace elements {
namespace {

// The last atomic number of each period.
constexpr std::array kPeriodEnds = {2, 10, 18, 36, 54, 86, 118};

} // namespace

PanelTexts panelTexts(const ElementRecord& r)
{
    const bool standard = r.placement == Placement::Standard;
    // The mass comes from the table that also fills the calculator's Elements.mdb.
    const std::string mass = massText(r);
    const auto own = [](std::string_view v) { return std::string(v); };
    return {{own(r.nameText), own(r.colourText), own(r.meltingText), own(r.boilingText),
             own(standard ? r.numberText : r.phaseText),
             standard ? mass : own(r.numberText),
             standard ? own(r.classificationText) : mass,
             own(standard ? r.phaseText : r.classificationText),
             own(r.shellText), own(r.configurationText)},
            r.halfLifeText};
}

std::size_t phaseRow(const ElementRecord& record)
{
    return record.placement == Placement::Standard ? 7 : 4; // ClassificationLabel or PhaseLabel
}

const ElementRecord* findBySymbol(std::string_view symbol)
{
    const auto all = records();
    const auto it = std::find_if(all.begin(), all.end(), [&](const ElementRecord& r) { return r.symbol == symbol; });
    return it == all.end() ? nullptr : &*it;
}

const ElementRecord* findByNumber(int atomicNumber)
{
    const auto all = records();
    const auto it = std::find_if(all.begin(), all.end(), [&](const ElementRecord& r) { return r.atomicNumber == atomicNumber; });
    return it == all.end() ? nullptr : &*it;
}

std::optional<GridCell> gridCell(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > kPeriodEnds.back())
        return std::nullopt;
    int period = 1;
    while (atomicNumber > kPeriodEnds[period - 1])
        ++period;
    const int first = period == 1 ? 1 : kPeriodEnds[period - 2] + 1;
    const int offset = atomicNumber - first; // position within the period
    GridCell cell;
    cell.period = period;
    if (period == 1) {
        cell.group = atomicNumber == 1 ? 1 : 18;
    } else if (period <= 3) {
        cell.group = offset < 2 ? offset + 1 : offset + 11; // s-block, then p-block from group 13
    } else if (period <= 5) {
        cell.group = offset + 1;
    } else if (offset < 2) {
        cell.group = offset + 1;
    } else if (offset <= 16) {
        // Lanthanum to lutetium and actinium to lawrencium: the separate rows.
        cell.row = period == 6 ? GridCell::Row::Lanthanides : GridCell::Row::Actinides;
        cell.column = offset - 2;
        cell.group = 0;
    } else {
        cell.group = offset - 13; // hafnium and rutherfordium start group 4
    }
    return cell;
}

} // namespace elements
