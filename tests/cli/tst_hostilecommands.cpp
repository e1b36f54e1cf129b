#include "cli/programrun.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

using cliprogram::Run;

namespace {

// Characters that must never reach a terminal or a script raw: controls
// (C0, DEL, C1), direction marks, embeddings, overrides and isolates,
// invisible and format characters, separators and blank fillers.
constexpr char32_t kHidden[] = {0x07,   0x0D,   0x1B,   0x7F,   0x85,   0x9B,   0xAD,   0x34F,  0x61C,  0x115F, 0x1160,
                                0x180E, 0x200B, 0x200D, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2028,
                                0x2029, 0x2060, 0x2064, 0x2066, 0x2067, 0x2068, 0x2069, 0x3164, 0xFEFF, 0xFFA0, 0xFFF9,
                                0xFFFA, 0xFFFB, 0x1D173, 0xE0001, 0xE0041};

QString hiddenText()
{
    QString text = QStringLiteral("H");
    for (const char32_t c : kHidden)
        text += QString::fromUcs4(&c, 1) + u'x';
    return text + QStringLiteral("2O");
}

// The raw hidden characters in `bytes`, named.
QStringList rawHidden(const QByteArray& bytes)
{
    QStringList found;
    const QList<uint> codes = QString::fromUtf8(bytes).toUcs4();
    for (const char32_t c : kHidden) {
        if (codes.contains(uint(c)))
            found << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return found;
}

// A JSON escape of a surrogate without its partner ("\ud83d" alone), which strict readers refuse.
bool hasLoneSurrogateEscape(const QByteArray& json)
{
    static const QRegularExpression pair(QStringLiteral("\\\\u[dD][89abAB][0-9a-fA-F]{2}\\\\u[dD][c-fC-F][0-9a-fA-F]{2}"));
    static const QRegularExpression any(QStringLiteral("\\\\u[dD][89a-fA-F][0-9a-fA-F]{2}"));
    // A doubled backslash is an escaped one: "\\\\uD83D" carries the text \\uD83D, no surrogate.
    return QString::fromUtf8(json).remove(QStringLiteral("\\\\")).remove(pair).contains(any);
}

// Every number token of a JSON text, strings skipped.
QStringList numberTokens(const QByteArray& json)
{
    QStringList tokens;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i;
            while (end < json.size() && QByteArrayView("+-.eE0123456789").contains(json[end]))
                ++end;
            tokens << QString::fromLatin1(json.mid(i, end - i));
            i = end - 1;
        }
    }
    return tokens;
}

// The significant digits of a number as written: leading and trailing zeros aside.
int significantDigits(const QString& token)
{
    QString digits = token.section(QRegularExpression(QStringLiteral("[eE]")), 0, 0);
    digits.remove(u'-').remove(u'.');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return int(digits.size());
}

void walkNumbers(const QJsonValue& value, QList<double>& numbers)
{
    if (value.isDouble())
        numbers << value.toDouble();
    else if (value.isArray())
        for (const QJsonValue& item : value.toArray())
            walkNumbers(item, numbers);
    else if (value.isObject())
        for (const QJsonValue& item : value.toObject())
            walkNumbers(item, numbers);
}

QString told(const Run& run)
{
    return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(run.exitCode).arg(run.outText().left(600), run.errText().left(600));
}

} // namespace

