#include "app/chemistrymain.h"
#include "app/tabstrip.h"
#include "common/fonts.h"
#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/text/language.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/textfit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTranslator>


#include <memory>

// Every window in the student's language: started in it as the program
// starts (the translator installed before the first window is built), every
// window kind open and every page of the main window filled. In the
// pseudo-language (every text of the catalogues marked, accented and 40 %
// longer; see translations/pseudo.py) no English text is left; in every
// language each text fits the control that shows it at the designed font.

namespace {

struct Shown {
    QString where; // window / control (what)
    QString text;
};

// Where a control sits: its window, the page of the main window it is on,
// and its own name.
QString whereIs(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (!w->objectName().isEmpty() && (w == widget || qobject_cast<const QGroupBox*>(w)))
            path.prepend(w->objectName());
    if (widget->objectName().isEmpty())
        path << QString::fromLatin1(widget->metaObject()->className());
    return widget->window()->objectName() + u'/' + path.join(u'/');
}

// Whether the control is shown on its page: a page of the main window or of a
// stack (a tab widget's page) counts as shown, since each is looked at in
// turn; a control its window hides until it is needed does not.
bool shownOnItsPage(const QWidget* widget, const QSet<const QWidget*>& pages)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        if (pages.contains(w) || qobject_cast<const QStackedWidget*>(w->parentWidget()))
            continue;
        return false;
    }
    return true;
}

// The text a reader sees: rich text without its markup.
QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A pseudo-translated text has no English letters left but data and the key
// letter of an accelerator; the data a window puts into its texts are
// formulas, symbols, numbers, units and element names (the element names'
// table has no pseudo-language column: they stay English there, as compound
// names stay English in every language).
class DataWords {
public:
    DataWords()
    {
        for (const elements::AtomicMass& row : elements::atomicMasses())
            m_symbols.insert(QString::fromLatin1(row.symbol.data(), qsizetype(row.symbol.size())));
        for (int z = 1; z <= 118; ++z)
            for (const QString& word : elements::nameIn(z, QStringLiteral("en")).split(u' '))
                m_words.insert(word.toLower());
        // Units and unit prefixes a value is shown with (SI symbols and the
        // few customary ones the conversions offer); the program's own name.
        for (const char* word : {"mol", "kg", "mg", "mL", "dL", "cL", "kL", "km", "cm", "mm", "nm", "pm", "Pa", "kPa",
                                 "atm", "mmHg", "torr", "Torr", "bar", "kJ", "eV", "keV", "MeV", "GeV", "Hz", "min",
                                 "ft", "yd", "mi", "lb", "oz", "gal", "mmol", "Vorelle"})
            m_words.insert(QString::fromLatin1(word).toLower());
    }

    // A word of Latin letters that is data: a formula or symbol ("NaCl",
    // "Fe"; element symbols with counts and charges), an element name, a unit.
    bool isData(const QString& word) const
    {
        if (m_words.contains(word.toLower()))
            return true;
        static const QRegularExpression symbolPart(QStringLiteral("[A-Z][a-z]?"));
        qsizetype covered = 0;
        for (const QRegularExpressionMatch& part : symbolPart.globalMatch(word)) {
            if (part.capturedStart() != covered || !m_symbols.contains(part.captured()))
                return false;
            covered = part.capturedEnd();
        }
        return covered == word.size();
    }

    // The English words left in a shown text: runs of two or more Latin
    // letters that are not data (addresses are the deployment's data).
    QStringList englishIn(const QString& shown) const
    {
        static const QRegularExpression address(QStringLiteral("\\S+@\\S+|https?://\\S+|www\\.\\S+"));
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
        QString text = plain(shown);
        text.replace(address, QStringLiteral(" "));
        QStringList english;
        for (const QRegularExpressionMatch& word : latin.globalMatch(text))
            if (!isData(word.captured()))
                english << word.captured();
        return english;
    }

private:
    QSet<QString> m_symbols;
    QSet<QString> m_words;
};

