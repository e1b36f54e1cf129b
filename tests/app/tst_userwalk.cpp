/*
 * Drives the program's windows with a seeded random sequence of weighted user actions and checks a
 * set of invariants after every one. The test slot seeds a Walk, shows the main window, then
 * loops: a single-shot watchdog is armed around act(), which rolls one action from a weighted
 * table. After each action, pending events and deferred deletes are flushed. checkPromises then
 * compares live top-level windows with the loaded set and with the named-control sets that
 * initTestCase recorded from freshly built windows. Walk carries the random source, the step
 * number and a short ring of recent actions, which where() turns into failure text with the seed
 * to replay; after the last step the Exit menu action must unload every window.
 */
#include "app/chemistrymain.h"
#include "app/linklabel.h"
#include "app/tabstrip.h"
#include "support/hostiletexts.h"
#include "support/programwindows.h"
#include "support/shippedfiles.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <deque>
#include <functional>

// A seeded random user: thousands of clicks, tab selections and typed texts
// over the real windows, with the program's promises checked after every step.
// VORELLE_WALK_SEED repeats a walk; VORELLE_WALK_STEPS shortens it by hand.
namespace {

// Used when the steps variable is unset, not a number or not positive.
constexpr int kDefaultSteps = 20000;
constexpr int kTypedAtMost = 300;     // longer texts arrive as a paste (setText)
constexpr int kWatchdogMs = 5000;     // an action that runs an event loop this long is modal
// note() drops the oldest entry once more than this many are held, so where() lists at most twelve
// actions.
constexpr int kRecentActions = 12;    // shown with a failure

// Selecting a tab whose caption is not in this list sets pageTabUsed, which turns on the
// one-visible-page check in checkPromises.
const char* const kWindowTabs[] = {"Compound Name Searcher", "Compound Symbol Searcher", "Measurement Conversion"};

quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VORELLE_WALK_SEED").toUInt(&ok);
    // A missing or non-numeric variable leaves ok false, so each run draws a fresh seed; the
    // chosen seed is printed at the start and carried in every failure message so that run can be
    // repeated.
    return ok ? seed : QRandomGenerator::system()->generate();
}

int stepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("VORELLE_WALK_STEPS", &ok);
    // Zero and negative values fall back to the default like unset ones, so a steps value of 0
    // still runs 20000 steps.
    return ok && steps > 0 ? steps : kDefaultSteps;
}

// Every named widget a window holds: the designed controls (and Qt's own parts).
QSet<QString> namedControls(const QWidget* window)
{
    QSet<QString> names;
    // findChildren searches recursively, so controls nested in group boxes and pages count too;
    // duplicate names collapse into one entry, so the set records presence, not number.
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->objectName().isEmpty())
            names.insert(child->objectName());
    }
    return names;
}

// A user can click a control only where it shows: visible, enabled and not
// covered by another control at its centre (stacked pages cover each other).
bool reachable(QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || !widget->window()->isVisible())
        return false;
    QWidget* top = widget->window();
    // childAt returns the deepest visible child at that point, so a hit on a part inside the
    // widget still counts through isAncestorOf, while a hit on a page stacked above it means the
    // widget is covered.
    QWidget* hit = top->childAt(widget->mapTo(top, widget->rect().center()));
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

template <class T>
T* pick(QRandomGenerator& rng, const QList<T*>& list)
{
    // An empty list yields nullptr, which callers treat as nothing to act on.
    return list.isEmpty() ? nullptr : list.at(int(rng.bounded(quint32(list.size()))));
}

// A few candidates tried at random: cheaper than testing every element button.
template <class T>
T* pickReachable(QRandomGenerator& rng, const QList<T*>& list)
{
    // Candidates are drawn with replacement, so after 24 misses this returns nullptr even when
    // some element is reachable; callers note that rather than fail.
    for (int attempt = 0; attempt < 24 && !list.isEmpty(); ++attempt) {
        T* candidate = pick(rng, list);
        if (reachable(candidate))
            return candidate;
    }
    return nullptr;
}

