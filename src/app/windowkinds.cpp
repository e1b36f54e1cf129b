#include "app/windowkinds.h"

#include "app/about.h"
#include "app/chemistrymain.h"
#include "app/forms.h"
#include "lookup/compoundsearch.h"
#include "naming/namedrawwindow.h"
#include "nuclides/nuclidewindows.h"
#include "plots/plotwindow.h"
#include "practice/practicewindow.h"
#include "sheets/studysheet.h"
#include "sheets/tutorial.h"
#include "solvers/balancerwindow.h"
#include "solvers/distancechart.h"
#include "solvers/relationwindow.h"
#include "solvers/solverdescriptions.h"
#include "solvers/solverwindow.h"

#include <QCoreApplication>

namespace app {

void registerWindowKinds(Forms& forms, const services::Services& services)
{
    using B = Border;
    using P = Placement;
    const auto solver = [&](const char* kind) {
        return [kind, &dialogs = services.dialogs] { return solvers::createSolverWindow(QString::fromLatin1(kind), dialogs); };
    };
    // The calculators' captions and sizes live in their descriptions, beside their controls.
    const auto solverKind = [&](const char* kind) {
        const solvers::SolverDescription* description = solvers::findSolverDescription(QString::fromLatin1(kind));
        Q_ASSERT(description);
        return WindowKind{kind, QString::fromUtf8(description->caption), description->client, B::FixedSingle,
                          P::SystemDefault, solver(kind)};
    };
    const auto sheet = [](const char* kind) { return [kind] { return sheets::createStudySheet(QString::fromLatin1(kind)); }; };
    const auto tutorial = [](const char* kind) { return [kind] { return sheets::createTutorial(QString::fromLatin1(kind)); }; };

    // The main window's height is its client area below the menu bar.
    const WindowKind kinds[] = {
        {"ChemistryMain", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle"), {9330, 8535}, B::FixedSingle, P::CentreScreen,
         [&forms, services] { return new ChemistryMain(forms, services); }},
        {"About", QT_TRANSLATE_NOOP("WindowTitle", "About Vorelle"), {7080, 4800}, B::FixedSingle, P::SystemDefault,
         [&shell = services.shell] { return createAboutWindow(shell); }},
        {"Compound", QT_TRANSLATE_NOOP("WindowTitle", "Compound Name Database Search "), {8940, 3975}, B::FixedSingle, P::CentreScreen,
         [&dialogs = services.dialogs] { return lookup::createCompoundSearch(lookup::CompoundSearchKind::NameFromFormula, dialogs); }},
        {"Compound2", QT_TRANSLATE_NOOP("WindowTitle", "Compound Symbol Search"), {8940, 3990}, B::FixedSingle, P::CentreScreen,
         [&dialogs = services.dialogs] { return lookup::createCompoundSearch(lookup::CompoundSearchKind::FormulaFromName, dialogs); }},
        {"distance", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle| Measurement Conversions = Distances"), {10140, 5565}, B::FixedToolWindow, P::SystemDefault,
         [] { return solvers::createDistanceChart(); }},
        solverKind("speed"),
        solverKind("Linear"),
        solverKind("charles"),
        solverKind("moles"),
        solverKind("Electric"),
        solverKind("temp"),
        {"balance", QT_TRANSLATE_NOOP("WindowTitle", "Balance a Chemical Equation"), {7200, 9660}, B::FixedSingle, P::SystemDefault,
         [&dialogs = services.dialogs] { return solvers::createBalancerWindow(dialogs); }},
        {"CarboxylicAcids", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Carboxylic Acids"), {5070, 5370}, B::FixedSingle, P::SystemDefault, sheet("CarboxylicAcids")},
        {"Aldehydes", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Aldehydes"), {4110, 2775}, B::FixedSingle, P::SystemDefault, sheet("Aldehydes")},
        {"Alcohols", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Alcohols"), {4575, 3420}, B::FixedSingle, P::SystemDefault, sheet("Alcohols")},
        {"Ethers", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Ethers"), {4680, 2685}, B::FixedSingle, P::SystemDefault, sheet("Ethers")},
        {"Ketones", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Ketones"), {4500, 3360}, B::FixedSingle, P::SystemDefault, sheet("Ketones")},
        {"Hydrocarbons", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Hydrocarbons"), {5730, 3615}, B::FixedSingle, P::SystemDefault, sheet("Hydrocarbons")},
        {practice::PracticeWindow::kKind, QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Practice"), {8400, 5880}, B::FixedSingle, P::SystemDefault,
         [&dialogs = services.dialogs] { return practice::createPracticeWindow(dialogs); }},
        {plots::PlotWindow::kKind, QT_TRANSLATE_NOOP("WindowTitle", "Vorelle - Plot"), {plots::PlotWindow::kClientWidthTwips, plots::PlotWindow::kClientHeightTwips}, B::FixedSingle, P::SystemDefault,
         [&forms, &dialogs = services.dialogs] { return plots::createPlotWindow(dialogs, [&forms](int z) { ChemistryMain::showElementIn(forms, z); }); }},
        {namedraw::NameDrawWindow::kKind, QT_TRANSLATE_NOOP("WindowTitle", "Name and Draw"), {10200, 8520}, B::FixedSingle, P::SystemDefault,
         [] { return namedraw::createNameDrawWindow(); }},
        {"Matterphases", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle Tutorials| Matter Phases"), {6495, 4215}, B::FixedToolWindow, P::SystemDefault, tutorial("Matterphases")},
        {"Balancechem", QT_TRANSLATE_NOOP("WindowTitle", "Vorelle Tutorials| Balancing Chemical Equations"), {6840, 4665}, B::FixedToolWindow, P::SystemDefault, tutorial("Balancechem")},
        {nucleus::kIsotopesKind, QT_TRANSLATE_NOOP("WindowTitle", "Isotopes"), {9900, 6900}, B::FixedSingle, P::SystemDefault, [] { return nucleus::createIsotopesWindow(); }},
        {nucleus::kChartKind, QT_TRANSLATE_NOOP("WindowTitle", "Chart of the Nuclides"), {12600, 8700}, B::FixedSingle, P::SystemDefault, [] { return nucleus::createChartWindow(); }},
        {nucleus::kDecayKind, QT_TRANSLATE_NOOP("WindowTitle", "Radioactive Decay"), {9000, 8100}, B::FixedSingle, P::SystemDefault, [&dialogs = services.dialogs] { return nucleus::createDecayWindow(dialogs); }},
    };
    for (const WindowKind& kind : kinds)
        forms.registerKind(kind);
    // The gas law and solutions calculators, beside the balancer on the solvers page.
    for (const solvers::RelationKind& relation : solvers::relationKinds()) {
        forms.registerKind({relation.kind, QString::fromUtf8(relation.caption), relation.client, B::FixedSingle, P::SystemDefault,
                            [kind = relation.kind, &dialogs = services.dialogs] {
                                return solvers::createRelationWindow(QString::fromLatin1(kind), dialogs);
                            }});
    }
}

} // namespace app
