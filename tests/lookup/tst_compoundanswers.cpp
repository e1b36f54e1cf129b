#include "core/formula/formula.h"
#include "core/compounds/lookups.h"
#include "core/compounds/inchikey.h"
#include "sheets/sheetcontents.h"
#include "shippedfiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// The answer of the formula search over the shipped files, as Text2 shows it.
QString nameOf(const QString& formula)
{
    const refdb::Answer answer = lookups::nameOfFormula(refdb::ReferenceDb(shipped::folder()), formula);
    if (const auto* found = std::get_if<refdb::Found>(&answer))
        return found->value.toString();
    if (std::holds_alternative<refdb::NoMatch>(answer))
        return QStringLiteral("<no match>");
    return QStringLiteral("<failure> ") + std::get<refdb::Failure>(answer).description;
}

// The names an answer gives: itself, or the lines of a list after its first.
QStringList namesIn(const QString& answer)
{
    QStringList lines = answer.split(u'\n');
    if (lines.size() > 1)
        lines.removeFirst();
    return lines;
}

// Where a sheet uses an older or shorter name than the data, the data's name
// of the same compound (checked by its CID in data/compounds/compounds.tsv).
QString dataNameOf(const QString& sheetName)
{
    const struct {
        const char* sheet;
        const char* data;
    } names[] = {
        {"Methyl alcohol", "Methanol"},           // CID 887
        {"Ethyl alcohol", "Ethanol"},             // CID 702
        {"Isopropyl alcohol", "Isopropanol"},     // CID 3776
        {"Isobutyl alcohol", "2-Methyl-1-propanol"}, // CID 6560
        {"Cyclohexyl alcohol", "Cyclohexanol"},   // CID 7966
        {"Glycerol", "Glycerol"},
        {"Methyl ether", "Dimethyl ether"},       // CID 8254
        {"Ethyl ether", "Diethyl ether"},         // CID 3283
        {"Dioxan", "1,4-Dioxane"},                // CID 31275
        {"Ethyl methyl ketone", "2-Butanone"},    // CID 6569
        {"Diethyl ketone", "3-Pentanone"},        // CID 7288
        {"Biacetyl", "2,3-Butanedione"},          // CID 650
        {"Acetylacetone", "2,4-Pentanedione"},    // CID 31261
        {"Caproic", "Hexanoic"},                  // CID 8892
        {"Phenyl ether", "Diphenyl oxide"},       // CID 7583
    };
    for (const auto& n : names)
        if (sheetName == QLatin1String(n.sheet))
            return QString::fromLatin1(n.data);
    return sheetName;
}

} // namespace

// The formula search over the shipped files answers right or lists honestly.
class TestCompoundAnswers : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;