// Types a text key by key: Latin-1 through QTest's key table, anything else
// (including lone surrogates and control characters) as the key's text.
void typeText(QWidget* box, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only code units 0x20 to 0x7E take the key-table path; everything else, including tabs
        // and newlines, is sent with Key_unknown and its text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(box, char(c.unicode()));
            continue;
        }
        // A surrogate pair is one key; a lone surrogate arrives as it is.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        // Adding length - 1 here plus the loop's ++i skips the low half of a pair; a pair at i = 3
        // sends text.mid(3, 2) and the loop continues at i = 5.
        i += length - 1;
    }
}

// The offscreen platform warns at every raise(); thousands of window openings
// would bury the walk's own report.
QtMessageHandler g_previousHandler = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only this exact message is dropped; every other message, whatever its type, goes on to the
    // handler that was installed before the walk.
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    g_previousHandler(type, context, message);
}

QString randomText(QRandomGenerator& rng)
{
    // Mixes formula letters, digits and number punctuation with a few non-ASCII characters, so
    // typed texts also exercise the text path of typeText.
    static const QString alphabet = QStringLiteral("CaHeOoNn0123456789.,-+eEdD ()'\"%_;") + QString::fromUtf8("\u00e9\u0663\uFF11\u05d0");
    // bounded(1, 12) excludes the upper bound, so texts are 1 to 11 characters long.
    const int length = int(rng.bounded(1, 12));
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(int(rng.bounded(quint32(alphabet.size()))));
    return text;
}

} // namespace

