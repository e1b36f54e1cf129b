#pragma once

#include "common/controls.h"
#include "common/services.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QMenu;
namespace services { class TerminationSignal; }
class QLineEdit;

namespace lookup { class MolarMassPage; }
namespace periodic { class PeriodicPage; }

namespace app {

class Forms;
class TabStrip;

// The main window: menu, tab strip, seven pages stacked over the strip's body.
// Page tabs switch the page in view; window tabs show their window and leave
// the page as it was.
class ChemistryMain : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChemistryMain)

public:
    static constexpr const char* kKind = "ChemistryMain";

    ChemistryMain(Forms& forms, const services::Services& services);
    ~ChemistryMain() override;

    TabStrip* tabStrip() const { return m_tabStrip; }
    // Shows the menu bar's and the tab strip's texts in the language now installed.
    void retranslate();
    // A page frame with its contents (filled now if it was not yet).
    QGroupBox* page(const QString& name);
    QStringList pageNames() const;
    // The page frame that is in view (the topmost visible one).
    QString visiblePage() const;
    const controls::ControlSet& controlSet();
    // Brings the periodic table page into view with the element in its detail
    // panel, as a click on its button does; for windows that pick an element.
    void showElement(int atomicNumber);
    static void showElementIn(Forms& forms, int atomicNumber);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    // "View" after "Help": how the periodic table is coloured.
    void buildViewMenu();
    // The View menu's entries for windows of their own ("Plot properties…").
    void addViewWindows(QMenu* view);
    void buildTabStrip();
    void buildPages();
    // Every page under the periodic table is filled the first time it is
    // needed, which keeps its controls, fonts and pictures off the start-up
    // path and leaves nothing covered that could take the focus.
    void ensurePage(const QString& name);
    lookup::MolarMassPage& molarMassPage();
    // Hides the pages under the one in view: the look stays, and the controls
    // of a covered page never take the focus or reach a screen reader.
    void hideCoveredPages();
    QGroupBox* pageFrame(const QString& name) const;
    void tabSelected(int index);
    void showPage(const QString& name);

    Forms& m_forms;
    services::Services m_services;
    TabStrip* m_tabStrip = nullptr;
    controls::ControlSet m_controls;
    QStringList m_builtPages;
    std::unique_ptr<lookup::MolarMassPage> m_molarMassPage;
    std::unique_ptr<periodic::PeriodicPage> m_periodicPage;
};

// SIGTERM (log-off, `kill`) closes the main window as the user would: every
// window unloads in order and the event loop ends normally.
void closeMainOnTermination(Forms& forms, services::TerminationSignal& termination);

} // namespace app