private slots:
    void initTestCase() { m_guard.record(); }
    void cleanupTestCase() { m_guard.verify(); }

    // Every formula the study sheets print, read from the sheets' own tables.
    void studySheetFormulasAnswerTheirCompound_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("name");
        for (const char* kind : {"Alcohols", "Aldehydes", "CarboxylicAcids", "Ethers", "Hydrocarbons", "Ketones"}) {
            const sheets::StudySheetDescription* sheet = sheets::findStudySheet(QString::fromLatin1(kind));
            QVERIFY(sheet);
            for (const sheets::SheetRow& row : sheet->rows) {
                if (row.isEmpty())
                    continue;
                QString name = dataNameOf(QString::fromLatin1(row.cells[0]));
                if (QLatin1String(kind) == QLatin1String("CarboxylicAcids"))
                    name += QStringLiteral(" acid"); // the acid sheet names "Formic", "Acetic", ...
                QTest::addRow("%s %s", kind, row.cells[1]) << QString::fromLatin1(row.cells[1]) << name;
            }
        }
    }
    void studySheetFormulasAnswerTheirCompound()
    {
        QFETCH(QString, formula);
        QFETCH(QString, name);
        const QString answer = nameOf(formula);
        bool named = false;
        for (const QString& line : namesIn(answer))
            named = named || line.compare(name, Qt::CaseInsensitive) == 0;
        QVERIFY2(named, qPrintable(QStringLiteral("%1 answered \"%2\", not %3").arg(formula, answer, name)));
    }

    // Structural formulas name their one compound, never an isomer; molecular
    // formulas of isomers list them all, commonest first.
    void answers_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("answer");
        QTest::newRow("propan-2-ol") << "(CH3)2CHOH" << "Isopropanol";
        QTest::newRow("dimethyl ether") << "CH3OCH3" << "Dimethyl ether";
        QTest::newRow("diethyl ether") << "C2H5OC2H5" << "Diethyl ether";
        QTest::newRow("benzoic acid") << "C6H5COOH" << "Benzoic acid";
        QTest::newRow("butanone") << "CH3COCH2CH3" << "2-butanone";
        QTest::newRow("anisole") << "C6H5OCH3" << "Anisole";
        QTest::newRow("ethanol") << "CH3CH2OH" << "Ethanol";
        QTest::newRow("ethylene glycol") << "HOCH2CH2OH" << "Ethylene glycol";
        QTest::newRow("benzyl alcohol") << "C6H5CH2OH" << "Benzyl alcohol";
        QTest::newRow("acetaldehyde") << "CH3CHO" << "Acetaldehyde";
        QTest::newRow("formic acid") << "HCOOH" << "Formic acid";
        QTest::newRow("cyclohexanol") << "C6H11OH" << "Cyclohexanol";
        QTest::newRow("ethene") << "CH2=CH2" << "Ethene";
        QTest::newRow("ethyne") << QString::fromUtf8("HC\u2261CH") << "Acetylene";
        QTest::newRow("ethyl acetate") << "CH3COOCH2CH3" << "Ethyl acetate";
        QTest::newRow("aniline") << "C6H5NH2" << "Aniline";
        QTest::newRow("ethanol and dimethyl ether") << "C2H6O"
                                                   << "2 compounds have the formula C2H6O:\nEthanol\nDimethyl ether";
        QTest::newRow("a multiplier is not folded") << "2HO" << "<no match>";
        QTest::newRow("a multiplied formula is not the compound") << "2CH2" << "<no match>";
        QTest::newRow("an adduct is not its sum") << "CH2.CH2" << "<no match>";
    }
    void answers()
    {
        QFETCH(QString, formula);
        QFETCH(QString, answer);
        QCOMPARE(nameOf(formula), answer);
    }

    // The names a textbook uses, both ways: Stock names, the older -ous/-ic
    // names, both spellings, and the salts of the listed ions.
    void schoolNames_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("otherNames");
        QTest::newRow("aluminium oxide") << "Al2O3" << "Aluminium oxide" << QStringList{"aluminum oxide", "alumina", "Electrocorundum"};
        QTest::newRow("iron(III) oxide") << "Fe2O3" << "Iron(III) oxide" << QStringList{"ferric oxide", "Hematite (Fe2O3)"};
        QTest::newRow("iron(II) oxide") << "FeO" << "Iron(II) oxide" << QStringList{"ferrous oxide"};
        QTest::newRow("barium sulfate") << "BaSO4" << "Barium sulfate" << QStringList{"barium sulphate"};
        QTest::newRow("lead(II) iodide") << "PbI2" << "Lead(II) iodide" << QStringList{"lead iodide", "plumbous iodide"};
        QTest::newRow("mercury(I) chloride") << "Hg2Cl2" << "Mercury(I) chloride" << QStringList{"mercurous chloride"};
        QTest::newRow("caesium chloride") << "CsCl" << "Caesium chloride" << QStringList{"cesium chloride"};
        QTest::newRow("ammonium nitrate") << "NH4NO3" << "Ammonium nitrate" << QStringList{};
        QTest::newRow("lead(II) ethanoate") << "Pb(CH3COO)2" << "Lead(II) acetate" << QStringList{"lead(II) ethanoate"};
        QTest::newRow("calcium oxide, not its trade name") << "CaO" << "Calcium oxide" << QStringList{"lime", "quicklime"};
    }
    void schoolNames()
    {
        QFETCH(QString, formula);
        QFETCH(QString, name);
        QFETCH(QStringList, otherNames);
        // Fe2O3 lists maghemite too (another compound of the formula); the school name comes first.
        QCOMPARE(namesIn(nameOf(formula)).front(), name);
        const refdb::ReferenceDb db(shipped::folder());
        for (const QString& other : otherNames << name) {
            const refdb::Answer answer = lookups::formulaOfName(db, other);
            QVERIFY2(std::holds_alternative<refdb::Found>(answer), qPrintable(other));
            QCOMPARE(formula::hillOf(std::get<refdb::Found>(answer).value.toString()), formula::hillOf(formula));
        }
    }

    void iupacNamesFindTheirCompounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hill");
        QTest::newRow("ethanoic acid") << "ethanoic acid" << "C2H4O2";
        QTest::newRow("propan-2-ol") << "propan-2-ol" << "C3H8O";
        QTest::newRow("propane-1,2,3-triol") << "propane-1,2,3-triol" << "C3H8O3";
    }
    void iupacNamesFindTheirCompounds()
    {
        QFETCH(QString, name);
        QFETCH(QString, hill);
        const refdb::Answer answer = lookups::formulaOfName(refdb::ReferenceDb(shipped::folder()), name);
        QVERIFY2(std::holds_alternative<refdb::Found>(answer), qPrintable(name));
        QCOMPARE(formula::hillOf(std::get<refdb::Found>(answer).value.toString()).value_or(QString()), hill);
    }

    // Every stored formula that reads as a structure (the condensed formulas
    // derive.py writes, CH4, H2O, ...) is the structure of its own row.
    void storedStructuresAreTheirCompounds()
    {
        int read = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stored-structures"));
            db.setDatabaseName(QDir(shipped::folder()).filePath(QStringLiteral("compoundnamedb.mdb")));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(db.open());
            QSqlQuery query(QStringLiteral("SELECT Compound, Compoundname, Skeleton FROM Table1 WHERE Skeleton IS NOT NULL"), db);
            while (query.next()) {
                const QString formula = query.value(0).toString();
                const std::optional<QString> key = structure::inchiKeyOf(formula);
                if (!key)
                    continue;
                ++read;
                QVERIFY2(key->left(14) == query.value(2).toString(),
                         qPrintable(QStringLiteral("%1 (%2) reads as %3").arg(formula, query.value(1).toString(), *key)));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stored-structures"));
        QVERIFY(read > 200); // the condensed formulas are among them
    }

    void isomersAreListedByCid_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("first");
        QTest::newRow("butane's formula") << "C4H10" << "Isobutane"; // CID 6360 before butane's 7843
        QTest::newRow("butanols and ethers") << "C4H10O" << "1-butanol"; // CID 263
        QTest::newRow("butyl is not one compound") << "C4H9OH" << "1-butanol";
        QTest::newRow("propyl is not one compound") << "C3H7OH" << "1-propanol"; // CID 1031
    }
    void isomersAreListedByCid()
    {
        QFETCH(QString, formula);
        QFETCH(QString, first);
        const QStringList lines = nameOf(formula).split(u'\n');
        QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'|')));
        QVERIFY(lines.front().endsWith(QStringLiteral(" compounds have the formula ") + *formula::hillOf(formula) + u':'));
        QCOMPARE(lines.at(1), first);
        QCOMPARE(lines.size() - 1, std::min(lines.front().section(u' ', 0, 0).toInt(), lookups::kIsomerListLimit)
                                       + (lines.front().section(u' ', 0, 0).toInt() > lookups::kIsomerListLimit ? 1 : 0));
    }
};

VORELLE_TEST_CLASS(TestCompoundAnswers)
#include "tst_compoundanswers.moc"