// Controls whose text is data in every language: the study sheets' compound
// names (the compound data are English), and each language in the Language
// menu, named in that language.
bool showsData(const QString& where)
{
    static const QRegularExpression data([] {
        QStringList names;
        for (const QString& code : language::spoken())
            names << QRegularExpression::escape(language::ownName(code));
        return QStringLiteral("^(Alcohols|Aldehydes|CarboxylicAcids|Ethers|Ketones|Hydrocarbons)/lblName "
                              "|^ChemistryMain/menu/.*/(%1) \\(menu entry\\)$")
            .arg(names.join(u'|'));
    }());
    return data.match(where).hasMatch();
}

// Controls that put data into a translated text: the practice question is
// a translated sentence with a compound's (English) name or formula in it.
// Their text must hold a pseudo-translated part; its Latin words are data.
bool mixesData(const QString& where)
{
    static const QRegularExpression mixed(QStringLiteral("^Practice/lblQuestion "));
    return mixed.match(where).hasMatch();
}

bool hasPseudoPart(const QString& text)
{
    static const QRegularExpression part(QStringLiteral("\\[[^\\]]*[^\\x{0}-\\x{7f}][^\\]]*\\]"));
    return part.match(text).hasMatch();
}

// A designed English text that the installed stand-in font cannot hold: the
// temperature converter's "=" is 9 px wide at 13.5 pt, where the stand-in
// draws an "=" 10 px wide. It loses its last column of pixels in every
// language; the design (font and size) is kept.
bool knownMisfit(const QString& where, const QString& text)
{
    return where == QLatin1String("temp/Label2") && text == QLatin1String("=");
}

// The texts of an action and its menu, recursively.
void collectMenu(QAction* action, const QString& where, QList<Shown>& texts)
{
    if (action->isSeparator())
        return;
    const QString path = where + u'/' + testsupport::withoutMnemonic(action->text());
    texts.append({path + QStringLiteral(" (menu entry)"), action->text()});
    if (action->toolTip() != testsupport::withoutMnemonic(action->text()))
        texts.append({path + QStringLiteral(" (tool tip)"), action->toolTip()});
    if (QMenu* menu = action->menu())
        for (QAction* entry : menu->actions())
            collectMenu(entry, path, texts);
}

} // namespace

