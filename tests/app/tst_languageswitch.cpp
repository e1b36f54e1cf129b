#include "app/chemistrymain.h"
#include "app/languagechoice.h"
#include "app/tabstrip.h"
#include "core/elements/elementnames.h"
#include "core/text/language.h"
#include "support/filesizelimit.h"
#include "support/programwindows.h"
#include "nuclides/chartwindow.h"
#include "nuclides/decaychainview.h"
#include "nuclides/decaywindow.h"
#include "nuclides/isotopeswindow.h"
#include "nuclides/nuclidechart.h"
#include "nuclides/nuclidewindows.h"
#include "naming/namedrawwindow.h"
#include "plots/plotview.h"
#include "plots/plotwindow.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// A language of its own for the test: every text the program asks for comes
// back marked, with its letters accented and 40 % longer, so a text that
// does not go through the translator stands out as plain English.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return pseudo(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

    static QString pseudo(const QString& text)
    {
        if (text.trimmed().isEmpty())
            return text;
        static const QHash<QChar, QChar> accents{{u'a', u'á'}, {u'e', u'é'}, {u'i', u'í'}, {u'o', u'ö'},
                                                 {u'u', u'ü'}, {u'A', u'Å'}, {u'E', u'É'}, {u'O', u'Ö'}};
        QString result;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // %1 and the like are placeholders, not letters.
            if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
                result += text[i];
                result += text[++i];
                continue;
            }
            result += accents.value(text[i], text[i]);
        }
        return u'[' + result + QString(int(text.size() * 0.4), u'~') + u']';
    }
    // A table text may end with a value of the deployment (a mail address).
    static bool isPseudo(const QString& text) { return text.startsWith(u'[') && text.contains(u']'); }
    // A text made of translated words and data (a nuclide's name before its
    // details, a caption and a value) holds a translation somewhere.
    static bool holdsPseudo(const QString& text) { return text.contains(u'[') && text.contains(u']'); }
};

// One text a window shows: where (window, widget, what of it) and the text.
struct Seen {
    QString where;
    QString text;
};

// The place of a widget in its window by the names (or classes) of its parents.
QString pathOf(const QWidget* widget)
{
    QStringList parts;
    for (const QObject* at = widget; at && at != widget->window(); at = at->parent())
        parts.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : at->objectName());
    return widget->window()->objectName() + u'/' + parts.join(u'/');
}

void seeMenu(const QString& where, const QList<QAction*>& actions, QList<Seen>& seen)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        seen.append({where + u'>' + action->objectName(), action->text()});
        if (QMenu* sub = action->menu())
            seeMenu(where + u'>' + action->objectName(), sub->actions(), seen);
    }
}

