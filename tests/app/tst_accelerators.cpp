#include "app/chemistrymain.h"
#include "core/text/language.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <memory>
#include <optional>

// The keyboard accelerators (the underlined letters) of every window in every
// language the program speaks: within what a user sees at once, one window
// with the page it shows, no letter leads to two controls, no menu has two
// entries on one letter, and every letter is one the language's keyboard
// types without Shift or a dead key, so Alt and the letter reach it.

namespace {

// The letters a language's keyboard types with one key besides a to z and 0
// to 9 (German QWERTZ, French AZERTY, Spanish QWERTY); a language not listed
// gets a to z and 0 to 9 alone.
const QHash<QString, QString>& ownKeys()
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("de"), QStringLiteral("äöü")},
        {QStringLiteral("fr"), QStringLiteral("éèçàù")},
        {QStringLiteral("es"), QStringLiteral("ñç")},
    };
    return keys;
}

// The accelerator of a text: the letter after a single "&", or none.
QChar acceleratorOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i; // "&&" is an ampersand
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

bool reachable(QChar letter, const QString& code)
{
    const char16_t c = letter.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || ownKeys().value(code).contains(letter);
}

// One control that has an accelerator, and the pages it sits on: the pages of
// stacks (tab pages, the main window's pages) between it and its window,
// outermost first. Two controls are seen at once when one's pages begin
// with the other's.
struct Keyed {
    QString what;
    QChar letter;
    QList<const QWidget*> pages;
};

bool seenTogether(const Keyed& a, const Keyed& b)
{
    const qsizetype shared = std::min(a.pages.size(), b.pages.size());
    for (qsizetype i = 0; i < shared; ++i)
        if (a.pages[i] != b.pages[i])
            return false;
    return true;
}

// The pages a widget sits on, or no value when it is hidden on its page (a
// control its window shows only when it is needed).
std::optional<QList<const QWidget*>> pagesOf(const QWidget* widget)
{
    QList<const QWidget*> pages;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const bool page = qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
        if (page)
            pages.prepend(w);
        else if (w->isHidden())
            return std::nullopt;
    }
    return pages;
}

// The controls of a window that carry an accelerator: buttons, check and
// option boxes, frames, labels that lead to a box, tabs, and the titles of
// its menu bar.
QList<Keyed> keyedControls(QWidget* window)
{
    QList<Keyed> keyed;
    const auto add = [&](const QWidget* widget, const QString& text, const QString& what) {
        const QChar letter = acceleratorOf(text);
        if (letter.isNull())
            return;
        if (const std::optional<QList<const QWidget*>> pages = pagesOf(widget))
            keyed.append({what + QStringLiteral(" \"") + text + u'"', letter, *pages});
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, button->text(), QStringLiteral("button"));
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            add(widget, frame->title(), QStringLiteral("frame"));
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            add(widget, label->text(), QStringLiteral("label"));
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i), QStringLiteral("tab"));
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (QAction* action : bar->actions())
                if (action->isVisible())
                    add(widget, action->text(), QStringLiteral("menu"));
    }
    return keyed;
}

// The entries of a menu and of the menus it opens, each menu on its own.
void checkMenu(const QMenu* menu, const QString& where, const QString& code, QStringList& faults)
{
    QHash<QChar, QString> taken;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = acceleratorOf(action->text());
        if (!letter.isNull()) {
            if (!reachable(letter, code))
                faults << QStringLiteral("%1: \"%2\" is on a letter Alt cannot reach").arg(where, action->text());
            else if (taken.contains(letter))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4").arg(where, taken[letter], action->text(), letter);
            else
                taken.insert(letter, action->text());
        }
        if (action->menu())
            checkMenu(action->menu(), where + u'/' + action->text(), code, faults);
    }
}

QStringList faultsOf(QWidget* window, const QString& code)
{
    QStringList faults;
    const QString where = window->objectName();
    const QList<Keyed> keyed = keyedControls(window);
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (!reachable(keyed[i].letter, code))
            faults << QStringLiteral("%1: %2 is on a letter Alt cannot reach").arg(where, keyed[i].what);
        for (qsizetype j = i + 1; j < keyed.size(); ++j)
            if (keyed[i].letter == keyed[j].letter && seenTogether(keyed[i], keyed[j]))
                faults << QStringLiteral("%1: %2 and %3 share Alt+%4").arg(where, keyed[i].what, keyed[j].what, keyed[i].letter);
    }
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (action->menu())
                checkMenu(action->menu(), where + u'/' + action->text(), code, faults);
    return faults;
}

} // namespace

class TestAccelerators : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::apply(QStringLiteral("en")); }

    void noLetterLeadsTwice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& code : language::translated())
            QTest::newRow(qPrintable(code)) << code;
    }
    void noLetterLeadsTwice()
    {
        QFETCH(QString, code);
        QCOMPARE(language::apply(code), code);
        // Built in the language, as the program starts in it.
        testsupport::ProgramWindows program;
        for (const QString& kind : program.forms.kindNames())
            program.forms.show(kind);
        QStringList faults;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || qobject_cast<QMenu*>(window))
                continue;
            // The menus that fill themselves on first opening, filled.
            for (QMenu* menu : window->findChildren<QMenu*>())
                emit menu->aboutToShow();
            faults << faultsOf(window, code);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

VORELLE_TEST_CLASS(TestAccelerators)
#include "tst_accelerators.moc"