class TestTranslationFit : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config;
    std::unique_ptr<QTranslator> m_pseudo;
    std::unique_ptr<testsupport::ProgramWindows> m_program;
    QSet<const QWidget*> m_pages;
    int m_englishBodyTop = -1;

    // Speaks `language` before any window is built, as the program does at
    // start: "pseudo" is the tests' pseudo-language.
    bool startIn(const QString& code)
    {
        if (code != QLatin1String("pseudo")) {
            const bool spoken = language::apply(code) == code;
            fonts::followLanguage(code); // as the program does at start
            return spoken;
        }
#ifdef VORELLE_PSEUDO_QM
        m_pseudo = std::make_unique<QTranslator>();
        if (!m_pseudo->load(QStringLiteral(VORELLE_PSEUDO_QM)))
            return false;
        return QCoreApplication::installTranslator(m_pseudo.get());
#else
        return false;
#endif
    }

    app::ChemistryMain* mainWindow() const
    {
        return m_program->forms.instanceAs<app::ChemistryMain>(QString::fromLatin1(app::ChemistryMain::kKind));
    }

    // Every window kind open, every page of the main window filled, the
    // menus that fill themselves on first opening filled.
    void openEverything()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
        for (const QString& kind : m_program->forms.kindNames())
            m_program->forms.show(kind);
        app::ChemistryMain* main = mainWindow();
        QVERIFY(main);
        m_pages.clear();
        for (const QString& page : main->pageNames())
            m_pages.insert(main->page(page));
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
            emit menu->aboutToShow();
    }

    // The texts every open window shows or gives assistive technology.
    QList<Shown> shownTexts() const
    {
        QList<Shown> texts;
        const auto add = [&](const QWidget* widget, const QString& what, const QString& text) {
            if (!text.trimmed().isEmpty())
                texts.append({whereIs(widget) + QStringLiteral(" (") + what + u')', text});
        };
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<QMenu*>(widget) || !shownOnItsPage(widget, m_pages))
                continue;
            if (widget->isWindow())
                add(widget, QStringLiteral("window title"), widget->windowTitle());
            add(widget, QStringLiteral("tool tip"), widget->toolTip());
            add(widget, QStringLiteral("accessible name"), widget->accessibleName());
            add(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
            add(widget, QStringLiteral("what's this"), widget->whatsThis());
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(widget, QStringLiteral("label"), label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(widget, QStringLiteral("caption"), button->text());
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                add(widget, QStringLiteral("frame title"), frame->title());
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                add(widget, QStringLiteral("placeholder"), box->placeholderText());
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    add(widget, QStringLiteral("item %1").arg(i), combo->itemText(i));
            else if (auto* bar = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < bar->count(); ++i) {
                    add(widget, QStringLiteral("tab %1").arg(i), bar->tabText(i));
                    add(widget, QStringLiteral("tab %1 tool tip").arg(i), bar->tabToolTip(i));
                }
            else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model() && !header->isHidden())
                for (int i = 0; i < header->count(); ++i)
                    add(widget, QStringLiteral("header %1").arg(i),
                        header->model()->headerData(i, header->orientation()).toString());
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
                add(widget, QStringLiteral("special value"), spin->specialValueText());
            if (auto* strip = qobject_cast<app::TabStrip*>(widget))
                for (int i = 0; i < strip->count(); ++i)
                    add(widget, QStringLiteral("tab tool tip %1").arg(i), strip->tabButton(i)->toolTip());
        }
        for (QAction* action : mainWindow()->menuBar()->actions())
            collectMenu(action, QStringLiteral("ChemistryMain/menu"), texts);
        return texts;
    }

    struct Misfit {
        QString where;
        testsupport::TextRoom room;
    };

    // The texts wider (or, wrapping, taller) than the room their control
    // gives them, in every open window, on every page.
    QList<Misfit> misfits() const
    {
        QList<Misfit> found;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!shownOnItsPage(widget, m_pages) || qobject_cast<QMenu*>(widget))
                continue;
            QList<testsupport::TextRoom> rooms;
            if (const auto room = testsupport::textRoom(widget))
                rooms << *room;
            if (auto* bar = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < bar->count(); ++i)
                    rooms << testsupport::tabRoom(bar, i);
            // The main window's tabs flow into rows and widen to fill them: a
            // tab is cut only when it is narrower than its caption asks.
            if (auto* strip = qobject_cast<app::TabStrip*>(widget))
                for (int i = 0; i < strip->count(); ++i)
                    rooms << testsupport::TextRoom{QStringLiteral("tab"), strip->caption(i),
                                                   strip->tabButton(i)->sizeHint().width(), strip->tabButton(i)->width(), false};
            for (const testsupport::TextRoom& room : rooms)
                if (!room.fits() && !knownMisfit(whereIs(widget), room.text))
                    found.append({whereIs(widget), room});
        }
        return found;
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
        if (m_pseudo) {
            QCoreApplication::removeTranslator(m_pseudo.get());
            m_pseudo.reset();
        }
        language::apply(QStringLiteral("en"));
        fonts::followLanguage(QStringLiteral("en"));
    }

    // In the pseudo-language every text on every window and page, menu, tab,
    // header, item, tool tip and accessible text is a translation: what is
    // left in Latin letters is data.
    void nothingEnglishIsLeft()
    {
#ifndef VORELLE_PSEUDO_QM
        QSKIP("the pseudo-language was not built (no Python 3)");
#endif
        QVERIFY(startIn(QStringLiteral("pseudo")));
        openEverything();
        const DataWords data;
        QStringList english;
        int translated = 0;
        for (const Shown& shown : shownTexts()) {
            QStringList words;
            if (mixesData(shown.where))
                words = hasPseudoPart(shown.text) ? QStringList() : QStringList{shown.text};
            else if (!showsData(shown.where))
                words = data.englishIn(shown.text);
            if (words.isEmpty())
                ++translated;
            else
                english << shown.where + QStringLiteral(": ") + shown.text.left(120) + QStringLiteral("  [")
                        + words.join(u' ') + u']';
        }
        qInfo("pseudo-language: %d texts translated or data, %d texts with English left", translated, int(english.size()));
        for (const QString& line : english)
            qInfo("  English: %s", qPrintable(line));
        QVERIFY(translated > 1000);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // The data words are recognised as such, and English as English.
    void dataWordsAreData()
    {
        const DataWords data;
        for (const char* word : {"NaCl", "Fe", "CH", "Hydrogen", "mol", "kPa"})
            QVERIFY2(data.isData(QString::fromLatin1(word)), word);
        for (const char* word : {"Table", "Mass", "Search", "Ab", "Xx"})
            QVERIFY2(!data.isData(QString::fromLatin1(word)), word);
        QCOMPARE(data.englishIn(QStringLiteral("[Ṁášš~] NaCl 58.44 g/mol")), QStringList());
        QCOMPARE(data.englishIn(QStringLiteral("<b>[&Fíĺé]</b> Periodic")), QStringList{"Periodic"});
        QVERIFY(showsData(QStringLiteral("Ketones/lblName (label)")));
        QVERIFY(hasPseudoPart(QStringLiteral("[Ĝíṽé ţĥé ƒóŕɱúĺá óƒ: methyl ethanoate~~]")));
        QVERIFY(!hasPseudoPart(QStringLiteral("Give the formula of: methyl ethanoate [2]")));
        QVERIFY(!showsData(QStringLiteral("Ketones/lblHeading (label)")));
        QVERIFY(showsData(QStringLiteral("ChemistryMain/menu/[Víéŵ]/[Ĺáñĝúáĝé~~]/Deutsch (menu entry)")));
        QVERIFY(showsData(QStringLiteral("ChemistryMain/menu/[Víéŵ]/[Ĺáñĝúáĝé~~]/Português (Brasil) (menu entry)")));
        QVERIFY(!showsData(QStringLiteral("ChemistryMain/menu/[Víéŵ]/[Ĺáñĝúáĝé~~]/Language (menu entry)")));
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("mustFit");
        // English is the design: it fits by construction, and a misfit there
        // is a fault of the measuring. The pseudo-language is 40 % longer
        // than English everywhere, which fixed designed controls cannot
        // always hold: its misfits are reported for the translators.
        for (const QString& code : language::spoken())
            QTest::newRow(qPrintable(code)) << code << true;
        QTest::newRow("pseudo") << QStringLiteral("pseudo") << false;
    }

    // No text is wider (or, wrapping, taller) than the room its control gives
    // it, and the main window's tabs take as many rows as in English, so the
    // pages below them stay where they are designed.
    void everyTextFits()
    {
        QFETCH(QString, code);
        QFETCH(bool, mustFit);
        if (code == QLatin1String("pseudo")) {
#ifndef VORELLE_PSEUDO_QM
            QSKIP("the pseudo-language was not built (no Python 3)");
#endif
        }
        QVERIFY(startIn(code));
        // A language in a script the designed families do not draw is
        // measured with the font that draws it, as a user sees it.
        if (code == QLatin1String("zh_CN"))
            QVERIFY2(!fonts::scriptFallback().isEmpty(), "no font that draws Chinese is installed (scripts/install-deps)");
        openEverything();
        const QList<Misfit> found = misfits();
        QStringList lines;
        for (const Misfit& misfit : found)
            lines << QStringLiteral("%1 (%2): needs %3 px, room %4 px%5: %6")
                         .arg(misfit.where, misfit.room.kind)
                         .arg(misfit.room.needed)
                         .arg(misfit.room.room)
                         .arg(misfit.room.height ? QStringLiteral(" high") : QStringLiteral(" wide"),
                              misfit.room.text.simplified());
        qInfo("%s: %d texts do not fit", qPrintable(code), int(found.size()));
        for (const QString& line : lines)
            qInfo("  %s", qPrintable(line));

        // The "en" row runs first and gives the designed rows of tabs.
        const int bodyTop = mainWindow()->tabStrip()->bodyTop();
        if (code == QLatin1String("en"))
            m_englishBodyTop = bodyTop;
        if (mustFit) {
            QVERIFY2(found.isEmpty(), qPrintable(lines.join(u'\n')));
            if (m_englishBodyTop >= 0)
                QCOMPARE(bodyTop, m_englishBodyTop);
        }
    }
};

VORELLE_TEST_CLASS(TestTranslationFit)
#include "tst_translationfit.moc"
