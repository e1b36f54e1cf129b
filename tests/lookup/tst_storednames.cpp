#include "core/formula/formula.h"
#include "core/compounds/lookups.h"
#include "shippedfiles.h"
#include "sourcetables.h"
#include "support/testmain.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

// Every row of a shipped file's Table1, columns as asked, read with a
// connection of its own.
void forEachStoredRow(const char* file, const QString& columns, const std::function<void(const QSqlQuery&)>& visit)
{
    const QString connection = QStringLiteral("stored-names-") + QString::fromLatin1(file);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(shipped::folder()).filePath(QString::fromLatin1(file)));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT %1 FROM Table1").arg(columns), db);
            while (query.next())
                visit(query);
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

// The symbol-file row a name finds (letter case aside), as "InChIKey|Source".
QHash<QString, QString> symbolRows()
{
    QHash<QString, QString> rows;
    forEachStoredRow(refdb::kCompoundSymbolFile, QStringLiteral("Compoundname, InChIKey, Source"), [&](const QSqlQuery& q) {
        rows.insert(q.value(0).toString().toCaseFolded(), q.value(1).toString() + u'|' + q.value(2).toString());
    });
    return rows;
}

// Why a name is not written as a reader writes it at the start of an answer,
// or empty. A name that begins with a plain word has a capital; one that
// begins with locants, brackets, stereo-descriptors, Greek letters or italic
// prefixes keeps them as chemists write them (D, L, N, R, S, E, Z capital;
// Greek letters and italic prefixes small) and its first word small.
QString caseFault(const QString& name)
{
    static const QRegularExpression prefixes(QStringLiteral(
        "^(?:(?:[0-9][0-9A-Za-z,'\u2032\u03B1-\u03C9]*|\\([^()]*\\)|D|L|DL|D,L|[\u03B1-\u03C9]|n|[NOS]['\u2032]*(?:,[NOS]['\u2032]*)*"
        "|E|Z|R|sec|tert|cis|trans|iso|neo|myo|scyllo|epi|meso|sym|asym|endo|exo|syn|anti|threo|erythro|rac|rel|o|m|p"
        "|ortho|meta|para|alpha|beta|gamma|delta|epsilon|omega)-)+"));
    static const QRegularExpression capitalItalic(QStringLiteral(
        "^(?:Sec|Tert|Cis|Trans|Myo|Scyllo|Meso|Ortho|Meta|Para|Alpha|Beta|Gamma|Delta|Epsilon|Omega|Threo|Erythro|Endo|Exo|M|P)-"));
    static const QRegularExpression smallDescriptor(QStringLiteral("(?:^|[-(\\s])(?:d|l|dl)-"));
    static const QRegularExpression smallRoman(QStringLiteral("\\((?:i|ii|iii|iv|v|vi|vii|viii)\\)"));
    if (name.isEmpty())
        return QStringLiteral("empty");
    if (name.front() >= QChar(0x0391) && name.front() <= QChar(0x03A9))
        return QStringLiteral("capital Greek letter at the start");
    if (capitalItalic.match(name).hasMatch())
        return QStringLiteral("italic prefix with a capital");
    if (smallDescriptor.match(name).hasMatch())
        return QStringLiteral("D/L descriptor in small letters");
    if (smallRoman.match(name).hasMatch())
        return QStringLiteral("oxidation state in small letters");
    const QRegularExpressionMatch prefix = prefixes.match(name);
    const bool greek = name.front() >= QChar(0x03B1) && name.front() <= QChar(0x03C9);
    if (!prefix.hasMatch() && name.front().isLetter() && !greek)
        return name.front().isUpper() ? QString() : QStringLiteral("plain word without a capital");
    // After prefixes the first word (three or more letters, a small one among
    // them: not the H of 2,4(1H,3H), not an abbreviation) starts small.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{3,}"), QRegularExpression::UseUnicodePropertiesOption);
    auto words = word.globalMatch(name, prefix.hasMatch() ? prefix.capturedLength() : 0);
    while (words.hasNext()) {
        const QString w = words.next().captured();
        if (w == w.toUpper())
            continue;
        if (w[0].isUpper() && w[1].isLower())
            return QStringLiteral("capital after a prefix");
        break;
    }
    return {};
}

} // namespace

