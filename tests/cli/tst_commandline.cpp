#include "cli/programrun.h"
#include "support/hostiletexts.h"
#include "support/shippedfiles.h"
#include "support/testmain.h"

#include <deployment.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using cliprogram::Run;

namespace {

enum Exit { Answered = 0, NotFound = 1, BadInput = 2, ReferenceFile = 3, WriteFailed = 4 };

QString middleDot(const char* before, const char* after)
{
    return QString::fromLatin1(before) + QChar(0x00B7) + QString::fromLatin1(after);
}

// The objects of JSON Lines output; fails the test on a line that is not one.
QList<QJsonObject> jsonLines(const Run& run)
{
    QList<QJsonObject> objects;
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            QTest::qFail(qPrintable(QStringLiteral("not a JSON object: ") + QString::fromUtf8(line.left(200))), __FILE__,
                         __LINE__);
            return {};
        }
        objects << document.object();
    }
    return objects;
}

QString describe(const Run& run)
{
    return QStringLiteral("exit %1 (%2)\nstdout: %3\nstderr: %4")
        .arg(run.exitCode)
        .arg(run.how == QProcess::NormalExit ? "normal" : "crash")
        .arg(QString::fromUtf8(run.out.left(600)), QString::fromUtf8(run.err.left(600)));
}

// A program that ended on its own, with a status the command line defines.
void verifyEndedCleanly(const Run& run)
{
    QVERIFY2(run.finished, qPrintable(describe(run)));
    QVERIFY2(run.how == QProcess::NormalExit, qPrintable(describe(run)));
    QVERIFY2(run.exitCode >= Answered && run.exitCode <= ReferenceFile, qPrintable(describe(run)));
}

// The commands that --help lists, in its order.
QStringList commandsOfHelp()
{
    const Run help = cliprogram::run({QStringLiteral("--help")});
    QStringList commands;
    static const QRegularExpression line(QStringLiteral("^  vorelle (\\w+) "), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(help.outText()); it.hasNext();)
        commands << it.next().captured(1);
    return commands;
}

} // namespace

