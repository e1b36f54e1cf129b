#include "core/drawing/drawing.h"
#include "core/namecard/namecard.h"
#include "core/naming/naming.h"
#include "core/text/bookform.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The bonds and atoms an RDKit SVG draws: each bond's paths carry the class
// "bond-N", each written atom label "atom-N" alone.
QSet<int> drawnBonds(const QByteArray& svg)
{
    QSet<int> bonds;
    static const QRegularExpression bond(QStringLiteral("class='bond-([0-9]+) "));
    for (const QRegularExpressionMatch& m : bond.globalMatch(QString::fromUtf8(svg)))
        bonds.insert(m.captured(1).toInt());
    return bonds;
}

QSet<int> labelledAtoms(const QByteArray& svg)
{
    QSet<int> atoms;
    static const QRegularExpression atom(QStringLiteral("class='atom-([0-9]+)'"));
    for (const QRegularExpressionMatch& m : atom.globalMatch(QString::fromUtf8(svg)))
        atoms.insert(m.captured(1).toInt());
    return atoms;
}

naming::Molecule smiles(const char* text)
{
    const auto read = naming::parseSmiles(QString::fromLatin1(text));
    if (!std::holds_alternative<naming::Molecule>(read))
        qFatal("the test's SMILES %s cannot be read", text);
    return std::get<naming::Molecule>(read);
}

// Bonds as unordered atom pairs with their order, for comparing two graphs
// whose atoms stand in the same order.
QSet<QString> bondSet(const naming::Molecule& molecule)
{
    QSet<QString> set;
    for (const naming::Bond& b : molecule.bonds)
        set.insert(QStringLiteral("%1-%2:%3").arg(std::min(b.from, b.to)).arg(std::max(b.from, b.to)).arg(b.order));
    return set;
}

} // namespace

