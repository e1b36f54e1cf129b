#pragma once

#include "common/controls.h"
#include "core/elements/elements.h"

#include <optional>

// The periodic table page as the page designer laid it out: every twips figure
// of the page, its detail panel and its legend, in one place. Positions are
// relative to the page frame unless a row names another parent.
namespace periodic::layout {

using controls::ControlSpec;
using controls::Kind;
using controls::kNoColour;
using elements::ColourClass;

// --- Element buttons ---------------------------------------------------------
// Square buttons on a 480 pitch: each overlaps its right and lower neighbours by 15.
inline constexpr int kButtonSize = 495;
inline constexpr int kPitch = 480;
inline constexpr int kGridLeft = 120;       // group 1
inline constexpr int kGridTop = 600;        // period 1
inline constexpr int kSeparateRowLeft = 840; // lanthanum and actinium
inline constexpr int kLanthanideTop = 4080;
inline constexpr int kActinideTop = 4560;

// Captions of the main grid; the two separate rows keep the toolkit's default
// button font, and tin has Arial.
inline constexpr fonts::FontSpec kGridFont = fonts::msSansSerif(8.25).withBold();
inline constexpr fonts::FontSpec kTinFont = fonts::arial(8.25).withBold();
inline constexpr fonts::FontSpec kSeparateRowFont = {};
inline constexpr std::string_view kTinSymbol = "Sn";

// Every element button and placeholder is member 1 of a control array of its name.
inline constexpr int kGridArrayIndex = 1;

inline geometry::Twips elementRect(const elements::GridCell& cell)
{
    using Row = elements::GridCell::Row;
    switch (cell.row) {
    case Row::Main:
        return {kGridLeft + kPitch * (cell.group - 1), kGridTop + kPitch * (cell.period - 1), kButtonSize, kButtonSize};
    case Row::Lanthanides:
        return {kSeparateRowLeft + kPitch * cell.column, kLanthanideTop, kButtonSize, kButtonSize};
    case Row::Actinides:
        return {kSeparateRowLeft + kPitch * cell.column, kActinideTop, kButtonSize, kButtonSize};
    }
    return {};
}

// --- Legend keys and placeholders ----------------------------------------------
// A coloured button and the class whose colour fills it.
struct ColourKey {
    ColourClass colourClass;
    ControlSpec control; // control.background holds the colour
};

// The twelve legend keys inside Frame8, three columns of four. Their fills are
// the class colours of the whole page.
inline const ColourKey kLegend[] = {
    {ColourClass::Halogens, {"Command128", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Halogens"), {120, 240, 1335, 255}, {}, kNoColour, 0xFFC080, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Halogens")}},
    {ColourClass::Unclassified, {"Command2", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Unclassified"), {120, 480, 1335, 255}, {}, kNoColour, 0xFFC0FF, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Unclassified")}},
    {ColourClass::Metalloids, {"Command125", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Metalloids"), {120, 720, 1335, 255}, {}, kNoColour, 0xFF8080, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Metalloids")}},
    {ColourClass::Lanthanides, {"Command130", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Lanthanides"), {120, 960, 1335, 255}, {}, kNoColour, 0xC0C0C0, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Lanthanides")}},
    {ColourClass::NobleGases, {"Command129", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Noble gases"), {1560, 240, 1335, 255}, {}, kNoColour, 0x00FF00, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Noble gases")}},
    // Carbon, nitrogen, oxygen, phosphorus, sulfur and selenium are non-metals:
    // this key keeps its place and colour, and its caption says what they are.
    {ColourClass::OtherNonMetals, {"Command127", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Other non-metals"), {1560, 480, 1335, 255}, {}, kNoColour, 0x8080FF, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Other non-metals")}},
    {ColourClass::Actinides, {"Command131", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Actinides"), {1560, 720, 1335, 255}, {}, kNoColour, 0xFFE0C0, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Actinides")}},
    {ColourClass::NonMetals, {"Command120", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Non-metals"), {1560, 960, 1335, 255}, {}, kNoColour, 0x80FF80, 0, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Non-metals")}},
    {ColourClass::AlkaliMetals, {"Command121", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Alkali Metals"), {3000, 240, 1335, 255}, {}, kNoColour, 0xFF8000, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Alkali Metals")}},
    {ColourClass::TransitionMetal, {"Command123", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Transition metal"), {3000, 480, 1335, 255}, {}, kNoColour, 0x00FFFF, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Transition metal")}},
    {ColourClass::PoorMetals, {"Command124", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Poor metals"), {3000, 720, 1335, 255}, {}, kNoColour, 0xFF80FF, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Poor metals")}},
    {ColourClass::AlkalineEarthMetals, {"Command122", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "Alkaline earth metals"), {3000, 960, 1575, 255}, {}, kNoColour, 0xFFFF00, -1, "Frame8", -1, QT_TRANSLATE_NOOP("PeriodicPage", "Legend: Alkaline earth metals")}},
};