class TestUserWalk : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;
    // Filled once in initTestCase and read by checkPromises; a kind absent here yields an empty
    // set, so its missing-control check has nothing to demand.
    QHash<QString, QSet<QString>> m_designed; // window kind -> its named controls, freshly built

    // One walk: the windows, the random source and what has happened so far.
    struct Walk {
        testsupport::ProgramWindows program;
        app::ChemistryMain* main = nullptr;
        QRandomGenerator rng;
        quint32 seed = 0;
        int step = 0;
        // Stays false until a tab outside kWindowTabs is clicked, so checkPromises skips the
        // one-visible-page check until then.
        bool pageTabUsed = false;
        // Set only by the watchdog's timeout; once true, the next checkPromises fails.
        bool modalSeen = false;
        std::deque<QString> recent;
        QHash<QString, int> actionCounts;

        void note(const QString& action)
        {
            // Each entry is prefixed with the step it happened in, so where() shows when every
            // remembered action ran.
            recent.push_back(QStringLiteral("%1: %2").arg(step).arg(action));
            if (recent.size() > kRecentActions)
                recent.pop_front();
        }
        QString where() const
        {
            QStringList lines{QStringLiteral("seed %1 (VORELLE_WALK_SEED=%1 repeats it), step %2, last actions:").arg(seed).arg(step)};
            lines.append(QStringList(recent.begin(), recent.end()));
            return lines.join(QStringLiteral("\n    "));
        }
        QList<QWidget*> shownSecondaryWindows()
        {
            QList<QWidget*> windows;
            for (const QString& name : program.forms.loaded()) {
                // Leaves out the main window and any loaded but hidden window, so the
                // window-button and close actions reach only shown secondary windows.
                if (name != QLatin1String(app::ChemistryMain::kKind) && program.forms.isShown(name))
                    windows << program.forms.instance(name);
            }
            return windows;
        }
    };

    // --- actions ---------------------------------------------------------

    static void selectTab(Walk& walk)
    {
        app::TabStrip* strip = walk.main->tabStrip();
        // Any tab can be drawn, including the current one, so reselecting an open tab is exercised
        // too.
        const int index = int(walk.rng.bounded(quint32(strip->count())));
        const QString caption = strip->caption(index);
        walk.note(QStringLiteral("tab \"%1\"").arg(caption));
        QTest::mouseClick(strip->tabButton(index), Qt::LeftButton);
        if (std::none_of(std::begin(kWindowTabs), std::end(kWindowTabs), [&](const char* c) { return caption == QLatin1String(c); }))
            walk.pageTabUsed = true;
    }

    static void clickButtonIn(Walk& walk, QWidget* window)
    {
        QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        // Tab buttons are the tab action's business.
        app::TabStrip* strip = walk.main->tabStrip();
        // Hidden buttons are dropped before sampling so pickReachable's 24 tries go to candidates
        // that could show; in secondary windows isAncestorOf is simply false and no button is lost
        // to the strip test.
        buttons.removeIf([strip](QAbstractButton* b) { return !b->isVisible() || strip->isAncestorOf(b); });
        QAbstractButton* button = pickReachable(walk.rng, buttons);
        if (!button)
            return walk.note(QStringLiteral("no reachable button in %1").arg(window->objectName()));
        walk.note(QStringLiteral("click %1/%2[%3] \"%4\"")
                      .arg(window->objectName(), button->objectName(), button->property("index").toString(), button->text()));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static void clickMainButton(Walk& walk) { clickButtonIn(walk, walk.main); }

    static void clickWindowButton(Walk& walk)
    {
        if (QWidget* window = pick(walk.rng, walk.shownSecondaryWindows()))
            clickButtonIn(walk, window);
        else
            selectTab(walk); // nothing open: the user opens something
    }

    static QWidget* reachableTextBox(Walk& walk)
    {
        // The main window is appended so typing reaches it too; with two shown secondary windows
        // it is chosen one time in three.
        QList<QWidget*> windows = walk.shownSecondaryWindows();
        windows << walk.main;
        QWidget* window = pick(walk.rng, windows);
        QList<QWidget*> boxes;
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            boxes << box;
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
            boxes << box;
        // Read-only plain-text boxes stay candidates, since reachable() only checks visibility,
        // enablement and covering.
        return pickReachable(walk.rng, boxes);
    }

    static void setBoxText(QWidget* box, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(box); plain && !plain->isReadOnly()) {
            // Through the clipboard, as a user pastes: the box cuts it to its bound.
            QGuiApplication::clipboard()->setText(text);
            // selectAll first makes the paste replace the previous contents instead of inserting
            // at the cursor.
            plain->selectAll();
            plain->paste();
        }
    }

    static void typeIntoBox(Walk& walk)
    {
        QWidget* box = reachableTextBox(walk);
        if (!box)
            return walk.note(QStringLiteral("no reachable text box"));
        const QString name = box->window()->objectName() + QLatin1Char('/') + box->objectName();
        // The roll sets the mix: 0 and 1 clear then type random text (20%), 2 to 4 type random
        // text only (30%), 5 to 8 use a hostile text (40%), 9 sends one editing key (10%).
        const quint32 kind = walk.rng.bounded(10u);
        if (kind < 2) { // clear it first, as a user selects all and deletes
            // Ctrl+A then Backspace rather than a setter, so the box's own key handling runs.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        if (kind < 5) {
            const QString text = randomText(walk.rng);
            // The text is HTML-escaped only in the note; the box receives it unchanged.
            walk.note(QStringLiteral("type %1 into %2").arg(text.toHtmlEscaped(), name));
            typeText(box, text);
        } else if (kind < 9) {
            const testsupport::HostileText& hostile = testsupport::hostileTexts().at(
                int(walk.rng.bounded(quint32(testsupport::hostileTexts().size()))));
            // Texts of up to kTypedAtMost code units are typed key by key; a 301-unit text goes
            // through setBoxText instead.
            if (hostile.text.size() <= kTypedAtMost) {
                walk.note(QStringLiteral("type hostile \"%1\" into %2").arg(QLatin1String(hostile.name), name));
                typeText(box, hostile.text);
            } else {
                walk.note(QStringLiteral("paste hostile \"%1\" into %2").arg(QLatin1String(hostile.name), name));
                setBoxText(box, hostile.text);
            }
        } else {
            static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                           Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab};
            const Qt::Key key = keys[walk.rng.bounded(quint32(std::size(keys)))];
            // The key code is printed in hexadecimal, the form in which Qt::Key values are
            // written.
            walk.note(QStringLiteral("key %1 in %2").arg(int(key), 0, 16).arg(name));
            QTest::keyClick(box, key);
        }
    }

    static void closeBox(Walk& walk)
    {
        QWidget* window = pick(walk.rng, walk.shownSecondaryWindows());
        if (!window)
            return walk.note(QStringLiteral("no window to close"));
        walk.note(QStringLiteral("close box of %1").arg(window->objectName()));
        // close() only asks the window to close; whether it is destroyed shows after the deferred
        // deletes the walk runs before its checks.
        window->close();
    }

    static QAction* menuAction(Walk& walk, const char* name)
    {
        // Searches the main window's children recursively for an action with that object name.
        return walk.main->findChild<QAction*>(QString::fromLatin1(name));
    }

    static void openAbout(Walk& walk)
    {
        walk.note(QStringLiteral("menu About"));
        menuAction(walk, "mnuAbout")->trigger();
    }

    void shellAction(Walk& walk, const QString& what, const std::function<void()>& act)
    {
        // Counting before and after means the action must add exactly one request: none means
        // nothing reached the shell, two means it fired twice.
        const qsizetype before = walk.program.services.shell.addresses.size();
        walk.note(what);
        act();
        // QVERIFY2 returns only from this helper; the walk loop sees the failure through
        // QTest::currentTestFailed once act() returns.
        QVERIFY2(walk.program.services.shell.addresses.size() == before + 1,
                 qPrintable(what + QStringLiteral(" asked the shell %1 times\n").arg(walk.program.services.shell.addresses.size() - before)
                            + walk.where()));
    }

    void aboutLink(Walk& walk)
    {
        // With About not shown, this action opens it instead, so a later roll can click one of its
        // links.
        if (!walk.program.forms.isShown(QStringLiteral("About")))
            return openAbout(walk);
        QList<QLabel*> links;
        for (QLabel* label : walk.program.forms.instance(QStringLiteral("About"))->findChildren<QLabel*>()) {
            // Labels count as links by the LinkActivation child attached to them, not by their
            // text.
            if (label->findChild<app::LinkActivation*>())
                links << label;
        }
        QVERIFY2(!links.isEmpty(), qPrintable(walk.where()));
        QLabel* link = pick(walk.rng, links);
        shellAction(walk, QStringLiteral("About link %1").arg(link->objectName()),
                    [link] { QTest::mouseClick(link, Qt::LeftButton); });
    }

    void supportForum(Walk& walk)
    {
        // Captures walk by reference; the lambda runs inside shellAction before it returns.
        shellAction(walk, QStringLiteral("menu Support Forum"), [&] { menuAction(walk, "mnuTech")->trigger(); });
    }

    // --- checks ----------------------------------------------------------

    void checkPromises(Walk& walk)
    {
        app::Forms& forms = walk.program.forms;
        const QStringList loaded = forms.loaded();
        // Comparing set size with list size catches a repeated kind; three entries with one repeat
        // give a set of two.
        QVERIFY2(QSet<QString>(loaded.begin(), loaded.end()).size() == loaded.size(),
                 qPrintable(QStringLiteral("a kind loaded twice: %1\n").arg(loaded.join(u' ')) + walk.where()));

        // Every live window of a kind is that kind's one instance.
        QHash<QString, int> topLevels;
        // Top-level widgets whose object name forms.kind does not accept are ignored.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (forms.kind(widget->objectName()))
                ++topLevels[widget->objectName()];
        }
        for (auto it = topLevels.cbegin(); it != topLevels.cend(); ++it) {
            // Fails both for two live windows sharing a kind's name and for a live window whose
            // kind is not loaded.
            QVERIFY2(it.value() == 1 && loaded.contains(it.key()),
                     qPrintable(QStringLiteral("%1 live windows of kind %2 (loaded: %3)\n").arg(it.value()).arg(it.key(), loaded.join(u' '))
                                + walk.where()));
        }
        for (const QString& name : loaded) {
            QWidget* window = forms.instance(name);
            QVERIFY2(window, qPrintable(QStringLiteral("loaded %1 is gone\n").arg(name) + walk.where()));
            // With the loop above, this makes loaded kinds and live top-level windows match one to
            // one.
            QVERIFY2(topLevels.value(name) == 1, qPrintable(QStringLiteral("loaded %1 is no live window\n").arg(name) + walk.where()));
            // Never half-built: every control of a fresh instance is there.
            const QSet<QString> missing = m_designed.value(name) - namedControls(window);
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks %2\n").arg(name, QStringList(missing.begin(), missing.end()).join(u' '))
                                                   + walk.where()));
        }

        QVERIFY2(forms.isShown(QString::fromLatin1(app::ChemistryMain::kKind)), qPrintable(QStringLiteral("main window not shown\n") + walk.where()));
        // The main instance must still be the pointer shown at the start of the walk.
        QVERIFY2(forms.instance(QString::fromLatin1(app::ChemistryMain::kKind)) == walk.main, qPrintable(walk.where()));
        if (walk.pageTabUsed) {
            QStringList visible;
            // Only checked once a page tab was used; from then on exactly one page must be
            // visible.
            for (const QString& page : walk.main->pageNames()) {
                if (walk.main->page(page)->isVisible())
                    visible << page;
            }
            QVERIFY2(visible.size() == 1, qPrintable(QStringLiteral("pages in view: %1\n").arg(visible.join(u' ')) + walk.where()));
        }

        // Every message went through the recorder and was answered there: no
        // modal window is open and none ran a loop of its own.
        QVERIFY2(!walk.modalSeen, qPrintable(QStringLiteral("an action ran a modal loop\n") + walk.where()));
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(QStringLiteral("a modal window is open\n") + walk.where()));
        // Any visible QDialog fails, modal or not.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<QDialog*>(widget) && widget->isVisible()),
                     qPrintable(QStringLiteral("dialog %1 open\n").arg(widget->objectName()) + walk.where()));
        if (!walk.program.services.dialogs.messages.isEmpty()) {
            // Only the latest recorded message is checked each step, so an action that records
            // several has only its last one checked.
            const testsupport::RecordedMessage& last = walk.program.services.dialogs.messages.last();
            QVERIFY2(!last.title.isEmpty() && !last.text.isEmpty(), qPrintable(QStringLiteral("a message without words\n") + walk.where()));
        }
    }

    // One random action, weighted towards what users do most.
    void act(Walk& walk)
    {
        struct Weighted {
            int weight;
            const char* name;
            std::function<void(Walk&)> run;
        };
        // The weights sum to 100, so each is a percentage: typing 30, main button 24, window
        // button 20, tab 14, close 5, about 3, about link 3, support forum 1.
        const Weighted actions[] = {
            {14, "tab", selectTab},
            {24, "main button", clickMainButton},
            {20, "window button", clickWindowButton},
            {30, "typing", typeIntoBox},
            {5, "close box", closeBox},
            {3, "about", openAbout},
            {3, "about link", [this](Walk& w) { aboutLink(w); }},
            {1, "support forum", [this](Walk& w) { supportForum(w); }},
        };
        int total = 0;
        for (const Weighted& a : actions)
            total += a.weight;
        // Subtracting weights until the roll goes negative maps [0, total) onto the table in
        // order; roll 40 leaves 26 after tab, 2 after main button and -18 after window button,
        // which runs.
        int roll = int(walk.rng.bounded(quint32(total)));
        for (const Weighted& a : actions) {
            roll -= a.weight;
            if (roll < 0) {
                ++walk.actionCounts[QString::fromLatin1(a.name)];
                a.run(walk);
                return;
            }
        }
    }

