#include "solvers/distancechart.h"
#include "solvers/distancetable.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QPointer>
#include <QRegularExpression>

namespace {

const solvers::DistanceChart& shownChart(QWidget* window)
{
    auto* picture = window->findChild<solvers::DistanceChartPicture*>(QStringLiteral("Image2"));
    Q_ASSERT(picture);
    return picture->chart();
}

// The same colour, give or take the rounding of a gradient's steps.
bool nearly(QRgb actual, QRgb expected)
{
    return std::abs(qRed(actual) - qRed(expected)) <= 3 && std::abs(qGreen(actual) - qGreen(expected)) <= 3
        && std::abs(qBlue(actual) - qBlue(expected)) <= 3;
}

} // namespace

// The distance conversion chart: its figures, and the window that shows it.
class TestDistanceChart : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void init()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
    }
    void cleanup()
    {
        m_program.reset();
    }

    void twoDecimalsRoundHalfUp_data()
    {
        QTest::addColumn<qint64>("millionths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0.00";
        QTest::newRow("just below a half") << qint64(4'999) << "0.00";
        QTest::newRow("a half rounds up") << qint64(5'000) << "0.01";
        QTest::newRow("a half rounds up, not to even") << qint64(25'000) << "0.03";
        QTest::newRow("1.005 rounds up") << qint64(1'005'000) << "1.01";
        QTest::newRow("exact") << qint64(2'540'000) << "2.54";
        QTest::newRow("whole") << qint64(254'000'000) << "254.00";
        QTest::newRow("carry into the units") << qint64(9'995'000) << "10.00";
    }
    void twoDecimalsRoundHalfUp()
    {
        QFETCH(qint64, millionths);
        QFETCH(QString, text);
        QCOMPARE(solvers::twoDecimals(millionths), text);
    }

    void rowsAsDrawn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 inch") << 0 << 0 << "1 inch = 2.54 centimeters";
        QTest::newRow("1 foot") << 1 << 0 << "1 foot = 0.30 meters";
        QTest::newRow("1 yard") << 2 << 0 << "1 yard = 0.91 meters";
        QTest::newRow("1 mile") << 3 << 0 << "1 mile = 1.61 km";
        QTest::newRow("100 inches") << 0 << 18 << "100 inches = 254.00 centimeters";
        QTest::newRow("100 feet") << 1 << 18 << "100 feet = 30.48 meters";
        QTest::newRow("100 yards") << 2 << 18 << "100 yards = 91.44 meters";
        QTest::newRow("100 miles") << 3 << 18 << "100 miles = 160.93 km";
        QTest::newRow("2 inches") << 0 << 1 << "2 inches = 5.08 centimeters";
        QTest::newRow("5 feet rounds down") << 1 << 4 << "5 feet = 1.52 meters";
        QTest::newRow("60 feet rounds up") << 1 << 14 << "60 feet = 18.29 meters";
        QTest::newRow("7 yards keeps its zero") << 2 << 6 << "7 yards = 6.40 meters";
        QTest::newRow("30 yards") << 2 << 11 << "30 yards = 27.43 meters";
        QTest::newRow("3 miles rounds up") << 3 << 2 << "3 miles = 4.83 km";
        QTest::newRow("10 miles") << 3 << 9 << "10 miles = 16.09 km";
        QTest::newRow("50 miles rounds up") << 3 << 13 << "50 miles = 80.47 km";
        QTest::newRow("70 miles") << 3 << 15 << "70 miles = 112.65 km";
    }
    void rowsAsDrawn()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        const solvers::DistanceChart& chart = shownChart(m_program->forms.instance("distance"));
        QCOMPARE(chart.columns.at(column).rows.at(row), text);
    }

    void chartLayout()
    {
        const solvers::DistanceChart& chart = shownChart(m_program->forms.instance("distance"));
        QCOMPARE(chart.title, QStringLiteral("Distance Conversion Chart"));
        QCOMPARE(chart.columns.size(), std::size_t(4));
        const QStringList headings{"inches (in) to centimeters (cm)", "feet (ft) to meters (m)", "yard (yd) to meters (m)",
                                   "miles (mi) to kilometers (km)"};
        const QStringList singular{"inch", "foot", "yard", "mile"};
        const QStringList plural{"inches", "feet", "yards", "miles"};
        const QStringList targets{"centimeters", "meters", "meters", "km"};
        const QList<int> counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        for (int c = 0; c < 4; ++c) {
            const solvers::ConversionColumn& column = chart.columns.at(c);
            QCOMPARE(column.heading, headings.at(c));
            QCOMPARE(column.rows.size(), counts.size());
            for (int r = 0; r < counts.size(); ++r) {
                // count, unit word (singular only for 1), "=", exactly two decimals, target unit
                const QString unit = counts.at(r) == 1 ? singular.at(c) : plural.at(c);
                const QRegularExpression shape(QStringLiteral("^%1 %2 = \\d+\\.\\d\\d %3$").arg(counts.at(r)).arg(unit, targets.at(c)));
                QVERIFY2(shape.match(column.rows.at(r)).hasMatch(), qPrintable(column.rows.at(r)));
            }
        }
    }

    void windowLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("pixels"); // the design's twips / 15
        QTest::newRow("background") << "Image1" << QRect(0, 0, 676, 425);
        QTest::newRow("chart") << "Image2" << QRect(8, 8, 665, 306);
        QTest::newRow("Press OK") << "Image3" << QRect(512, 328, 154, 21);
    }
    void windowLayout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, pixels);
        QWidget* window = m_program->forms.instance("distance");
        QCOMPARE(window->size(), QSize(676, 371));
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixels);
    }

    void chartIsPaintedOnWhiteOverTheGradient()
    {
        QWidget* window = m_program->forms.show("distance");
        // Sampled in logical pixels, whatever the scale of the screen.
        const QImage picture = window->grab().toImage().scaled(window->size());
        QVERIFY(nearly(picture.pixel(0, 360), qRgb(0xFF, 0xFF, 0xFF)));   // the gradient's left edge
        QVERIFY(nearly(picture.pixel(675, 360), qRgb(0x4D, 0xB5, 0xF1))); // and its right edge
        // Inside the chart: white paper with black writing in every column.
        int darkInColumn[4] = {};
        for (int y = 8 + 54; y < 8 + 300; ++y) {
            for (int x = 8 + 6; x < 8 + 659; ++x) {
                if (QColor(picture.pixel(x, y)).lightness() < 96)
                    ++darkInColumn[std::min(3, (x - 14) * 4 / 653)];
            }
        }
        for (const int dark : darkInColumn)
            QVERIFY(dark > 500);
        QCOMPARE(QColor(picture.pixel(8 + 3, 8 + 100)), QColor(Qt::white));
    }

    void pressOkUnloads()
    {
        QPointer<QWidget> window = m_program->forms.show("distance");
        QCOMPARE(m_program->forms.show("distance"), window.data()); // opening again brings up the same window
        auto* pressOk = window->findChild<QAbstractButton*>(QStringLiteral("Image3"));
        QVERIFY(pressOk);
        QCOMPARE(pressOk->accessibleName(), QStringLiteral("Press OK"));
        QTest::mouseClick(pressOk, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(!m_program->forms.isLoaded("distance"));
        testsupport::runDeferredDeletes();
        QVERIFY(window.isNull());
        QVERIFY(m_program->forms.show("distance"));
    }

    void chartIsToldToScreenReaders()
    {
        auto* picture = m_program->forms.instance("distance")->findChild<QWidget*>(QStringLiteral("Image2"));
        QVERIFY(picture);
        QCOMPARE(picture->accessibleName(), QStringLiteral("Distance Conversion Chart"));
        QVERIFY(picture->accessibleDescription().contains(QStringLiteral("50 miles = 80.47 km")));
    }
};

VORELLE_TEST_CLASS(TestDistanceChart)
#include "tst_distancechart.moc"
