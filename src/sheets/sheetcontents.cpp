#include "sheets/sheetcontents.h"

#include <algorithm>

namespace sheets {
namespace {

using controls::Kind;
using fonts::arial;

// The close button sits in the top left corner (top right on the hydrocarbon
// sheet), above the headings.
constexpr int kCloseWidth = 2775;

// The headings and the states are translated; the names and formulas are
// data, English in every language.
// Columns: names from Left 120 up to the formula column, formulas from 2640 up
// to the right edge of the window, each wide enough for its longest text.
constexpr SheetColumn kNames{QT_TRANSLATE_NOOP("StudySheet", "Name:"), "lblName", 120, 2460};
constexpr SheetColumn kFormulas(int width) { return {QT_TRANSLATE_NOOP("StudySheet", "Formula:"), "lblFormula", 2640, width}; }

const SheetColumn kAlcoholColumns[] = {kNames, kFormulas(1935)};
const SheetRow kAlcoholRows[] = {
    {{"Methyl alcohol", "CH3OH"}},
    {{"Ethyl alcohol", "C2H5OH"}},
    {{"Isopropyl alcohol", "(CH3)2CHOH"}},
    {{"Isobutyl alcohol", "(CH3)2CHCH2OH"}},
    {{"Cyclohexyl alcohol", "C6H11OH"}},
    {{"Allyl alcohol", "CH2=CHCH2OH"}},
    // The next two rows carried the formulas of other compounds (C7H16 is
    // heptane, C6H5CH2OH is benzyl alcohol); each name now has its own.
    {{"Benzyl alcohol", "C6H5CH2OH"}},
    {{"Ethylene glycol", "HOCH2CH2OH"}},
    {{"Glycerol", "HOCH2CHOHCH2OH"}},
};

const SheetColumn kAldehydeColumns[] = {kNames, kFormulas(1410)};
const SheetRow kAldehydeRows[] = {
    {{"Formaldehyde", "CH2O"}},
    {{"Acetaldehyde", "CH3CHO"}},
    {{"Glyoxal", "OHCCHO"}},
    {},
    {{"Acrolein", "CH2=CHCHO"}},
    {{"Benzaldehyde", "C6H5CHO"}},
};

const SheetColumn kCarboxylicAcidColumns[] = {kNames, kFormulas(2370)};
const SheetRow kCarboxylicAcidRows[] = {
    {{"Formic", "HCOOH"}},
    {{"Acetic", "CH3COOH"}},
    {{"Propionic", "CH3CH2COOH"}},
    {},
    {{"Isobutyric", "(CH3)2CHCOOH"}},
    {{"Caproic", "CH3(CH2)4COOH"}},
    {{"Glycolic", "HOCH2COOH"}},
    {{"Lactic", "CH3CHOHCOOH"}},
    {{"Acrylic", "CH2=CHCOOH"}},
    {},
    {{"Oxalic", "HOOCCOOH"}},
    {{"Malonic", "HOOCCH2COOH"}},
    {{"Succinic", "HOOCCH2CH2COOH"}},
    {{"Glutaric", "HOOC(CH2)3COOH"}},
    {{"Adipic", "HOOC(CH2)4COOH"}},
    {},
    {{"Tartaric", "HOOCCHOHCHOHCOOH"}},
    {{"Benzoic", "C6H5COOH"}},
};

const SheetColumn kEtherColumns[] = {kNames, kFormulas(1980)};
const SheetRow kEtherRows[] = {
    {{"Methyl ether", "CH3OCH3"}},
    {{"Ethyl ether", "C2H5OC2H5"}},
    {{"Phenyl ether", "C6H5OC6H5"}},
    {},
    {{"Anisole", "C6H5OCH3"}},
    {{"Dioxan", "O(CH2CH2)2O"}},
};

// The state heading is wider than the state column, so it ends at the right
// edge of the window instead of starting above its cells.
const SheetColumn kHydrocarbonColumns[] = {
    {QT_TRANSLATE_NOOP("StudySheet", "Name:"), "lblName", 120, 1500},
    {QT_TRANSLATE_NOOP("StudySheet", "Formula:"), "lblFormula", 1680, 1380},
    //: the column heading of the hydrocarbons' states (gas, liquid, solid); one line of at most 32 narrow letters
    {QT_TRANSLATE_NOOP("StudySheet", "State in atmospheric conditions:"), "lblState", 3720, 1950, 3060, 2610},
};
const SheetRow kHydrocarbonRows[] = {
    {{"Methane", "CH4", QT_TRANSLATE_NOOP("StudySheet", "Gas")}},
    {{"Ethane", "C2H6", QT_TRANSLATE_NOOP("StudySheet", "Gas")}},
    {{"Propane", "C3H8", QT_TRANSLATE_NOOP("StudySheet", "Gas")}},
    {{"Butane", "C4H10", QT_TRANSLATE_NOOP("StudySheet", "Gas")}},
    {{"Pentane", "C5H12", QT_TRANSLATE_NOOP("StudySheet", "Liquid")}},
    {{"Hexane", "C6H14", QT_TRANSLATE_NOOP("StudySheet", "Liquid")}},
    {{"Octane", "C8H18", QT_TRANSLATE_NOOP("StudySheet", "Liquid")}}, // carried C7H16, the formula of heptane
    {{"Decane", "C10H22", QT_TRANSLATE_NOOP("StudySheet", "Liquid")}},
    {{"Eicosane", "C20H42", QT_TRANSLATE_NOOP("StudySheet", "Solid")}},
    {{"Pentacontane", "C50H102", QT_TRANSLATE_NOOP("StudySheet", "Solid")}, 2},
};

const SheetColumn kKetoneColumns[] = {kNames, kFormulas(1800)};
const SheetRow kKetoneRows[] = {
    {{"Acetone", "CH3COCH3"}},
    {{"Ethyl methyl ketone", "CH3COCH2CH3"}},
    {{"Diethyl ketone", "C2H5COC2H5"}},
    {},
    {{"2-Hexanone", "CH3CO(CH2)3CH3"}},
    {{"Biacetyl", "CH3COCOCH3"}},
    {{"Acetophenone", "CH3COC6H5"}},
    {{"Acetylacetone", "CH3COCH2COCH3"}, 0},
    {{"Benzophenone", "C6H5COC6H5"}},
};

const StudySheetDescription kSheets[] = {
    {"Alcohols", {"Command1", Kind::Button, QT_TRANSLATE_NOOP("StudySheet", "Close Me"), {0, 0, kCloseWidth, 495}, arial(9.75).withBold()},
     720, 960, 1200, kAlcoholColumns, kAlcoholRows},
    {"Aldehydes", {"Command1", Kind::Button, QT_TRANSLATE_NOOP("StudySheet", "Close Me"), {0, 0, kCloseWidth, 495}, arial(11.25).withBold()},
     720, 960, 1200, kAldehydeColumns, kAldehydeRows},
    {"CarboxylicAcids", {"Command1", Kind::Button, QT_TRANSLATE_NOOP("StudySheet", "Close  Me"), {0, 0, kCloseWidth, 495}, arial(8.25)},
     480, 720, 960, kCarboxylicAcidColumns, kCarboxylicAcidRows},
    {"Ethers", {"Command1", Kind::Button, QT_TRANSLATE_NOOP("StudySheet", "Close Me"), {0, 0, kCloseWidth, 615}, arial(11.25).withBold()},
     720, 960, 1200, kEtherColumns, kEtherRows},
    {"Hydrocarbons", {"Command1", Kind::Button, QT_TRANSLATE_NOOP("StudySheet", "Close Me"), {2880, 0, kCloseWidth, 495}, arial(11.25).withBold()},
     600, 840, 1080, kHydrocarbonColumns, kHydrocarbonRows},
    {"Ketones", {"Command1", Kind::Button, QT_TRANSLATE_NOOP("StudySheet", "Close Me"), {0, 0, kCloseWidth, 495}, arial(11.25).withBold()},
     600, 840, 1080, kKetoneColumns, kKetoneRows},
};

} // namespace

const StudySheetDescription* findStudySheet(const QString& kind)
{
    const auto it = std::find_if(std::begin(kSheets), std::end(kSheets),
                                 [&](const StudySheetDescription& sheet) { return kind == QLatin1String(sheet.kind); });
    return it == std::end(kSheets) ? nullptr : &*it;
}

} // namespace sheets
