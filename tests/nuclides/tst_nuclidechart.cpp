#include "nuclides/chartwindow.h"
#include "nuclides/decaychainview.h"
#include "nuclides/nuclidechart.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using nucleus::ChartCell;
using nucleus::ChartClass;
using nucleus::ChartWindow;
using nucleus::NuclideChart;

namespace {

QString describedCell(const NuclideChart* chart)
{
    // What a screen reader is told, through Qt's accessibility interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<NuclideChart*>(chart));
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

Qt::Key keyOf(QChar c)
{
    switch (c.unicode()) {
    case 'R': return Qt::Key_Right;
    case 'L': return Qt::Key_Left;
    case 'U': return Qt::Key_Up;
    case 'D': return Qt::Key_Down;
    }
    return Qt::Key_unknown;
}

} // namespace

// The chart of the nuclides on the real table: read by the keyboard cursor
// cell by cell, drawn in the decay colours, activated for details and chain.
class TestNuclideChart : public QObject {
    Q_OBJECT

    std::unique_ptr<ChartWindow> m_window;
    NuclideChart* m_chart = nullptr;

private slots:
    void init()
    {
        m_window = std::make_unique<ChartWindow>();
        m_window->resize(840, 580);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_chart = m_window->chart();
        QVERIFY(m_chart);
    }
    void cleanup() { m_window.reset(); }

    void opensOnCarbon14WithItsSpokenCell()
    {
        QVERIFY(m_chart->hasFocus());
        QCOMPARE(describedCell(m_chart), QStringLiteral("Carbon-14, β− decay, half-life 5,700 years"));
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblCursor"))->text(), describedCell(m_chart));
    }

