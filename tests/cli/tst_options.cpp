#include "cli/programrun.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using cliprogram::Run;

namespace {

constexpr double kYear = 365.2422 * 86400.0;

QString told(const Run& run)
{
    return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(run.exitCode).arg(run.outText().left(400), run.errText().left(400));
}

} // namespace

// One reader of options for every command: times in the user's way of
// writing numbers, an unreadable value named alone, a repeated or
// meaningless option refused.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void timesAreRead_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("time"); // the arguments after --time
        QTest::addColumn<double>("seconds");
        QTest::newRow("German decimal comma") << "de_DE.UTF-8" << QStringList{"1,5y"} << 1.5 * kYear;
        QTest::newRow("German grouping as the program writes it") << "de_DE.UTF-8" << QStringList{"11.400 Jahre"} << 11400 * kYear;
        QTest::newRow("full stop under German") << "de_DE.UTF-8" << QStringList{"1.5 y"} << 1.5 * kYear;
        QTest::newRow("German word") << "de_DE.UTF-8" << QStringList{"3 Tage"} << 3 * 86400.0;
        QTest::newRow("English grouping as the program writes it") << "C.UTF-8" << QStringList{"11,400 years"} << 11400 * kYear;
        QTest::newRow("blank before the unit") << "C.UTF-8" << QStringList{"1.5 y"} << 1.5 * kYear;
        QTest::newRow("minutes") << "C.UTF-8" << QStringList{"90 min"} << 5400.0;
        QTest::newRow("days") << "C.UTF-8" << QStringList{"2 d"} << 172800.0;
        QTest::newRow("annum") << "C.UTF-8" << QStringList{"2a"} << 2 * kYear;
        QTest::newRow("unit apart") << "C.UTF-8" << QStringList{"5.2714", "y"} << 5.2714 * kYear;
        QTest::newRow("French word") << "fr_FR.UTF-8" << QStringList{"2 jours"} << 172800.0;
        QTest::newRow("French decimal comma") << "fr_FR.UTF-8" << QStringList{"0,5 h"} << 1800.0;
        QTest::newRow("Spanish word") << "es_ES.UTF-8" << QStringList{"1 año"} << kYear;
        QTest::newRow("exponent") << "C.UTF-8" << QStringList{"1e3 s"} << 1000.0;
        QTest::newRow("Italian word") << "it_IT.UTF-8" << QStringList{"3 giorni"} << 3 * 86400.0;
        QTest::newRow("Portuguese word") << "pt_BR.UTF-8" << QStringList{"2,5 anos"} << 2.5 * kYear;
        QTest::newRow("Polish word") << "pl_PL.UTF-8" << QStringList{"5730 lat"} << 5730 * kYear;
        QTest::newRow("Chinese word") << "zh_CN.UTF-8" << QStringList{"90 分钟"} << 5400.0;
    }
    void timesAreRead()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, time);
        QFETCH(double, seconds);
        const Run run = cliprogram::run(QStringList{"--json", "decay", "C-14", "--time"} + time, cliprogram::builtProgram(),
                                        cliprogram::environment(locale));
        QVERIFY2(run.exitCode == 0, qPrintable(told(run)));
        const double read = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("timeSeconds")).toDouble();
        QVERIFY2(qAbs(read - seconds) <= 1e-9 * seconds, qPrintable(QString::number(read, 'g', 17)));
    }

    // Refusals that name what is wrong, never the nuclide glued to a piece
    // of the time; status 2, as for every command line that cannot be read.
    void refusalsNameTheFault_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message"); // a piece of stderr
        QTest::newRow("comma under English") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "1,5y"} << "\"1,5y\" is not a time";
        QTest::newRow("hexadecimal") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "0x10y"} << "\"0x10y\" is not a time";
        QTest::newRow("twice in one") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "11400y11400y"}
                                      << "\"11400y11400y\" is not a time: \"y11400y\" is no unit of time";
        QTest::newRow("microseconds") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "1µs"} << "\"µs\" is no unit of time";
        QTest::newRow("no unit") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "5"} << "The time \"5\" has no unit";
        QTest::newRow("negative") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "-5y"} << "The time \"-5y\" is negative";
        QTest::newRow("too large") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "1e400y"} << "is too large for a number";
        QTest::newRow("a hundred thousand digits") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", QString(100000, u'9') + u'y'}
                                                   << "\u2026\" is not a time";
        QTest::newRow("German, named in German") << "de_DE.UTF-8" << QStringList{"decay", "C-14", "--time", "1;5y"} << "\"1;5y\" ist keine Zeitangabe: \";5y\" ist keine Zeiteinheit";
        QTest::newRow("time given twice") << "C.UTF-8" << QStringList{"decay", "C-14", "--time", "1y", "--time", "2y"} << "--time is given twice";
        QTest::newRow("time without a value") << "C.UTF-8" << QStringList{"decay", "C-14", "--time"} << "--time needs a time";
        QTest::newRow("time for another command") << "C.UTF-8" << QStringList{"mass", "H2O", "--time", "3d"}
                                                  << "unknown option \"--time\" for the mass command";
        QTest::newRow("json given twice") << "C.UTF-8" << QStringList{"--json", "mass", "H2O", "--json"} << "--json is given twice";
        QTest::newRow("a switch with a value") << "C.UTF-8" << QStringList{"plot", "z", "mass", "--zero=1"} << "--zero takes no value";
        QTest::newRow("scale without png") << "C.UTF-8" << QStringList{"plot", "z", "mass", "--scale", "2"}
                                           << "--scale applies only to a PNG picture";
        QTest::newRow("celsius on no temperature") << "C.UTF-8" << QStringList{"plot", "z", "mass", "--celsius"}
                                                   << "--celsius applies only to a temperature";
        QTest::newRow("from twice") << "C.UTF-8" << QStringList{"plot", "z", "mass", "--from", "1", "--from", "5"} << "--from is given twice";
        QTest::newRow("svg twice") << "C.UTF-8" << QStringList{"plot", "z", "mass", "--svg", "a.svg", "--svg", "b.svg"} << "--svg is given twice";
        QTest::newRow("json for plot") << "C.UTF-8" << QStringList{"--json", "plot", "z", "mass"} << "--json does not apply to the plot command";
        QTest::newRow("drawing to standard output") << "C.UTF-8" << QStringList{"iupac", "CCO", "--png", "-"}
                                                    << "--png needs a file name: standard output carries the answer";
        QTest::newRow("drawing given twice") << "C.UTF-8" << QStringList{"iupac", "CCO", "--svg", "a.svg", "--svg=b.svg"}
                                             << "--svg is given twice";
    }
    void refusalsNameTheFault()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = cliprogram::run(arguments, cliprogram::builtProgram(), cliprogram::environment(locale));
        QVERIFY2(run.exitCode == 2, qPrintable(told(run)));
        QVERIFY2(run.errText().contains(message), qPrintable(told(run)));
        QVERIFY2(!run.errText().contains(QStringLiteral("C-14 ")), qPrintable(told(run))); // nothing glued to the nuclide
        QCOMPARE(run.errText().count(u'\n') <= 2, true); // one message (and the hint to --help)
    }

    // "-" is standard output for every picture and table of the plot command.
    void dashIsStandardOutput_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("svg") << "--svg" << QByteArray("<?xml");
        QTest::newRow("png") << "--png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("csv") << "--csv" << QByteArray("symbol,element,z,");
    }
    void dashIsStandardOutput()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, begins);
        const Run run = cliprogram::run({"plot", "z", "mass", "--to", "5", option, "-"});
        QVERIFY2(run.exitCode == 0, qPrintable(told(run)));
        QVERIFY(run.out.startsWith(begins));
        QVERIFY(!QFileInfo::exists(QStringLiteral("-")));
    }
};

VORELLE_TEST_CLASS(TestOptions)
#include "tst_options.moc"
