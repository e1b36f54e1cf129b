#include "cli/programrun.h"
#include "core/text/language.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using cliprogram::Run;

namespace {

// The terminal of a user: the messages' language list (LANGUAGE) and the
// locale (LC_ALL, LANG), which also says how numbers are written.
QProcessEnvironment terminal(const QString& languages, const QString& locale)
{
    QProcessEnvironment env = cliprogram::environment(locale);
    if (!languages.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), languages);
    return env;
}

Run runIn(const QString& languages, const QString& locale, const QStringList& arguments)
{
    return cliprogram::run(arguments, cliprogram::builtProgram(), terminal(languages, locale));
}

QString told(const Run& run)
{
    return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(run.exitCode).arg(run.outText(), run.errText());
}

// Every key of a JSON answer with its path ("nuclides[].decayModes[].mode"),
// the value's type beside it: what a script relies on.
void collectKeys(const QJsonValue& value, const QString& path, QStringList& keys)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString child = path.isEmpty() ? it.key() : path + u'.' + it.key();
            keys << child + QStringLiteral(" : ") + QString::number(int(it.value().type()));
            collectKeys(it.value(), child, keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectKeys(item, path + QStringLiteral("[]"), keys);
    }
}

QStringList keysOf(const Run& run)
{
    QStringList keys;
    for (const QByteArray& line : run.out.trimmed().split('\n')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError)
            return {QStringLiteral("not JSON: ") + QString::fromUtf8(line)};
        collectKeys(document.object(), {}, keys);
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

} // namespace