// The real program's command line: its answers agree with the windows' core
// functions, its exit status says how each question ended, and no text makes
// it crash, hang or write terminal commands.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(cliprogram::builtProgram()), "the program is not built beside the test");
        m_shipped.record();
    }
    void cleanupTestCase() { m_shipped.verify(); } // read, never written

    // Text for people: the answer on stdout, nothing on stderr; or nothing on
    // stdout and the reason on stderr, with the exit status of its kind.
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("stdoutPattern"); // a regular expression; empty: nothing on stdout

        QTest::newRow("mass of one element") << QStringList{"mass", "Ca"} << 0 << "^Ca: 40\\.078 g/mol\\n";
        QTest::newRow("mass of water") << QStringList{"mass", "H2O"} << 0
                                       << "^H2O: 18\\.015 g/mol\\n"
                                          "  Element  Count  Mass \\(g/mol\\)  % by Mass\\n"
                                          "  H +2 +2\\.016 +11\\.19 %\\n"
                                          "  O +1 +15\\.999 +88\\.81 %\\n$";
        QTest::newRow("mass, columns aligned") << QStringList{"mass", "C10H16O3"} << 0
                                               << "\\n  C +10 +120\\.110 +65\\.19 %\\n  H +16 +16\\.128 +8\\.75 %\\n";
        QTest::newRow("mass of a hydrate") << QStringList{"mass", middleDot("CuSO4", "5H2O")} << 0
                                           << QString("^CuSO4\u00B75H2O: \\d+\\.\\d+ g/mol\\n");
        QTest::newRow("mass, blanks around") << QStringList{"mass", "  H2O "} << 0 << "^H2O: 18\\.015 g/mol";
        QTest::newRow("mass of two formulas") << QStringList{"mass", "H2O", "Ca"} << 0
                                              << "^H2O: 18\\.015 g/mol\\n(.+\\n)+\\nCa: 40\\.078 g/mol\\n";
        QTest::newRow("mass, unknown symbol") << QStringList{"mass", "Xx2"} << 2 << "";
        QTest::newRow("mass, unclosed group") << QStringList{"mass", "Ca(OH2"} << 2 << "";
        QTest::newRow("mass, lower-case symbol") << QStringList{"mass", "h2o"} << 2 << "";
        QTest::newRow("mass, one good one bad") << QStringList{"mass", "H2O", "H2O)"} << 2 << "^H2O: 18\\.015 g/mol\\n";
        QTest::newRow("balance") << QStringList{"balance", "Cu + O2 -> Cu2O"} << 0 << "^4Cu \\+ O2 -> 2Cu2O\\n$";
        QTest::newRow("balance, words joined") << QStringList{"balance", "H2", "+", "O2", "=", "H2O"} << 0
                                               << "^2H2 \\+ O2 -> 2H2O\\n$";
        QTest::newRow("balance with charges") << QStringList{"balance", "Fe^3+ + e^- -> Fe^2+"} << 0
                                              << "^Fe\\^3\\+ \\+ e\\^- -> Fe\\^2\\+\\n$";
        QTest::newRow("balance, impossible") << QStringList{"balance", "H2 -> O2"} << 2 << "";
        QTest::newRow("balance, two reactions") << QStringList{"balance", "C + O2 -> CO + CO2"} << 2 << "";
        QTest::newRow("balance, no arrow") << QStringList{"balance", "H2 + O2"} << 2 << "";
        QTest::newRow("name of a formula") << QStringList{"name", "NaCl"} << 0 << "(?i)sodium chloride";
        QTest::newRow("name, other element order") << QStringList{"name", "C2H5OH"} << 0 << "(?i)ethanol";
        QTest::newRow("name of two formulas") << QStringList{"name", "NaCl", "H2O"} << 0
                                              << "^NaCl: .+\\nH2O: .+\\n$";
        QTest::newRow("name, unknown compound") << QStringList{"name", "Og7Ts3"} << 1 << "";
        QTest::newRow("formula of a name") << QStringList{"formula", "sodium chloride"} << 0 << "^NaCl\\n$";
        QTest::newRow("formula, words joined, any case") << QStringList{"formula", "SODIUM", "Chloride"} << 0 << "^NaCl\\n$";
        QTest::newRow("formula, unknown name") << QStringList{"formula", "unobtainium dioxide"} << 1 << "";
        QTest::newRow("element by symbol") << QStringList{"element", "Ca"} << 0 << "^Element Name: Calcium\\n(.+\\n)*.*\\b20\\b";
        QTest::newRow("element by number") << QStringList{"element", "20"} << 0 << "^Element Name: Calcium\\n";
        QTest::newRow("element by name, any case") << QStringList{"element", "cALCIUM"} << 0 << "^Element Name: Calcium\\n";
        QTest::newRow("element, symbol in small letters") << QStringList{"element", "fe"} << 0 << "^Element Name: Iron\\n";
        QTest::newRow("element, panel rows") << QStringList{"element", "H"} << 0 << "^(.+\\n){11}$";
        QTest::newRow("element, unknown symbol") << QStringList{"element", "Xx"} << 2 << "";
        QTest::newRow("element, number 0") << QStringList{"element", "0"} << 2 << "";
        QTest::newRow("element, number 119") << QStringList{"element", "119"} << 2 << "";
        QTest::newRow("element, negative number") << QStringList{"element", "-1"} << 2 << "";
        QTest::newRow("element, one good one bad") << QStringList{"element", "He", "Qq"} << 2 << "^Element Name: Helium\\n";
        QTest::newRow("json after the arguments") << QStringList{"formula", "sodium chloride", "--json"} << 0 << "^\\{.*\\}\\n$";
        QTest::newRow("operand after --") << QStringList{"element", "--", "--json"} << 2 << "";
        QTest::newRow("no command") << QStringList{"--json"} << 2 << "";
        QTest::newRow("unknown command") << QStringList{"weigh", "H2O"} << 2 << "";
        QTest::newRow("unknown option") << QStringList{"mass", "--jsno", "H2O"} << 2 << "";
        QTest::newRow("command without operand") << QStringList{"mass"} << 2 << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "^Usage: vorelle ";
        QTest::newRow("help after a command") << QStringList{"mass", "-h"} << 0 << "^Usage: vorelle ";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, stdoutPattern);
        const Run run = cliprogram::run(arguments);
        verifyEndedCleanly(run);
        QVERIFY2(run.exitCode == exit, qPrintable(describe(run)));
        if (stdoutPattern.isEmpty())
            QVERIFY2(run.out.isEmpty(), qPrintable(describe(run)));
        else
            QVERIFY2(QRegularExpression(stdoutPattern).match(run.outText()).hasMatch(), qPrintable(describe(run)));
        // Whatever went wrong is said on stderr, and only then.
        QVERIFY2(run.err.isEmpty() == (exit == Answered), qPrintable(describe(run)));
    }

    // The human figures follow the user's decimal separator, as the windows
    // do; JSON numbers never do.
    void decimalSeparatorFollowsTheUser()
    {
        const QProcessEnvironment german = cliprogram::environment(QStringLiteral("de_DE.UTF-8"));
        const Run text = cliprogram::run({QStringLiteral("mass"), QStringLiteral("H2O")}, cliprogram::builtProgram(), german);
        QVERIFY2(text.outText().startsWith(QStringLiteral("H2O: 18,015 g/mol\n")), qPrintable(describe(text)));
        QVERIFY2(text.outText().contains(QStringLiteral("88,81 %")), qPrintable(describe(text)));
        const Run json = cliprogram::run({QStringLiteral("--json"), QStringLiteral("mass"), QStringLiteral("H2O")},
                                         cliprogram::builtProgram(), german);
        const QList<QJsonObject> objects = jsonLines(json);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects[0][QStringLiteral("molarMass")].toDouble(), 18.015);
    }

    // Each answer is one JSON object on a line of its own, with the keys the
    // manual page lists.
    void jsonMass()
    {
        const Run run = cliprogram::run({"mass", "--json", "H2O", middleDot("CuSO4", "5H2O"), "Qq"});
        verifyEndedCleanly(run);
        QCOMPARE(run.exitCode, int(BadInput));
        const QList<QJsonObject> objects = jsonLines(run);
        QCOMPARE(objects.size(), 3);

        const QJsonObject water = objects[0];
        QCOMPARE(water["formula"].toString(), QStringLiteral("H2O"));
        QCOMPARE(water["molarMass"].toDouble(), 18.015);
        const QJsonArray composition = water["composition"].toArray();
        QCOMPARE(composition.size(), 2);
        QCOMPARE(composition[0]["element"].toString(), QStringLiteral("H"));
        QCOMPARE(composition[0]["count"].toInteger(), 2);
        QCOMPARE(composition[0]["atomicMass"].toDouble(), 1.008);
        QCOMPARE(composition[0]["mass"].toDouble(), 2.016);
        QCOMPARE(composition[0]["percent"].toDouble(), 11.19);
        QCOMPARE(composition[1]["element"].toString(), QStringLiteral("O"));
        QCOMPARE(composition[1]["percent"].toDouble(), 88.81);

        // The hydrate: counts multiplied out, masses adding up to the molar mass.
        const QJsonObject vitriol = objects[1];
        QCOMPARE(vitriol["formula"].toString(), middleDot("CuSO4", "5H2O"));
        double sum = 0;
        QStringList elements;
        for (const QJsonValue share : vitriol["composition"].toArray()) {
            sum += share["mass"].toDouble();
            elements << share["element"].toString() + QString::number(share["count"].toInteger());
        }
        QCOMPARE(elements, (QStringList{"Cu1", "H10", "O9", "S1"}));
        QVERIFY(std::abs(sum - vitriol["molarMass"].toDouble()) < 1e-9);

        const QJsonObject unknown = objects[2];
        QCOMPARE(unknown["formula"].toString(), QStringLiteral("Qq"));
        QCOMPARE(unknown["error"]["kind"].toString(), QStringLiteral("bad-input"));
        QVERIFY(!unknown["error"]["message"].toString().isEmpty());
        QVERIFY(!unknown.contains("molarMass"));
    }

    void jsonBalance()
    {
        const Run run = cliprogram::run({"--json", "balance", "Cu + O2 -> Cu2O"});
        verifyEndedCleanly(run);
        QCOMPARE(run.exitCode, int(Answered));
        const QList<QJsonObject> objects = jsonLines(run);
        QCOMPARE(objects.size(), 1);
        const QJsonObject answer = objects[0];
        QCOMPARE(answer["equation"].toString(), QStringLiteral("Cu + O2 -> Cu2O"));
        QCOMPARE(answer["balanced"].toString(), QStringLiteral("4Cu + O2 -> 2Cu2O"));
        const auto terms = [](const QJsonArray& side) {
            QStringList written;
            for (const QJsonValue term : side)
                written << QString::number(term["coefficient"].toInteger()) + u' ' + term["species"].toString();
            return written;
        };
        QCOMPARE(terms(answer["reactants"].toArray()), (QStringList{"4 Cu", "1 O2"}));
        QCOMPARE(terms(answer["products"].toArray()), (QStringList{"2 Cu2O"}));

        const Run impossible = cliprogram::run({"--json", "balance", "H2 -> O2"});
        QCOMPARE(impossible.exitCode, int(BadInput));
        const QList<QJsonObject> refused = jsonLines(impossible);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0]["equation"].toString(), QStringLiteral("H2 -> O2"));
        QCOMPARE(refused[0]["error"]["kind"].toString(), QStringLiteral("bad-input"));
    }

    void jsonSearches()
    {
        const Run names = cliprogram::run({"--json", "name", "NaCl", "Og7Ts3"});
        QCOMPARE(names.exitCode, int(NotFound));
        const QList<QJsonObject> found = jsonLines(names);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0]["formula"].toString(), QStringLiteral("NaCl"));
        QVERIFY(found[0]["names"].toArray().size() >= 1);
        QVERIFY(found[0]["names"][0].toString().contains(QStringLiteral("sodium chloride"), Qt::CaseInsensitive));
        QCOMPARE(found[1]["error"]["kind"].toString(), QStringLiteral("not-found"));

        const Run formulas = cliprogram::run({"--json", "formula", "sodium", "chloride"});
        QCOMPARE(formulas.exitCode, int(Answered));
        const QList<QJsonObject> formula = jsonLines(formulas);
        QCOMPARE(formula.size(), 1);
        QCOMPARE(formula[0]["name"].toString(), QStringLiteral("sodium chloride"));
        QCOMPARE(formula[0]["formulas"].toArray(), QJsonArray{QStringLiteral("NaCl")});

        // A formula that several compounds share: every name in the array, the
        // window's first line as the summary, never one isomer alone.
        const Run isomers = cliprogram::run({"--json", "name", "C2H6O"});
        QCOMPARE(isomers.exitCode, int(Answered));
        const QList<QJsonObject> list = jsonLines(isomers);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0]["summary"].toString(), QStringLiteral("2 compounds have the formula C2H6O:"));
        QCOMPARE(list[0]["names"].toArray(), (QJsonArray{QStringLiteral("Ethanol"), QStringLiteral("Dimethyl ether")}));
        QVERIFY(!list[0].contains(QStringLiteral("more")));
    }

    void jsonElement()
    {
        const Run run = cliprogram::run({"--json", "element", "20", "He"});
        QCOMPARE(run.exitCode, int(Answered));
        const QList<QJsonObject> objects = jsonLines(run);
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[0]["query"].toString(), QStringLiteral("20"));
        QCOMPARE(objects[0]["symbol"].toString(), QStringLiteral("Ca"));
        QCOMPARE(objects[0]["atomicNumber"].toInt(), 20);
        QCOMPARE(objects[0]["name"].toString(), QStringLiteral("Calcium"));
        // The same lines as the text for people.
        const Run text = cliprogram::run({"element", "20"});
        QStringList panel;
        for (const QJsonValue line : objects[0]["panel"].toArray())
            panel << line.toString();
        QCOMPARE(panel.join(u'\n') + u'\n', text.outText());
        QCOMPARE(objects[1]["atomicNumber"].toInt(), 2);
    }

    // All 118 elements are found by atomic number, and the symbol and name each
    // answer gives find the same element again.
    void everyElementByNumberSymbolAndName()
    {
        QStringList numbers;
        for (int number = 1; number <= 118; ++number)
            numbers << QString::number(number);
        const Run byNumber = cliprogram::run(QStringList{"--json", "element"} + numbers);
        QCOMPARE(byNumber.exitCode, int(Answered));
        const QList<QJsonObject> elements = jsonLines(byNumber);
        QCOMPARE(elements.size(), 118);
        QStringList symbols, names;
        for (int i = 0; i < elements.size(); ++i) {
            QCOMPARE(elements[i]["atomicNumber"].toInt(), i + 1);
            QVERIFY(elements[i]["panel"].toArray().size() >= 10);
            symbols << elements[i]["symbol"].toString();
            names << elements[i]["name"].toString();
        }
        for (const QStringList& queries : {symbols, names}) {
            const QList<QJsonObject> again = jsonLines(cliprogram::run(QStringList{"--json", "element"} + queries));
            QCOMPARE(again.size(), 118);
            for (int i = 0; i < again.size(); ++i)
                QCOMPARE(again[i]["atomicNumber"].toInt(), i + 1);
        }
    }

    // Every hostile text, through every command and both outputs: a defined
    // exit status, the reason on stderr when there is no answer, JSON that
    // parses, and no control character reaching the terminal.
    void hostileInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        // Linux refuses to start a program with one argument of more than 32
        // pages (MAX_ARG_STRLEN, 131072 bytes with its NUL), so a longer text
        // cannot reach the command line at all: it is passed cut to that size.
        constexpr qsizetype kLongestArgument = 131072 - 1;
        for (const char* command : {"mass", "balance", "name", "formula", "element"}) {
            for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
                QString text = hostile.text;
                while (text.toUtf8().size() > kLongestArgument)
                    text.truncate(text.size() - (text.toUtf8().size() - kLongestArgument + 3) / 3 - 1);
                QTest::addRow("%s, %s", command, hostile.name) << QString::fromLatin1(command) << text;
            }
        }
    }
    void hostileInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        const Run people = cliprogram::run({command, QStringLiteral("--"), text});
        verifyEndedCleanly(people);
        QVERIFY2(people.exitCode != ReferenceFile, qPrintable(describe(people)));
        QVERIFY2(people.err.isEmpty() == (people.exitCode == Answered), qPrintable(describe(people)));
        static const QRegularExpression control(QStringLiteral("[\\x00-\\x08\\x0B-\\x1F\\x7F\\x{202A}-\\x{202E}]"));
        QVERIFY2(!control.match(people.outText() + people.errText()).hasMatch(), qPrintable(describe(people)));

        const Run script = cliprogram::run({QStringLiteral("--json"), command, QStringLiteral("--"), text});
        verifyEndedCleanly(script);
        QCOMPARE(script.exitCode, people.exitCode);
        const QList<QJsonObject> objects = jsonLines(script);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects[0].contains(QStringLiteral("error")), script.exitCode != Answered);
    }

    // Without its reference files (or with a folder or garbage in their place)
    // the program says which file failed and ends with status 3; what needs no
    // file still answers.
    void referenceFiles_data()
    {
        QTest::addColumn<QString>("damage"); // what lies where the files should be
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("garbage") << "garbage";
    }
    void referenceFiles()
    {
        QFETCH(QString, damage);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("vorelle"));
        QVERIFY(QFile::copy(cliprogram::builtProgram(), program));
        for (const char* file : shipped::kFiles) {
            const QString path = folder.filePath(QString::fromLatin1(file));
            if (damage == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(path));
            if (damage == QLatin1String("garbage")) {
                QFile garbage(path);
                QVERIFY(garbage.open(QIODevice::WriteOnly));
                garbage.write(QByteArray(4096, '\x5a'));
            }
        }
        const struct {
            QStringList arguments;
            const char* file;
        } questions[] = {
            {{"mass", "H2O"}, "Elements.mdb"},
            {{"name", "NaCl"}, "compoundnamedb.mdb"},
            {{"formula", "sodium chloride"}, "compoundsymboldb.mdb"},
        };
        for (const auto& question : questions) {
            const Run run = cliprogram::run(question.arguments, program);
            verifyEndedCleanly(run);
            QVERIFY2(run.exitCode == ReferenceFile, qPrintable(describe(run)));
            QVERIFY2(run.out.isEmpty(), qPrintable(describe(run)));
            QVERIFY2(run.errText().contains(folder.filePath(QString::fromLatin1(question.file))), qPrintable(describe(run)));
            const Run json = cliprogram::run(QStringList{"--json"} + question.arguments, program);
            const QList<QJsonObject> objects = jsonLines(json);
            QCOMPARE(objects.size(), 1);
            QCOMPARE(objects[0]["error"]["kind"].toString(), QStringLiteral("reference-file"));
        }
        // Balancing and the element records are compiled in.
        QCOMPARE(cliprogram::run({"balance", "H2 + O2 -> H2O"}, program).exitCode, int(Answered));
        QCOMPARE(cliprogram::run({"element", "Ca"}, program).exitCode, int(Answered));
        // Nothing was created in the folder's place of a missing file.
        if (damage == QLatin1String("missing")) {
            for (const char* file : shipped::kFiles)
                QVERIFY(!QFile::exists(folder.filePath(QString::fromLatin1(file))));
        }
    }

    // Without a command the windows start as before, toolkit options included;
    // SIGTERM (what the desktop sends at log-off) ends them cleanly.
    void withoutCommandTheWindowsStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("toolkit option") << QStringList{"-platform", "offscreen"};
    }
    void withoutCommandTheWindowsStart()
    {
        QFETCH(QStringList, arguments);
        QProcessEnvironment env = cliprogram::environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(cliprogram::builtProgram(), arguments);
        QVERIFY(process.waitForStarted());
        // A command line would have answered and ended by now.
        QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
        process.terminate();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }

    // An answer that cannot be written is not delivered: the program says why
    // on stderr and ends with its own status, as when stdout is a full device
    // or closed.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("stdoutIs"); // "full" (/dev/full) or "closed"
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("reason"); // in the message; empty: no message about writing
        const QString full = QStringLiteral("No space left on device");
        QTest::newRow("mass") << "full" << QStringList{"mass", "H2O"} << int(WriteFailed) << full;
        QTest::newRow("json") << "full" << QStringList{"--json", "name", "NaCl"} << int(WriteFailed) << full;
        QTest::newRow("help") << "full" << QStringList{"--help"} << int(WriteFailed) << full;
        QTest::newRow("version") << "full" << QStringList{"--version"} << int(WriteFailed) << full;
        QTest::newRow("several answers") << "full" << QStringList{"element", "H", "He", "Li"} << int(WriteFailed) << full;
        QTest::newRow("a lost answer outranks bad input") << "full" << QStringList{"mass", "H2O", "Xx"} << int(WriteFailed)
                                                          << full;
        QTest::newRow("nothing to write") << "full" << QStringList{"mass", "Xx"} << int(BadInput) << "";
        QTest::newRow("stdout closed") << "closed" << QStringList{"mass", "H2O"} << int(WriteFailed)
                                       << "Bad file descriptor";
    }
    void failedWriteIsReported()
    {
        QFETCH(QString, stdoutIs);
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, reason);
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        QProcess process;
        process.setProcessEnvironment(cliprogram::environment());
        if (stdoutIs == QLatin1String("full")) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(cliprogram::builtProgram(), arguments);
        } else {
            // The shell starts the program with file descriptor 1 closed.
            process.start(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"), cliprogram::builtProgram()}
                              + arguments);
        }
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == exit, qPrintable(QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(err)));
        const QString message = QStringLiteral("vorelle: cannot write to standard output: ");
        if (reason.isEmpty()) {
            QVERIFY2(!err.contains(message), qPrintable(err));
        } else {
            QVERIFY2(err.endsWith(message + reason + u'\n'), qPrintable(err));
            QCOMPARE(err.count(message), 1); // said once, however many answers were lost
        }
    }

    // One version everywhere: --version, the AppStream metadata and the
    // manual page say the version the build sets (the About window shows it
    // too, tested with the window).
    void oneVersionEverywhere()
    {
        const QString version = QString::fromUtf8(deployment::kVersion);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch());
        const Run run = cliprogram::run({QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.outText(), QStringLiteral("vorelle %1\n").arg(version));
        const QList<QJsonObject> json = jsonLines(cliprogram::run({QStringLiteral("--version"), QStringLiteral("--json")}));
        QCOMPARE(json.size(), 1);
        QCOMPARE(json[0]["version"].toString(), version);

        QFile metainfo(QStringLiteral(VORELLE_BUILD_DIR "/packaging/org.vorelle.vorelle.metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString metadata = QString::fromUtf8(metainfo.readAll());
        static const QRegularExpression release(QStringLiteral("<release version=\"([^\"]+)\""));
        QCOMPARE(release.match(metadata).captured(1), version);

        QFile manual(QStringLiteral(VORELLE_BUILD_DIR "/packaging/vorelle.1"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        QVERIFY(manual.readLine().contains(QStringLiteral("\"vorelle %1\"").arg(version).toUtf8()));
    }

    // The manual page is well-formed: groff reads it without a warning.
    void manualPageReadsCleanly()
    {
        QProcess groff;
        groff.start(QStringLiteral("groff"), {"-man", "-ww", "-z", "-Tutf8", QStringLiteral(VORELLE_BUILD_DIR "/packaging/vorelle.1")});
        if (!groff.waitForStarted())
            QSKIP("groff is not installed (Debian package groff-base)");
        QVERIFY(groff.waitForFinished());
        QCOMPARE(groff.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(groff.readAllStandardError()), QString());
    }

    // Bash completes the commands that --help lists, and the options.
    void bashCompletion_data()
    {
        QTest::addColumn<QString>("line"); // the words typed, the last one being completed
        QTest::addColumn<QStringList>("expected");
        const QStringList commands = commandsOfHelp();
        QTest::newRow("first word") << "vorelle ''" << commands;
        QTest::newRow("first word, after an option") << "vorelle --json ''" << commands;
        QTest::newRow("started command") << "vorelle ma" << QStringList{"mass"};
        QTest::newRow("option") << "vorelle mass --j" << QStringList{"--json"};
        QTest::newRow("after the command") << "vorelle mass ''" << QStringList{};
    }
    void bashCompletion()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);
        QCOMPARE(commandsOfHelp(), (QStringList{"mass", "balance", "name", "formula", "element", "isotopes", "decay", "thermo", "iupac", "structure", "ph", "titrate", "solubility", "cell", "plot"}));
        const QString script = QStringLiteral("source '" VORELLE_SOURCE_DIR "/packaging/vorelle.bash-completion'; "
                                              "COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vorelle; "
                                              "printf '%s\\n' \"${COMPREPLY[@]}\"")
                                   .arg(line);
        QProcess bash;
        bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        QVERIFY(bash.waitForFinished());
        QCOMPARE(bash.exitCode(), 0);
        const QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(offered, expected);
    }

private:
    shipped::Guard m_shipped;
};

VORELLE_TEST_CLASS(TestCommandLine)

#include "tst_commandline.moc"
