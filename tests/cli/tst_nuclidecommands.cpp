#include "cli/programrun.h"
#include "support/hostiletexts.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

using cliprogram::Run;

namespace {

QString told(const Run& run)
{
    return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(run.exitCode).arg(run.outText(), run.errText());
}

QJsonObject onlyJson(const Run& run)
{
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    if (lines.size() != 1)
        return {};
    return QJsonDocument::fromJson(lines.front()).object();
}

} // namespace

// `vorelle isotopes`, `vorelle decay` and nuclear equations for `vorelle balance`,
// run through the real program.
class TestNuclideCommands : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("stdoutPattern");
        QTest::newRow("isotopes of carbon") << QStringList{"isotopes", "C"} << 0
                                            << "^Carbon \\(C, Z = 6\\): 16 nuclides\\n(.+\\n)*  C-14 .* 5,700 years .*β− 100 %\\n";
        QTest::newRow("isotopes, relative atomic mass") << QStringList{"isotopes", "chlorine"} << 0
                                                        << "Relative atomic mass from abundances: 35\\.45\\d\\d \\(standard atomic weight 35\\.45\\)";
        QTest::newRow("isotopes by number, abundances") << QStringList{"isotopes", "92"} << 0 << "U-238 .* 99\\.2742 % .*4\\.463 × 10⁹ years";
        QTest::newRow("isotopes, technetium has no abundances") << QStringList{"isotopes", "Tc"} << 0 << "Tc-99m .* 6\\.0066 hours";
        QTest::newRow("isotopes, no such element") << QStringList{"isotopes", "Xx"} << 2 << "";
        QTest::newRow("decay C-14, two half-lives") << QStringList{"decay", "C-14", "--time", "11400y"} << 0
                                                    << "^C-14 \\(Carbon-14\\), half-life 5,700 years\\nAfter 11,400 years \\(2 half-lives\\): "
                                                       "fraction left 0\\.25 \\(25 %\\)\\n";
        QTest::newRow("decay, option first") << QStringList{"decay", "--time", "3d", "I-131"} << 0 << "fraction left 0\\.7717";
        QTest::newRow("decay, option with =") << QStringList{"decay", "Rn-222", "--time=3.8215d"} << 0 << "fraction left 0\\.5 ";
        QTest::newRow("decay, unit apart") << QStringList{"decay", "Co-60", "--time", "5.2714", "y"} << 0 << "fraction left 0\\.5 ";
        QTest::newRow("decay, activity of a mole") << QStringList{"decay", "uranium-238", "--time", "1y"} << 0
                                                   << "Activity of one mole: 2\\.964 × 10⁶ Bq at the start";
        QTest::newRow("decay, a stable nuclide") << QStringList{"decay", "C-12", "--time", "1y"} << 0 << "All of it is left";
        QTest::newRow("decay without a time") << QStringList{"decay", "C-14"} << 2 << "";
        QTest::newRow("decay, time without a unit") << QStringList{"decay", "C-14", "--time", "5"} << 2 << "";
        QTest::newRow("decay, negative time") << QStringList{"decay", "C-14", "--time", "-5y"} << 2 << "";
        QTest::newRow("decay, no such nuclide") << QStringList{"decay", "C-60", "--time", "1y"} << 2 << "";
        QTest::newRow("decay, no half-life known") << QStringList{"decay", "C-21", "--time", "1s"} << 1 << "";
        QTest::newRow("--time for another command") << QStringList{"mass", "H2O", "--time", "3d"} << 2 << "";
        QTest::newRow("balance, fission") << QStringList{"balance", "U-235 + n -> Ba-141 + Kr-92 + ?"} << 0
                                          << "^U-235 \\+ n -> Ba-141 \\+ Kr-92 \\+ 3 n \\(nuclear fission\\)\\n$";
        QTest::newRow("balance, α decay") << QStringList{"balance", "U-238 -> Th-234 + ?"} << 0 << "^U-238 -> Th-234 \\+ α \\(α decay\\)\\n$";
        QTest::newRow("balance, not conserved") << QStringList{"balance", "U-238 -> Th-233 + α"} << 2 << "";
        QTest::newRow("balance, chemistry as before") << QStringList{"balance", "H2 + O2 -> H2O"} << 0 << "^2H2 \\+ O2 -> 2H2O\\n$";
        QTest::newRow("balance, the free neutron's antineutrino") << QStringList{"balance", "n -> p + e- + ?"} << 0
                                                                  << "^n -> p \\+ e- \\+ ν̄e \\(β− decay\\)\\n$";
        QTest::newRow("balance, capture's neutrino") << QStringList{"balance", "Be-7 + e- -> Li-7 + ?"} << 0
                                                     << "^Be-7 \\+ e- -> Li-7 \\+ νe \\(electron capture\\)\\n$";
        QTest::newRow("balance, cluster decay") << QStringList{"balance", "Ra-223 -> Pb-209 + C-14"} << 0
                                                << "^Ra-223 -> Pb-209 \\+ C-14 \\(cluster decay\\)\\n$";
        QTest::newRow("balance, a decay series") << QStringList{"balance", "U-238 -> Pb-206 + ?"} << 2 << "";
        QTest::newRow("balance, an isomer the table lacks") << QStringList{"balance", "C-14m -> ?"} << 2 << "";
    }

    // A refusal says what is wrong, on stderr.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stderrText");
        QTest::newRow("decay series") << QStringList{"balance", "U-238 -> Pb-206 + ?"} << "by 8 α and 6 β− decays";
        QTest::newRow("no such isomer") << QStringList{"balance", "C-14m -> ?"} << "C-14m is not in the nuclide table";
        QTest::newRow("two-way arrow") << QStringList{"balance", "n <-> p + e-"} << "A nuclear reaction goes one way only";
        QTest::newRow("count too large") << QStringList{"balance", "99999 U-238 -> Th-234 + α"} << "\"99999 U-238\": the count";
        QTest::newRow("chemistry with a ?") << QStringList{"balance", "H2 + O2 -> H2O + ?"} << "\"O2\" is a chemical formula";
        QTest::newRow("γ + γ") << QStringList{"balance", "γ + γ -> ?"} << "No nucleus or nucleon stands before the arrow";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stderrText);
        const Run run = cliprogram::run(arguments);
        QVERIFY2(run.exitCode == 2, qPrintable(told(run)));
        QVERIFY2(run.errText().contains(stderrText), qPrintable(told(run)));
    }

    // Nuclides typed with the element's name in any language Vorelle speaks,
    // under an English and a German locale alike.
    void elementNamesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stdoutPattern");
        for (const char* locale : {"C.UTF-8", "de_DE.UTF-8"}) {
            QTest::addRow("decay Uran-235, %s", locale) << locale << QStringList{"decay", "Uran-235", "--time", "1y"} << "^U-235 \\(";
            QTest::addRow("decay Kohlenstoff-14, %s", locale) << locale << QStringList{"decay", "Kohlenstoff-14", "--time", "1y"} << "^C-14 \\(";
            QTest::addRow("decay carbone-14, %s", locale) << locale << QStringList{"decay", "carbone-14", "--time", "1y"} << "^C-14 \\(";
            QTest::addRow("decay uranio-235, %s", locale) << locale << QStringList{"decay", "uranio-235", "--time", "1y"} << "^U-235 \\(";
            QTest::addRow("decay uranium-235, %s", locale) << locale << QStringList{"decay", "uranium-235", "--time", "1y"} << "^U-235 \\(";
            QTest::addRow("isotopes Kohlenstoff, %s", locale) << locale << QStringList{"isotopes", "Kohlenstoff"} << "C-14 ";
            QTest::addRow("balance Uran-238, %s", locale) << locale << QStringList{"balance", "Uran-238 -> Thorium-234 + ?"}
                                                          << "^Uran-238 -> Thorium-234 \\+ α \\(";
        }
    }
    void elementNamesInEveryLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QString, stdoutPattern);
        const Run run = cliprogram::run(arguments, cliprogram::builtProgram(), cliprogram::environment(locale));
        QVERIFY2(run.exitCode == 0, qPrintable(told(run)));
        QVERIFY2(QRegularExpression(stdoutPattern).match(run.outText()).hasMatch(), qPrintable(told(run)));
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exit);
        QFETCH(QString, stdoutPattern);
        const Run run = cliprogram::run(arguments);
        QVERIFY2(run.finished && run.how == QProcess::NormalExit, qPrintable(told(run)));
        QVERIFY2(run.exitCode == exit, qPrintable(told(run)));
        if (stdoutPattern.isEmpty())
            QVERIFY2(run.out.isEmpty(), qPrintable(told(run)));
        else
            QVERIFY2(QRegularExpression(stdoutPattern).match(run.outText()).hasMatch(), qPrintable(told(run)));
        QVERIFY2(run.err.isEmpty() == (exit == 0), qPrintable(told(run)));
    }

    void jsonIsotopes()
    {
        const Run run = cliprogram::run({"--json", "isotopes", "Cl"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject object = onlyJson(run);
        QCOMPARE(object["symbol"].toString(), QStringLiteral("Cl"));
        QCOMPARE(object["atomicNumber"].toInt(), 17);
        double sum = 0;
        int natural = 0;
        for (const QJsonValue& value : object["nuclides"].toArray()) {
            const QJsonObject nuclide = value.toObject();
            if (!nuclide["abundance"].isNull()) {
                sum += nuclide["abundance"].toDouble();
                ++natural;
                QVERIFY(nuclide["stable"].toBool());
                QVERIFY(nuclide["halfLifeSeconds"].isNull());
            }
            if (nuclide["nuclide"].toString() == QLatin1String("Cl-36")) {
                QCOMPARE(nuclide["massNumber"].toInt(), 36);
                QCOMPARE(nuclide["decayModes"].toArray()[0].toObject()["mode"].toString(), QStringLiteral("B-"));
            }
        }
        QCOMPARE(natural, 2);
        QVERIFY(std::abs(sum - 100) < 1e-9);
        QVERIFY(std::abs(object["relativeAtomicMass"].toDouble() - 35.45) < 0.01);
    }

    void jsonDecay()
    {
        const Run run = cliprogram::run({"decay", "--json", "C-14", "--time", "11400y"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject object = onlyJson(run);
        QCOMPARE(object["nuclide"].toString(), QStringLiteral("C-14"));
        QCOMPARE(object["fractionLeft"].toDouble(), 0.25);
        QVERIFY(std::abs(object["activityOfOneMole"].toDouble() / 2.320635e12 - 1) < 1e-5);
        QVERIFY(std::abs(object["activityAfter"].toDouble() / (2.320635e12 / 4) - 1) < 1e-5);
        QCOMPARE(object["timeSeconds"].toDouble(), 11400 * 365.2422 * 86400);

        const Run refused = cliprogram::run({"--json", "decay", "C-14", "--time", "3 weeks"});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(onlyJson(refused)["error"].toObject()["kind"].toString(), QStringLiteral("bad-input"));
    }

    void jsonNuclearBalance()
    {
        const Run run = cliprogram::run({"--json", "balance", "Be-7 + ? -> Li-7"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject object = onlyJson(run);
        QVERIFY(object["nuclear"].toBool());
        QCOMPARE(object["unknown"].toString(), QStringLiteral("e⁻"));
        QCOMPARE(object["type"].toString(), QStringLiteral("electron capture"));
        QCOMPARE(object["massNumber"].toInt(), 7);
        QCOMPARE(object["charge"].toInt(), 3);
    }

    // No text makes the new commands crash, hang or write terminal commands.
    void hostileInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        constexpr qsizetype kLongestArgument = 131072 - 1;
        for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
            QString text = hostile.text;
            while (text.toUtf8().size() > kLongestArgument)
                text.truncate(text.size() - (text.toUtf8().size() - kLongestArgument + 3) / 3 - 1);
            QTest::addRow("isotopes, %s", hostile.name) << QStringList{"isotopes", "--", text};
            QTest::addRow("decay nuclide, %s", hostile.name) << QStringList{"decay", "--time", "1y", "--", text};
            QTest::addRow("decay time, %s", hostile.name) << QStringList{"decay", "C-14", "--time", text};
        }
    }
    void hostileInput()
    {
        QFETCH(QStringList, arguments);
        const Run run = cliprogram::run(arguments);
        QVERIFY2(run.finished && run.how == QProcess::NormalExit, qPrintable(told(run)));
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1 || run.exitCode == 2, qPrintable(told(run)));
        QVERIFY2(run.err.isEmpty() == (run.exitCode == 0), qPrintable(told(run)));
        static const QRegularExpression control(QStringLiteral("[\\x00-\\x08\\x0B-\\x1F\\x7F\\x{202A}-\\x{202E}]"));
        QVERIFY2(!control.match(run.outText() + run.errText()).hasMatch(), qPrintable(told(run)));
    }
};

VORELLE_TEST_CLASS(TestNuclideCommands)
#include "tst_nuclidecommands.moc"
