#include "cli/programrun.h"
#include "support/testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using cliprogram::Run;

namespace {

enum Exit { Answered = 0, BeyondScope = 1, BadInput = 2 };

QJsonObject onlyObject(const Run& run)
{
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    if (lines.size() != 1)
        return {};
    return QJsonDocument::fromJson(lines[0]).object();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// "vorelle iupac" and "vorelle structure": names by the rules, structures
// from names, as text and JSON, with the drawing written on request.
class TestNamingCommands : public QObject {
    Q_OBJECT

private slots:
    void iupacNamesAStructureWithItsSteps_data()
    {
        QTest::addColumn<QString>("structure");
        QTest::addColumn<QString>("name");
        QTest::newRow("condensed formula") << "CH3CH(OH)CH3" << "propan-2-ol";
        QTest::newRow("SMILES") << "CC(O)C" << "propan-2-ol";
        QTest::newRow("ring") << "C6H5CH3" << "methylbenzene";
        QTest::newRow("ester") << "CH3COOCH2CH3" << "ethyl ethanoate";
    }
    void iupacNamesAStructureWithItsSteps()
    {
        QFETCH(QString, structure);
        QFETCH(QString, name);
        const Run run = cliprogram::run({QStringLiteral("iupac"), structure});
        QCOMPARE(run.exitCode, int(Answered));
        const QStringList lines = run.outText().split(u'\n');
        QCOMPARE(lines.first(), name);
        QVERIFY(run.outText().contains(QStringLiteral("\n  molecular formula: ")));
        QVERIFY(run.outText().contains(QStringLiteral("\n  steps:\n    ")));
        QCOMPARE(run.errText(), QString());
    }

    void jsonKeysAsDocumented()
    {
        const Run run = cliprogram::run({QStringLiteral("--json"), QStringLiteral("iupac"), QStringLiteral("CH3CH(OH)CH3")});
        QCOMPARE(run.exitCode, int(Answered));
        const QJsonObject json = onlyObject(run);
        QCOMPARE(json["structure"].toString(), QStringLiteral("CH3CH(OH)CH3"));
        QCOMPARE(json["systematicName"].toString(), QStringLiteral("propan-2-ol"));
        QCOMPARE(json["molecularFormula"].toString(), QStringLiteral("C3H8O"));
        QCOMPARE(json["condensedFormula"].toString(), QStringLiteral("CH3CH(OH)CH3"));
        QCOMPARE(json["molarMass"].toDouble(), 60.1);
        QCOMPARE(json["inchiKey"].toString(), QStringLiteral("KFZMGEQAYNKOFK-UHFFFAOYSA-N"));
        QVERIFY(json["retainedName"].isString() || json["retainedName"].isNull());
        QVERIFY(!json["steps"].toArray().isEmpty());
        QVERIFY(!json.contains("error"));
    }

    void structureReadsANameAndCorrectsIt()
    {
        const Run run = cliprogram::run({QStringLiteral("structure"), QStringLiteral("2-ethylbutane")});
        QCOMPARE(run.exitCode, int(Answered));
        QCOMPARE(run.outText().section(u'\n', 0, 0), QStringLiteral("CH3CH2CH(CH3)CH2CH3"));
        QVERIFY(run.outText().contains(QStringLiteral("3-methylpentane")));
        // The words form one name.
        const Run json = cliprogram::run({QStringLiteral("structure"), QStringLiteral("--json"), QStringLiteral("ethanoic"), QStringLiteral("acid")});
        QCOMPARE(json.exitCode, int(Answered));
        QCOMPARE(onlyObject(json)["name"].toString(), QStringLiteral("ethanoic acid"));
        QCOMPARE(onlyObject(json)["condensedFormula"].toString(), QStringLiteral("CH3COOH"));
        QVERIFY(!onlyObject(json).contains("note"));
    }

    void beyondTheRulesExitsOne()
    {
        const Run run = cliprogram::run({QStringLiteral("iupac"), QStringLiteral("CC1CC2CCC1C2")});
        QCOMPARE(run.exitCode, int(BeyondScope));
        QCOMPARE(run.outText(), QString());
        QVERIFY2(run.errText().contains(QStringLiteral("beyond"), Qt::CaseInsensitive), qPrintable(run.errText()));
        const Run json = cliprogram::run({QStringLiteral("--json"), QStringLiteral("iupac"), QStringLiteral("CC1CC2CCC1C2")});
        QCOMPARE(onlyObject(json)["error"].toObject()["kind"].toString(), QStringLiteral("beyond-scope"));
    }

    void unreadableExitsTwoWithThePlace()
    {
        const Run run = cliprogram::run({QStringLiteral("--json"), QStringLiteral("structure"), QStringLiteral("propan-2-olx")});
        QCOMPARE(run.exitCode, int(BadInput));
        const QJsonObject error = onlyObject(run)["error"].toObject();
        QCOMPARE(error["kind"].toString(), QStringLiteral("bad-input"));
        QVERIFY(error["position"].toInt() >= 1);
        QVERIFY(error["message"].toString().contains(QStringLiteral("reading stopped at character %1").arg(error["position"].toInt())));
        QVERIFY(run.errText().contains(QStringLiteral("reading stopped at character")));
    }

    void severalStructuresAnswerEachAndExitWithTheWorst()
    {
        const Run run = cliprogram::run({QStringLiteral("iupac"), QStringLiteral("CH3OH"), QStringLiteral("CC1CC2CCC1C2"), QStringLiteral("CH3CH2OH")});
        QCOMPARE(run.exitCode, int(BeyondScope));
        QVERIFY(run.outText().startsWith(QStringLiteral("methanol\n")));
        QVERIFY(run.outText().contains(QStringLiteral("\n\nethanol\n")));
    }

    void theDrawingIsWrittenAsSvgAndPng()
    {
        QTemporaryDir folder;
        const QString svg = folder.filePath(QStringLiteral("d.svg"));
        const QString png = folder.filePath(QStringLiteral("d.png"));
        const Run run = cliprogram::run({QStringLiteral("iupac"), QStringLiteral("--svg"), svg, QStringLiteral("CH3CH2CH(CH3)CH2OH"),
                                         QStringLiteral("--png"), png});
        QCOMPARE(run.exitCode, int(Answered));
        const QByteArray drawing = fileBytes(svg);
        QVERIFY(drawing.startsWith("<?xml"));
        QCOMPARE(drawing.count("class='bond-4 "), 1); // five bonds, each drawn once (single bonds)
        QVERIFY(!drawing.contains("class='bond-5 "));
        QVERIFY(drawing.contains("class='note'")); // the chain's locants
        QVERIFY(fileBytes(png).startsWith("\x89PNG\r\n\x1a\n"));
        // A file that cannot be written is an error of its own, status 4 as for every file not written.
        const Run failed = cliprogram::run({QStringLiteral("--json"), QStringLiteral("iupac"), QStringLiteral("CH3OH"), QStringLiteral("--svg"),
                                            folder.filePath(QStringLiteral("missing/d.svg"))});
        QCOMPARE(failed.exitCode, 4);
        QCOMPARE(onlyObject(failed)["error"].toObject()["kind"].toString(), QStringLiteral("write"));
        QCOMPARE(onlyObject(failed)["systematicName"].toString(), QStringLiteral("methanol"));
    }

    // What the rules do not name but the compound tables hold is answered
    // from the tables, by name, formula or SMILES, with PubChem's name marked.
    void storedCompoundsAreAnswered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("molecular");
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("structureFrom");
        QTest::newRow("glucose by name") << QStringList{"structure", "glucose"} << "Glucose" << "C6H12O6" << 180.16 << "tables";
        QTest::newRow("caffeine by name") << QStringList{"structure", "caffeine"} << "Caffeine" << "C8H10N4O2" << 194.19 << "tables";
        QTest::newRow("cholesterol by name") << QStringList{"structure", "cholesterol"} << "Cholesterol" << "C27H46O" << 386.66 << "tables";
        QTest::newRow("urea by name") << QStringList{"structure", "urea"} << "Urea" << "CH4N2O" << 60.06 << "tables";
        QTest::newRow("glycine by name") << QStringList{"structure", "glycine"} << "Glycine" << "C2H5NO2" << 75.07 << "tables";
        QTest::newRow("aspirin by SMILES") << QStringList{"iupac", "CC(=O)OC1=CC=CC=C1C(=O)O"} << "Aspirin" << "C9H8O4" << 180.16 << "rules";
        QTest::newRow("aspirin by name") << QStringList{"iupac", "aspirin"} << "Aspirin" << "C9H8O4" << 180.16 << "tables";
    }
    void storedCompoundsAreAnswered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, storedName);
        QFETCH(QString, molecular);
        QFETCH(double, mass);
        QFETCH(QString, structureFrom);
        const Run run = cliprogram::run(QStringList{QStringLiteral("--json")} + arguments);
        QCOMPARE(run.exitCode, int(Answered));
        const QJsonObject json = onlyObject(run);
        QCOMPARE(json["storedName"].toString(), storedName);
        QCOMPARE(json["molecularFormula"].toString(), molecular);
        QCOMPARE(json["molarMass"].toDouble(), mass);
        QCOMPARE(json["structureFrom"].toString(), structureFrom);
        QVERIFY(json["inchiKey"].toString().size() == 27);
        QVERIFY(json["source"].toString().contains(storedName));
        // Beyond the rules: no systematic name, and the reason said.
        if (json["systematicName"].isNull())
            QVERIFY(!json["beyondRules"].toString().isEmpty());
        // The text names PubChem's name as such, and the drawing is made.
        QTemporaryDir folder;
        const QString svg = folder.filePath(QStringLiteral("d.svg"));
        const Run text = cliprogram::run(arguments + QStringList{QStringLiteral("--svg"), svg});
        QCOMPARE(text.exitCode, int(Answered));
        QVERIFY2(text.outText().contains(QStringLiteral("name in the compound tables (PubChem): ") + storedName), qPrintable(text.outText()));
        QVERIFY(fileBytes(svg).startsWith("<?xml"));
    }

    // A name the tables hold gives their structure: the formula search and
    // the structure command agree, and the answer says the rules read it otherwise.
    void storedNameAgreesWithTheFormulaSearch()
    {
        const Run formula = cliprogram::run({QStringLiteral("formula"), QStringLiteral("2,4,6-trinitrotoluene")});
        const Run structure = cliprogram::run({QStringLiteral("--json"), QStringLiteral("structure"), QStringLiteral("2,4,6-trinitrotoluene")});
        QCOMPARE(formula.outText().trimmed(), QStringLiteral("C7H5N3O6"));
        QCOMPARE(onlyObject(structure)["molecularFormula"].toString(), QStringLiteral("C7H5N3O6"));
        QCOMPARE(onlyObject(structure)["structureFrom"].toString(), QStringLiteral("tables"));
        QCOMPARE(onlyObject(structure)["inchiKey"].toString(), QStringLiteral("SPSSULHKWOKEEL-UHFFFAOYSA-N"));
    }

    // The InChIKey carries the stereo the structure states.
    void inchiKeyHasTheStereoLayer_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::addColumn<QString>("key");
        QTest::newRow("(E)-but-2-ene") << "C/C=C/C" << "IAQRGUVFOMOMEM-ONEGZZNKSA-N";
        QTest::newRow("(Z)-but-2-ene") << "C/C=C\\C" << "IAQRGUVFOMOMEM-ARJAWSKDSA-N";
        QTest::newRow("(Z), a mark written into a branch") << "C(/C)=C/C" << "IAQRGUVFOMOMEM-ARJAWSKDSA-N";
        QTest::newRow("no geometry stated") << "CC=CC" << "IAQRGUVFOMOMEM-UHFFFAOYSA-N";
        QTest::newRow("L-alanine") << "C[C@@H](C(=O)O)N" << "QNAYBMKLOCPYGJ-REOHCLBHSA-N";
        QTest::newRow("D-alanine") << "C[C@H](C(=O)O)N" << "QNAYBMKLOCPYGJ-UWTATZPHSA-N";
        QTest::newRow("(R)-butan-2-ol") << "C[C@@H](O)CC" << "BTANRVKWQNVYAZ-SCSAIBSYSA-N";
    }
    void inchiKeyHasTheStereoLayer()
    {
        QFETCH(QString, smiles);
        QFETCH(QString, key);
        const Run run = cliprogram::run({QStringLiteral("--json"), QStringLiteral("iupac"), smiles});
        QCOMPARE(onlyObject(run)["inchiKey"].toString(), key);
    }

    void drawingOptionsBelongToTheNamingCommands()
    {
        const Run run = cliprogram::run({QStringLiteral("mass"), QStringLiteral("H2O"), QStringLiteral("--svg"), QStringLiteral("x.svg")});
        QCOMPARE(run.exitCode, int(BadInput));
        QVERIFY(run.errText().contains(QStringLiteral("unknown option \"--svg\"")));
        QVERIFY(!QFile::exists(QStringLiteral("x.svg")));
    }
};

VORELLE_TEST_CLASS(TestNamingCommands)
#include "tst_namingcommands.moc"
