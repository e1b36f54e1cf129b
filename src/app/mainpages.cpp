#include "app/mainpages.h"

#include "app/aromaticpicture.h"
#include "app/forms.h"
#include "app/workedexample.h"

#include <QAbstractButton>

namespace app {
namespace {

using controls::ControlSpec;
using controls::Kind;
using controls::kNoColour;
using fonts::arial;
using fonts::trebuchet;

// The tutorials page: two tutorial buttons and two frames of reminders.
// Positions are relative to the page frame (or to the frame a row sits in).
const ControlSpec kTutorials[] = {
    {"Label18", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "To begin a tutorial, click on its button below."), {240, 360, 8535, 255}, arial(9.75), kNoColour, kNoColour, -1, "Tutorials"},
    {"Frame9", Kind::Frame, QT_TRANSLATE_NOOP("MainPages", "Some IONS you SHOULD remember"), {240, 4800, 8655, 855}, arial(9), kNoColour, kNoColour, -1, "Tutorials"},
    {"Label23", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "SO42- is sulfate. (no sub/superscripts here) SO42- means there is 4 oxygen and a negative charge of 2"),
     {120, 240, 8415, 255}, arial(8.25), kNoColour, kNoColour, -1, "Frame9"},
    {"Label21", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "NO3- is nitrate."), {120, 480, 2415, 255}, arial(8.25), kNoColour, kNoColour, -1, "Frame9"},
    {"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("MainPages", "Did you know?"), {240, 5640, 8655, 1455}, arial(9), kNoColour, kNoColour, -1, "Tutorials"},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "Positively charged ions are called cations"), {120, 360, 3015, 255}, arial(8.25), kNoColour, kNoColour, 0, "Frame1"},
    {"Label19", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "Negatively charged ions are called anions"), {120, 600, 3975, 255}, arial(8.25), kNoColour, kNoColour, -1, "Frame1"},
    {"Label20", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "Valency: The number of bonds an atom can form"), {120, 840, 4095, 255}, arial(8.25), kNoColour, kNoColour, -1, "Frame1"},
};

// The study sheets page: instructions, and the frame that holds the six sheet buttons.
const ControlSpec kStudy[] = {
    {"Frame7", Kind::Frame, QT_TRANSLATE_NOOP("MainPages", "Instructions"), {1920, 240, 5175, 975}, arial(11.25).withBold(), kNoColour, kNoColour, -1, "Study"},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "To start a study sheet click on one below to start."), {120, 240, 4935, 615}, trebuchet(11.25), kNoColour, kNoColour, 1, "Frame7"},
    {"Frame5", Kind::Frame, QT_TRANSLATE_NOOP("MainPages", "Avaliable Study Sheets"), {2640, 1200, 3975, 2655}, trebuchet(11.25).withBold(), kNoColour, kNoColour, -1, "Study"},
};

// The solvers page: one frame holding the six solver buttons and the balancer's.
const ControlSpec kChemSolve[] = {
    {"Frame4", Kind::Frame, QT_TRANSLATE_NOOP("MainPages", "List of Chemical Equations"), {120, 360, 8895, 6735}, trebuchet(12).withBold(), kNoColour, kNoColour, -1, "ChemSolve"},
};

// The worked example on the percentage of an element in a compound.
const ControlSpec kMolarWeight[] = {
    {"Label14", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here."),
     {120, 360, 8895, 615}, arial(9.75), kNoColour, kNoColour, -1, "molarweight"},
    {"Label15", Kind::Label, QT_TRANSLATE_NOOP("MainPages", "For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it."),
     {120, 840, 8775, 375}, arial(9.75), kNoColour, kNoColour, -1, "molarweight"},
    {"Label16", Kind::Label,
     QT_TRANSLATE_NOOP("MainPages", "The first thing we need to  find out is the molar weight of  the entire compound C10 H 16 O3. You can use the molar mass calculator "
     "included in this program to get the molar mass of each element and multiply it by how many there are of them.  "),
     {120, 1200, 8775, 855}, arial(9.75), kNoColour, kNoColour, -1, "molarweight"},
    {"Label17", Kind::Label,
     QT_TRANSLATE_NOOP("MainPages", "Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight and muliply it "
     "by 100 to get the percentage. Below is an example."),
     {120, 2040, 8775, 615}, arial(9.75), kNoColour, kNoColour, -1, "molarweight"},
};

// A button on a page and the window kind its click shows.
struct NavigationRow {
    ControlSpec button;
    const char* opens;
    const char* page; // the page the button stands on
};

constexpr fonts::FontSpec kSheetButtonFont = trebuchet(9.75).withBold();
constexpr fonts::FontSpec kSolverButtonFont = arial(8.25).withBold();

