#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/elements/elementtexts.h"
#include "core/text/counted.h"
#include "core/text/language.h"
#include "core/text/numbers.h"
#include "support/testmain.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <string>

namespace {

// A translator that knows a few words, as a .qm file would.
class WordTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray key = QByteArray(context) + '|' + source;
        static const QHash<QByteArray, QString> words{
            {"ElementPanel|Phase:", QStringLiteral("Aggregatzustand:")},
            {"ElementValue|gas", QStringLiteral("gasförmig")},
            {"ElementValue|soild", QStringLiteral("fest")},
            {"ElementPanel|Element Name:", QStringLiteral("Name:")},
            {"ElementPanel|Melting Point:", QStringLiteral("Schmelzpunkt:")},
            {"ElementPanel|Atomic Mass (g/mol):", QStringLiteral("Molare Masse (g/mol):")},
            {"ElementPanel|Boiling Point:", QStringLiteral("Siedepunkt:")},
            {"ElementPanel|Half Life:", QStringLiteral("Halbwertszeit:")},
            {"HalfLifeNote|97Tc = %1, 98Tc = %2, 99Tc = %3", QStringLiteral("97Tc = %1, 98Tc = %2, 99Tc = %3")},
            {"HalfLifeNote|268Db = about %1", QStringLiteral("268Db = etwa %1")},
            {"HalfLifeNote|%1", QStringLiteral("%1")},
            {"TimeUnit|a", QStringLiteral("a")},
            {"HalfLifeNote|The most stable being 247Bk = %1, 248Bk = >%2, 249Bk = %3", QStringLiteral("Am stabilsten: 247Bk = %1, 248Bk = >%2, 249Bk = %3")},
            {"TimeUnit|d", QStringLiteral("d")},
            {"TimeUnit|million years", QStringLiteral("Millionen Jahre")},
        };
        return words.value(key);
    }
};

