#include "app/chemistrymain.h"
#include "app/languagechoice.h"
#include "app/tabstrip.h"
#include "core/text/language.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>


#include <memory>

// The main window with every page filled, the About window and the study
// sheets follow a change of language while they are open: after the switch
// every text they show or give assistive technology is the text a window
// built in that language shows (menus, tabs, the periodic table's pictures
// and buttons, the colour views and their menu, the pictures' descriptions,
// the About window's version line and disclaimer, the sheets' headings and
// states), and after switching back every text is the English one again,
// character for character.

namespace {

const char* const kWindows[] = {"ChemistryMain", "About",   "Alcohols",     "Aldehydes",
                                "CarboxylicAcids", "Ethers", "Hydrocarbons", "Ketones"};

// Every text of a window, in the order its controls were made: the path of
// object names (and array index) says where, then what kind of text.
QStringList textsOf(QWidget* window)
{
    QStringList texts;
    const auto add = [&](const QObject* object, const QString& what, const QString& text) {
        QString where = object->objectName();
        if (const QVariant index = object->property("index"); index.isValid())
            where += u'(' + index.toString() + u')';
        texts << where + u' ' + what + QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (qobject_cast<QMenu*>(widget))
            continue; // the menu bar's actions are listed below
        if (widget->isWindow())
            add(widget, QStringLiteral("title"), widget->windowTitle());
        add(widget, QStringLiteral("tool tip"), widget->toolTip());
        add(widget, QStringLiteral("name"), widget->accessibleName());
        add(widget, QStringLiteral("description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, QStringLiteral("label"), label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, QStringLiteral("caption"), button->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            add(widget, QStringLiteral("frame title"), frame->title());
        else if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && box->isReadOnly())
            add(widget, QStringLiteral("text"), box->toPlainText());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                add(widget, QStringLiteral("item"), combo->itemText(i));
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QList<QAction*> actions = main->menuBar()->actions();
        while (!actions.isEmpty()) {
            QAction* action = actions.takeFirst();
            add(action, QStringLiteral("menu entry"), action->text());
            if (QMenu* menu = action->menu())
                actions = menu->actions() + actions;
        }
    }
    return texts;
}

} // namespace

class TestMainLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    std::unique_ptr<QTranslator> m_pseudo;

    // Installs the language: one of Vorelle's, or "pseudo", the tests'
    // pseudo-language over English.
    bool speak(const QString& code)
    {
        if (m_pseudo) {
            QCoreApplication::removeTranslator(m_pseudo.get());
            m_pseudo.reset();
        }
        if (code != QLatin1String("pseudo"))
            return language::apply(code) == code;
#ifdef VORELLE_PSEUDO_QM
        if (language::apply(QStringLiteral("en")) != QLatin1String("en"))
            return false;
        m_pseudo = std::make_unique<QTranslator>();
        return m_pseudo->load(QStringLiteral(VORELLE_PSEUDO_QM)) && QCoreApplication::installTranslator(m_pseudo.get());
#else
        return false;
#endif
    }

    // The windows open as a user leaves them: every page of the main window
    // filled, an element in the detail panel, the View menu opened and the
    // table coloured by the states at a temperature (in °C), the About window
    // and every study sheet open.
    static void useEverything(testsupport::ProgramWindows& program)
    {
        auto* main = qobject_cast<app::ChemistryMain*>(program.forms.show(QString::fromLatin1(app::ChemistryMain::kKind)));
        QVERIFY(main);
        for (const QString& page : main->pageNames())
            QVERIFY(main->page(page));
        main->showElement(26);
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
            emit menu->aboutToShow();
        auto* colourBy = main->findChild<QMenu*>(QStringLiteral("mnuColourBy"));
        QVERIFY(colourBy);
        colourBy->actions().constLast()->trigger(); // "States at a temperature"
        auto* unit = main->findChild<QComboBox*>(QStringLiteral("TemperatureUnit"));
        QVERIFY(unit);
        unit->setCurrentIndex(1);
        for (const char* kind : kWindows)
            QVERIFY(program.forms.show(QString::fromLatin1(kind)));
    }

    static QMap<QString, QStringList> textsOfAll(testsupport::ProgramWindows& program)
    {
        QMap<QString, QStringList> texts;
        for (const char* kind : kWindows)
            texts.insert(QString::fromLatin1(kind), textsOf(program.forms.instance(QString::fromLatin1(kind))));
        return texts;
    }

    // What the windows say when they are made in `code` and used as above.
    QMap<QString, QStringList> builtIn(const QString& code)
    {
        if (!speak(code))
            return {};
        testsupport::ProgramWindows program;
        useEverything(program);
        return textsOfAll(program);
    }