// Several names are control arrays that the periodic table page also uses for
// element buttons (with other indexes); each button carries its own action.
const NavigationRow kNavigation[] = {
    {{"Command134", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Phases / States of Matter"), {240, 840, 2655, 375}, arial(9.75), kNoColour, kNoColour, -1, "Tutorials"}, "Matterphases", "Tutorials"},
    {{"Command135", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "How to balance Chemical Equations"), {240, 1320, 2655, 495}, arial(9.75), kNoColour, kNoColour, -1, "Tutorials"}, "Balancechem", "Tutorials"},

    {{"Command8", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Study Sheet of  Carboxylic Acids"), {120, 360, 1815, 615}, kSheetButtonFont, kNoColour, kNoColour, 0, "Frame5"}, "CarboxylicAcids", "Study"},
    {{"Command11", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Study Sheet of Aldehydes"), {2040, 360, 1815, 615}, kSheetButtonFont, kNoColour, kNoColour, 0, "Frame5"}, "Aldehydes", "Study"},
    {{"Command12", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Study Sheet of Alcohols"), {120, 1080, 1815, 615}, kSheetButtonFont, kNoColour, kNoColour, 0, "Frame5"}, "Alcohols", "Study"},
    {{"Command9", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Study Sheet of Ethers"), {2040, 1080, 1815, 615}, kSheetButtonFont, kNoColour, kNoColour, 0, "Frame5"}, "Ethers", "Study"},
    {{"Command13", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Study Sheet of Ketones"), {120, 1800, 1815, 615}, kSheetButtonFont, kNoColour, kNoColour, 0, "Frame5"}, "Ketones", "Study"},
    {{"Command14", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Study Sheet of Hydrocarbons"), {2040, 1800, 1815, 615}, kSheetButtonFont, kNoColour, kNoColour, 0, "Frame5"}, "Hydrocarbons", "Study"},

    {{"Command126", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Speed of Light to Wavelength and Frequency Relationship "), {120, 480, 8535, 435}, kSolverButtonFont, kNoColour, kNoColour, -1, "Frame4"}, "speed", "ChemSolve"},
    {{"Command3", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Linear Momentum "), {120, 960, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, -1, "Frame4"}, "Linear", "ChemSolve"},
    {{"Command7", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Charles' Law"), {120, 1320, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, 0, "Frame4"}, "charles", "ChemSolve"},
    {{"Command8", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Number of Moles"), {120, 1680, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, 2, "Frame4"}, "moles", "ChemSolve"},
    {{"Command4", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Electric Current "), {120, 2040, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, 0, "Frame4"}, "Electric", "ChemSolve"},
    {{"Command10", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Temperature in Kelvin from Degrees Celsius Conversion "), {120, 2400, 8535, 435}, kSolverButtonFont, kNoColour, kNoColour, 0, "Frame4"}, "temp", "ChemSolve"},
    // Below the six calculators, in the free part of the frame: the equation balancer.
    {{"cmdBalanceEquation", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Balance a Chemical Equation"), {120, 2880, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, -1, "Frame4"}, "balance", "ChemSolve"},
    {{"cmdGasLaw", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Ideal Gas Law"), {120, 3240, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, -1, "Frame4"}, "gaslaw", "ChemSolve"},
    {{"cmdSolutions", Kind::Button, QT_TRANSLATE_NOOP("MainPages", "Solutions: Molarity and Dilution"), {120, 3600, 8535, 315}, kSolverButtonFont, kNoColour, kNoColour, -1, "Frame4"}, "solutions", "ChemSolve"},
};

// The two pictures, drawn at run time.
struct PictureRow {
    const char* name;
    const char* page;
    geometry::Twips rect;
    QWidget* (*create)(QWidget* parent);
};

const PictureRow kPictures[] = {
    // Stretched to its box, as the design shows the example.
    {"Image28", "molarweight", {120, 2880, 8865, 4230}, [](QWidget* parent) -> QWidget* { return new WorkedExamplePicture(parent); }},
    // Shown at its natural size of 477 x 399 pixels, which is its box.
    {"Image29", "Aromatic", {840, 720, 7155, 5985}, [](QWidget* parent) -> QWidget* { return new AromaticPicture(parent); }},
};

// Each table of labels and frames with the page it fills.
struct PageTable {
    const char* page;
    std::span<const ControlSpec> rows;
};

const PageTable kPageTables[] = {
    {"Tutorials", kTutorials},
    {"Study", kStudy},
    {"ChemSolve", kChemSolve},
    {"molarweight", kMolarWeight},
};

bool onPage(const char* rowPage, const QString& page)
{
    return page == QLatin1String(rowPage);
}

void buildNavigation(Forms& forms, controls::ControlSet& controls, QWidget* host, const QString& page)
{
    for (const NavigationRow& row : kNavigation) {
        if (!onPage(row.page, page))
            continue;
        controls::buildInto(host, std::span(&row.button, 1), controls, "MainPages");
        auto* button = controls.get<QAbstractButton>(QString::fromLatin1(row.button.name), row.button.index);
        // The action is bound to this button object: another control with the
        // same name (an element button of the periodic table) never shares it.
        const QString kind = QString::fromLatin1(row.opens);
        QObject::connect(button, &QAbstractButton::clicked, &forms, [&forms, kind] { forms.show(kind); });
    }
}

void buildPictures(controls::ControlSet& controls, const QString& page)
{
    for (const PictureRow& row : kPictures) {
        if (!onPage(row.page, page))
            continue;
        QWidget* frame = controls.widget(QString::fromLatin1(row.page));
        Q_ASSERT(frame);
        QWidget* picture = row.create(frame);
        picture->setObjectName(QString::fromLatin1(row.name));
        picture->setGeometry(geometry::pixels(row.rect));
        controls.add(picture->objectName(), -1, picture);
    }
}

} // namespace

void buildStaticPage(QWidget& client, Forms& forms, controls::ControlSet& controls, const QString& page)
{
    QWidget* host = &client;
    for (const PageTable& table : kPageTables) {
        if (onPage(table.page, page))
            controls::buildInto(host, table.rows, controls, "MainPages");
    }
    buildNavigation(forms, controls, host, page);
    buildPictures(controls, page);
}

} // namespace app