// The fill of every button of a class is its legend key's colour.
inline int classColour(ColourClass colourClass)
{
    for (const ColourKey& key : kLegend) {
        if (key.colourClass == colourClass)
            return key.control.background;
    }
    return kNoColour;
}

// Group 3 of periods 6 and 7 points to the separate rows; the placeholders do nothing.
// (Their background is taken from their class when they are built.)
inline const ColourKey kPlaceholders[] = {
    {ColourClass::Lanthanides, {"Command132", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "57- 71"), {1080, 3000, kButtonSize, kButtonSize}, kGridFont, kNoColour, kNoColour, kGridArrayIndex, nullptr, -1, QT_TRANSLATE_NOOP("PeriodicPage", "Lanthanides 57 to 71, listed below")}},
    {ColourClass::Actinides, {"Command133", Kind::ColourButton, QT_TRANSLATE_NOOP("PeriodicPage", "89- 103"), {1080, 3480, kButtonSize, kButtonSize}, kGridFont, kNoColour, kNoColour, kGridArrayIndex, nullptr, -1, QT_TRANSLATE_NOOP("PeriodicPage", "Actinides 89 to 103, listed below")}},
};

// --- Group and period numbers ---------------------------------------------------
struct NumberRow {
    const char* name;
    const char* what; // "Group %1" or "Period %1" (translated), for assistive technology
    int number;
    int left;
    int top;
};

inline constexpr geometry::Twips kNumberSize = {0, 0, 255, 255};
inline constexpr fonts::FontSpec kNumberFont = fonts::arial(8.25).withBold();

inline constexpr const char* kGroupNumber = QT_TRANSLATE_NOOP("PeriodicPage", "Group %1");
inline constexpr const char* kPeriodNumber = QT_TRANSLATE_NOOP("PeriodicPage", "Period %1");

inline constexpr NumberRow kNumbers[] = {
    {"Image3", kGroupNumber, 1, 240, 240},
    {"Image5", kGroupNumber, 2, 720, 720},
    {"Image7", kGroupNumber, 3, 1200, 1560},
    {"Image9", kGroupNumber, 4, 1680, 1680},
    {"Image11", kGroupNumber, 5, 2160, 1680},
    {"Image13", kGroupNumber, 6, 2640, 1680},
    {"Image15", kGroupNumber, 7, 3120, 1680},
    {"Image17", kGroupNumber, 8, 3600, 1680},
    {"Image18", kGroupNumber, 9, 4080, 1680},
    {"Image19", kGroupNumber, 10, 4440, 1680},
    {"Image20", kGroupNumber, 11, 5040, 1680},
    {"Image21", kGroupNumber, 12, 5520, 1680},
    {"Image22", kGroupNumber, 13, 6000, 720},
    {"Image23", kGroupNumber, 14, 6480, 720},
    {"Image24", kGroupNumber, 15, 6960, 720},
    {"Image25", kGroupNumber, 16, 7440, 720},
    {"Image26", kGroupNumber, 17, 7920, 720},
    {"Image27", kGroupNumber, 18, 8400, 360},
    // Right of the group-18 column, one per period row.
    {"Image4", kPeriodNumber, 1, 8760, 720},
    {"Image6", kPeriodNumber, 2, 8760, 1200},
    {"Image8", kPeriodNumber, 3, 8760, 1680},
    {"Image10", kPeriodNumber, 4, 8760, 2160},
    {"Image12", kPeriodNumber, 5, 8760, 2640},
    {"Image14", kPeriodNumber, 6, 8760, 3120},
    {"Image16", kPeriodNumber, 7, 8760, 3600},
};

