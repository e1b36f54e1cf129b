#include "cli/programrun.h"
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

// `vorelle ph`, `titrate`, `solubility` and `cell`, run through the real program.
class TestEquilibriaCommands : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("stdoutPattern");
        QTest::newRow("ph, ethanoic acid") << QStringList{"ph", "0.10 M CH3COOH"} << 0
                                           << "^0\\.10 M CH3COOH\\npH 2\\.88, pOH 11\\.12,(.+\\n)*  x is small beside c:(.+\\n)*.*The shortcut holds";
        QTest::newRow("ph, 1e-8 M HCl: the shortcut fails") << QStringList{"ph", "1.0e-8 M HCl"} << 0 << "pH 6\\.98(.+\\n)*.*The shortcut fails";
        QTest::newRow("ph, a buffer") << QStringList{"ph", "0.1 M CH3COOH + 0.1 M CH3COONa"} << 0 << "pH 4\\.74(.+\\n)*.*Henderson";
        QTest::newRow("ph, a mixture") << QStringList{"ph", "0.1 M HCl + 0.05 M NH3"} << 0 << "No classroom shortcut";
        QTest::newRow("ph, not in the tables") << QStringList{"ph", "0.1 M HXyz"} << 1 << "";
        QTest::newRow("ph, zero") << QStringList{"ph", "0 M HCl"} << 2 << "";
        QTest::newRow("ph, 1e308") << QStringList{"ph", "1e308 M HCl"} << 2 << "";
        QTest::newRow("ph, NaN") << QStringList{"ph", "nan M HCl"} << 2 << "";
        QTest::newRow("ph, no unit") << QStringList{"ph", "0.1 HCl"} << 2 << "";
        QTest::newRow("titrate, ethanoic acid") << QStringList{"titrate", "25 mL 0.100 M CH3COOH", "--with", "0.100 M NaOH"} << 0
                                                << "Equivalence point: 25\\.0 mL, pH 8\\.72\\nHalf-equivalence: 12\\.5 mL, pH 4\\.7\\d(.+\\n)*.*phenolphthalein";
        QTest::newRow("titrate, with =") << QStringList{"titrate", "25 mL 0.1 M HCl", "--with=0.1 M NaOH"} << 0 << "pH 7\\.00";
        QTest::newRow("titrate without a titrant") << QStringList{"titrate", "25 mL 0.1 M HCl"} << 2 << "";
        QTest::newRow("titrate without a volume") << QStringList{"titrate", "0.1 M HCl", "--with", "0.1 M NaOH"} << 2 << "";
        QTest::newRow("solubility, AgCl") << QStringList{"solubility", "AgCl"} << 0 << "^AgCl: Ksp = 1\\.6.*, solubility 1\\.26.*mol/L = 0\\.00181 g/L\\n$";
        QTest::newRow("solubility, common ion") << QStringList{"solubility", "AgCl", "--in", "0.10 M NaCl"} << 0 << "solubility 1\\.6.*10⁻⁹|solubility 1\\.6.*E-09";
        QTest::newRow("solubility, not in the table") << QStringList{"solubility", "NaCl"} << 1 << "";
        QTest::newRow("cell, Daniell") << QStringList{"cell", "Zn|Zn2+||Cu2+|Cu"} << 0
                                       << "E°cell = 1\\.0988 V\\nPositive electrode: Cu\\nIt runs as written: Cu\\^2\\+ \\+ Zn -> Cu \\+ Zn\\^2\\+";
        QTest::newRow("cell, unknown half-cell") << QStringList{"cell", "Xx|Xx2+||Cu2+|Cu"} << 1 << "";
        QTest::newRow("cell, unreadable") << QStringList{"cell", "Zn|Zn2+"} << 2 << "";
        QTest::newRow("--with for another command") << QStringList{"ph", "0.1 M HCl", "--with", "x"} << 2 << "";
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

    void json()
    {
        const QJsonObject ph = onlyJson(cliprogram::run({"--json", "ph", "0.10 M NH3"}));
        QVERIFY(std::abs(ph["pH"].toDouble() - 11.125) < 0.005);
        QVERIFY(std::abs(ph["pH"].toDouble() + ph["pOH"].toDouble() - 14) < 1e-9);
        QVERIFY(ph["approximation"].toObject()["holds"].toBool());
        QCOMPARE(ph["species"].toArray().size(), 2);
        QCOMPARE(ph["species"].toArray()[1].toObject()["species"].toString(), QStringLiteral("NH3"));

        const QJsonObject t = onlyJson(cliprogram::run({"--json", "titrate", "25 mL 0.1 M CH3COOH", "--with", "0.1 M NaOH"}));
        QCOMPARE(t["equivalencePoints"].toArray()[0].toObject()["volume"].toDouble(), 25.0);
        QVERIFY(std::abs(t["halfEquivalencePH"].toDouble() - 4.74) < 0.02);
        QVERIFY(t["indicators"].toArray().contains(QStringLiteral("phenolphthalein")));
        QVERIFY(!t["indicators"].toArray().contains(QStringLiteral("methyl orange")));

        const QJsonObject s = onlyJson(cliprogram::run({"--json", "solubility", "AgCl"}));
        QVERIFY(std::abs(s["molarSolubility"].toDouble() - 1.265e-5) < 1e-8);
        QCOMPARE(s["ksp"].toDouble(), 1.6e-10);

        const QJsonObject c = onlyJson(cliprogram::run({"--json", "cell", "Zn|Zn2+||Cu2+|Cu"}));
        QVERIFY(std::abs(c["emf"].toDouble() - 1.0988) < 1e-9);
        QCOMPARE(c["positive"].toString(), QStringLiteral("Cu"));
        QVERIFY(std::abs(c["deltaG"].toDouble() + 212.04) < 0.05);

        const Run refused = cliprogram::run({"--json", "cell", "Xx|Xx2+||Cu2+|Cu"});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(onlyJson(refused)["error"].toObject()["kind"].toString(), QStringLiteral("not-found"));
    }
};

VORELLE_TEST_CLASS(TestEquilibriaCommands)
#include "tst_equilibriacommands.moc"