// The command line speaks the terminal's language: every text is translated,
// the data (symbols, formulas, keys of the quantities, names by the rules)
// stays as it is, numbers follow the locale as `vorelle mass` writes them,
// and the JSON a script reads is the same in every language.
class TestCommandLanguage : public QObject {
    Q_OBJECT

private slots:
    void speaksTheTerminalsLanguage_data()
    {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QStringList>("said");    // each must stand in stdout or stderr
        QTest::addColumn<QStringList>("english"); // none may stand there

        const QString de = QStringLiteral("de_DE.UTF-8");
        QTest::newRow("de: decay of C-14")
            << "de" << de << QStringList{"decay", "C-14", "--time", "11400y"} << 0
            << QStringList{"C-14 (Kohlenstoff-14), Halbwertszeit 5.700 Jahre\n",
                           "Vergangene Zeit: 11.400 Jahre (2 Halbwertszeiten) – verbliebener Anteil 0,25 (25 %)\n",
                           "Zerfallskonstante: 3,854 × 10⁻¹² pro Sekunde\n",
                           "Aktivität eines Mols: 2,321 × 10¹² Bq am Anfang, 5,802 × 10¹¹ Bq am Ende der Zeit (11.400 Jahre)"}
            << QStringList{"Carbon", "half-li", "After", "fraction", "Decay", "per second", "Activity", "years", "at the start"};
        QTest::newRow("de: decay of a stable nuclide")
            << "de" << de << QStringList{"decay", "C-12", "--time", "3d"} << 0
            << QStringList{"C-12 (Kohlenstoff-12), stabil\n", "Vergangene Zeit: 3 Tage – es ist noch alles vorhanden"}
            << QStringList{"stable", "All of it", "days", "activity"};
        QTest::newRow("de: isotopes of iron")
            << "de" << de << QStringList{"isotopes", "Fe"} << 0
            << QStringList{"Eisen (Fe, Z = 26): 41 Nuklide\n", "Nuklid", "Masse (u)", "Häufigkeit", "Halbwertszeit", "Zerfall",
                           "Fe-56    55,934936    91,754 %                       stabil\n", "Millisekunden", "Anteil unbekannt", "(geschätzt)",
                           "Relative Atommasse aus den Häufigkeiten: 55,8451 (Standardatomgewicht 55,845)"}
            << QStringList{"Iron", "nuclides", "Abundance", "Half-life", "Mass (u)", "Decay", "seconds", "years", "share unknown",
                           "estimated", "Relative atomic mass", "standard atomic weight"};
        QTest::newRow("de: an element that does not exist")
            << "de" << de << QStringList{"isotopes", "Xx"} << 2
            << QStringList{"Kein Element"} << QStringList{"No element", "atomic number"};
        QTest::newRow("de: decay without a time")
            << "de" << de << QStringList{"decay", "C-14"} << 2
            << QStringList{"vorelle decay: Geben Sie die Zeit mit --time und einer Einheit an"} << QStringList{"Give the time", "unit"};
        QTest::newRow("de: decay of no nuclide")
            << "de" << de << QStringList{"decay", "Qq-5", "--time", "1y"} << 2
            << QStringList{"„Qq-5“ ist kein Nuklid der Tabelle."} << QStringList{"is no nuclide", "Write it"};
        QTest::newRow("de: the plot's quantities")
            << "de" << de << QStringList{"plot", "--list"} << 0
            << QStringList{"z                   Ordnungszahl\n", "electronegativity   Elektronegativität (Pauling)\n"}
            << QStringList{"Atomic number", "Electronegativity", "Density", "Melting point", "Boiling point"};
        QTest::newRow("de: the plot's help")
            << "de" << de << QStringList{"plot", "--help"} << 0
            << QStringList{"Aufruf: vorelle plot X Y [--from Z]", "  --celsius         Temperaturen in Grad Celsius",
                           "  --list            die Größen und ihre Schlüssel\n"}
            << QStringList{"Usage", "the picture", "the range", "temperatures", "standard output", "quantities"};
        QTest::newRow("de: a quantity the plot does not know")
            << "de" << de << QStringList{"plot", "z", "colour"} << 2
            << QStringList{"vorelle plot: unbekannte Größe „colour“ (vorelle plot --list nennt die Größen)\n",
                           "Versuchen Sie „vorelle plot --help“."}
            << QStringList{"unknown quantity", "names them", "Try"};
        QTest::newRow("de: a plot range upside down")
            << "de" << de << QStringList{"plot", "z", "mass", "--from", "20", "--to", "10"} << 2
            << QStringList{"--from 20 liegt über --to 10"} << QStringList{"lies above", "Try"};
        QTest::newRow("de: the command list names the plot")
            << "de" << de << QStringList{"--help"} << 0
            << QStringList{"eine Eigenschaft der Elemente gegen eine andere, als SVG, PNG oder CSV"}
            << QStringList{"a property of the elements"};
        QTest::newRow("de: iupac of a bridged ring")
            << "de" << de << QStringList{"iupac", "CC1CC2CCC1C2"} << 1
            << QStringList{"Vorelle benennt einzeln stehende Ringe; kondensierte, überbrückte und verknüpfte Ringsysteme benennt es nicht."}
            << QStringList{"beyond", "fused", "rings"};
        QTest::newRow("de: iupac of carbon dioxide, from the compound tables")
            << "de" << de << QStringList{"iupac", "O=C=O"} << 0
            << QStringList{"Die Verbindungstabellen führen diese Verbindung als", "Jenseits der Benennungsregeln"}
            << QStringList{"compound tables hold", "Beyond the naming rules"};
        QTest::newRow("de: a name that stops reading")
            << "de" << de << QStringList{"structure", "4-methylpropane"} << 2
            << QStringList{"Ein Lokant ist größer als die Hauptkette oder der Ring. (Lesen bei Zeichen 1 abgebrochen)"}
            << QStringList{"locant", "parent", "reading stopped"};
        QTest::newRow("de: a compound search without a match")
            << "de" << de << QStringList{"name", "Xe9"} << 1
            << QStringList{"vorelle name: Leider keine Treffer gefunden.\n"} << QStringList{"Sorry", "matches"};
        QTest::newRow("de: iupac of ethanol")
            << "de" << de << QStringList{"iupac", "CCO"} << 0
            << QStringList{"ethanol\n", "  Summenformel: C2H6O\n", "  molare Masse: 46,07 g/mol\n", "  Schritte:\n"}
            << QStringList{"molecular formula", "molar mass", "steps:", "46.07", "Principal", "Numbering"};

        // LANGUAGE chooses the messages; the locale still writes the numbers.
        QTest::newRow("LANGUAGE=de in an English locale")
            << "de" << "en_US.UTF-8" << QStringList{"decay", "C-14", "--time", "11400y"} << 0
            << QStringList{"C-14 (Kohlenstoff-14), Halbwertszeit 5,700 Jahre\n", "verbliebener Anteil 0.25 (25 %)"}
            << QStringList{"Carbon", "half-li", "years", "fraction"};
        QTest::newRow("fr: decay of C-14")
            << "fr" << "fr_FR.UTF-8" << QStringList{"decay", "C-14", "--time", "11400y"} << 0
            << QStringList{"C-14 (carbone-14), demi-vie 5", "(2 demi-vies)", "fraction restante 0,25 (25 %)",
                           "Constante radioactive", "par seconde", "Activité d'une mole"}
            << QStringList{"Carbon", "half-li", "After", "fraction left", "Decay", "per second", "Activity", "years"};
        QTest::newRow("es: isotopes of carbon")
            << "es" << "es_ES.UTF-8" << QStringList{"isotopes", "C"} << 0
            << QStringList{"Carbono (C, Z = 6): 16 núclidos\n", "Núclido", "Masa (u)", "Abundancia", "Periodo de semidesintegración", "Desintegración",
                           "C-14     14,003242                                 5.700 años",
                           "Masa atómica relativa a partir de las abundancias: 12,0106 (peso atómico estándar 12,011)"}
            << QStringList{"Carbon (", "nuclides", "Abundance", "Half-life", "Decay", "years", "Relative atomic mass"};
    }

