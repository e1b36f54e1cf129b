/*
 * Drives the main window as a user would and checks how the nucleus windows are reached. The View
 * menu gains its Isotopes, Chart and Decay entries only when it first opens, and an element
 * button's keyboard context menu offers that element's isotopes. init gives each test a fresh
 * ProgramWindows, and its forms registry is asked by kind string whether a window is loaded or
 * shown, or for its instance. Opening a menu is simulated by emitting aboutToShow, so entries can
 * be triggered without a popup taking input.
 */
#include "app/chemistrymain.h"
#include "app/forms.h"
#include "nuclides/isotopeswindow.h"
#include "nuclides/nuclidewindows.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace {

// Searches every button under main, however deep, and returns the first whose accessible name
// matches and which is visible, so hidden buttons with the same name are skipped; returns nullptr
// when none matches, which the callers check with QVERIFY.
QAbstractButton* elementButton(QWidget* main, const QString& name)
{
    for (auto* button : main->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name && button->isVisible())
            return button;
    }
    return nullptr;
}

// Returns the View menu found by object name, or nullptr; the menu is never shown, so callers can
// trigger its entries without a popup open.
QMenu* openViewMenu(QWidget* main)
{
    auto* view = main->findChild<QMenu*>(QStringLiteral("mnuView"));
    if (view)
        emit view->aboutToShow(); // what opening it does: fills it on first use
    return view;
}

// A null menu gives nullptr rather than a crash; findChild searches all descendants by object
// name.
QAction* entry(QMenu* menu, const char* name)
{
    return menu ? menu->findChild<QAction*>(QLatin1String(name)) : nullptr;
}

} // namespace

// The windows of the nucleus reached from the main window: the View menu's
// entries and the element buttons' context menu; nothing is built before.
class TestNuclideMenus : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;
    QWidget* m_main = nullptr;

    // True when the registry has loaded a window of any of the three nucleus kinds; the tests use
    // it to show that making menu entries or a context menu builds no window.
    bool anyNucleusWindowLoaded() const
    {
        for (const char* kind : {nucleus::kIsotopesKind, nucleus::kChartKind, nucleus::kDecayKind}) {
            if (m_program->forms.isLoaded(QString::fromLatin1(kind)))
                return true;
        }
        return false;
    }