// The drawing module (RDKit behind a C interface, opened on first use), the
// SMILES the drawings are made from, and formulas in book form.
class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryBondAndWritesHeteroatoms_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::addColumn<int>("bonds");
        QTest::addColumn<int>("labels"); // atoms written as letters: heteroatoms, not carbons
        QTest::newRow("propan-2-ol") << "CC(O)C" << 3 << 1;
        QTest::newRow("ethyl ethanoate") << "CC(=O)OCC" << 5 << 2;
        QTest::newRow("methylbenzene") << "Cc1ccccc1" << 7 << 0;
        QTest::newRow("but-2-yne") << "CC#CC" << 3 << 0;
        QTest::newRow("2-chloropropanenitrile") << "CC(Cl)C#N" << 4 << 2;
        QTest::newRow("cyclohexanol") << "OC1CCCCC1" << 7 << 1;
        QTest::newRow("sodium ethanoate") << "CC(=O)[O-].[Na+]" << 3 << 3;
    }
    void drawsEveryBondAndWritesHeteroatoms()
    {
        QFETCH(QString, smiles);
        QFETCH(int, bonds);
        QFETCH(int, labels);
        const drawing::Drawing drawn = drawing::drawSmiles(smiles);
        QVERIFY2(drawn.ok(), qPrintable(drawn.error));
        QVERIFY(drawn.svg.startsWith("<?xml"));
        QVERIFY(drawn.svg.trimmed().endsWith("</svg>"));
        QCOMPARE(drawnBonds(drawn.svg).size(), bonds);
        QCOMPARE(labelledAtoms(drawn.svg).size(), labels);
    }

    void locantsAreWrittenBesideTheirAtoms()
    {
        const drawing::Drawing plain = drawing::drawSmiles(QStringLiteral("CCCC"));
        const drawing::Drawing numbered = drawing::drawSmiles(QStringLiteral("CCCC"), {1, 2, 3, 4});
        QVERIFY(plain.ok() && numbered.ok());
        // RDKit writes an atom note as its own glyphs under the class "note".
        QCOMPARE(plain.svg.count("class='note'"), 0);
        QVERIFY(numbered.svg.count("class='note'") >= 4);
        // A zero is no locant; more locants than atoms are ignored.
        const drawing::Drawing partial = drawing::drawSmiles(QStringLiteral("CCCC"), {0, 2, 0, 0, 7, 8});
        QVERIFY(partial.ok());
        QVERIFY(partial.svg.count("class='note'") < numbered.svg.count("class='note'"));
        QVERIFY(partial.svg.count("class='note'") > 0);
    }

    void unreadableSmilesSaysSo_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::newRow("open branch") << "CC(";
        QTest::newRow("unclosed ring") << "C1CC";
        QTest::newRow("not an element") << "[Xx]";
        QTest::newRow("five bonds to carbon") << "C(C)(C)(C)(C)C";
    }
    void unreadableSmilesSaysSo()
    {
        QFETCH(QString, smiles);
        const drawing::Drawing drawn = drawing::drawSmiles(smiles);
        QVERIFY(!drawn.ok());
        QVERIFY(!drawn.error.isEmpty());
    }

    // Every compound of the compound tables that the rules name is drawn:
    // the SVG is written without error and holds each bond of the structure.
    void everyNamedCompoundOfTheTablesIsDrawn()
    {
        int named = 0;
        QStringList failures;
        for (const char* file : {"pubchem-small.tsv", "user-db.tsv", "inorganic.tsv"}) {
            QFile table(QStringLiteral(VORELLE_SOURCE_DIR "/data/compounds/source/") + QLatin1String(file));
            QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(table.fileName()));
            while (!table.atEnd()) {
                const QStringList columns = QString::fromUtf8(table.readLine()).split(u'\t');
                if (columns.size() < 5)
                    continue;
                const auto read = naming::parseSmiles(columns[4].trimmed());
                const auto* molecule = std::get_if<naming::Molecule>(&read);
                if (!molecule || !std::holds_alternative<naming::Naming>(naming::nameOf(*molecule)))
                    continue;
                ++named;
                const drawing::Drawing drawn = drawing::drawSmiles(naming::toSmiles(*molecule));
                if (!drawn.ok())
                    failures << QStringLiteral("%1: %2").arg(columns[4], drawn.error);
                else if (drawnBonds(drawn.svg).size() != qsizetype(molecule->bonds.size()))
                    failures << QStringLiteral("%1: %2 bonds drawn of %3")
                                    .arg(columns[4]).arg(drawnBonds(drawn.svg).size()).arg(molecule->bonds.size());
            }
        }
        qInfo("%d compounds named by rule and drawn", named);
        QVERIFY(named > 1000);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(u'\n')));
    }

    void pngIsTheSvgRenderedAtTheScale()
    {
        const drawing::Drawing drawn = drawing::drawSmiles(QStringLiteral("CC(=O)O"));
        QVERIFY(drawn.ok());
        const QImage once = QImage::fromData(drawing::pngFromSvg(drawn.svg, 1.0), "PNG");
        const QImage twice = QImage::fromData(drawing::pngFromSvg(drawn.svg, 2.0), "PNG");
        QVERIFY(!once.isNull());
        QCOMPARE(twice.size(), once.size() * 2);
        // On white, with dark strokes somewhere: the bonds were painted.
        QCOMPARE(once.pixelColor(0, 0), QColor(Qt::white));
        bool dark = false;
        for (int y = 0; y < once.height() && !dark; ++y)
            for (int x = 0; x < once.width() && !dark; ++x)
                dark = qGray(once.pixel(x, y)) < 100;
        QVERIFY(dark);
        QVERIFY(drawing::pngFromSvg(QByteArray("<svg"), 1.0).isEmpty());
        QVERIFY(drawing::pngFromSvg({}, 1.0).isEmpty());
    }

    // The drawing SMILES keeps the molecule's atom order, so the steps'
    // locants reach the right atoms: read back, the graph is the same, atom
    // for atom, and RDKit draws all of it.
    void orderedSmilesKeepsTheAtomOrder_data()
    {
        QTest::addColumn<QString>("smiles");
        QTest::newRow("branched alcohol") << "CC(C)CO";
        QTest::newRow("ester") << "CCOC(=O)C";
        QTest::newRow("benzene ring") << "c1ccccc1C(=O)O";
        QTest::newRow("cycloalkene") << "C1CC=CCC1Cl";
        QTest::newRow("triple bond") << "C#CC(Br)C";
        QTest::newRow("salt") << "CC(=O)[O-].[Na+]";
        QTest::newRow("amine and nitrile") << "NCCC#N";
    }
    void orderedSmilesKeepsTheAtomOrder()
    {
        QFETCH(QString, smiles);
        const naming::Molecule molecule = ::smiles(qPrintable(smiles));
        const QString ordered = namecard::orderedSmiles(molecule);
        QVERIFY(!ordered.isEmpty());
        const auto back = naming::parseSmiles(ordered);
        QVERIFY2(std::holds_alternative<naming::Molecule>(back), qPrintable(ordered));
        const naming::Molecule& again = std::get<naming::Molecule>(back);
        QCOMPARE(again.atoms.size(), molecule.atoms.size());
        for (std::size_t i = 0; i < molecule.atoms.size(); ++i) {
            QCOMPARE(again.atoms[i].element, molecule.atoms[i].element);
            QCOMPARE(again.atoms[i].hydrogens, molecule.atoms[i].hydrogens);
            QCOMPARE(again.atoms[i].charge, molecule.atoms[i].charge);
        }
        QCOMPARE(bondSet(again), bondSet(molecule));
        const drawing::Drawing drawn = drawing::drawSmiles(ordered);
        QVERIFY2(drawn.ok(), qPrintable(drawn.error));
        QCOMPARE(drawnBonds(drawn.svg).size(), qsizetype(molecule.bonds.size()));
    }

    void drawingIsQuickOnceLoaded()
    {
        QVERIFY(drawing::drawSmiles(QStringLiteral("C")).ok()); // the module is open
        std::vector<qint64> times;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer timer;
            timer.start();
            QVERIFY(drawing::drawSmiles(QStringLiteral("CC(C)CC(=O)OCC(Cl)C=C"), {1, 2, 3, 4, 5}).ok());
            times.push_back(timer.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        // The goal is 20 ms; a loaded machine gets room, a pathological drawing none.
        QVERIFY2(times[times.size() / 2] < 100'000'000, qPrintable(QString::number(times[times.size() / 2] / 1e6)));
    }

    void bookFormWritesCountsChargesAndArrows_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rich");
        QTest::newRow("counts") << "CH3CH(OH)CH3" << "CH<sub>3</sub>CH(OH)CH<sub>3</sub>";
        QTest::newRow("two-digit count") << "C10H22" << "C<sub>10</sub>H<sub>22</sub>";
        QTest::newRow("after a bracket") << "Ca(OH)2" << "Ca(OH)<sub>2</sub>";
        QTest::newRow("sulfuric acid") << "H2SO4" << "H<sub>2</sub>SO<sub>4</sub>";
        QTest::newRow("single charge") << "Na+" << "Na<sup>+</sup>";
        QTest::newRow("count and charge") << "SO42-" << "SO<sub>4</sub><sup>2\u2212</sup>";
        QTest::newRow("caret charge") << "SO4^2-" << "SO<sub>4</sub><sup>2\u2212</sup>";
        QTest::newRow("ion charge") << "Fe3+" << "Fe<sup>3+</sup>";
        QTest::newRow("equation") << "2H2 + O2 -> 2H2O" << "2H<sub>2</sub> + O<sub>2</sub> \u2192 2H<sub>2</sub>O";
        QTest::newRow("double bond") << "CH2=CHCH3" << "CH<sub>2</sub>=CHCH<sub>3</sub>";
        QTest::newRow("a name passes") << "propan-2-ol" << "propan-2-ol";
        QTest::newRow("locants pass") << "1,2-dichloroethane" << "1,2-dichloroethane";
        QTest::newRow("markup is escaped") << "<b>H2</b>" << "&lt;b&gt;H<sub>2</sub>&lt;/b&gt;";
    }
    void bookFormWritesCountsChargesAndArrows()
    {
        QFETCH(QString, plain);
        QFETCH(QString, rich);
        QCOMPARE(bookform::richFormula(plain), rich);
    }

    void plainCopyKeepsTheTextButTheArrow()
    {
        QCOMPARE(bookform::plainWithArrow(u"N2 + 3H2 -> 2NH3"), QStringLiteral("N2 + 3H2 \u2192 2NH3"));
        QCOMPARE(bookform::plainWithArrow(u"CH3CH3"), QStringLiteral("CH3CH3"));
    }
};

VORELLE_TEST_CLASS(TestDrawing)
#include "tst_drawing.moc"
