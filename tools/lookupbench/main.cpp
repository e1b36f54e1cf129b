// lookupbench: how long one reference lookup takes, opening and closing its
// connection included (median over many calls), on the shipped files and on a
// generated compound file of 100,000 rows.
//
//   lookupbench <folder with the three .mdb files> [calls per case, default 10000]

#include "core/formula/formula.h"
#include "core/formula/formulamass.h"
#include "core/compounds/lookups.h"
#include "core/compounds/referenceschema.h"
#include "core/compounds/inchikey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMicroseconds(int calls, const std::function<void()>& call)
{
    std::vector<qint64> times(static_cast<std::size_t>(calls));
    QElapsedTimer timer;
    for (qint64& t : times) {
        timer.start();
        call();
        t = timer.nsecsElapsed();
    }
    auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return double(*middle) / 1000.0;
}

void report(const char* what, int calls, const std::function<void()>& call)
{
    std::printf("%-58s %8.1f us\n", what, medianMicroseconds(calls, call));
}

// A compound file of `rows` made-up compounds C<i>H<j>O, each with a distinct formula and name.
bool generate(const QString& path, int rows)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("PRAGMA journal_mode = OFF")) && db.transaction()
            && query.exec(QString::fromLatin1(refschema::kCompoundTable));
        ok = ok && query.prepare(QStringLiteral("INSERT INTO Table1 (Compound, Compoundname, Hill, Source) VALUES (?, ?, ?, 'generated')"));
        for (int i = 0; ok && i < rows; ++i) {
            const QString formula = QStringLiteral("C%1H%2O").arg(i / 1000 + 1).arg(i % 1000 + 1);
            query.bindValue(0, formula);
            query.bindValue(1, QStringLiteral("Generated compound %1").arg(i));
            query.bindValue(2, formula::hillOf(formula).value_or(QString()));
            ok = query.exec();
        }
        for (const char* index : refschema::kFormulaIndexes)
            ok = ok && query.exec(QString::fromLatin1(index));
        for (const char* index : refschema::kNameIndexes)
            ok = ok && query.exec(QString::fromLatin1(index));
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "lookupbench: %s\n", qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: lookupbench <folder with the .mdb files> [calls]\n");
        return 2;
    }
    const int calls = args.size() > 2 ? args[2].toInt() : 10000;
    const refdb::ReferenceDb shipped(args[1]);
    if (!std::holds_alternative<double>(lookups::atomicMass(shipped, QStringLiteral("Ca")))) {
        std::fprintf(stderr, "lookupbench: no Elements.mdb with calcium in %s\n", qPrintable(args[1]));
        return 1;
    }
    std::printf("median time per lookup, open and close included, %d calls each\n", calls);
    report("Elements.mdb, hit (Ca)", calls, [&] { lookups::atomicMass(shipped, QStringLiteral("Ca")); });
    report("Elements.mdb, miss (Zz)", calls, [&] { lookups::atomicMass(shipped, QStringLiteral("Zz")); });
    report("compoundnamedb.mdb, hit as stored (CoCl2)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("CoCl2")); });
    report("compoundnamedb.mdb, structure (C2H5OH, InChI, 2 queries)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("C2H5OH")); });
    report("compoundnamedb.mdb, structure ((CH3)2CHOH, InChI, 2 queries)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("(CH3)2CHOH")); });
    report("compoundnamedb.mdb, structure (C6H5COOH, InChI, 2 queries)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("C6H5COOH")); });
    report("  of which the InChIKey of C6H5COOH alone", calls, [&] { structure::inchiKeyOf(u"C6H5COOH"); });
    report("compoundnamedb.mdb, stored condensed (CH3COOCH2CH3)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("CH3COOCH2CH3")); });
    report("compoundnamedb.mdb, isomer list (C4H10O, 1 query)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("C4H10O")); });
    report("compoundnamedb.mdb, Hill order, by counts (Cl2Co, 1 query)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("Cl2Co")); });
    report("compoundnamedb.mdb, miss (Xe9F, 2 queries)", calls, [&] { lookups::nameOfFormula(shipped, QStringLiteral("Xe9F")); });
    report("compoundsymboldb.mdb, hit (chromyl chloride)", calls, [&] { lookups::formulaOfName(shipped, QStringLiteral("chromyl chloride")); });
    report("compoundsymboldb.mdb, miss (unobtainium)", calls, [&] { lookups::formulaOfName(shipped, QStringLiteral("unobtainium")); });
    report("compoundsymboldb.mdb, suggestions for \"sodium\" (10)", calls, [&] { lookups::namesStartingWith(shipped, QStringLiteral("sodium")); });
    report("compoundsymboldb.mdb, suggestions for \"zz\" (none)", calls, [&] { lookups::namesStartingWith(shipped, QStringLiteral("zz")); });
    report("Elements.mdb, formula mass of 10 elements (10 lookups)", calls / 10, [&] {
        formulamass::compute(u"NaKMgCaAl(SiO4)(PO4)(NO3)Cl", [&](const QString& symbol) { return lookups::atomicMass(shipped, symbol); });
    });

    QTemporaryDir dir;
    constexpr int kRows = 100000;
    for (const char* file : {refdb::kCompoundNameFile, refdb::kCompoundSymbolFile}) {
        if (!generate(QDir(dir.path()).filePath(QString::fromLatin1(file)), kRows))
            return 1;
    }
    const refdb::ReferenceDb big(dir.path());
    std::printf("generated compound files of %d rows\n", kRows);
    report("formula, hit as stored (C50H500O)", calls, [&] { lookups::nameOfFormula(big, QStringLiteral("C50H500O")); });
    report("formula, hit by counts (OH500C50, 2 queries)", calls, [&] { lookups::nameOfFormula(big, QStringLiteral("OH500C50")); });
    report("formula, miss (C999H1O, 2 queries)", calls, [&] { lookups::nameOfFormula(big, QStringLiteral("C999H1O")); });
    report("name, hit (generated compound 54321)", calls, [&] { lookups::formulaOfName(big, QStringLiteral("generated compound 54321")); });
    report("name, miss (unobtainium)", calls, [&] { lookups::formulaOfName(big, QStringLiteral("unobtainium")); });
    report("name suggestions for \"generated compound 5\" (10)", calls, [&] { lookups::namesStartingWith(big, QStringLiteral("generated compound 5")); });
    return 0;
}
