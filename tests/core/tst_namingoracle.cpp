#include "core/naming/naming.h"
#include "namingoracle.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

// The compound tables as the oracle of the naming rules. For every compound
// the rules name, the name must be PubChem's name or one of its synonyms
// (after the documented normalisation, or as the retained form), and every
// generated name must read back into the compound's InChIKey. PubChem's own
// names of the compounds named by rule must read back too. The figures and
// every disagreement are printed.
// The budget for naming or parsing one structure, in milliseconds. The
// sanitizer build runs instrumented code several times slower (parsing took
// 1.1 ms there, 0.06 ms in the plain build), so its budget is five times larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kBudgetMs = 5.0;
#else
constexpr double kBudgetMs = 1.0;
#endif

class TestNamingOracle : public QObject {
    Q_OBJECT

    static QString connectivity(const QString& key) { return key.left(14); }

    static double median(std::vector<qint64> values)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2] / 1e6;
    }

private slots:
    void agreesWithTheCompoundTables()
    {
        const auto rows = namingoracle::rows(QStringLiteral(VORELLE_SOURCE_DIR "/data/compounds/source"));
        QVERIFY(rows.size() > 4000);
        int named = 0, agreed = 0, roundTrips = 0, pubchemInScope = 0, pubchemParsed = 0, graphsMatching = 0;
        QStringList disagreements, failedTrips, unparsedPubchem;
        std::vector<qint64> namingTimes, parsingTimes;
        for (const namingoracle::Row& row : rows) {
            const auto read = naming::parseSmiles(row.smiles);
            const auto* molecule = std::get_if<naming::Molecule>(&read);
            if (!molecule)
                continue;
            QElapsedTimer timer;
            timer.start();
            const naming::NameOutcome outcome = naming::nameOf(*molecule);
            namingTimes.push_back(timer.nsecsElapsed());
            const auto* name = std::get_if<naming::Naming>(&outcome);
            if (!name)
                continue;
            ++named;
            // The graph read from the SMILES is the compound (stereo aside: the key is built without it).
            const auto key = naming::inchiKey(*molecule);
            if (key && connectivity(*key) == connectivity(row.key))
                ++graphsMatching;
            QStringList accepted{namingoracle::normalised(row.pubchemName)};
            for (const QString& synonym : row.synonyms)
                accepted << namingoracle::normalised(synonym);
            const bool agrees = accepted.contains(namingoracle::normalised(name->systematic))
                || (!name->retained.isEmpty() && accepted.contains(namingoracle::normalised(name->retained)));
            if (agrees)
                ++agreed;
            else
                disagreements << QStringLiteral("%1 | ours: %2 | PubChem: %3").arg(row.smiles, name->systematic, row.pubchemName);
            timer.restart();
            const auto back = naming::parseName(name->systematic);
            parsingTimes.push_back(timer.nsecsElapsed());
            const auto* parsed = std::get_if<naming::ParsedName>(&back);
            const auto backKey = parsed ? naming::inchiKey(parsed->molecule) : std::nullopt;
            if (backKey && key && *backKey == *key)
                ++roundTrips;
            else
                failedTrips << QStringLiteral("%1 | %2").arg(row.smiles, name->systematic);
            // PubChem's name of a compound in scope, read by the parser.
            ++pubchemInScope;
            const auto theirs = naming::parseName(row.pubchemName);
            const auto* theirParsed = std::get_if<naming::ParsedName>(&theirs);
            const auto theirKey = theirParsed ? naming::inchiKey(theirParsed->molecule) : std::nullopt;
            if (theirKey && connectivity(*theirKey) == connectivity(row.key))
                ++pubchemParsed;
            else
                unparsedPubchem << QStringLiteral("%1 | %2").arg(row.pubchemName, row.smiles);
        }
        const auto percent = [](int part, int whole) { return whole ? 100.0 * part / whole : 0.0; };
        qInfo("Named by rule: %d of %zu rows", named, rows.size());
        qInfo("SMILES graphs with the table's InChIKey connectivity: %d of %d", graphsMatching, named);
        qInfo("Names agreeing with PubChem: %d of %d (%.2f %%)", agreed, named, percent(agreed, named));
        qInfo("Round trips: %d of %d (%.2f %%)", roundTrips, named, percent(roundTrips, named));
        qInfo("PubChem names read back: %d of %d (%.2f %%)", pubchemParsed, pubchemInScope, percent(pubchemParsed, pubchemInScope));
        qInfo("Median naming %.3f ms, median parsing %.3f ms", median(namingTimes), median(parsingTimes));
        for (const QString& line : disagreements)
            qInfo("DISAGREE %s", qPrintable(line));
        for (const QString& line : failedTrips)
            qInfo("ROUNDTRIP %s", qPrintable(line));
        for (const QString& line : unparsedPubchem)
            qInfo("UNPARSED %s", qPrintable(line));
        QCOMPARE(graphsMatching, named);
        QVERIFY(named > 1800);
        // Every generated name reads back into its compound.
        QCOMPARE(roundTrips, named);
        // The figures reached when the rules were written, as floors: the
        // disagreements left are listed above with their reasons in the docs.
        QVERIFY2(percent(agreed, named) >= 98.5, "names agreeing with PubChem fell");
        QVERIFY2(percent(pubchemParsed, pubchemInScope) >= 98.0, "PubChem names read back fell");
        QVERIFY2(median(namingTimes) < kBudgetMs && median(parsingTimes) < kBudgetMs,
                 "naming or parsing one structure takes a millisecond or more (five in the sanitizer build)");
    }
};

VORELLE_TEST_CLASS(TestNamingOracle)
#include "tst_namingoracle.moc"