    void speaksTheTerminalsLanguage()
    {
        QFETCH(QString, languages);
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QStringList, said);
        QFETCH(QStringList, english);
        const Run run = runIn(languages, locale, arguments);
        QVERIFY2(run.finished && run.how == QProcess::NormalExit, qPrintable(told(run)));
        QVERIFY2(run.exitCode == exit, qPrintable(told(run)));
        const QString everything = run.outText() + run.errText();
        for (const QString& text : said)
            QVERIFY2(everything.contains(text), qPrintable(QStringLiteral("missing \"%1\" in\n%2").arg(text, told(run))));
        for (const QString& word : english)
            QVERIFY2(!everything.contains(word), qPrintable(QStringLiteral("English \"%1\" left in\n%2").arg(word, told(run))));
    }

    // A C locale is English whatever LANGUAGE says, as for every program of
    // the terminal: the texts stay exactly the designed English ones.
    void aCLocaleStaysEnglish()
    {
        const Run run = runIn(QStringLiteral("de"), QStringLiteral("C.UTF-8"), {"decay", "C-14", "--time", "11400y"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.outText().startsWith(QStringLiteral("C-14 (Carbon-14), half-life 5,700 years\n"
                                                         "After 11,400 years (2 half-lives): fraction left 0.25 (25 %)\n")),
                 qPrintable(told(run)));
    }

    void jsonIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("isotopes") << QStringList{"--json", "isotopes", "Fe", "C"};
        QTest::newRow("decay") << QStringList{"--json", "decay", "C-14", "--time", "11400y"};
        QTest::newRow("decay refused") << QStringList{"--json", "decay", "C-14"};
        QTest::newRow("iupac") << QStringList{"--json", "iupac", "CCO", "CC1CC2CCC1C2", "C(C"};
        QTest::newRow("mass") << QStringList{"--json", "mass", "H2O", "Qq"};
        QTest::newRow("element") << QStringList{"--json", "element", "Fe"};
    }

    // The keys, their types and the numbers do not follow the language; only
    // the texts meant to be read (messages, steps) do.
    void jsonIsTheSameInEveryLanguage()
    {
        QFETCH(QStringList, arguments);
        const Run english = cliprogram::run(arguments);
        const QStringList keys = keysOf(english);
        QVERIFY2(keys.size() > 2 && !keys.front().startsWith(QLatin1String("not JSON")), qPrintable(told(english)));
        const QList<QByteArray> englishLines = english.out.trimmed().split('\n');
        for (const QString& code : language::translated()) {
            // "de" -> de_DE.UTF-8, "pt_BR" -> pt_BR.UTF-8
            const QString locale = (code.contains(u'_') ? code : code + u'_' + code.toUpper()) + QStringLiteral(".UTF-8");
            const Run translated = runIn(code, locale, arguments);
            QCOMPARE(translated.exitCode, english.exitCode);
            QCOMPARE(keysOf(translated), keys);
            const QList<QByteArray> lines = translated.out.trimmed().split('\n');
            QCOMPARE(lines.size(), englishLines.size());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QJsonObject a = QJsonDocument::fromJson(englishLines[i]).object();
                const QJsonObject b = QJsonDocument::fromJson(lines[i]).object();
                for (const QString& key : a.keys()) {
                    if (a[key].isDouble())
                        QCOMPARE(b[key].toDouble(), a[key].toDouble());
                }
            }
        }
    }
};

VORELLE_TEST_CLASS(TestCommandLanguage)
#include "tst_commandlanguage.moc"
