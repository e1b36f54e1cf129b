#include "app/chemistrymain.h"
#include "app/tabstrip.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

namespace {

// Tops closer than this stand on one row (a label beside its box).
constexpr int kRowTolerance = 8;

// What a user can Tab to in the window as shown.
bool isVisibleTabStop(const QWidget* widget, const QWidget* window)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(window)
        && widget->isEnabled() && widget->window() == window;
}

// The ancestors of `a` and `b` (or themselves) that are children of their
// nearest common ancestor: a frame's controls are read where the frame stands.
std::pair<const QWidget*, const QWidget*> siblingsOf(const QWidget* a, const QWidget* b)
{
    for (const QWidget* x = a; x; x = x->parentWidget()) {
        for (const QWidget* y = b; y; y = y->parentWidget()) {
            if (x->parentWidget() && x->parentWidget() == y->parentWidget())
                return {x, y};
        }
    }
    return {a, b};
}

// Whether `b` comes before `a` in reading order: a row higher up, or on the same
// row further left.
bool readsBefore(const QWidget* b, const QWidget* a)
{
    if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a))
        return false;
    const auto [x, y] = siblingsOf(a, b);
    if (y->y() < x->y() - kRowTolerance)
        return true;
    return std::abs(y->y() - x->y()) < kRowTolerance && y->x() < x->x();
}

QString describe(const QWidget* widget)
{
    const QVariant index = widget->property("index");
    return widget->objectName() + (index.isValid() ? QStringLiteral("(%1)").arg(index.toInt()) : QString());
}

} // namespace