// Every text of one widget a user or a screen reader meets: its caption,
// the entries of a choice, the captions of tabs, the headings of a table or
// list, the hint in an empty box, its tool tip, accessible name and
// description, and the texts of its actions (shortcuts' names in menus).
void seeWidget(QWidget* widget, QList<Seen>& seen)
{
    const QString where = pathOf(widget);
    const auto add = [&](const QString& what, const QString& text) { seen.append({where + u':' + what, text}); };
    if (auto* label = qobject_cast<QLabel*>(widget))
        add(QStringLiteral("text"), label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        add(QStringLiteral("text"), button->text());
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        add(QStringLiteral("title"), frame->title());
    else if (auto* box = qobject_cast<QLineEdit*>(widget))
        add(QStringLiteral("placeholder"), box->placeholderText());
    else if (auto* shown = qobject_cast<QPlainTextEdit*>(widget); shown && shown->isReadOnly())
        add(QStringLiteral("text"), shown->toPlainText()); // a result the window wrote
    if (auto* choice = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < choice->count(); ++i)
            add(QStringLiteral("item%1").arg(i), choice->itemText(i));
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            add(QStringLiteral("tab%1").arg(i), tabs->tabText(i));
    if (auto* strip = qobject_cast<app::TabStrip*>(widget))
        for (int i = 0; i < strip->count(); ++i)
            add(QStringLiteral("tab%1").arg(i), strip->caption(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
        const auto* header = widget->findChild<QHeaderView*>();
        const bool headed = header && !header->isHidden();
        for (int c = 0; headed && c < view->model()->columnCount(); ++c)
            add(QStringLiteral("heading%1").arg(c), view->model()->headerData(c, Qt::Horizontal).toString());
    }
    add(QStringLiteral("toolTip"), widget->toolTip());
    add(QStringLiteral("accessibleName"), widget->accessibleName());
    add(QStringLiteral("accessibleDescription"), widget->accessibleDescription());
    for (QAction* action : widget->actions())
        seen.append({where + QStringLiteral(":action ") + action->objectName(), action->text()});
}

// A scroll bar or its holder: shown or not as the laid-out contents need,
// with no text of their own.
bool isScrollBar(const QWidget* widget)
{
    return qobject_cast<const QScrollBar*>(widget) || widget->objectName().startsWith(QLatin1String("qt_scrollarea_"));
}

// Everything the open windows show: each window's title, menus and the
// texts of every widget visible in it; the main window page by page.
QList<Seen> everyText(app::Forms& forms)
{
    QList<Seen> seen;
    for (const QString& name : forms.loaded()) {
        QWidget* window = forms.instance(name);
        if (!window->isVisible())
            continue;
        seen.append({name + QStringLiteral(":windowTitle"), window->windowTitle()});
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            seeMenu(name + QStringLiteral(":menu"), bar->actions(), seen);
        auto* main = qobject_cast<app::ChemistryMain*>(window);
        const int pages = main ? main->tabStrip()->count() : 1;
        const int shown = main ? main->tabStrip()->currentIndex() : 0;
        for (int page = 0; page < pages; ++page) {
            if (main)
                main->tabStrip()->selectTab(page);
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (widget->isVisibleTo(window) && !widget->isWindow() && !isScrollBar(widget))
                    seeWidget(widget, seen);
        }
        if (main)
            main->tabStrip()->selectTab(shown);
    }
    return seen;
}

// Texts that are data, the same in every language, by where they are shown.
// A text without a letter (a number, "1×", "—") is data anywhere.
struct DataText {
    const char* where; // the end of a Seen::where
    const char* why;
};
const DataText kDataTexts[] = {
    {"/cboElement:item", "the element's atomic number, symbol and name"},
    {"Unit:item", "units of measure: mol, g, Bq, s, min, y…"},
    {"/cboPlotUnit:item", "temperature units: K and °C"},
    {"/lblSystematic:text", "a compound's name, the namer's own (English, as the note on the frame says)"},
    {"/lblSystematic:toolTip", "the same name, plain"},
    {"/lblRetained:text", "a compound's retained name (English)"},
    {"/lblRetained:toolTip", "the same name, plain"},
    {"/lblMolecular:text", "a formula"},
    {"/lblMolecular:toolTip", "the same formula, plain"},
    {"/lblCondensed:text", "a formula"},
    {"/lblCondensed:toolTip", "the same formula, plain"},
    {"/lblInChIKey:text", "an InChIKey"},
    {"/lblInChIKey:toolTip", "the same InChIKey"},
    {"/lblDrawing:toolTip", "the drawn compound's name and formula"},
    {"/lblDrawing:accessibleDescription", "the drawn compound's name and formula"},
};

// An element's symbol or its name in the language spoken (the pseudo-language
// has no names of its own, so there they are the English ones): data.
bool isElementSymbolOrName(const QString& text)
{
    for (const elements::ElementNames& row : elements::elementNames())
        if (text == QLatin1String(row.symbol.data(), qsizetype(row.symbol.size()))
            || text == elements::nameIn(row.atomicNumber, language::current()))
            return true;
    return false;
}

bool isData(const Seen& seen)
{
    if (std::none_of(seen.text.begin(), seen.text.end(), [](QChar c) { return c.isLetter(); }))
        return true;
    // The relation windows' lists are units (kPa, atm, L, mL, K, °C, g, mol, mol/L…).
    static const QRegularExpression unitList(QStringLiteral("^(gaslaw|solutions)/cbo[A-Za-z0-9]*:item[0-9]+$"));
    if (unitList.match(seen.where).hasMatch())
        return true;
    // Each language in View → Language is named in itself.
    if (seen.where.contains(QLatin1String(">mnuLanguage_")) && !seen.where.endsWith(QLatin1String("_system")))
        return true;
    // The element buttons of the periodic table show the symbol and are named after the element.
    if (seen.where.contains(QLatin1String("/Period/")) && isElementSymbolOrName(seen.text))
        return true;
    QString where = seen.where;
    while (!where.isEmpty() && where.back().isDigit()) // "item12" is any item
        where.chop(1);
    return std::any_of(std::begin(kDataTexts), std::end(kDataTexts),
                       [&](const DataText& data) { return where.endsWith(QLatin1String(data.where)); });
}

// The texts of `seen` that are neither a translation nor data.
QStringList untranslated(const QList<Seen>& seen)
{
    QStringList found;
    for (const Seen& each : seen)
        if (!each.text.trimmed().isEmpty() && !PseudoTranslator::holdsPseudo(each.text) && !isData(each))
            found << each.where + QStringLiteral(" = ") + each.text;
    return found;
}

// The differences between two views of the same windows, text by text in
// the order they were seen.
QStringList differences(const QList<Seen>& before, const QList<Seen>& after)
{
    QStringList found;
    if (before.size() != after.size())
        found << QStringLiteral("%1 texts before, %2 after").arg(before.size()).arg(after.size());
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i].where != after[i].where || before[i].text != after[i].text) {
            found << before[i].where + QStringLiteral(" = ") + before[i].text + QStringLiteral(" -> ") + after[i].where
                    + QStringLiteral(" = ") + after[i].text;
            break; // the first difference; the rest may only be shifted
        }
    }
    return found;
}

