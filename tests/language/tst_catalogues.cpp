// The translation catalogues as the program ships them: Vorelle's own,
// compiled into the program, and Qt's, read from the system, which gives the
// standard buttons and dialogs their words.
#include "app/languagechoice.h"
#include "core/nuclides/nuclides.h"
#include "core/plotting/plotdata.h"
#include "core/text/language.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The words Qt's catalogue gives the standard buttons, and one of Vorelle's.
struct Words {
    QString cancel;
    QString close;
    QString yes; // without its & accelerator
    QString language;
};

const QHash<QString, Words>& wordsOf()
{
    static const QHash<QString, Words> words{
        {QStringLiteral("en"), {"Cancel", "Close", "Yes", "Language"}},
        {QStringLiteral("de"), {"Abbrechen", "Schließen", "Ja", "Sprache"}},
        {QStringLiteral("fr"), {"Annuler", "Fermer", "Oui", "Langue"}},
        {QStringLiteral("es"), {"Cancelar", "Cerrar", "Sí", "Idioma"}},
        {QStringLiteral("it"), {"Annulla", "Chiudi", "Sì", "Lingua"}},
        {QStringLiteral("pt_BR"), {"Cancelar", "Fechar", "Sim", "Idioma"}},
        {QStringLiteral("pl"), {"Anuluj", "Zamknij", "Tak", "Język"}},
        {QStringLiteral("zh_CN"), {"取消", "关闭", "是(Y)", "语言"}},
    };
    return words;
}

QString withoutAccelerator(QString text)
{
    return text.remove(u'&');
}

// The words a dialog made now shows, and one of Vorelle's texts.
Words shownNow()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QMessageBox message(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
    return {box.button(QDialogButtonBox::Cancel)->text(), box.button(QDialogButtonBox::Close)->text(),
            withoutAccelerator(message.button(QMessageBox::Yes)->text()),
            QCoreApplication::translate("LanguageMenu", "Language")};
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::apply(QStringLiteral("en")); }

    // Stored compressed, a catalogue is unpacked into a copy of itself on
    // every start in its language (2.0 M instructions, 2.7 % of the German
    // start); stored plain, the translator reads it where it lies.
    void cataloguesAreStoredUncompressed()
    {
        for (const QString& code : language::translated()) {
            const QResource catalogue(QStringLiteral(":/i18n/vorelle_") + code + QStringLiteral(".qm"));
            QVERIFY2(catalogue.isValid(), qPrintable(code));
            QCOMPARE(catalogue.compressionAlgorithm(), QResource::NoCompression);
            QVERIFY(catalogue.size() > 10'000);
        }
    }

    // A language applied: a dialog made at any moment after it, the first
    // one included, shows Qt's standard buttons in that language, and
    // Vorelle's texts are in it too. English again removes both.
    void dialogsSpeakTheAppliedLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : language::translated())
            QTest::newRow(qPrintable(code)) << code;
    }
    void dialogsSpeakTheAppliedLanguage()
    {
        QFETCH(QString, code);
        QVERIFY2(wordsOf().contains(code), "a new language needs its words in this test");
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code
                           + QStringLiteral(".qm")))
            QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
        QCOMPARE(language::apply(code), code);
        const Words shown = shownNow();
        const Words& wanted = wordsOf()[code];
        QCOMPARE(shown.cancel, wanted.cancel);
        QCOMPARE(shown.close, wanted.close);
        QCOMPARE(shown.yes, wanted.yes);
        QCOMPARE(shown.language, wanted.language);

        QCOMPARE(language::apply(QStringLiteral("en")), QStringLiteral("en"));
        const Words english = shownNow();
        const Words& plain = wordsOf()[QStringLiteral("en")];
        QCOMPARE(english.cancel, plain.cancel);
        QCOMPARE(english.close, plain.close);
        QCOMPARE(english.yes, plain.yes);
        QCOMPARE(english.language, plain.language);
    }

    // Start-up with a remembered choice: both catalogues are in place before
    // the first window, so its first dialog is German too.
    void startInRememberedLanguage()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("vorelle")));
        QSettings(config.path() + QStringLiteral("/vorelle/vorelle.conf"), QSettings::IniFormat)
            .setValue(QStringLiteral("language"), QStringLiteral("de"));
        app::startInChosenLanguage();
        const QString code = language::current();
        const Words shown = shownNow();
        if (savedConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(code, QStringLiteral("de"));
        QCOMPARE(shown.cancel, QStringLiteral("Abbrechen"));
        QCOMPARE(shown.language, QStringLiteral("Sprache"));
    }

    // The nuclide and plot texts name the element in the language spoken
    // (a German reader meets "Kohlenstoff-14", not "Carbon-14"); the plot's
    // CSV keeps the English name, as it keeps its English column keys.
    void elementNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<QString>("element");
        const QHash<QString, QString> carbon{
            {"en", "Carbon"}, {"de", "Kohlenstoff"}, {"fr", "carbone"}, {"es", "carbono"},
            {"it", "carbonio"}, {"pt_BR", "carbono"}, {"pl", "węgiel"}, {"zh_CN", "碳"},
        };
        for (const QString& code : language::spoken()) {
            const QString element = carbon.value(code, QStringLiteral("(no name in this test)"));
            QTest::newRow(qPrintable(code)) << code << element + QStringLiteral("-14") << element;
        }
    }
    void elementNamesFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, nuclide);
        QFETCH(QString, element);
        QCOMPARE(language::apply(code), code);
        const nuclides::Nuclide* carbon14 = nuclides::table().find(6, 14);
        QVERIFY(carbon14);
        QCOMPARE(nuclides::nuclideName(*carbon14), nuclide);
        // The name first, then the language's own comma (Chinese writes "，").
        const QString summary = nuclides::spokenSummary(*carbon14);
        QVERIFY2(summary.startsWith(nuclide) && summary.size() > nuclide.size()
                     && QStringLiteral(",，").contains(summary.at(nuclide.size())),
                 qPrintable(summary));
        QCOMPARE(plotting::elementName(6), element);

        plotting::PlotRequest request;
        request.x = plotting::Quantity::AtomicNumber;
        request.y = plotting::Quantity::Electronegativity;
        const plotting::PlotData data = plotting::prepare(request);
        const QString csv = plotting::csvText(data);
        QVERIFY2(csv.contains(QStringLiteral("\nC,Carbon,6,")), qPrintable(csv.left(300)));
        const auto carbon = std::find_if(data.points.begin(), data.points.end(),
                                         [](const plotting::Point& point) { return point.atomicNumber == 6; });
        QVERIFY(carbon != data.points.end());
        QVERIFY2(plotting::pointDescription(data, *carbon).startsWith(element + u','),
                 qPrintable(plotting::pointDescription(data, *carbon)));
    }
};

VORELLE_TEST_CLASS(TestCatalogues)
#include "tst_catalogues.moc"