// Every control a user can reach by keyboard or mouse has a name that a screen
// reader announces, in every window of the program.
class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    // Every window kind; the main window once per page, put in view by its tab.
    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        const testsupport::ProgramWindows program;
        for (const QString& kind : program.forms.kindNames()) {
            if (kind != QLatin1String(app::ChemistryMain::kKind)) {
                QTest::newRow(qPrintable(kind)) << kind << QString();
                continue;
            }
            for (const char* tab : {"Periodic Table", "Aromatic Hydrocarbons", "Chem Equation Solvers", "Chemistry Tutorials",
                                    "Chemical Study Sheets", "Molar Mass Calculator", "Calculating Molar Weight"})
                QTest::newRow(qPrintable(kind + u'/' + QLatin1String(tab))) << kind << QString::fromLatin1(tab);
        }
    }

    // Shows the window (and the page of `tab`) as the user gets to it.
    QWidget* showWindow(const QString& kind, const QString& tab)
    {
        QWidget* window = m_program->forms.show(kind);
        if (auto* main = qobject_cast<app::ChemistryMain*>(window); main && !tab.isEmpty()) {
            app::TabStrip* strip = main->tabStrip();
            for (int i = 0; i < strip->count(); ++i) {
                if (strip->caption(i) == tab)
                    QTest::mouseClick(strip->tabButton(i), Qt::LeftButton);
            }
        }
        return window;
    }

    // A page filled when first needed shows its controls as one built at start.
    void everyPageShowsItsControls_data() { everyFocusableControlHasAName_data(); }
    void everyPageShowsItsControls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        if (tab.isEmpty())
            QSKIP("not a page of the main window");
        auto* main = qobject_cast<app::ChemistryMain*>(showWindow(kind, tab));
        QVERIFY(main);
        QGroupBox* page = main->page(main->visiblePage());
        QVERIFY(page);
        QCOMPARE(page->title().isEmpty(), false);
        QStringList hidden;
        const QList<QWidget*> children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!children.isEmpty());
        for (QWidget* child : children) {
            if (!child->isVisible() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                hidden << describe(child);
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("not shown: ") + hidden.join(QStringLiteral(", "))));
    }

    void everyFocusableControlHasAName()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QWidget* window = showWindow(kind, tab);
        QVERIFY(window);
        QStringList unnamed;
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window) || widget->focusProxy())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // A frame's title is read once, with the frame: no picture, rule or
    // other control inside it takes the title as its name (Qt names an
    // unnamed control inside a frame after the frame).
    void everyFrameTitleIsReadOnce_data()
    {
        // The windows that hold titled frames: the main window's pages and practice.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        const QString main = QString::fromLatin1(app::ChemistryMain::kKind);
        for (const char* tab : {"Periodic Table", "Aromatic Hydrocarbons", "Chem Equation Solvers", "Chemistry Tutorials",
                                "Chemical Study Sheets", "Molar Mass Calculator", "Calculating Molar Weight"})
            QTest::newRow(qPrintable(main + u'/' + QLatin1String(tab))) << main << QString::fromLatin1(tab);
        QTest::newRow("Practice") << "Practice" << QString();
    }
    void everyFrameTitleIsReadOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QWidget* window = showWindow(kind, tab);
        QVERIFY(window);
        QStringList repeated;
        int frames = 0;
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            if (!frame->isVisibleTo(window) || frame->title().isEmpty())
                continue;
            ++frames;
            QAccessibleInterface* own = QAccessible::queryAccessibleInterface(frame);
            QVERIFY(own);
            QCOMPARE(own->text(QAccessible::Name), frame->title());
            for (QWidget* inside : frame->findChildren<QWidget*>()) {
                if (!inside->isVisibleTo(window))
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(inside);
                if (accessible && accessible->text(QAccessible::Name) == frame->title())
                    repeated << describe(inside) + QStringLiteral(" (%1) in ").arg(QString::fromLatin1(inside->metaObject()->className()))
                                    + describe(frame);
            }
        }
        QVERIFY(frames > 0);
        QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("the frame's title again: ") + repeated.join(QStringLiteral(", "))));
    }

    // Pictures and rules are a graphic and a separator without a name.
    void picturesAndRulesAreUnnamed()
    {
        auto* main = qobject_cast<app::ChemistryMain*>(showWindow(QString::fromLatin1(app::ChemistryMain::kKind),
                                                                  QStringLiteral("Molar Mass Calculator")));
        QVERIFY(main);
        QGroupBox* page = main->page(QStringLiteral("MolarMass"));
        QVERIFY(page);
        const QList<std::pair<QString, QAccessible::Role>> decorations{
            {QStringLiteral("Image2"), QAccessible::Graphic},
            {QStringLiteral("Frame6"), QAccessible::Separator},
            {QStringLiteral("Frame3"), QAccessible::Separator}};
        for (const auto& [name, role] : decorations) {
            QWidget* widget = page->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), role);
            QCOMPARE(accessible->text(QAccessible::Name), QString());
        }
    }

    // Tab visits every control in reading order: from the first, each next stop
    // never reads before the one left, and after the last Tab wraps to the first.
    void tabOrderFollowsReadingOrder_data() { everyFocusableControlHasAName_data(); }
    void tabOrderFollowsReadingOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QWidget* window = showWindow(kind, tab);
        QVERIFY(window);
        QList<QWidget*> stops;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (isVisibleTabStop(widget, window))
                stops << widget;
        }
        if (stops.isEmpty())
            QSKIP("no control takes the focus");
        // The first in reading order: no other stop reads before it.
        QWidget* first = stops.first();
        for (QWidget* candidate : stops) {
            if (readsBefore(candidate, first))
                first = candidate;
        }
        QList<QWidget*> chain{first};
        for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain()) {
            if (isVisibleTabStop(next, window))
                chain << next;
        }
        QStringList faults;
        for (qsizetype i = 1; i < chain.size(); ++i) {
            if (readsBefore(chain[i], chain[i - 1]))
                faults << describe(chain[i - 1]) + QStringLiteral(" -> ") + describe(chain[i]);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("out of reading order: ") + faults.join(QStringLiteral(", "))));
        QCOMPARE(chain.size(), stops.size()); // every stop is visited once
    }

    // Every button can be reached with Tab (or sits in a control that is
    // reached, like the tab strip's tabs) and pressed with Space.
    void everyButtonWorksWithSpace_data() { everyFocusableControlHasAName_data(); }
    void everyButtonWorksWithSpace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QWidget* window = showWindow(kind, tab);
        QVERIFY(window);
        QList<QPointer<QAbstractButton>> buttons;
        QStringList unreachable;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window) || !button->isEnabled())
                continue;
            if (isVisibleTabStop(button, window)) {
                buttons << button;
                continue;
            }
            bool inTabStop = false;
            for (QWidget* ancestor = button->parentWidget(); ancestor && ancestor != window; ancestor = ancestor->parentWidget())
                inTabStop = inTabStop || isVisibleTabStop(ancestor, window);
            if (!inTabStop)
                unreachable << describe(button);
        }
        QVERIFY2(unreachable.isEmpty(), qPrintable(QStringLiteral("not reachable by Tab: ") + unreachable.join(QStringLiteral(", "))));
        QStringList dead;
        for (const QPointer<QAbstractButton>& button : buttons) {
            // A press may close the window or put another page in view.
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            QSignalSpy clicked(button.data(), &QAbstractButton::clicked);
            button->setFocus();
            QTest::keyClick(button.data(), Qt::Key_Space);
            if (clicked.count() != 1)
                dead << describe(button);
        }
        QVERIFY2(dead.isEmpty(), qPrintable(QStringLiteral("Space does not press: ") + dead.join(QStringLiteral(", "))));
    }

    // Tab from the tab strip at start visits only what is in view: the pages
    // under the periodic table hold nothing that takes the focus.
    void tabFromStartStaysOnThePageInView()
    {
        auto* main = qobject_cast<app::ChemistryMain*>(m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind)));
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->tabStrip()->setFocus();
        QStringList covered;
        for (int press = 0; press < 200; ++press) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            for (const QString& name : main->pageNames()) {
                if (name != main->visiblePage() && main->page(name)->isAncestorOf(focus))
                    covered << describe(focus);
            }
            if (!focus->isVisible())
                covered << describe(focus) + QStringLiteral(" (hidden)");
            QTest::keyClick(focus, Qt::Key_Tab);
            if (QApplication::focusWidget() == main->tabStrip())
                break; // round the window once
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
        QCOMPARE(main->visiblePage(), QStringLiteral("Period"));
    }

    // The tab strip reads to a screen reader as every platform's tab bar does,
    // and its tabs' action selects exactly as a click does.
    void tabStripIsAPageTabList_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");   // in view afterwards
        QTest::addColumn<QString>("window"); // shown afterwards
        QTest::newRow("page tab") << "Molar Mass Calculator" << "MolarMass" << "";
        QTest::newRow("window tab") << "Compound Symbol Searcher" << "Period" << "Compound2";
        QTest::newRow("window tab, distances") << "Measurement Conversion" << "Period" << "distance";
        QTest::newRow("last page tab") << "Calculating Molar Weight" << "molarweight" << "";
    }
    void tabStripIsAPageTabList()
    {
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(QString, window);
        auto* main = qobject_cast<app::ChemistryMain*>(m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind)));
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(main->tabStrip());
        QVERIFY(strip);
        QCOMPARE(strip->role(), QAccessible::PageTabList);
        QCOMPARE(strip->childCount(), 10);
        QAccessibleInterface* target = nullptr;
        int targetIndex = -1;
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface* tab = strip->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->state().selected, i == 0);
            QVERIFY(tab->state().selectable);
            QVERIFY(!tab->state().checkable);
            if (tab->text(QAccessible::Name) == caption) {
                target = tab;
                targetIndex = i;
            }
        }
        QVERIFY(target);
        QVERIFY(target->actionInterface());
        QCOMPARE(target->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(main->visiblePage(), page);
        QCOMPARE(m_program->forms.isShown(window), !window.isEmpty());
        QVERIFY(target->state().selected);
        QVERIFY(!strip->child(0)->state().selected);
        QCOMPARE(main->tabStrip()->currentIndex(), targetIndex);
        QCOMPARE(main->tabStrip()->cursorIndex(), targetIndex); // the keyboard goes on from there
    }

    // Each window opens ready for typing in its first input box.
    void windowOpensWithFocusInItsFirstInputBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box"); // its accessible name
        QTest::newRow("Compound") << "Compound" << "Enter Search Here";
        QTest::newRow("Compound2") << "Compound2" << "Enter Search Here";
        QTest::newRow("speed") << "speed" << "λ (wavelength)";
        QTest::newRow("Linear") << "Linear" << "m (mass)";
        QTest::newRow("charles") << "charles" << "V (volume)";
        QTest::newRow("moles") << "moles" << "m (mass)";
        QTest::newRow("Electric") << "Electric" << "q (charge)";
        QTest::newRow("temp") << "temp" << "degrees Celsius";
    }
    void windowOpensWithFocusInItsFirstInputBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QWidget* window = m_program->forms.show(kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(QApplication::focusWidget());
        auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(focus, qPrintable(describe(QApplication::focusWidget())));
        QCOMPARE(focus->window(), window);
        QCOMPARE(focus->accessibleName(), box);
    }
};

VORELLE_TEST_CLASS(TestAccessibility)
#include "tst_accessibility.moc"