struct ShownText {
    QWidget* widget;
    QString text;
};

// The texts on the open windows' labels, buttons and frames, with the
// window titles.
QList<ShownText> shownTexts()
{
    QList<ShownText> texts;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({widget, label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({widget, button->text()});
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            texts.append({widget, frame->title()});
        if (widget->isWindow())
            texts.append({widget, widget->windowTitle()});
    }
    return texts;
}

// The table-built controls whose text is wider or taller than the control at
// its font: a label or a button wraps at word boundaries, a frame's title
// stays on one line.
QStringList misfits()
{
    QStringList found;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->property("controlSource").isValid() || !widget->isVisibleTo(widget->window()))
            continue;
        const QFontMetrics metrics(widget->font());
        QString text;
        QRect room = widget->contentsRect();
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            fits = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height() <= room.height();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            room.adjust(3, 3, -3, -3);
            fits = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height() <= room.height();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            text = frame->title();
            fits = metrics.horizontalAdvance(text) <= room.width() - 16;
        }
        if (!text.trimmed().isEmpty() && !fits)
            found << widget->window()->objectName() + u'/' + widget->objectName() + QStringLiteral(": ") + text;
    }
    return found;
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testsupport::ProgramWindows> m_program;
    QTemporaryDir m_config;
    qsizetype m_englishMisfits = 0;

    // Every window kind open, and every page of the main window built.
    void openEverything()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
        for (const QString& kind : m_program->forms.kindNames())
            m_program->forms.show(kind);
        auto* main = m_program->forms.instanceAs<app::ChemistryMain>(QString::fromLatin1(app::ChemistryMain::kKind));
        QVERIFY(main);
        for (const QString& page : main->pageNames())
            main->page(page);
        main->menuBar()->findChild<QMenu*>(QStringLiteral("mnuView"))->aboutToShow();
    }

    // The new windows with something worked in each: a plot, an element's
    // isotopes with their mean, a nuclide's details, a decay worked with its
    // chain, and a compound named and drawn.
    void workSomethingInEveryNewWindow()
    {
        auto& forms = m_program->forms;
        auto* isotopes = forms.instanceAs<nucleus::IsotopesWindow>(QString::fromLatin1(nucleus::kIsotopesKind));
        isotopes->showElement(17);
        isotopes->showAbundanceMean();
        auto* chart = forms.instanceAs<nucleus::ChartWindow>(QString::fromLatin1(nucleus::kChartKind));
        QVERIFY(chart->goTo(QStringLiteral("U-238")));
        chart->showDetails(chart->chart()->cursor());
        QWidget* decay = forms.instance(QString::fromLatin1(nucleus::kDecayKind));
        decay->findChild<QLineEdit*>(QStringLiteral("txtNuclide"))->setText(QStringLiteral("C-14"));
        QVERIFY(qobject_cast<nucleus::DecayWindow*>(decay)->useHalfLife());
        decay->findChild<QLineEdit*>(QStringLiteral("txtInitial"))->setText(QStringLiteral("1"));
        decay->findChild<QLineEdit*>(QStringLiteral("txtTime"))->setText(QStringLiteral("1000"));
        qobject_cast<nucleus::DecayWindow*>(decay)->calculate();
        qobject_cast<nucleus::DecayWindow*>(decay)->showChain();
        auto* naming = forms.instanceAs<namedraw::NameDrawWindow>(QString::fromLatin1(namedraw::NameDrawWindow::kKind));
        naming->ask(QStringLiteral("CH3CH2OH"));
        // Typed after the answer, not asked: a switch keeps it as it is.
        naming->findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("propan-1-o"));
    }

    // A switch as View → Language makes it: the translators change, the open
    // windows' tables, titles and menus are set again, and every window
    // handles the language change it is sent.
    void switchLanguage(const std::function<void()>& change)
    {
        change();
        app::retranslateOpenWindows(m_program->forms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(false);
    }
    void cleanup()
    {
        m_program.reset();
        language::apply(QStringLiteral("en"));
    }

    // Another language with every window open: the texts of every control
    // table, the titles, the menus and the tabs change at once, and going
    // back brings every text back exactly as it was.
    void switchRetranslatesEveryOpenWindow()
    {
        openEverything();
        const QList<ShownText> english = shownTexts();
        m_englishMisfits = misfits().size();
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QElapsedTimer timer;
        timer.start();
        app::retranslateOpenWindows(m_program->forms);
        const qint64 switchMs = timer.elapsed();
        qInfo("switch with %d windows open: %lld ms", int(m_program->forms.loaded().size()), switchMs);
        QVERIFY2(switchMs < 1000, qPrintable(QString::number(switchMs)));

        int tableTexts = 0;
        QStringList stillEnglish;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!widget->property("controlSource").isValid())
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                text = frame->title();
            if (text.trimmed().isEmpty())
                continue;
            ++tableTexts;
            if (!PseudoTranslator::isPseudo(text))
                stillEnglish << widget->objectName() + QStringLiteral(": ") + text;
        }
        QVERIFY(tableTexts > 100);
        // How many texts a language 40 % longer than English would not fit:
        // reported for the translators, not yet a condition.
        qInfo("texts that do not fit: English %d", int(m_englishMisfits));
        qInfo("texts that do not fit: pseudo-language %d", int(misfits().size()));
        QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(u'\n')));
        for (QWidget* window : QApplication::topLevelWidgets())
            if (m_program->forms.loaded().contains(window->objectName()) || !window->windowTitle().isEmpty())
                QVERIFY2(window->windowTitle().isEmpty() || PseudoTranslator::isPseudo(window->windowTitle()),
                         qPrintable(window->windowTitle()));
        auto* main = m_program->forms.instanceAs<app::ChemistryMain>(QString::fromLatin1(app::ChemistryMain::kKind));
        for (QAction* action : main->menuBar()->actions())
            QVERIFY2(PseudoTranslator::isPseudo(action->text()), qPrintable(action->text()));
        for (int i = 0; i < main->tabStrip()->count(); ++i)
            QVERIFY2(PseudoTranslator::isPseudo(main->tabStrip()->caption(i)), qPrintable(main->tabStrip()->caption(i)));

        QCoreApplication::removeTranslator(&pseudo);
        app::retranslateOpenWindows(m_program->forms);
        const QList<ShownText> back = shownTexts();
        QCOMPARE(back.size(), english.size());
        QStringList changed;
        for (qsizetype i = 0; i < english.size(); ++i)
            if (back[i].text != english[i].text)
                changed << english[i].text + QStringLiteral(" -> ") + back[i].text;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }

    // Another language with every window open and something worked in the
    // new ones: every text of every window, its captions, choices, tabs,
    // headings, tips, accessible names and descriptions, titles and menus
    // change; only data stays. Back in English, every text is as it was.
    void everyTextOfEveryWindowFollowsTheLanguage()
    {
        openEverything();
        workSomethingInEveryNewWindow();
        const QList<Seen> english = everyText(m_program->forms);
        QVERIFY(english.size() > 1000);
        const QString note = QStringLiteral("Compound names are given in English.");
        const auto noted = [](const QString& text) {
            QStringList where;
            for (QWidget* widget : QApplication::allWidgets())
                if (widget->toolTip() == text && widget->accessibleDescription() == text)
                    where << pathOf(widget);
            return where;
        };
        QVERIFY2(noted(note).isEmpty(), qPrintable(noted(note).join(u' ')));

        // What the user typed and chose: every box's text, every choice.
        const auto typedAndChosen = [this] {
            QStringList state;
            for (const QString& name : m_program->forms.loaded()) {
                QWidget* window = m_program->forms.instance(name);
                for (auto* box : window->findChildren<QLineEdit*>())
                    state << pathOf(box) + u'=' + box->text();
                for (auto* choice : window->findChildren<QComboBox*>())
                    state << pathOf(choice) + u'#' + QString::number(choice->currentIndex());
            }
            return state;
        };
        const QStringList chosen = typedAndChosen();

        PseudoTranslator pseudo;
        switchLanguage([&] { QCoreApplication::installTranslator(&pseudo); });
        const QList<Seen> translated = everyText(m_program->forms);
        QCOMPARE(typedAndChosen(), chosen);
        const QStringList englishLeft = untranslated(translated);
        QVERIFY2(englishLeft.isEmpty(), qPrintable(englishLeft.join(u'\n')));
        // The language menu's own words follow; each language keeps its name in itself.
        auto* languages = m_program->forms.instance(QString::fromLatin1(app::ChemistryMain::kKind))->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
        QVERIFY(PseudoTranslator::isPseudo(languages->title()));
        QVERIFY(PseudoTranslator::isPseudo(languages->findChild<QAction*>(QStringLiteral("mnuLanguage_system"))->text()));
        QCOMPARE(languages->findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->text(), QStringLiteral("Deutsch"));
        // The note follows the language: on the compound names of Name and Draw too.
        const QStringList notes = noted(PseudoTranslator::pseudo(note));
        for (const char* carrier : {"Compound/Text2", "Compound2/Text2", "Practice/lblQuestion", "Alcohols/lblHeading", "NameDraw/fraNames"})
            QVERIFY2(notes.contains(QLatin1String(carrier)), qPrintable(notes.join(u' ')));
        // The plot's own words are painted: its title and axes are in the picture.
        auto* plot = m_program->forms.instanceAs<plots::PlotWindow>(QString::fromLatin1(plots::PlotWindow::kKind));
        const QString title = plots::plotTitle(plot->request());
        QVERIFY2(PseudoTranslator::isPseudo(title), qPrintable(title));
        QVERIFY(QString::fromUtf8(plot->view()->picture().svg()).contains(title.toHtmlEscaped()));
        // Words in the rows of results: the stable end of the decay chain,
        // the half-life of chlorine's stable isotopes.
        auto* chain = m_program->forms.instance(QString::fromLatin1(nucleus::kDecayKind))->findChild<QTreeWidget*>(QStringLiteral("lstDecayChain"));
        QVERIFY(chain->topLevelItemCount() > 1);
        const QString end = chain->topLevelItem(chain->topLevelItemCount() - 1)->text(nucleus::DecayChainView::Mode);
        QVERIFY2(PseudoTranslator::isPseudo(end), qPrintable(end));
        auto* isotopes = m_program->forms.instanceAs<nucleus::IsotopesWindow>(QString::fromLatin1(nucleus::kIsotopesKind));
        QStringList halfLives;
        for (int row = 0; row < isotopes->table()->model()->rowCount(); ++row)
            halfLives << isotopes->table()->model()->index(row, nucleus::IsotopesWindow::HalfLife).data().toString();
        QVERIFY2(std::any_of(halfLives.begin(), halfLives.end(), &PseudoTranslator::isPseudo), qPrintable(halfLives.join(u' ')));
        // The user's typing stays.
        QCOMPARE(m_program->forms.instance(QString::fromLatin1(namedraw::NameDrawWindow::kKind))
                     ->findChild<QLineEdit*>(QStringLiteral("txtInput"))->text(),
                 QStringLiteral("propan-1-o"));

        switchLanguage([&] { QCoreApplication::removeTranslator(&pseudo); });
        const QStringList changed = differences(english, everyText(m_program->forms));
        for (const QString& change : changed)
            qWarning("not restored: %s", qPrintable(change));
        QVERIFY2(changed.isEmpty(), qPrintable(QString::number(changed.size())));
        QVERIFY2(noted(note).isEmpty(), qPrintable(noted(note).join(u' ')));
    }

    // German with every window open: known words in the new windows.
    void germanReachesTheNewWindows()
    {
        openEverything();
        workSomethingInEveryNewWindow();
        switchLanguage([] { language::apply(QStringLiteral("de")); });
        auto& forms = m_program->forms;
        const auto child = [&](const char* kind, const char* name) {
            return forms.instance(QString::fromLatin1(kind))->findChild<QWidget*>(QLatin1String(name));
        };
        auto* plot = forms.instanceAs<plots::PlotWindow>(QString::fromLatin1(plots::PlotWindow::kKind));
        QCOMPARE(plot->findChild<QTabWidget*>()->tabText(1), QStringLiteral("Datentabelle"));
        auto* isotopes = forms.instanceAs<nucleus::IsotopesWindow>(QString::fromLatin1(nucleus::kIsotopesKind));
        QCOMPARE(isotopes->table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Massenzahl"));
        QCOMPARE(static_cast<QAbstractButton*>(child(nucleus::kIsotopesKind, "cmdClose"))->text(), QStringLiteral("Schließen"));
        // The element's name is German too (data of each language).
        QVERIFY2(static_cast<QLabel*>(child(nucleus::kIsotopesKind, "lblTitle"))->text().contains(QStringLiteral("Chlor ")),
                 qPrintable(static_cast<QLabel*>(child(nucleus::kIsotopesKind, "lblTitle"))->text()));
        QCOMPARE(child(nucleus::kChartKind, "txtGoTo")->accessibleName(), QStringLiteral("Gehe zu Nuklid"));
        QCOMPARE(child(nucleus::kDecayKind, "lstDecayChain")->accessibleName(), QStringLiteral("Zerfallsreihe"));
        QCOMPARE(child(nucleus::kDecayKind, "cmdUseHalfLife")->accessibleName(), QStringLiteral("Seine Halbwertszeit verwenden"));
        QCOMPARE(static_cast<QAbstractButton*>(child(namedraw::NameDrawWindow::kKind, "chkLocants"))->text(),
                 QStringLiteral("Kette nummerieren"));
        QCOMPARE(child(namedraw::NameDrawWindow::kKind, "fraNames")->toolTip(),
                 QStringLiteral("Verbindungsnamen werden auf Englisch angegeben."));

        switchLanguage([] { language::apply(QStringLiteral("en")); });
        QCOMPARE(isotopes->table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mass number"));
        QCOMPARE(child(namedraw::NameDrawWindow::kKind, "fraNames")->toolTip(), QString());
    }

    // The time a switch takes with every window open, something worked in
    // each new one: the median of several, to the pseudo-language and back,
    // and to German and back.
    void switchIsQuick()
    {
        openEverything();
        workSomethingInEveryNewWindow();
        PseudoTranslator pseudo;
        const auto median = [this](const std::function<void()>& there, const std::function<void()>& back) {
            QList<qint64> times;
            for (int round = 0; round < 5; ++round) {
                for (const auto& change : {there, back}) {
                    QElapsedTimer timer;
                    timer.start();
                    switchLanguage(change);
                    times << timer.nsecsElapsed();
                }
            }
            std::sort(times.begin(), times.end());
            return double(times[times.size() / 2]) / 1e6;
        };
        const double pseudoMs = median([&] { QCoreApplication::installTranslator(&pseudo); },
                                       [&] { QCoreApplication::removeTranslator(&pseudo); });
        const double germanMs = median([] { language::apply(QStringLiteral("de")); },
                                       [] { language::apply(QStringLiteral("en")); });
        qInfo("language switch with %d windows open, median of 10: pseudo<->en %.1f ms, de<->en %.1f ms",
              int(m_program->forms.loaded().size()), pseudoMs, germanMs);
#if defined(__SANITIZE_ADDRESS__)
        constexpr double kBudgetMs = 500; // the sanitizer's checks slow every step
#else
        constexpr double kBudgetMs = 100;
#endif
        QVERIFY2(pseudoMs < kBudgetMs, qPrintable(QString::number(pseudoMs)));
        QVERIFY2(germanMs < kBudgetMs, qPrintable(QString::number(germanMs)));
    }

    // View → Language: the system default and every language, each named in
    // itself, a choice applied and remembered in the user's configuration folder.
    void languageMenuAppliesAndRemembers()
    {
        openEverything();
        auto* main = m_program->forms.instanceAs<app::ChemistryMain>(QString::fromLatin1(app::ChemistryMain::kKind));
        auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
        QVERIFY(menu);
        QStringList entries;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        QCOMPARE(entries.mid(0, 5), (QStringList{"System default", "English", "Deutsch", "Français", "Español"}));
        QCOMPARE(entries.mid(5), (QStringList{"Italiano", "Português (Brasil)", "Polski", "简体中文"}));
        QCOMPARE(entries.size(), 1 + language::spoken().size()); // a language added to the list is in the menu
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("mnuLanguage_system"))->isChecked());

        menu->findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->trigger();
        QCOMPARE(language::current(), QStringLiteral("de"));
        const QString file = m_config.path() + QStringLiteral("/vorelle/vorelle.conf");
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("language")).toString(), QStringLiteral("de"));

        menu->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->trigger();
        QCOMPARE(language::current(), QStringLiteral("en"));
        // English again: every designed text as before, no translator left.
        QCOMPARE(main->tabStrip()->caption(0), QStringLiteral("Periodic Table"));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    }

    // A full disk (no byte may be written): the choice still applies for the
    // session, the user is told it was not remembered, and the file that
    // was there is left as it was.
    void languageChoiceNotSavedIsSaid()
    {
        openEverything();
        const QString file = m_config.path() + QStringLiteral("/vorelle/vorelle.conf");
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("[General]\nlanguage=fr\n");
        }
        auto* main = m_program->forms.instanceAs<app::ChemistryMain>(QString::fromLatin1(app::ChemistryMain::kKind));
        auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
        QVERIFY(menu);
        m_program->services.dialogs.messages.clear();
        {
            const testsupport::FileSizeLimit full(0);
            menu->findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->trigger();
        }
        QCOMPARE(language::current(), QStringLiteral("de"));
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
        QVERIFY2(m_program->services.dialogs.messages.first().text.contains(file),
                 qPrintable(m_program->services.dialogs.messages.first().text));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("[General]\nlanguage=fr\n"));

        m_program->services.dialogs.messages.clear();
        menu->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->trigger();
        QCOMPARE(language::current(), QStringLiteral("en"));
        QVERIFY(m_program->services.dialogs.messages.isEmpty()); // a write that works says nothing
    }
};

VORELLE_TEST_CLASS(TestLanguageSwitch)
#include "tst_languageswitch.moc"
