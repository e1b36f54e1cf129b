#include "app/chemistrymain.h"
#include "app/languagechoice.h"
#include "app/tabstrip.h"
#include "core/text/language.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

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
};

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

    // View → Language: the five entries, a choice applied and remembered in
    // the user's configuration folder.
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
        QCOMPARE(entries, (QStringList{"System default", "English", "Deutsch", "Français", "Español"}));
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
};

VORELLE_TEST_CLASS(TestLanguageSwitch)
#include "tst_languageswitch.moc"