// Every name the shipped files hold: written as a reader writes it, and each
// name of the data finds the compound the data gives it to.
class TestStoredNames : public QObject {
    Q_OBJECT

    shipped::Guard m_guard;

private slots:
    void initTestCase() { m_guard.record(); }
    void cleanupTestCase() { m_guard.verify(); }

    // The rule itself, on names where it is easy to get wrong.
    void caseRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("right");
        QTest::newRow("plain word") << "Ethanol" << true;
        QTest::newRow("plain word small") << "ethanol" << false;
        QTest::newRow("Stock name") << "Iron(III) oxide" << true;
        QTest::newRow("small oxidation state") << "Iron(iii) oxide" << false;
        QTest::newRow("locant") << "2-methylpropan-1-ol" << true;
        QTest::newRow("capital after a locant") << "2-Methylpropan-1-ol" << false;
        QTest::newRow("Greek letter") << QString::fromUtf8("\u03b2-D-fructofuranose") << true;
        QTest::newRow("capital Greek letter") << QString::fromUtf8("\u0392-D-Fructofuranose") << false;
        QTest::newRow("L descriptor") << "L-gulose" << true;
        QTest::newRow("small l descriptor") << "l-Gulose" << false;
        QTest::newRow("myo") << "myo-inositol" << true;
        QTest::newRow("capital Myo") << "Myo-inositol" << false;
        QTest::newRow("n-") << "n-butane" << true;
        QTest::newRow("tert-") << "tert-butanol" << true;
        QTest::newRow("capital Tert") << "Tert-butanol" << false;
        QTest::newRow("stereo bracket") << "(2R)-butan-2-ol" << true;
        QTest::newRow("N-locants") << "N,N-dimethylformamide" << true;
        QTest::newRow("capital after N-locant") << "N,N-Dimethylformamide" << false;
        QTest::newRow("abbreviation") << "TNT" << true;
        QTest::newRow("multiplying prefix is a word") << "Di-n-butyl ether" << true;
        QTest::newRow("D inside") << "2-deoxy-D-ribose" << true;
        QTest::newRow("indicated hydrogen is no word") << "2,4(1H,3H)-pyrimidinedione" << true;
        QTest::newRow("capital word after descriptor") << "(TB-5-12)-Tetrachlorofluorophosphorane" << false;
        QTest::newRow("starts with a Greek letter") << QString::fromUtf8("α,2-dimethylindole") << true;
        QTest::newRow("small d inside") << "2-deoxy-d-ribose" << false;
    }
    void caseRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, right);
        QCOMPARE(caseFault(name).isEmpty(), right);
    }

    // The rule over every name of both compound files.
    void everyStoredNameIsWrittenAsAReaderWritesIt()
    {
        QStringList faults;
        int names = 0;
        for (const char* file : {refdb::kCompoundNameFile, refdb::kCompoundSymbolFile})
            forEachStoredRow(file, QStringLiteral("Compoundname"), [&](const QSqlQuery& q) {
                ++names;
                const QString name = q.value(0).toString();
                if (const QString fault = caseFault(name); !fault.isEmpty())
                    faults << QStringLiteral("%1: %2 (%3)").arg(QString::fromLatin1(file), name, fault);
            });
        qInfo("%d stored names checked, %d written otherwise", names, int(faults.size()));
        QVERIFY(names > 20000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 50).join(u'\n')));
    }

    // Every name and synonym of supplement.tsv and compounds.tsv finds its own
    // row's compound through the name search: the same formula, and for a
    // synonym of compounds.tsv the row's own InChIKey.
    void everyNameOfTheDataFindsItsCompound()
    {
        const QHash<QString, QString> stored = symbolRows();
        QStringList misses;
        int names = 0;
        const auto check = [&](const QString& where, const QString& formula, const QString& name, const QString& inchiKey) {
            ++names;
            const QString found = shipped::formulaOfName(name);
            if (formula::formulaKeyOf(found) != formula::formulaKeyOf(formula))
                misses << QStringLiteral("%1: %2 -> %3, not %4").arg(where, name, found.isEmpty() ? QStringLiteral("nothing") : found, formula);
            else if (!inchiKey.isEmpty() && !stored.value(name.toCaseFolded()).startsWith(inchiKey + u'|'))
                misses << QStringLiteral("%1: %2 finds another compound of %3").arg(where, name, formula);
        };
        for (const auto& row : sourcetables::read(QStringLiteral("data/compounds/supplement.tsv"))) {
            const QString where = QStringLiteral("supplement.tsv:%1").arg(row.line);
            check(where, row.fields[0], row.fields[1], {});
            for (const QString& synonym : row.fields[2].split(u'|', Qt::SkipEmptyParts))
                check(where, row.fields[0], synonym, {});
        }
        const std::vector<sourcetables::Row> rows = sourcetables::read(QStringLiteral("data/compounds/compounds.tsv"));
        QVERIFY(rows.size() > 4000);
        for (const auto& row : rows) {
            const QString where = QStringLiteral("compounds.tsv:%1").arg(row.line);
            check(where, row.fields[0], row.fields[1], {}); // an own name may be a supplement row's too (Glucose)
            for (const QString& synonym : row.fields[2].split(u'|', Qt::SkipEmptyParts))
                check(where, row.fields[0], synonym, row.fields[6]);
        }
        qInfo("%d names of the data checked, %d searchable names stored", names, int(stored.size()));
        QVERIFY2(misses.isEmpty(), qPrintable(misses.mid(0, 50).join(u'\n')));
    }

    // Every name of everyday.tsv finds the compound the row gives it: its
    // formula as stored and, where the row names a CID, that compound's InChIKey.
    void everyEverydayNameFindsItsCompound()
    {
        QHash<QString, QString> keyOfCid;
        for (const auto& row : sourcetables::read(QStringLiteral("data/compounds/compounds.tsv")))
            keyOfCid.insert(row.fields[3], row.fields[6]);
        const QHash<QString, QString> stored = symbolRows();
        const std::vector<sourcetables::Row> rows = sourcetables::read(QStringLiteral("data/compounds/everyday.tsv"));
        QVERIFY(rows.size() > 100);
        QStringList misses;
        for (const auto& row : rows) {
            QCOMPARE(row.fields.size(), 5);
            const QString& name = row.fields[0];
            const QString found = shipped::formulaOfName(name);
            const QString storedRow = stored.value(name.toCaseFolded());
            if (found != row.fields[1])
                misses << QStringLiteral("everyday.tsv:%1: %2 -> %3, not %4").arg(row.line).arg(name, found, row.fields[1]);
            else if (!storedRow.contains(QStringLiteral("|everyday.tsv: ")))
                misses << QStringLiteral("everyday.tsv:%1: %2 is stored from elsewhere: %3").arg(row.line).arg(name, storedRow);
            else if (row.fields[2] != u'-' && !storedRow.startsWith(keyOfCid.value(row.fields[2], QStringLiteral("?")) + u'|'))
                misses << QStringLiteral("everyday.tsv:%1: %2 is not CID %3").arg(row.line).arg(name, row.fields[2]);
        }
        qInfo("%d everyday, mineral and traditional names", int(rows.size()));
        QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n')));
    }

    // Every stored salt name of a metal a school meets in one oxidation state
    // ("Sodium chloride", "Magnesium sulfate heptahydrate") has its form with
    // that state ("Sodium(I) chloride"), which finds the same formula.
    void oneStateSaltsAreFoundWithTheirOxidationState()
    {
        static const QRegularExpression salt(QStringLiteral(
            "^(Lithium|Sodium|Potassium|Rubidium|Caesium|Cesium|Beryllium|Magnesium|Calcium|Strontium|Barium"
            "|Aluminium|Aluminum|Zinc|Silver) ([a-z][a-z ]*(?:ide|ate|(?<!wh)ite))$"));
        static const QHash<QString, std::pair<const char*, const char*>> states{
            {"Lithium", {"Li", "I"}}, {"Sodium", {"Na", "I"}}, {"Potassium", {"K", "I"}}, {"Rubidium", {"Rb", "I"}},
            {"Caesium", {"Cs", "I"}}, {"Cesium", {"Cs", "I"}}, {"Beryllium", {"Be", "II"}}, {"Magnesium", {"Mg", "II"}},
            {"Calcium", {"Ca", "II"}}, {"Strontium", {"Sr", "II"}}, {"Barium", {"Ba", "II"}}, {"Aluminium", {"Al", "III"}},
            {"Aluminum", {"Al", "III"}}, {"Zinc", {"Zn", "II"}}, {"Silver", {"Ag", "I"}}};
        QList<std::pair<QString, QString>> salts; // (name with the state, formula)
        forEachStoredRow(refdb::kCompoundSymbolFile, QStringLiteral("Compoundname, Compound"), [&](const QSqlQuery& q) {
            const QRegularExpressionMatch m = salt.match(q.value(0).toString());
            if (!m.hasMatch())
                return;
            const auto [symbol, state] = states.value(m.captured(1));
            const QString formula = q.value(1).toString();
            if (QRegularExpression(QString::fromLatin1(symbol) + QStringLiteral("(?![a-z])")).match(formula).hasMatch())
                salts.append({QStringLiteral("%1(%2) %3").arg(m.captured(1), QString::fromLatin1(state), m.captured(2)), formula});
        });
        QStringList misses;
        for (const auto& [name, formula] : salts)
            if (formula::formulaKeyOf(shipped::formulaOfName(name)) != formula::formulaKeyOf(formula))
                misses << QStringLiteral("%1 -> %2, not %3").arg(name, shipped::formulaOfName(name), formula);
        qInfo("%d salt names of one-state metals", int(salts.size()));
        QVERIFY(salts.size() > 300);
        QVERIFY2(misses.isEmpty(), qPrintable(misses.mid(0, 50).join(u'\n')));
    }

    // A name that says how much water the compound holds answers a formula
    // with that water: "pentahydrate" five H2O, "hydrate" some, "anhydrous"
    // none; and an everyday name of a hydrate (Epsom salt, washing soda)
    // answers the hydrate.
    void hydrateNamesAnswerHydrates()
    {
        static const QRegularExpression counted(
            QStringLiteral("\\b(mono|di|tri|tetra|penta|hexa|hepta|octa|nona|deca|undeca|dodeca)hydrate\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QStringList words{"mono", "di", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona", "deca", "undeca", "dodeca"};
        static const QRegularExpression water(QStringLiteral("[\u00B7.](\\d*)H2O$"));
        QStringList faults;
        int hydrateNames = 0;
        forEachStoredRow(refdb::kCompoundSymbolFile, QStringLiteral("Compoundname, Compound"), [&](const QSqlQuery& q) {
            const QString name = q.value(0).toString();
            const QString formula = q.value(1).toString();
            const QRegularExpressionMatch waters = water.match(formula);
            const int have = waters.hasMatch() ? (waters.captured(1).isEmpty() ? 1 : waters.captured(1).toInt()) : 0;
            if (const QRegularExpressionMatch m = counted.match(name); m.hasMatch()) {
                ++hydrateNames;
                if (have != words.indexOf(m.captured(1).toLower()) + 1)
                    faults << QStringLiteral("%1 -> %2").arg(name, formula);
            } else if (name.contains(QStringLiteral("anhydrous"), Qt::CaseInsensitive) && have) {
                faults << QStringLiteral("%1 -> %2").arg(name, formula);
            }
        });
        for (const auto& row : sourcetables::read(QStringLiteral("data/compounds/everyday.tsv"))) {
            if (!row.fields[1].contains(u'\u00B7'))
                continue;
            ++hydrateNames;
            if (formula::formulaKeyOf(shipped::formulaOfName(row.fields[0])) != formula::formulaKeyOf(row.fields[1]))
                faults << QStringLiteral("%1 -> %2, not the hydrate %3").arg(row.fields[0], shipped::formulaOfName(row.fields[0]), row.fields[1]);
        }
        qInfo("%d hydrate names checked", hydrateNames);
        QVERIFY(hydrateNames > 30);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

VORELLE_TEST_CLASS(TestStoredNames)
#include "tst_storednames.moc"
