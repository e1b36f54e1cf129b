#include "cli/programrun.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

using cliprogram::Run;

QStringList csvRows(const Run& run)
{
    return run.outText().split(u'\n', Qt::SkipEmptyParts);
}

// The plotted points of an SVG file and the symbols they carry.
QStringList svgPointSymbols(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(not written)")};
    QXmlStreamReader xml(&file);
    QStringList symbols;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("circle")
            && xml.attributes().value(QLatin1String("class")) == QLatin1String("point"))
            symbols << xml.attributes().value(QLatin1String("data-symbol")).toString();
    }
    if (xml.hasError())
        return {xml.errorString()};
    return symbols;
}

} // namespace

// `vorelle plot`: the plot window's data and pictures in a terminal, with no
// display at all.
class TestPlotCommand : public QObject {
    Q_OBJECT

private slots:
    void listNamesEveryKey()
    {
        const Run run = cliprogram::run({"plot", "--list"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errText(), QString());
        const QStringList lines = csvRows(run);
        QStringList keys;
        for (const QString& line : lines)
            keys << line.section(u' ', 0, 0);
        QCOMPARE(keys, (QStringList{"z", "mass", "electronegativity", "covalent-radius", "ionisation-energy", "density",
                                    "melting-point", "boiling-point", "discovery"}));
        QVERIFY(lines[4].endsWith(QStringLiteral("First ionisation energy (kJ/mol)")));
    }

    void csvOnStandardOutput()
    {
        const Run run = cliprogram::run({"plot", "z", "electronegativity", "--from", "3", "--to", "10"});
        QCOMPARE(run.exitCode, 0);
        const QStringList rows = csvRows(run);
        QCOMPARE(rows.size(), 8); // the header and lithium to fluorine
        QCOMPARE(rows[0].section(u',', 0, 0), QStringLiteral("symbol"));
        QCOMPARE(rows[7], QStringLiteral("F,Fluorine,9,z,9,,electronegativity,3.98,,,Blue Obelisk Data Repository (Pauling scale)"));
        // Neon has no figure: named, never written as 0.
        QCOMPARE(run.errText(), QStringLiteral("vorelle plot: No value: Ne\n"));
        QVERIFY(!run.outText().contains(QStringLiteral("Ne,")));
    }

    void celsiusKeepsNegativeFigures()
    {
        const Run run = cliprogram::run({"plot", "z", "melting-point", "--celsius", "--from", "80", "--to", "80"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(csvRows(run).value(1),
                 QStringLiteral("Hg,Mercury,80,z,80,,melting-point,-38.83,°C,,element records of the periodic table"));
    }

    void picturesWithoutADisplay()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString svg = folder.filePath(QStringLiteral("ie.svg"));
        const QString png = folder.filePath(QStringLiteral("ie.png"));
        const QStringList common{"plot", "z", "ionisation-energy", "--to", "20"};
        const Run csv = cliprogram::run(common);
        const Run svgRun = cliprogram::run(common + QStringList{"--svg", svg});
        const Run pngRun = cliprogram::run(common + QStringList{"--png", png});
        QCOMPARE(svgRun.exitCode, 0);
        QCOMPARE(pngRun.exitCode, 0);
        QCOMPARE(svgRun.out, QByteArray()); // the picture goes to its file only
        QStringList symbols;
        for (const QString& row : csvRows(csv).mid(1))
            symbols << row.section(u',', 0, 0);
        QCOMPARE(symbols.size(), 20);
        QCOMPARE(svgPointSymbols(svg), symbols);

        QFile picture(png);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray head = picture.read(24);
        QVERIFY(head.startsWith("\x89PNG\r\n\x1a\n"));
        const auto big = [&](int at) {
            return (uchar(head[at]) << 24) | (uchar(head[at + 1]) << 16) | (uchar(head[at + 2]) << 8) | uchar(head[at + 3]);
        };
        QCOMPARE(big(16), 1600u); // 800 pixels at 2×
        QCOMPARE(big(20), 1120u);
        const Run small = cliprogram::run(common + QStringList{"--png", png, "--scale", "1"});
        QCOMPARE(small.exitCode, 0);
        // A new file took the name: the one still open is the picture before.
        picture.close();
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QCOMPARE(picture.read(24).mid(16, 4), QByteArray("\0\0\x03\x20", 4)); // 800
    }

    void mistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown key") << QStringList{"plot", "z", "radius"} << 2 << "unknown quantity \"radius\"";
        QTest::newRow("one key") << QStringList{"plot", "z"} << 2 << "give two quantities";
        QTest::newRow("three keys") << QStringList{"plot", "z", "mass", "density"} << 2 << "give two quantities";
        QTest::newRow("from 0") << QStringList{"plot", "z", "mass", "--from", "0"} << 2 << "--from needs an atomic number";
        QTest::newRow("to 119") << QStringList{"plot", "z", "mass", "--to", "119"} << 2 << "--to needs an atomic number";
        QTest::newRow("to without number") << QStringList{"plot", "z", "mass", "--to"} << 2 << "--to needs an atomic number";
        QTest::newRow("from above to") << QStringList{"plot", "z", "mass", "--from", "20", "--to", "10"} << 2 << "--from 20 lies above --to 10";
        QTest::newRow("svg without file") << QStringList{"plot", "z", "mass", "--svg"} << 2 << "--svg needs a file name";
        QTest::newRow("two outputs") << QStringList{"plot", "z", "mass", "--csv", "a.csv", "--svg", "a.svg"} << 2 << "give one of";
        QTest::newRow("unknown option") << QStringList{"plot", "z", "mass", "--log"} << 2 << "unknown option \"--log\"";
        QTest::newRow("scale 9") << QStringList{"plot", "z", "mass", "--png", "a.png", "--scale", "9"} << 2 << "--scale needs";
        QTest::newRow("unwritable csv") << QStringList{"plot", "z", "mass", "--csv", "/nonexistent-folder/a.csv"} << 4
                                        << "cannot write /nonexistent-folder/a.csv";
        QTest::newRow("unwritable svg") << QStringList{"plot", "z", "mass", "--svg", "/nonexistent-folder/a.svg"} << 4
                                        << "cannot write /nonexistent-folder/a.svg";
    }

    void mistakes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run run = cliprogram::run(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.how, QProcess::NormalExit);
        QCOMPARE(run.exitCode, status);
        QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
        QCOMPARE(run.out, QByteArray());
    }
};

VORELLE_TEST_CLASS(TestPlotCommand)
#include "tst_plotcommand.moc"