private slots:
    void initTestCase()
    {
        // Paired with m_guard.verify() in cleanupTestCase, around the whole test case.
        m_guard.record();
        // What a freshly built window of each kind holds.
        testsupport::ProgramWindows fresh;
        for (const QString& name : fresh.forms.kindNames()) {
            QWidget* window = fresh.forms.instance(name);
            QVERIFY2(window, qPrintable(name));
            m_designed.insert(name, namedControls(window));
            // The window itself is not among its children, so more than one name means at least
            // two named controls inside it.
            QVERIFY2(m_designed.value(name).size() > 1, qPrintable(name + QStringLiteral(" has no controls")));
        }
        fresh.forms.unloadAll(QString::fromLatin1(app::ChemistryMain::kKind));
    }
    void cleanupTestCase() { m_guard.verify(); }

    void randomWalkKeepsEveryPromise()
    {
        Walk walk;
        walk.seed = seedFromEnvironment();
        walk.rng.seed(walk.seed);
        const int steps = stepsFromEnvironment();
        qInfo("User walk: seed %u, %d steps (set VORELLE_WALK_SEED=%u to repeat it)", walk.seed, steps, walk.seed);

        g_previousHandler = qInstallMessageHandler(quietRaise);
        // The guard restores the previous handler on every exit, including the early returns after
        // a failure.
        const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(g_previousHandler); });
        walk.main = qobject_cast<app::ChemistryMain*>(walk.program.forms.show(QString::fromLatin1(app::ChemistryMain::kKind)));
        QVERIFY(walk.main);

        // An action that opens a modal window never returns by itself; the
        // watchdog notices the nested event loop and closes the window.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        watchdog.setInterval(kWatchdogMs);
        // The timer can only fire when control reaches an event loop while the action is still
        // running, as a modal exec does; a long action that never spins events cannot trigger it.
        connect(&watchdog, &QTimer::timeout, this, [&walk] {
            walk.modalSeen = true;
            // Keeps closing the active modal widget until none is left, so nested modal windows
            // unwind too.
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });

        QElapsedTimer clock;
        clock.start();
        qint64 slowest = 0;
        QString slowestAction;
        for (walk.step = 1; walk.step <= steps; ++walk.step) {
            QElapsedTimer actionClock;
            actionClock.start();
            // Restarted for each action, so the budget applies per step, not to the whole walk.
            watchdog.start();
            act(walk);
            watchdog.stop();
            // Stops at the first failed check so the reported step and recent actions are those of
            // the failure.
            if (QTest::currentTestFailed())
                return;
            if (actionClock.elapsed() > slowest) {
                slowest = actionClock.elapsed();
                // Takes the newest note; an action that wrote no note would be reported under the
                // previous step's entry.
                slowestAction = walk.recent.empty() ? QString() : walk.recent.back();
            }
            // What the event loop does between two user actions: closed windows
            // are destroyed, windows repaint.
            QCoreApplication::processEvents();
            // Run before the checks so windows closed during the step are judged after their
            // deletion.
            testsupport::runDeferredDeletes();
            checkPromises(walk);
            if (QTest::currentTestFailed())
                return;
        }

        QStringList counts;
        for (auto it = walk.actionCounts.cbegin(); it != walk.actionCounts.cend(); ++it)
            counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        counts.sort();
        qInfo("User walk: %d actions in %lld ms (%s); slowest %lld ms (%s); %lld messages, %lld shell requests", steps,
              clock.elapsed(), qPrintable(counts.join(QStringLiteral(", "))), slowest, qPrintable(slowestAction),
              walk.program.services.dialogs.messages.size(), walk.program.services.shell.addresses.size());
        // After a full run the loop counter stands one past the step count.
        QCOMPARE(walk.step, steps + 1);

        // The end: "Exit" unloads every window, hidden ones included.
        walk.note(QStringLiteral("menu Exit"));
        // A QPointer becomes null when the main window is destroyed, which the check after Exit
        // relies on.
        QPointer<QWidget> mainWindow = walk.main;
        menuAction(walk, "mnuExit")->trigger();
        testsupport::runDeferredDeletes();
        QVERIFY2(walk.program.forms.loaded().isEmpty(), qPrintable(walk.program.forms.loaded().join(u' ')));
        QVERIFY(!mainWindow);
        // No top-level widget may still carry a kind's name, hidden or not.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!walk.program.forms.kind(widget->objectName()), qPrintable(widget->objectName() + QStringLiteral(" outlived Exit")));
    }
};

VORELLE_TEST_CLASS(TestUserWalk)
#include "tst_userwalk.moc"