    // Every text that differs, as "window: shown «…», expected «…»".
    static QStringList differences(const QMap<QString, QStringList>& shown, const QMap<QString, QStringList>& expected)
    {
        QStringList found;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QStringList now = shown.value(it.key());
            if (now.size() != it.value().size()) {
                found << it.key() + QStringLiteral(": %1 texts, expected %2").arg(now.size()).arg(it.value().size());
                continue;
            }
            for (qsizetype i = 0; i < now.size(); ++i)
                if (now[i] != it.value()[i])
                    found << it.key() + QStringLiteral(": shows «") + now[i] + QStringLiteral("», expected «")
                                 + it.value()[i] + u'»';
        }
        for (const QString& line : found)
            qInfo("%s", qPrintable(line));
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(false);
    }

    void cleanup() { speak(QStringLiteral("en")); }

    void followsTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : language::translated())
            QTest::newRow(qPrintable(code)) << code;
        QTest::newRow("pseudo") << QStringLiteral("pseudo");
    }

    // Switched while open, the windows say what windows made in the language
    // say; switched back, what they said in English.
    void followsTheLanguage()
    {
        QFETCH(QString, code);
#ifndef VORELLE_PSEUDO_QM
        if (code == QLatin1String("pseudo"))
            QSKIP("the pseudo-language was not built (no Python 3)");
#endif
        const QMap<QString, QStringList> english = builtIn(QStringLiteral("en"));
        QVERIFY(!english.isEmpty());
        const QMap<QString, QStringList> translated = builtIn(code);
        QVERIFY(!translated.isEmpty());

        QVERIFY(speak(QStringLiteral("en")));
        testsupport::ProgramWindows program;
        useEverything(program);
        QStringList wrong = differences(textsOfAll(program), english);
        QVERIFY2(wrong.isEmpty(), "English texts differ from those of windows built in English");

        QVERIFY(speak(code));
        app::retranslateOpenWindows(program.forms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        wrong = differences(textsOfAll(program), translated);
        QVERIFY2(wrong.isEmpty(), "after the switch, texts differ from those of windows built in the language");

        QVERIFY(speak(QStringLiteral("en")));
        app::retranslateOpenWindows(program.forms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        wrong = differences(textsOfAll(program), english);
        QVERIFY2(wrong.isEmpty(), "back in English, texts differ from those of windows built in English");
    }

    // The texts this comparison rests on are translations, not English left
    // standing in both windows: a few of them, read as a user would.
    void picturesAndHeadingsAreTranslated_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        QTest::newRow("group") << "ChemistryMain" << "Image3" << "name" << "Group 1" << "Groupe 1";
        QTest::newRow("period") << "ChemistryMain" << "Image4" << "name" << "Period 1" << "Période 1";
        QTest::newRow("tab") << "ChemistryMain" << "TabStrip1/0" << "name" << "Periodic Table" << "";
        QTest::newRow("colour by") << "ChemistryMain" << "mnuColourBy" << "title" << "&Colour by" << "";
        QTest::newRow("aromatic") << "ChemistryMain" << "Image29" << "description" << "Skeletal drawings" << "Formules topologiques";
        QTest::newRow("example") << "ChemistryMain" << "Image28" << "name" << "Worked example:" << "Exemple résolu :";
        QTest::newRow("version") << "About" << "Label2" << "label" << "Version: " << "Version : ";
        QTest::newRow("heading") << "Hydrocarbons" << "lblHeading" << "label" << "Name:" << "Nom :";
        QTest::newRow("state") << "Hydrocarbons" << "lblState" << "label" << "Gas" << "Gaz";
    }

    void picturesAndHeadingsAreTranslated()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, kind);
        QFETCH(QString, english);
        QFETCH(QString, french);
        QVERIFY(speak(QStringLiteral("en")));
        testsupport::ProgramWindows program;
        useEverything(program);
        QWidget* host = program.forms.instance(window);
        const auto read = [&] {
            if (kind == QLatin1String("title"))
                return host->findChild<QMenu*>(control)->title();
            if (control.startsWith(QLatin1String("TabStrip1/")))
                return host->findChild<app::TabStrip*>(QStringLiteral("TabStrip1"))->tabButton(control.section(u'/', 1).toInt())->accessibleName();
            QWidget* widget = host->findChild<QWidget*>(control);
            if (kind == QLatin1String("label"))
                return qobject_cast<QLabel*>(widget)->text();
            return kind == QLatin1String("name") ? widget->accessibleName() : widget->accessibleDescription();
        };
        const QString before = read();
        QVERIFY2(before.startsWith(english), qPrintable(before));
        QVERIFY(speak(QStringLiteral("fr")));
        app::retranslateOpenWindows(program.forms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString after = read();
        QVERIFY2(after.startsWith(french), qPrintable(after));
        QVERIFY2(after != before, qPrintable(after));
        QVERIFY(speak(QStringLiteral("en")));
        app::retranslateOpenWindows(program.forms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(read(), before);
    }
};

VORELLE_TEST_CLASS(TestMainLanguage)
#include "tst_mainlanguage.moc"