private slots:
    // A fresh program per test means no nucleus window is carried over from an earlier test;
    // waiting for exposure lets clicks and key events reach a painted window.
    void init()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
        m_main = m_program->forms.show(QStringLiteral("ChemistryMain"));
        QVERIFY(m_main);
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }
    void cleanup()
    {
        // Unloads the forms while m_program still exists, and only then destroys it, so the
        // registry is alive for the unload.
        m_program->forms.unloadAll(QStringLiteral("ChemistryMain"));
        m_program.reset();
    }

    void viewMenuEntriesAreMadeOnFirstOpenOnly()
    {
        auto* view = m_main->findChild<QMenu*>(QStringLiteral("mnuView"));
        QVERIFY(view);
        QVERIFY(!entry(view, "mnuIsotopes"));
        openViewMenu(m_main);
        openViewMenu(m_main); // a second opening adds nothing
        // Counting the children with this name, rather than finding one, catches a second opening
        // that appended duplicates.
        QCOMPARE(view->findChildren<QAction*>(QStringLiteral("mnuIsotopes")).size(), 1);
        QCOMPARE(entry(view, "mnuIsotopes")->text(), QStringLiteral("Isotopes…"));
        QCOMPARE(entry(view, "mnuNuclideChart")->text(), QStringLiteral("Chart of the Nuclides…"));
        QCOMPARE(entry(view, "mnuDecay")->text(), QStringLiteral("Radioactive Decay…"));
        // The designed "Colour by" stays first.
        QCOMPARE(view->actions().first()->menu()->objectName(), QStringLiteral("mnuColourBy"));
        QVERIFY(!anyNucleusWindowLoaded()); // the entries exist; no window is built yet
    }

    void isotopesOpenOnTheElementShown_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("atomicNumber");
        QTest::newRow("carbon") << "Carbon" << 6;
        QTest::newRow("uranium") << "Uranium" << 92;
        // With no element clicked, the isotopes window is expected to open on atomic number 1.
        QTest::newRow("none shown yet: hydrogen") << "" << 1;
    }
    void isotopesOpenOnTheElementShown()
    {
        QFETCH(QString, element);
        QFETCH(int, atomicNumber);
        // An empty element skips the click, so the main window still shows the element it started
        // with.
        if (!element.isEmpty()) {
            QAbstractButton* button = elementButton(m_main, element);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // The window is opened through the menu entry, as the user does, and then looked up in the
        // registry by its kind.
        entry(openViewMenu(m_main), "mnuIsotopes")->trigger();
        auto* isotopes = qobject_cast<nucleus::IsotopesWindow*>(m_program->forms.instance(QString::fromLatin1(nucleus::kIsotopesKind)));
        QVERIFY(isotopes);
        QVERIFY(isotopes->isVisible());
        QCOMPARE(isotopes->atomicNumber(), atomicNumber);
        QCOMPARE(isotopes->windowTitle(), QStringLiteral("Isotopes"));
    }

    // Both entries are triggered from one opening of the menu, so the second entry must still work
    // after the first has opened a window.
    void chartAndDecayOpenFromTheMenu()
    {
        QMenu* view = openViewMenu(m_main);
        entry(view, "mnuNuclideChart")->trigger();
        QVERIFY(m_program->forms.isShown(QString::fromLatin1(nucleus::kChartKind)));
        QCOMPARE(m_program->forms.instance(QString::fromLatin1(nucleus::kChartKind))->windowTitle(), QStringLiteral("Chart of the Nuclides"));
        entry(view, "mnuDecay")->trigger();
        QVERIFY(m_program->forms.isShown(QString::fromLatin1(nucleus::kDecayKind)));
        QCOMPARE(m_program->forms.instance(QString::fromLatin1(nucleus::kDecayKind))->windowTitle(), QStringLiteral("Radioactive Decay"));
    }

    void elementContextMenuOpensItsIsotopes()
    {
        QAbstractButton* iron = elementButton(m_main, QStringLiteral("Iron"));
        QVERIFY(iron);
        // The menu key on the focused button, as the keyboard sends it.
        iron->setFocus();
        // A Keyboard-reason event with the button's centre in local and in global coordinates, the
        // form the menu key takes.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, iron->rect().center(), iron->mapToGlobal(iron->rect().center()));
        QApplication::sendEvent(iron, &event);
        // Accepted means the button handled the event itself rather than passing it on to its
        // parent.
        QVERIFY(event.isAccepted());
        QMenu* menu = nullptr;
        // The popup may appear only after the event returns, so QTRY_VERIFY polls until the active
        // popup is a QMenu.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QCOMPARE(menu->objectName(), QStringLiteral("mnuElement"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Isotopes of Iron…"));
        // Showing the context menu must not build the isotopes window; only triggering its entry
        // does.
        QVERIFY(!anyNucleusWindowLoaded());
        menu->actions().first()->trigger();
        // Closing the popup keeps it from staying open as the active popup into cleanup.
        menu->close();
        auto* isotopes = qobject_cast<nucleus::IsotopesWindow*>(m_program->forms.instance(QString::fromLatin1(nucleus::kIsotopesKind)));
        QVERIFY(isotopes && isotopes->isVisible());
        // 26 is iron's atomic number, so the window opened on the element whose menu was used.
        QCOMPARE(isotopes->atomicNumber(), 26);
    }

    void noContextMenuOffTheElements()
    {
        auto* period = m_main->findChild<QGroupBox*>(QStringLiteral("Period"));
        QVERIFY(period);
        // An empty spot of the page (top left, above hydrogen's neighbours).
        const QPoint spot(period->width() / 2, 30);
        // Makes sure no button sits at this spot; if one did, the check below would prove nothing.
        QVERIFY(!qobject_cast<QAbstractButton*>(period->childAt(spot)));
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, period->mapToGlobal(spot));
        QApplication::sendEvent(period, &event);
        // No popup after a Mouse-reason event on the frame itself means that only element buttons
        // offer a context menu.
        QVERIFY(!QApplication::activePopupWidget());
    }
};

VORELLE_TEST_CLASS(TestNuclideMenus)

#include "tst_nuclidemenus.moc"