// A catalogue's two plural forms of one message, as German has them.
class PluralTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int n) const override
    {
        if (QByteArray(source) != "This equation has %n substances.")
            return {};
        return n == 1 ? QStringLiteral("Diese Gleichung hat %n Stoff.") : QStringLiteral("Diese Gleichung hat %n Stoffe.");
    }
};

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The rows of a tab-separated table without its comment lines.
QList<QStringList> tableRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (!line.startsWith(u'#') && !line.isEmpty())
            rows << line.split(u'\t');
    }
    return rows;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void choose_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("code");
        QTest::newRow("German desktop") << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("Swiss French") << QStringList{"fr_CH.UTF-8"} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("unknown then German") << QStringList{"nl-NL", "de"} << "de";
        QTest::newRow("unknown only") << QStringList{"ja-JP"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
        QTest::newRow("modifier") << QStringList{"de_DE@euro"} << "de";
        QTest::newRow("upper case") << QStringList{"ES"} << "es";
        QTest::newRow("Italian") << QStringList{"it_IT.UTF-8"} << "it";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-Latn-BR", "pt-BR", "pt"} << "pt_BR";
        QTest::newRow("European Portuguese reads Brazilian") << QStringList{"pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
        QTest::newRow("Chinese, China") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        QTest::newRow("Chinese, Singapore") << QStringList{"zh_SG.UTF-8"} << "zh_CN";
        QTest::newRow("Chinese, Simplified script") << QStringList{"zh-Hans"} << "zh_CN";
        QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Taiwan passed over") << QStringList{"zh-Hant-TW", "zh-TW"} << "en";
        QTest::newRow("Hong Kong, then French") << QStringList{"zh_HK.UTF-8", "fr"} << "fr";
        QTest::newRow("Traditional script in China") << QStringList{"zh-Hant-CN"} << "en";
        QTest::newRow("a longer code is not Portuguese") << QStringList{"ptx"} << "en";
    }
    void choose()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, code);
        QCOMPARE(language::choose(preferred), code);
    }

    void environment_data()
    {
        QTest::addColumn<QByteArray>("languageList");
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("code");
        QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "de";
        QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8") << "fr";
        QTest::newRow("LC_ALL over both") << QByteArray() << QByteArray("es_ES.UTF-8") << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE") << "es";
        QTest::newRow("LANGUAGE list first") << QByteArray("nl:fr:de") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "fr";
        QTest::newRow("C locale ignores LANGUAGE") << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << "en";
        QTest::newRow("POSIX") << QByteArray() << QByteArray("POSIX") << QByteArray() << QByteArray("de_DE") << "en";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << "en";
    }
    void environment()
    {
        QFETCH(QByteArray, languageList);
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, code);
        const QList<QPair<const char*, QByteArray>> variables{
            {"LANGUAGE", languageList}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        QList<QPair<const char*, QByteArray>> saved;
        for (const auto& [name, value] : variables) {
            saved.append({name, qgetenv(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        const QString chosen = language::choose(language::fromEnvironment());
        for (const auto& [name, value] : saved) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        QCOMPARE(chosen, code);
    }

    // The core alone has no translation files: asking for German loads
    // nothing and the program goes on in English.
    void withoutTranslationFilesStaysEnglish()
    {
        QCOMPARE(language::apply(QStringLiteral("de")), QStringLiteral("en"));
        QCOMPARE(language::current(), QStringLiteral("en"));
        QCOMPARE(language::apply(QStringLiteral("xx")), QStringLiteral("en"));
    }

    // Without a translator every record line is shown exactly as stored.
    void recordLinesUnchangedInEnglish()
    {
        for (const elements::ElementRecord& record : elements::records()) {
            const elements::PanelTexts panel = elements::panelTexts(record);
            for (const std::string& row : panel.rows)
                QCOMPARE(elements::shownLine(row), QString::fromStdString(row));
            if (panel.halfLife)
                QCOMPARE(elements::shownLine(*panel.halfLife), text(*panel.halfLife));
        }
    }

    // Every label and value word of the records is marked for the
    // translators: none is shown untranslated for want of a .ts entry.
    void everyRecordWordIsMarked()
    {
        QSet<QString> labels, words;
        for (const char* label : elements::lineLabels())
            labels << QString::fromUtf8(label);
        for (const char* word : elements::valueWords())
            words << QString::fromUtf8(word);
        const QSet<QString> wordLabels{"Classification:", "Phase:", "Color:", "Half Life:"};
        for (const elements::ElementRecord& record : elements::records()) {
            for (std::string_view line : {record.nameText, record.numberText, record.massText, record.classificationText,
                                          record.phaseText, record.colourText, record.shellText, record.configurationText,
                                          record.meltingText, record.boilingText}) {
                const QString shown = text(line);
                const qsizetype colon = shown.indexOf(u':');
                QVERIFY2(colon > 0, qPrintable(shown));
                const QString label = shown.left(colon + 1);
                QVERIFY2(labels.contains(label), qPrintable(label));
                const QString value = shown.mid(colon + 1).trimmed().isEmpty() ? QString() : shown.mid(colon + 1);
                if (wordLabels.contains(label) && !value.isEmpty()) {
                    qsizetype start = colon + 1;
                    while (start < shown.size() && shown[start] == u' ')
                        ++start;
                    QVERIFY2(words.contains(shown.mid(start)), qPrintable(shown));
                }
            }
        }
    }

    // Every half-life note of the records is written by the program in a
    // translated language, or is a marked text without a figure in it.
    void everyHalfLifeNoteIsKnown()
    {
        QSet<QString> words;
        for (const char* word : elements::valueWords())
            words << QString::fromUtf8(word);
        for (const elements::ElementRecord& record : elements::records()) {
            if (!record.halfLifeText)
                continue;
            const QString line = text(*record.halfLifeText);
            // A note may stand without the label's colon: then it is the whole line.
            QString note = line.mid(line.indexOf(u':') + 1);
            while (note.startsWith(u' '))
                note.remove(0, 1);
            if (note.isEmpty())
                continue;
            const std::string utf8 = note.toStdString();
            QVERIFY2(elements::isHalfLifeNote(utf8) || (words.contains(note) && !note.contains(QRegularExpression("\\d"))),
                     qPrintable(note));
        }
    }

    // A count takes the plural form its number needs: English's own singular
    // for one, a catalogue's forms in a translated language.
    void countsTakeTheirPluralForm()
    {
        const char* many = "This equation has %n substances.";
        const char* one = "This equation has %n substance.";
        QCOMPARE(counted::text("Marking", many, one, 1), QStringLiteral("This equation has 1 substance."));
        QCOMPARE(counted::text("Marking", many, one, 3), QStringLiteral("This equation has 3 substances."));
        QCOMPARE(counted::text("Marking", many, one, 0), QStringLiteral("This equation has 0 substances."));
        PluralTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString single = counted::text("Marking", many, one, 1);
        const QString several = counted::text("Marking", many, one, 4);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(single, QStringLiteral("Diese Gleichung hat 1 Stoff."));
        QCOMPARE(several, QStringLiteral("Diese Gleichung hat 4 Stoffe."));
    }

    void recordLineTranslatedByParts()
    {
        WordTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString phase = elements::shownLine("Phase: gas");
        const QString typo = elements::shownLine("Phase: soild");
        const QString name = elements::shownLine("Element Name: Iron", QStringLiteral("Eisen"));
        const QString melting = elements::shownLine("Melting Point: 1811 K(1538 °C, 2800 °F)");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString boiling = elements::shownLine("Boiling Point: 629.88 K(356.73 °C, 674.11 °F)");
        const QString mass = elements::shownLine("Atomic Mass (g/mol): 200.592(3) g/mol");
        const QString technetium = elements::shownLine("Half Life: 97Tc = 4.21 million years, 98Tc = 4.2 million years, 99Tc = 211,100 years");
        const QString dubnium = elements::shownLine("Half Life: 268Db = about 1 day");
        const QString tin = elements::shownLine("Half Life: 4×10 to the 14th power, years");
        const QString berkelium = elements::shownLine("Half Life The most stable being 247Bk = 1380 years, 248Bk = >9 years, 249Bk = 330 days ");
        QLocale::setDefault(QLocale::c());
        const QString unknownLabel = elements::shownLine("Something: gas");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(phase, QStringLiteral("Aggregatzustand: gasförmig"));
        QCOMPARE(typo, QStringLiteral("Aggregatzustand: fest"));
        QCOMPARE(name, QStringLiteral("Name: Eisen"));
        QCOMPARE(melting, QStringLiteral("Schmelzpunkt: 1811 K (1538 °C, 2800 °F)"));
        // In the user's notation, the unit once, a blank before the bracket.
        QCOMPARE(boiling, QStringLiteral("Siedepunkt: 629,88 K (356,73 °C, 674,11 °F)"));
        QCOMPARE(mass, QStringLiteral("Molare Masse (g/mol): 200,592(3)"));
        QCOMPARE(technetium, QStringLiteral("Halbwertszeit: 97Tc = 4,21 Millionen Jahre, 98Tc = 4,2 Millionen Jahre, 99Tc = 211.100 a"));
        QCOMPARE(dubnium, QStringLiteral("Halbwertszeit: 268Db = etwa 1 d"));
        QCOMPARE(tin, QStringLiteral("Halbwertszeit: 4 × 10¹⁴ a"));
        QCOMPARE(berkelium, QStringLiteral("Halbwertszeit: Am stabilsten: 247Bk = 1380 a, 248Bk = >9 a, 249Bk = 330 d"));
        QCOMPARE(unknownLabel, QStringLiteral("Something: gas"));
    }

    // The names table: every element once, in order, with the records' own
    // English names and a name in each language.
    void namesTableIsComplete()
    {
        const auto names = elements::elementNames();
        QCOMPARE(int(names.size()), 118);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const elements::ElementNames& row = names[i];
            QCOMPARE(row.atomicNumber, int(i) + 1);
            const elements::ElementRecord* record = elements::findByNumber(row.atomicNumber);
            QVERIFY(record);
            QCOMPARE(row.symbol, record->symbol);
            QCOMPARE(row.english, record->name);
            for (std::string_view translated : row.translated)
                QVERIFY(!translated.empty());
        }
    }

    // Every language of the list has its own name for the menu, and English
    // comes first, untranslated.
    void languagesAreListedOnce()
    {
        const QStringList spoken = language::spoken();
        QCOMPARE(spoken.value(0), QStringLiteral("en"));
        QCOMPARE(spoken.mid(1), language::translated());
        QCOMPARE(int(language::translated().size()), int(elements::kTranslatedLanguages));
        QCOMPARE(QSet<QString>(spoken.begin(), spoken.end()).size(), spoken.size());
        for (const QString& code : spoken)
            QVERIFY2(!language::ownName(code).isEmpty(), qPrintable(code));
        QCOMPARE(language::ownName(QStringLiteral("zh_CN")), QStringLiteral("简体中文"));
        QCOMPARE(language::ownName(QStringLiteral("pt_BR")), QStringLiteral("Português (Brasil)"));
        QCOMPARE(language::ownName(QStringLiteral("xx")), QString());
        // Each language is chosen for a desktop in it, by its code.
        for (const QString& code : spoken)
            QCOMPARE(language::choose({code}), code);
    }

    // data/elementnames.tsv against an independent source, the names the
    // KDE translators give in Kalzium (tests/data/element-names-kde.tsv, with
    // its provenance, a column for every language Vorelle speaks). Letter
    // case aside they agree, except where the KDE name is not the one the
    // language's chemists recommend today; those differences are listed with
    // the reason, and a listed one that no longer differs fails too, so the
    // list stays true.
    void namesAgreeWithIndependentSource()
    {
        const QString path = QStringLiteral(VORELLE_SOURCE_DIR "/tests/data/element-names-kde.tsv");
        const QList<QStringList> kde = tableRows(path);
        QCOMPARE(kde.size(), 118);
        // The source's header line names its columns by language code.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList columns;
        while (!file.atEnd() && columns.isEmpty()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(QLatin1String("# Number\t")))
                columns = line.split(u'\t').mid(3);
        }
        QCOMPARE(columns, language::translated()); // a new language needs its column of KDE names
        // atomic number, language: our name, theirs, why
        const QHash<QPair<int, QString>, QString> known{
            {{14, "de"}, "Silicium: the spelling of IUPAC and the GDCh; Silizium is the everyday spelling"},
            {{20, "de"}, "Calcium: the chemical spelling; Kalzium the everyday one"},
            {{27, "de"}, "Cobalt: the chemical spelling; Kobalt the everyday one"},
            {{83, "de"}, "Bismut: the spelling of IUPAC and the GDCh since 1999; Bismuth is older"},
            {{117, "de"}, "Tenness: the German name the GDCh recommends (2016); KDE left the English one"},
            {{61, "fr"}, "prométhium: the French name; Prométhéum is a misspelling"},
            {{117, "fr"}, "tennesse: the French name (IUPAC, SCF 2016); KDE left the English one"},
            {{85, "es"}, "astato: the RAC/RSEQ spelling; ástato is an older accentuation"},
            {{36, "it"}, "kripton: the name Italian school books and the SCI use; cripton is a rarer variant"},
            {{54, "it"}, "xeno: the Italian name; KDE left the English xenon"},
            {{97, "it"}, "berkelio: the IUPAC Italian name; berchelio is an adapted variant"},
            {{107, "it"}, "bohrio: the IUPAC Italian name (after Bohr); borio is easily confused with boro"},
            {{117, "it"}, "tennesso: the name the SCI recommends (2017); tennessinio is a calque"},
            {{118, "it"}, "oganesson: the name the SCI keeps; oganessio is not used"},
            {{67, "pt_BR"}, "hólmio: the Portuguese spelling; Hôlmio is a misspelling"},
            {{110, "pt_BR"}, "darmstádtio: the SBQ/IUPAC Brazil name; darmstádio drops the t of Darmstadt"},
            {{5, "pl"}, "bor: the Polish name; KDE left the English one"},
            {{13, "pl"}, "glin: the PTChem name of the element; aluminium is the everyday name of the metal"},
            {{44, "pl"}, "ruten: the Polish name; KDE's Rut is a mistake"},
            {{57, "pl"}, "lantan: the element; KDE gives lantanowce, the lanthanides"},
            {{89, "pl"}, "aktyn: the element; KDE gives aktynowce, the actinides"},
            {{111, "pl"}, "roentgen: the PTChem name (2005); rentgen is the unit's everyday spelling"},
            {{113, "pl"}, "nihon: the PTChem name (2017); KDE left the Latin one"},
            {{114, "pl"}, "flerow: the PTChem name (2012); KDE left the Latin one"},
            {{115, "pl"}, "moskow: the PTChem name (2017); KDE left the Latin one"},
            {{116, "pl"}, "liwermor: the PTChem name (2012); KDE left the Latin one"},
            {{117, "pl"}, "tenes: the PTChem name (2017); KDE left the English one"},
            {{118, "pl"}, "oganeson: the PTChem name (2017); KDE left the English one"},
            {{104, "zh_CN"}, "𬬻: the CNCTST character (1998); KDE spells it as two components, 钅卢"},
            {{105, "zh_CN"}, "𬭊: the CNCTST character; KDE writes 钅杜"},
            {{106, "zh_CN"}, "𬭳: the CNCTST character; KDE writes 钅喜"},
            {{107, "zh_CN"}, "𬭛: the CNCTST character; KDE writes 钅波"},
            {{108, "zh_CN"}, "𬭶: the CNCTST character; KDE writes 钅黑"},
            {{109, "zh_CN"}, "鿏: the CNCTST character; KDE writes 钅麦"},
            {{110, "zh_CN"}, "𫟼: the CNCTST character (2006); KDE writes 钅达"},
            {{111, "zh_CN"}, "𬬭: the CNCTST character (2006); KDE writes 钅仑"},
            {{112, "zh_CN"}, "鿔: the simplified character (CNCTST 2011); 鎶 is the traditional one"},
            {{113, "zh_CN"}, "鿭: the simplified character (CNCTST 2017); 鉨 is the traditional one"},
            {{114, "zh_CN"}, "𫓧: the CNCTST character (2012); KDE left the symbol, misspelt FI"},
            {{116, "zh_CN"}, "𫟷: the simplified character (CNCTST 2012); 鉝 is the traditional one"},
        };
        int compared = 0;
        for (const QStringList& theirs : kde) {
            QCOMPARE(theirs.size(), 3 + columns.size());
            const int z = theirs[0].toInt();
            const elements::ElementNames& ours = elements::elementNames()[std::size_t(z - 1)];
            QCOMPARE(theirs[1], text(ours.symbol));
            QCOMPARE(theirs[2], text(ours.english));
            for (qsizetype column = 0; column < columns.size(); ++column) {
                const QString& code = columns[column];
                const QString mine = elements::nameIn(z, code);
                const bool same = mine.compare(theirs[3 + column], Qt::CaseInsensitive) == 0;
                const bool listed = known.contains({z, code});
                QVERIFY2(same != listed, qPrintable(QStringLiteral("%1 (%2): ours %3, KDE %4").arg(z).arg(code, mine, theirs[3 + column])));
                ++compared;
            }
        }
        QCOMPARE(compared, 118 * int(language::translated().size()));
    }

    void namesFindElements_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("English") << "Hydrogen" << 1;
        QTest::newRow("German") << "Wasserstoff" << 1;
        QTest::newRow("French, other case") << "Hydrogène" << 1;
        QTest::newRow("Spanish") << "hidrógeno" << 1;
        QTest::newRow("blanks around") << "  Eisen " << 26;
        QTest::newRow("Spanish zinc") << "cinc" << 30;
        QTest::newRow("French 118") << "oganesson" << 118;
        QTest::newRow("Polish") << "wapń" << 20;
        QTest::newRow("Brazilian, other case") << "Nitrogênio" << 7;
        QTest::newRow("Chinese") << "汞" << 80;
        QTest::newRow("not a name") << "Kryptonit" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("accent needed") << "hidrogeno" << 0;
    }
    void namesFindElements()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(elements::numberByName(name), number);
    }

    void nameInLanguage()
    {
        QCOMPARE(elements::nameIn(8, QStringLiteral("de")), QStringLiteral("Sauerstoff"));
        QCOMPARE(elements::nameIn(8, QStringLiteral("fr")), QStringLiteral("oxygène"));
        QCOMPARE(elements::nameIn(8, QStringLiteral("es")), QStringLiteral("oxígeno"));
        QCOMPARE(elements::nameIn(8, QStringLiteral("en")), QStringLiteral("Oxygen"));
        QCOMPARE(elements::nameIn(8, QStringLiteral("pt_BR")), QStringLiteral("oxigênio"));
        QCOMPARE(elements::nameIn(8, QStringLiteral("zh_CN")), QStringLiteral("氧"));
        QCOMPARE(elements::nameIn(8, QStringLiteral("pt")), QStringLiteral("Oxygen")); // a code, not a desktop tag
        QCOMPARE(elements::nameIn(8, QStringLiteral("nl")), QStringLiteral("Oxygen"));
        QCOMPARE(elements::nameIn(0, QStringLiteral("de")), QString());
        QCOMPARE(elements::nameIn(119, QStringLiteral("de")), QString());
    }

    void decimalComma_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QChar>("userDecimal");
        QTest::addColumn<QString>("read"); // empty: refused
        QTest::newRow("German comma") << "2,5" << QChar(u',') << "2.5";
        QTest::newRow("German full stop") << "2.5" << QChar(u',') << "2.5";
        QTest::newRow("German 1,234 is a decimal") << "1,234" << QChar(u',') << "1.234";
        QTest::newRow("German comma and full stop") << "1.234,5" << QChar(u',') << "";
        QTest::newRow("German two commas") << "1,234,5" << QChar(u',') << "";
        QTest::newRow("German exponent") << "2,5E-3" << QChar(u',') << "2.5E-3";
        QTest::newRow("English comma refused") << "1,234" << QChar(u'.') << "";
        QTest::newRow("English plain") << "1234.5" << QChar(u'.') << "1234.5";
    }
    void decimalComma()
    {
        QFETCH(QString, typed);
        QFETCH(QChar, userDecimal);
        QFETCH(QString, read);
        const std::optional<QString> converted = numbers::withFullStop(typed, userDecimal);
        QCOMPARE(converted.value_or(QString()), read);
        // A refused text always has a message that says why; a read one none.
        QCOMPARE(numbers::ambiguityMessage(typed, userDecimal).has_value(), read.isEmpty());
    }

    void measuredReadsTheUsersComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::optional<numbers::Measured> comma = numbers::readMeasured(u"2,50");
        const std::optional<numbers::Measured> mixed = numbers::readMeasured(u"1.234,5");
        QLocale::setDefault(QLocale::c());
        const std::optional<numbers::Measured> english = numbers::readMeasured(u"2,50");
        QVERIFY(comma);
        QCOMPARE(comma->value, 2.5);
        QCOMPARE(comma->figures, 3);
        QVERIFY(!mixed);
        QVERIFY(!english);
    }
};

VORELLE_TEST_CLASS(TestLanguage)
#include "tst_language.moc"
