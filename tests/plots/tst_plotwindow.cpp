#include "app/chemistrymain.h"
#include "core/plotting/plotdata.h"
#include "plots/plotview.h"
#include "plots/plotwindow.h"
#include "support/filesizelimit.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using plotting::Quantity;

constexpr const char* kKind = plots::PlotWindow::kKind;

void choose(QWidget* window, const char* box, const QString& text)
{
    auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(box));
    QVERIFY(combo);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Spots of the points' exact colour, 8-connected: one per point where the
// points do not touch (antialiased rims blend, the inside stays exact).
int pointSpots(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb colour = plots::PlotPicture::kPointRgb;
    std::vector<char> seen(std::size_t(image.width() * image.height()), 0);
    int spots = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[std::size_t(y * image.width() + x)] || image.pixel(x, y) != colour)
                continue;
            ++spots;
            std::vector<QPoint> stack{{x, y}};
            seen[std::size_t(y * image.width() + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height())
                            continue;
                        char& mark = seen[std::size_t(ny * image.width() + nx)];
                        if (!mark && image.pixel(nx, ny) == colour) {
                            mark = 1;
                            stack.push_back({nx, ny});
                        }
                    }
                }
            }
        }
    }
    return spots;
}

QString accessibleDescription(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

// The plot window as its users meet it: opened from the View menu, walked
// with the keys, read by a screen reader, and exported.
class TestPlotWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

    plots::PlotWindow* open()
    {
        auto* window = qobject_cast<plots::PlotWindow*>(m_program->forms.show(QString::fromLatin1(kKind)));
        // The offscreen platform activates no window by itself; keys go to the active one.
        QApplication::setActiveWindow(window);
        return window;
    }

    // Electronegativity of period 2: seven well-spaced points, neon left out.
    plots::PlotWindow* periodTwoElectronegativity()
    {
        plots::PlotWindow* window = open();
        choose(window, "cboPlotY", QStringLiteral("Electronegativity (Pauling)"));
        choose(window, "cboPlotShow", QStringLiteral("Period 2"));
        return window;
    }

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void openedFromTheViewMenuOnFirstUse()
    {
        QWidget* main = m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind));
        auto* view = main->findChild<QMenu*>(QStringLiteral("mnuView"));
        QVERIFY(view);
        QVERIFY(!main->findChild<QAction*>(QStringLiteral("mnuPlot"))); // nothing made at start
        emit view->aboutToShow();
        emit view->aboutToShow(); // a second opening adds nothing
        const QList<QAction*> entries = view->findChildren<QAction*>(QStringLiteral("mnuPlot"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text().remove(u'&'), QStringLiteral("Plot properties…"));
        QVERIFY(!m_program->forms.isLoaded(QString::fromLatin1(kKind)));
        QElapsedTimer timer;
        timer.start();
        entries.first()->trigger(); // shown once the menu has closed
        QVERIFY(!m_program->forms.isLoaded(QString::fromLatin1(kKind)));
        QCoreApplication::processEvents();
        const qint64 firstOpen = timer.nsecsElapsed();
        QVERIFY(m_program->forms.isLoaded(QString::fromLatin1(kKind)));
        QWidget* window = m_program->forms.instance(QString::fromLatin1(kKind));
        QVERIFY(window && window->isVisible());
        qInfo("first open of the plot window: %.1f ms", double(firstOpen) / 1e6);
        entries.first()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(m_program->forms.instance(QString::fromLatin1(kKind)), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vorelle - Plot"));
    }

    void everyControlHasAnAccessibleName()
    {
        QWidget* window = open();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className())));
        }
    }

    void theKeysWalkThePointsAndTheDescriptionFollows()
    {
        plots::PlotWindow* window = periodTwoElectronegativity();
        plots::PlotView* plot = window->view();
        auto* status = window->findChild<QLabel*>(QStringLiteral("lblPlotStatus"));
        plot->setFocus();
        QVERIFY(plot->hasFocus());
        QCOMPARE(accessibleDescription(plot), QStringLiteral("Lithium, electronegativity 0.98"));
        QTest::keyClick(plot, Qt::Key_End);
        QCOMPARE(accessibleDescription(plot), QStringLiteral("Fluorine, electronegativity 3.98"));
        QCOMPARE(status->text(), QStringLiteral("Fluorine, electronegativity 3.98"));
        QTest::keyClick(plot, Qt::Key_Right); // the last point stays
        QCOMPARE(accessibleDescription(plot), QStringLiteral("Fluorine, electronegativity 3.98"));
        QTest::keyClick(plot, Qt::Key_Home);
        const QStringList expected{"Lithium, electronegativity 0.98", "Beryllium, electronegativity 1.57",
                                   "Boron, electronegativity 2.04",   "Carbon, electronegativity 2.55",
                                   "Nitrogen, electronegativity 3.04", "Oxygen, electronegativity 3.44",
                                   "Fluorine, electronegativity 3.98"};
        QStringList walked{accessibleDescription(plot)};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(plot, Qt::Key_Right);
            walked << accessibleDescription(plot);
        }
        QCOMPARE(walked, expected);
        QTest::keyClick(plot, Qt::Key_Left);
        QCOMPARE(status->text(), expected[5]);
        // Neon has no electronegativity: named under the plot, never a point at zero.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblPlotMissing"))->text(), QStringLiteral("No value: Ne"));
    }

    void enterShowsTheElementInThePeriodicTable()
    {
        QWidget* main = m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind));
        plots::PlotWindow* window = periodTwoElectronegativity();
        plots::PlotView* plot = window->view();
        plot->setFocus();
        QTest::keyClick(plot, Qt::Key_End);
        QTest::keyClick(plot, Qt::Key_Return);
        auto* name = main->findChild<QLabel*>(QStringLiteral("Label28"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Element Name: Fluorine"));
        // A click on a point does the same.
        QTest::keyClick(plot, Qt::Key_Home);
        const QPointF lithium = plot->picture().pointAt(0);
        QTest::keyClick(plot, Qt::Key_End);
        QTest::mouseClick(plot, Qt::LeftButton, {}, lithium.toPoint());
        QCOMPARE(name->text(), QStringLiteral("Element Name: Lithium"));
        QCOMPARE(accessibleDescription(plot), QStringLiteral("Lithium, electronegativity 0.98"));
        // A click beside every point selects nothing.
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(name->text(), QStringLiteral("Element Name: Lithium"));
    }

    void celsiusKeepsMercury()
    {
        plots::PlotWindow* window = open();
        choose(window, "cboPlotY", QStringLiteral("Melting point"));
        choose(window, "cboPlotUnit", QStringLiteral("°C"));
        choose(window, "cboPlotShow", QStringLiteral("Group 12"));
        plots::PlotView* plot = window->view();
        plot->setFocus();
        QTest::keyClick(plot, Qt::Key_End);
        QCOMPARE(accessibleDescription(plot), QStringLiteral("Mercury, melting point -38.83 °C"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblPlotMissing"))->text(), QStringLiteral("No value: Cn"));
        // An estimate says so.
        choose(window, "cboPlotShow", QStringLiteral("Alkali Metals"));
        QTest::keyClick(plot, Qt::Key_End);
        QCOMPARE(accessibleDescription(plot), QStringLiteral("Francium, melting point 26.85 °C (estimate)"));
    }

    void theRangeAndTickedElements()
    {
        plots::PlotWindow* window = open();
        window->findChild<QSpinBox*>(QStringLiteral("spnPlotFrom"))->setValue(11);
        window->findChild<QSpinBox*>(QStringLiteral("spnPlotTo"))->setValue(18);
        QCOMPARE(int(window->view()->data().points.size()), 8);
        window->findChild<QPushButton*>(QStringLiteral("cmdPlotAll"))->click();
        QCOMPARE(int(window->view()->data().points.size()) + int(window->view()->data().missing.size()), 118);

        choose(window, "cboPlotShow", QStringLiteral("Ticked elements"));
        QVERIFY(window->view()->data().points.empty());
        QCOMPARE(window->view()->currentDescription(), QStringLiteral("No element has values for both axes."));
        auto* list = window->findChild<QListWidget*>(QStringLiteral("lstPlotTicked"));
        list->item(25)->setCheckState(Qt::Checked); // iron
        list->item(78)->setCheckState(Qt::Checked); // gold
        QCOMPARE(int(window->view()->data().points.size()), 2);
        QCOMPARE(window->view()->currentDescription(), QStringLiteral("Iron, first ionisation energy 762.5 kJ/mol"));
    }

    void theDataTableSortsAndCopies()
    {
        plots::PlotWindow* window = periodTwoElectronegativity();
        auto* table = window->findChild<QTableView*>(QStringLiteral("tblPlotData"));
        window->findChild<QTabWidget*>(QStringLiteral("tabPlotViews"))->setCurrentWidget(table);
        QCOMPARE(table->model()->rowCount(), 7);
        QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Electronegativity (Pauling)"));
        table->sortByColumn(4, Qt::DescendingOrder);
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("F"));
        QCOMPARE(table->model()->index(6, 0).data().toString(), QStringLiteral("Li"));
        table->setFocus();
        table->selectRow(0);
        table->selectionModel()->select(table->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keySequence(table, QKeySequence::Copy);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], QStringLiteral("F\tFluorine\t9\t9\t3.98\t"));
        QCOMPARE(lines[2], QStringLiteral("O\tOxygen\t8\t8\t3.44\t"));
    }

    void exportsShowTheSamePoints()
    {
        plots::PlotWindow* window = periodTwoElectronegativity();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList asked;
        window->setPathAsker([&](QWidget*, const QString&, const QString& suggested, const QString&) {
            asked << suggested;
            return folder.filePath(suggested.section(u'.', 0, 0)); // the extension is added
        });
        for (const char* button : {"cmdPlotPng", "cmdPlotSvg", "cmdPlotCsv"})
            window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QCOMPARE(asked, (QStringList{"electronegativity-z.png", "electronegativity-z.svg", "electronegativity-z.csv"}));
        QVERIFY(m_program->services.dialogs.messages.isEmpty());
        const plotting::PlotData& data = window->view()->data();
        const int points = int(data.points.size());
        QCOMPARE(points, 7);

        const QImage png(folder.filePath(QStringLiteral("electronegativity-z.png")));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), window->view()->size() * 2); // 2× unless chosen otherwise
        QCOMPARE(pointSpots(png), points);

        QFile svgFile(folder.filePath(QStringLiteral("electronegativity-z.svg")));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        int circles = 0;
        QStringList texts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("circle") && xml.attributes().value(QLatin1String("class")) == QLatin1String("point"))
                ++circles;
            if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(circles, points);
        QVERIFY(texts.contains(QStringLiteral("No value: Ne"))); // labels included
        QVERIFY(texts.contains(QStringLiteral("F")));
        const QImage svg(svgFile.fileName()); // drawn by Qt's SVG image reader
        QVERIFY(!svg.isNull());
        QCOMPARE(pointSpots(svg), points);

        QFile csv(folder.filePath(QStringLiteral("electronegativity-z.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), points + 1);
        QVERIFY(rows[0].startsWith(QStringLiteral("symbol,")));
        for (int i = 0; i < points; ++i) {
            const QStringList fields = rows[i + 1].split(u',');
            QCOMPARE(fields[0], plotting::elementSymbol(data.points[std::size_t(i)].atomicNumber));
            QCOMPARE(fields[7].toDouble(), data.points[std::size_t(i)].y.figure);
        }
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblPlotStatus"))->text(),
                 QStringLiteral("Saved %1").arg(QDir::toNativeSeparators(csv.fileName())));
    }

    void aFileThatCannotBeWrittenIsSaid()
    {
        plots::PlotWindow* window = periodTwoElectronegativity();
        window->setPathAsker([](QWidget*, const QString&, const QString&, const QString&) {
            return QStringLiteral("/nonexistent-folder/plot.png");
        });
        window->findChild<QPushButton*>(QStringLiteral("cmdPlotPng"))->click();
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
        QVERIFY(m_program->services.dialogs.messages.first().text.contains(QStringLiteral("/nonexistent-folder/plot.png")));
        // Cancelling the file dialog writes nothing and says nothing.
        window->setPathAsker([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
        window->findChild<QPushButton*>(QStringLiteral("cmdPlotSvg"))->click();
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
    }

    // A full disk (a file-size limit stands in for it): one message with the
    // reason, and the file saved before left exactly as it was.
    void aFullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("extension");
        QTest::newRow("png") << "cmdPlotPng" << "png";
        QTest::newRow("svg") << "cmdPlotSvg" << "svg";
        QTest::newRow("csv") << "cmdPlotCsv" << "csv";
    }
    void aFullDiskKeepsTheEarlierFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, extension);
        plots::PlotWindow* window = periodTwoElectronegativity();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.") + extension);
        const QByteArray before("saved earlier\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
        }
        window->setPathAsker([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        const qsizetype messages = m_program->services.dialogs.messages.size();
        {
            const testsupport::FileSizeLimit fullDisk(64);
            window->findChild<QPushButton*>(button)->click();
        }
        QCOMPARE(m_program->services.dialogs.messages.size(), messages + 1);
        QCOMPARE(m_program->services.dialogs.messages.last().text,
                 QStringLiteral("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(testsupport::fileBytes(path), before);
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{QStringLiteral("plot.") + extension});
    }

    void copyPutsThePictureAndThePointsOnTheClipboard()
    {
        plots::PlotWindow* window = periodTwoElectronegativity();
        window->findChild<QPushButton*>(QStringLiteral("cmdPlotCopy"))->click();
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->hasImage());
        QCOMPARE(pointSpots(qvariant_cast<QImage>(mime->imageData())), 7);
        QVERIFY(mime->text().startsWith(QStringLiteral("symbol,element,z,")));
    }

    // A figure for the record: the median time to repaint a plot of all 118
    // elements, over 100 repaints.
    void repaintOf118Points()
    {
        plots::PlotWindow* window = open();
        choose(window, "cboPlotY", QStringLiteral("Atomic mass"));
        plots::PlotView* plot = window->view();
        QCOMPARE(int(plot->data().points.size()), 118);
        // Painted as the window's backing store is, into an image of the plot's size.
        QImage target(plot->size(), QImage::Format_ARGB32_Premultiplied);
        plot->render(&target); // lays the picture out once, as the first paint does
        std::vector<qint64> times;
        QElapsedTimer timer;
        for (int i = 0; i < 100; ++i) {
            timer.start();
            plot->render(&target);
            times.push_back(timer.nsecsElapsed());
        }
        // Every point was drawn: its centre has the points' colour.
        const QImage drawn = target.convertToFormat(QImage::Format_RGB32);
        for (std::size_t i = 0; i < plot->data().points.size(); ++i)
            QCOMPARE(drawn.pixel(plot->picture().pointAt(i).toPoint()), plots::PlotPicture::kPointRgb);
        std::sort(times.begin(), times.end());
        const double median = double(times[49] + times[50]) / 2e6;
        qInfo("median repaint of 118 points over 100 repaints: %.2f ms", median);
        // Far above the goal of 8 ms, so a busy machine passes; a slower kind of drawing does not.
        QVERIFY2(median < 40, qPrintable(QString::number(median)));
    }
};

VORELLE_TEST_CLASS(TestPlotWindow)
#include "tst_plotwindow.moc"