    void arrowKeysMoveCellByCell_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys"); // R, L, U, D
        QTest::addColumn<QString>("described");
        QTest::newRow("one more neutron") << "C-14" << "R" << "Carbon-15, ";
        QTest::newRow("one less neutron: stable") << "C-14" << "L" << "Carbon-13, stable";
        QTest::newRow("one more proton") << "C-14" << "U" << "Nitrogen-15, stable";
        QTest::newRow("one proton fewer") << "C-14" << "D" << "Boron-13, ";
        QTest::newRow("round trip") << "U-238" << "RULD" << "Uranium-238, α decay, half-life 4.46";
        QTest::newRow("deuterium down to the neutron") << "H-2" << "D" << "Neutron, β− decay";
        QTest::newRow("two protons up") << "Fe-60" << "UU" << "Nickel-62, stable";
    }
    void arrowKeysMoveCellByCell()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, described);
        QVERIFY(m_window->goTo(start));
        m_chart->setFocus();
        for (const QChar key : keys)
            QTest::keyClick(m_chart, keyOf(key));
        QVERIFY2(describedCell(m_chart).startsWith(described), qPrintable(describedCell(m_chart)));
    }

    void cursorStopsAtTheEdgeAndSkipsGaps()
    {
        // A small chart of its own: a gap of two cells, then nothing.
        std::vector<ChartCell> cells = {{1, 0, ChartClass::Stable, QStringLiteral("a"), {}},
                                        {1, 3, ChartClass::Alpha, QStringLiteral("b"), {}},
                                        {2, 3, ChartClass::BetaMinus, QStringLiteral("c"), {}}};
        NuclideChart chart(cells);
        chart.show();
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("a"));
        QTest::keyClick(&chart, Qt::Key_Right); // over the gap at N = 1, 2
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("b"));
        QTest::keyClick(&chart, Qt::Key_Right); // nothing further: stays
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("b"));
        QTest::keyClick(&chart, Qt::Key_Up);
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("c"));
        QTest::keyClick(&chart, Qt::Key_Left); // no cell at Z = 2 to the left
        QCOMPARE(chart.accessibleDescription(), QStringLiteral("c"));
        QCOMPARE(chart.cellAt(2, 3), 2);
        QCOMPARE(chart.cellAt(2, 2), -1);
    }

    void enterShowsDetailsAndChain()
    {
        QVERIFY(m_window->goTo(QStringLiteral("carbon-14")));
        m_chart->setFocus();
        QTest::keyClick(m_chart, Qt::Key_Return);
        const QString details = m_window->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
        QVERIFY2(details.startsWith(QStringLiteral("Carbon-14 (C-14)\n")), qPrintable(details));
        QVERIFY2(details.contains(QStringLiteral("Protons: 6, neutrons: 8, mass number: 14")), qPrintable(details));
        QVERIFY2(details.contains(QStringLiteral("Half-life: 5,700 years")), qPrintable(details));
        auto* chain = m_window->findChild<QTreeWidget*>(QStringLiteral("lstDecayChain"));
        QCOMPARE(chain->topLevelItemCount(), 2);
        QCOMPARE(chain->topLevelItem(0)->text(0), QStringLiteral("C-14"));
        QCOMPARE(chain->topLevelItem(0)->text(1), QStringLiteral("β−"));
        QCOMPARE(chain->topLevelItem(1)->text(0), QStringLiteral("N-14"));
        QCOMPARE(chain->topLevelItem(1)->text(1), QStringLiteral("stable"));
    }

    void clickActivatesTheCellUnderThePointer()
    {
        const QRect cell = m_chart->cellRect(92, 146); // U-238
        // The scroll area shows the cell once the cursor has been there.
        QVERIFY(m_window->goTo(QStringLiteral("U-238")));
        QVERIFY(m_window->goTo(QStringLiteral("C-14")));
        QTest::mouseClick(m_chart, Qt::LeftButton, {}, cell.center());
        QVERIFY2(describedCell(m_chart).startsWith(QStringLiteral("Uranium-238, α decay")), qPrintable(describedCell(m_chart)));
        auto* chain = m_window->findChild<QTreeWidget*>(QStringLiteral("lstDecayChain"));
        QVERIFY(chain->topLevelItemCount() > 10);
        QCOMPARE(chain->topLevelItem(chain->topLevelItemCount() - 1)->text(0), QStringLiteral("Pb-206"));
    }

    void goToRefusesWhatIsNoNuclide_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a formula") << "H2O";
        QTest::newRow("beyond the table") << "C-40";
        QTest::newRow("empty") << "";
        QTest::newRow("no element") << "Xx-12";
    }
    void goToRefusesWhatIsNoNuclide()
    {
        QFETCH(QString, typed);
        const QString before = describedCell(m_chart);
        auto* box = m_window->findChild<QLineEdit*>(QStringLiteral("txtGoTo"));
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(describedCell(m_chart), before);
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("lblCursor"))->text().startsWith(QStringLiteral("No nuclide")));
    }

    void zoomKeysAndButtonsChangeTheCellSize()
    {
        const int start = m_chart->cellSize();
        QTest::keyClick(m_chart, Qt::Key_Plus);
        QVERIFY(m_chart->cellSize() > start);
        QCOMPARE(m_chart->size(), m_chart->sizeHint());
        QTest::keyClick(m_chart, Qt::Key_Minus);
        QTest::keyClick(m_chart, Qt::Key_Minus);
        QVERIFY(m_chart->cellSize() < start);
        for (int i = 0; i < 40; ++i)
            QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdZoomIn")), Qt::LeftButton);
        QCOMPARE(m_chart->cellSize(), NuclideChart::kMaxCell);
        for (int i = 0; i < 40; ++i)
            QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdZoomOut")), Qt::LeftButton);
        QCOMPARE(m_chart->cellSize(), NuclideChart::kMinCell);
    }

    void cellsAreDrawnInTheirDecayColours_data()
    {
        QTest::addColumn<int>("protons");
        QTest::addColumn<int>("neutrons");
        QTest::addColumn<ChartClass>("decay");
        QTest::newRow("C-12 stable") << 6 << 6 << ChartClass::Stable;
        QTest::newRow("C-14 β−") << 6 << 8 << ChartClass::BetaMinus;
        QTest::newRow("C-11 β+") << 6 << 5 << ChartClass::BetaPlus;
        QTest::newRow("U-238 α") << 92 << 146 << ChartClass::Alpha;
        QTest::newRow("Cf-254 fission") << 98 << 156 << ChartClass::SpontaneousFission;
        QTest::newRow("Co-60 β−") << 27 << 33 << ChartClass::BetaMinus;
    }
    void cellsAreDrawnInTheirDecayColours()
    {
        QFETCH(int, protons);
        QFETCH(int, neutrons);
        QFETCH(ChartClass, decay);
        m_chart->setCellSize(10);
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->paintChart(painter, image.rect());
        painter.end();
        const QRect cell = m_chart->cellRect(protons, neutrons);
        // A pixel inside the square, clear of the magic lines and cursor frame.
        QCOMPARE(QColor(image.pixel(cell.left() + 3, cell.top() + 3)), nucleus::decayColour(decay));
        // Outside the chart's nuclides the paper stays white.
        const QRect empty = m_chart->cellRect(100, 10);
        QCOMPARE(QColor(image.pixel(empty.center())), QColor(Qt::white));
    }

    void magicNumbersAreMarked()
    {
        m_chart->setCellSize(10);
        QImage image(m_chart->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        m_chart->paintChart(painter, image.rect());
        painter.end();
        // The lines run along the edges of the row Z = 50 and the column N = 82,
        // and not along an ordinary row such as Z = 51 (its top edge lies inside).
        const QColor line = QColor(image.pixel(m_chart->cellRect(50, 0).left() + 15, m_chart->cellRect(50, 0).top() - 1));
        QVERIFY2(line != QColor(Qt::white), "no line above the row of tin (Z = 50)");
        const QRect column = m_chart->cellRect(0, 82);
        QVERIFY(QColor(image.pixel(column.left() - 1, m_chart->cellRect(2, 0).top() + 5)) != QColor(Qt::white));
        const QRect ordinary = m_chart->cellRect(61, 0);
        QCOMPARE(QColor(image.pixel(ordinary.left() + 5, ordinary.top() - 1)), QColor(Qt::white));
    }

    void fullRepaintIsFastEnough()
    {
        // The whole chart at its opening zoom, drawn into an image off screen:
        // the median of 100 repaints. (Zoomed in, a window repaints only the
        // part its scroll area shows.)
        QImage image(m_chart->size(), QImage::Format_RGB32);
        std::vector<double> times;
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&image);
            m_chart->paintChart(painter, image.rect());
            painter.end();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::nth_element(times.begin(), times.begin() + 50, times.end());
        const double median = times[50];
        qInfo("full chart %dx%d px, %zu cells: median repaint %.2f ms", image.width(), image.height(),
              m_chart->cells().size(), median);
        QVERIFY2(median <= 16.0, qPrintable(QStringLiteral("median repaint %1 ms").arg(median)));
    }
};

VORELLE_TEST_CLASS(TestNuclideChart)

#include "tst_nuclidechart.moc"