// --- Notes around the grid, the detail panel and the legend frame ------------------
inline constexpr int kRed = 0xFF0000;
inline constexpr int kBlue = 0x0000FF;
inline constexpr int kDarkBlue = 0x0000C0;
inline constexpr int kDarkGreen = 0x004000;
inline constexpr fonts::FontSpec kNoteFont = fonts::arial(8.25);
inline constexpr fonts::FontSpec kPanelBold = fonts::arial(8.25).withBold();
inline constexpr fonts::FontSpec kPanelNormal = fonts::arial(8.25);

inline const ControlSpec kNotes[] = {
    {"Label36", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Group"), {2880, 1200, 855, 375}, fonts::msSansSerif(12).withBold(), kRed},
    {"Label22", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Period"), {8160, 4080, 855, 255}, fonts::msSansSerif(12).withBold(), kBlue},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "* Elements 57-71 are Lanthanides. "), {1320, 360, 4455, 255}, kNoteFont},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "* Elements 89-103 are Actinides."), {1320, 720, 4455, 255}, kNoteFont},
    {"Label11", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "57-71"), {120, 4200, 615, 255}, kNoteFont},
    {"Label12", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "89-103"), {120, 4680, 615, 255}, kNoteFont},
};

// The detail panel: eight rows on the left, three on the right, each one line
// high; then the legend frame inside the panel.
inline const ControlSpec kPanel[] = {
    {"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("PeriodicPage", "Details About The Element"), {120, 5040, 8895, 2295}, fonts::arial(9.75).withBold()},
    {"Label28", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Element Name:"), {120, 240, 4095, 255}, kPanelBold, kDarkBlue, kNoColour, -1, "Frame2"},
    {"colorlabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Color:"), {120, 480, 4095, 255}, kPanelBold, kNoColour, kNoColour, -1, "Frame2"},
    {"Label30", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Melting Point:"), {120, 720, 4095, 255}, kPanelBold, kDarkBlue, kNoColour, -1, "Frame2"},
    {"Label31", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Boiling Point:"), {120, 960, 4215, 255}, kPanelBold, kNoColour, kNoColour, -1, "Frame2"},
    {"PhaseLabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Phase: "), {120, 1200, 3015, 255}, kPanelBold, kDarkBlue, kNoColour, -1, "Frame2"},
    {"AtomicNumberLabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Atomic Number: "), {120, 1440, 3495, 255}, kPanelBold, kNoColour, kNoColour, -1, "Frame2"},
    {"AtomicMassLabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Atomic Mass (g/mol): "), {120, 1680, 3855, 255}, kPanelBold, kDarkBlue, kNoColour, -1, "Frame2"},
    {"ClassificationLabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Classification:"), {120, 1920, 4695, 255}, kPanelBold, kNoColour, kNoColour, -1, "Frame2"},
    {"electronspeshelllabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Elections per shell:"), {4320, 240, 4455, 255}, kPanelNormal, kDarkBlue, kNoColour, -1, "Frame2"},
    {"ElectronConfiglabel", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Election Configuration:"), {4320, 480, 4455, 255}, kPanelNormal, kDarkGreen, kNoColour, -1, "Frame2"},
    {"Label29", Kind::Label, QT_TRANSLATE_NOOP("PeriodicPage", "Half Life: "), {4320, 720, 4455, 255}, kPanelNormal, kDarkBlue, kNoColour, -1, "Frame2"},
    {"Frame8", Kind::Frame, QT_TRANSLATE_NOOP("PeriodicPage", "Periodic Table Color Legend: Color Coded."), {3840, 960, 4935, 1335}, fonts::arial(8.25).withBold(), kBlue, kNoColour, -1, "Frame2"},
};

} // namespace periodic::layout