// Hostile command lines: what every command echoes, the JSON it writes, and
// how its options are read.
class TestHostileCommands : public QObject {
    Q_OBJECT

private slots:
    // One rule for every echo: no hidden character reaches stdout or stderr,
    // in text or JSON; JSON stays readable by a strict reader.
    void noHiddenCharacterIsEchoed_data()
    {
        QTest::addColumn<QStringList>("arguments"); // T stands for the hostile text
        const QList<QStringList> commands{
            {"mass", "T"},          {"balance", "T + O2 -> H2O"},   {"name", "T"},      {"formula", "T"},
            {"element", "T"},       {"isotopes", "T"},              {"decay", "T", "--time", "1y"},
            {"decay", "C-14", "--time", "T"},                       {"iupac", "T"},     {"structure", "T"},
            {"mass", "H2O", "T"},   {"element", "--T"},             {"iupac", "CCO", "--svg", "/nonexistent/T"},
        };
        for (const QStringList& command : commands) {
            QTest::addRow("%s", qPrintable(command.join(u' '))) << command;
            QTest::addRow("--json %s", qPrintable(command.join(u' '))) << QStringList{"--json"} + command;
        }
        QTest::addRow("plot X") << QStringList{"plot", "T", "mass"};
        QTest::addRow("plot csv file") << QStringList{"plot", "z", "mass", "--csv", "/nonexistent/T"};
        QTest::addRow("plot option") << QStringList{"plot", "z", "mass", "--T"};
        QTest::addRow("unknown command") << QStringList{"T"};
    }
    void noHiddenCharacterIsEchoed()
    {
        QFETCH(QStringList, arguments);
        const bool json = arguments.first() == QLatin1String("--json");
        for (const QString& text : {hiddenText(), QStringLiteral("C\U0001F600C"), QStringLiteral("\u202EOH2\u202C")}) {
            QStringList typed = arguments;
            typed.replaceInStrings(QStringLiteral("T"), text);
            const Run run = cliprogram::run(typed);
            QVERIFY2(run.finished && run.exitCode >= 0 && run.exitCode <= 4, qPrintable(told(run)));
            QVERIFY2(rawHidden(run.out).isEmpty(), qPrintable(rawHidden(run.out).join(u' ') + u'\n' + told(run)));
            QVERIFY2(rawHidden(run.err).isEmpty(), qPrintable(rawHidden(run.err).join(u' ') + u'\n' + told(run)));
            QVERIFY2(!hasLoneSurrogateEscape(run.out), qPrintable(told(run)));
            if (json && run.exitCode < 2 + 1) {
                for (const QByteArray& line : run.out.split('\n')) {
                    if (line.isEmpty())
                        continue;
                    QJsonParseError error;
                    QJsonDocument::fromJson(line, &error);
                    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + u'\n' + told(run)));
                }
            }
        }
    }

    // The escapes themselves, where the README promises them.
    void escapesAreWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("inStderr");
        QTest::addColumn<QString>("inStdout");
        QTest::newRow("plot key") << QStringList{"plot", "z\x1B[31m", "mass"} << "\"z\\x1B[31m\"" << "";
        QTest::newRow("mass") << QStringList{"mass", "H\u202E2O"} << "\\u202E" << "";
        QTest::newRow("element, word joiner and soft hyphen") << QStringList{"element", "Ir\u2060on\u00AD"} << "Ir\\u2060on\\xAD" << "";
        QTest::newRow("json keeps the question as a JSON escape") << QStringList{"--json", "element", "Fe\u202E"} << ""
                                                                  << "\"query\":\"Fe\\u202e\"";
        QTest::newRow("json, a character beyond the plane") << QStringList{"--json", "element", "Fe\U0001F600"} << ""
                                                            << "\"query\":\"Fe\U0001F600\"";
    }
    void escapesAreWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, inStderr);
        QFETCH(QString, inStdout);
        const Run run = cliprogram::run(arguments);
        QVERIFY2(run.errText().contains(inStderr), qPrintable(told(run)));
        QVERIFY2(run.outText().contains(inStdout), qPrintable(told(run)));
    }

    // At most 15 significant digits in every number of every command's JSON,
    // as written and as a strict reader reads it.
    void jsonNumbersHaveFifteenDigits_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mass") << QStringList{"mass", "CuSO4·5H2O", "C6H12O6", "Ca3(PO4)2", "UF6", "H2O"};
        QTest::newRow("balance") << QStringList{"balance", "C8H18 + O2 -> CO2 + H2O"};
        QTest::newRow("balance, nuclear") << QStringList{"balance", "U-235 + n -> Ba-141 + Kr-92 + ?"};
        QTest::newRow("element") << QStringList{"element", "Fe", "92", "H", "Og"};
        QTest::newRow("isotopes") << QStringList{"isotopes", "H", "U", "C", "Tc", "Cl"};
        QTest::newRow("decay C-14") << QStringList{"decay", "C-14", "--time", "11400y"};
        QTest::newRow("decay H-3") << QStringList{"decay", "H-3", "--time", "12.32y"};
        QTest::newRow("decay U-238") << QStringList{"decay", "U-238", "--time", "1 s"};
        QTest::newRow("decay Be-8") << QStringList{"decay", "Be-8", "--time", "1e-17 s"};
        QTest::newRow("decay I-131") << QStringList{"decay", "I-131", "--time", "7 d"};
        QTest::newRow("iupac") << QStringList{"iupac", "CCO", "CH3CH(OH)CH3", "c1ccccc1"};
        QTest::newRow("structure") << QStringList{"structure", "2-methylpropan-2-ol"};
        QTest::newRow("version") << QStringList{"--version"};
    }
    void jsonNumbersHaveFifteenDigits()
    {
        QFETCH(QStringList, arguments);
        const Run run = cliprogram::run(QStringList{"--json"} + arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(told(run)));
        int numbers = 0;
        for (const QByteArray& line : run.out.split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
            const QStringList tokens = numberTokens(line);
            for (const QString& token : tokens)
                QVERIFY2(significantDigits(token) <= 15, qPrintable(token + QStringLiteral(" in ") + QString::fromUtf8(line.left(300))));
            QList<double> values;
            walkNumbers(document.object(), values);
            QCOMPARE(values.size(), tokens.size()); // every number read is one written
            for (const double value : values)
                QVERIFY2(significantDigits(QString::number(value, 'g', 17)) <= 15
                             || QString::number(value, 'g', 15).toDouble() == value,
                         qPrintable(QString::number(value, 'g', 17)));
            numbers += int(tokens.size());
        }
        QVERIFY(numbers > 0 || arguments == QStringList{"--version"});
    }
};

VORELLE_TEST_CLASS(TestHostileCommands)
#include "tst_hostilecommands.moc"
