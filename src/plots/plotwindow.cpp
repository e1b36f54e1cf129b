#include "plots/plotwindow.h"

#include "common/geometry.h"
#include "common/services.h"
#include "core/elements/elementnames.h"
#include "core/text/language.h"
#include "core/text/numbers.h"
#include "plots/drawing/plotpicture.h"
#include "plots/plotview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace plots {
namespace {

using plotting::Filter;
using plotting::Quantity;

// One entry of "Show": which elements the plot takes.
struct ShowChoice {
    Filter::Kind kind;
    int number; // block, period or group; the family's colour class
};

QLabel* buddyLabel(QWidget* buddy)
{
    auto* label = new QLabel;
    label->setBuddy(buddy);
    return label;
}

// The element's name in the language Vorelle speaks (English by default).
QString elementName(int atomicNumber)
{
    return elements::nameIn(atomicNumber, language::current());
}

// A data-table cell: sorted by its figure, shown as the reader is told it.
QStandardItem* figureItem(double figure)
{
    auto* item = new QStandardItem(numbers::formatPlain(figure));
    item->setData(figure, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

PlotWindow::PlotWindow(services::Dialogs& dialogs, std::function<void(int)> selectElement)
    : QWidget(nullptr)
    , m_dialogs(dialogs)
    , m_selectElement(std::move(selectElement))
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // Laid out at the window's size now, so the reading order (Tab) and the
    // first picture follow the places the controls will have.
    retranslate();
    resize(geometry::pixelSize(kClientWidthTwips, kClientHeightTwips));
    layout()->activate();
    // A hidden tab widget places its tab bar and pages only on its resize
    // event, which waits for the first show: sent now, so they stand where
    // they will before the reading order is taken.
    QResizeEvent placed(m_tabs->size(), QSize());
    QCoreApplication::sendEvent(m_tabs, &placed);
}

void PlotWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PlotWindow::retranslate()
{
    for (QComboBox* axis : {m_x, m_y})
        for (int i = 0; i < axis->count(); ++i)
            axis->setItemText(i, plotting::quantityTitle(Quantity(axis->itemData(i).toInt())));
    m_x->setAccessibleName(tr("X axis"));
    m_y->setAccessibleName(tr("Y axis"));
    m_show->setAccessibleName(tr("Show"));
    fillShowChoices();
    m_from->setAccessibleName(tr("From atomic number"));
    m_to->setAccessibleName(tr("To atomic number"));
    //: Sets the range of atomic numbers back to every element, 1 to 118.
    m_all->setText(tr("&All"));
    m_all->setAccessibleName(tr("All atomic numbers"));
    m_unit->setAccessibleName(tr("Temperature unit"));
    m_zero->setText(tr("Axes from &zero"));
    m_zero->setAccessibleName(tr("Axes from zero"));
    m_xCaption->setText(tr("&X axis:"));
    m_yCaption->setText(tr("&Y axis:"));
    m_showCaption->setText(tr("&Show:"));
    m_fromCaption->setText(tr("&From:"));
    m_toCaption->setText(tr("&To:"));
    m_unitCaption->setText(tr("T&emperatures in:"));
    m_table->setAccessibleName(tr("Data table"));
    m_copyRows->setText(tr("Copy"));
    m_ticked->setAccessibleName(tr("Elements to plot"));
    {
        // Renaming the items is no change of their ticks: no replot for each.
        const QSignalBlocker quiet(m_ticked);
        for (int row = 0; row < m_ticked->count(); ++row) {
            QListWidgetItem* item = m_ticked->item(row);
            const int z = item->data(Qt::UserRole).toInt();
            item->setText(QStringLiteral("%1 %2 (%3)").arg(z).arg(plotting::elementSymbol(z), elementName(z)));
        }
    }
    m_tabs->setAccessibleName(tr("Views"));
    m_tabs->setTabText(0, tr("Plot"));
    m_tabs->setTabText(1, tr("Data table"));
    //: A list of every element with a tick box; the ticked ones are plotted when "Show" is "Ticked elements".
    m_tabs->setTabText(2, tr("Ticked elements"));
    m_resolution->setAccessibleName(tr("PNG resolution"));
    m_resolutionCaption->setText(tr("&Resolution:"));
    m_png->setText(tr("Save &PNG…"));
    m_svg->setText(tr("Save S&VG…"));
    m_csv->setText(tr("Save &CSV…"));
    m_copyButton->setText(tr("C&opy"));
    // The plot's titles, the list of missing values, the table's headings
    // and the status line are worked again in the new language.
    replot();
}

void PlotWindow::buildControls()
{
    m_x = new QComboBox;
    m_x->setObjectName(QStringLiteral("cboPlotX"));
    m_y = new QComboBox;
    m_y->setObjectName(QStringLiteral("cboPlotY"));
    for (const Quantity quantity : plotting::kQuantities) {
        m_x->addItem(QString(), int(quantity));
        m_y->addItem(QString(), int(quantity));
    }
    m_x->setCurrentIndex(m_x->findData(int(Quantity::AtomicNumber)));
    m_y->setCurrentIndex(m_y->findData(int(Quantity::IonisationEnergy)));

    m_show = new QComboBox;
    m_show->setObjectName(QStringLiteral("cboPlotShow"));

    m_from = new QSpinBox;
    m_from->setObjectName(QStringLiteral("spnPlotFrom"));
    m_to = new QSpinBox;
    m_to->setObjectName(QStringLiteral("spnPlotTo"));
    for (QSpinBox* box : {m_from, m_to})
        box->setRange(1, 118);
    m_to->setValue(118);
    m_all = new QPushButton;
    m_all->setObjectName(QStringLiteral("cmdPlotAll"));

    m_unit = new QComboBox;
    m_unit->setObjectName(QStringLiteral("cboPlotUnit"));
    m_unit->addItem(QStringLiteral("K"), int(plotting::TemperatureUnit::Kelvin));
    m_unit->addItem(QStringLiteral("°C"), int(plotting::TemperatureUnit::Celsius));
    m_zero = new QCheckBox;
    m_zero->setObjectName(QStringLiteral("chkPlotZero"));

    m_xCaption = buddyLabel(m_x);
    m_yCaption = buddyLabel(m_y);
    m_showCaption = buddyLabel(m_show);
    m_fromCaption = buddyLabel(m_from);
    m_toCaption = buddyLabel(m_to);
    m_unitCaption = buddyLabel(m_unit);
    auto* choices = new QGridLayout;
    choices->addWidget(m_xCaption, 0, 0);
    choices->addWidget(m_x, 0, 1);
    choices->addWidget(m_yCaption, 0, 2);
    choices->addWidget(m_y, 0, 3, 1, 3);
    choices->addWidget(m_showCaption, 1, 0);
    choices->addWidget(m_show, 1, 1);
    choices->addWidget(m_fromCaption, 1, 2);
    choices->addWidget(m_from, 1, 3);
    choices->addWidget(m_toCaption, 1, 4);
    choices->addWidget(m_to, 1, 5);
    choices->addWidget(m_all, 1, 6);
    choices->addWidget(m_unitCaption, 2, 0);
    choices->addWidget(m_unit, 2, 1);
    choices->addWidget(m_zero, 2, 2, 1, 4);
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(3, 1);

    m_view = new PlotView;
    m_view->setObjectName(QStringLiteral("PlotView"));
    m_missing = new QLabel;
    m_missing->setObjectName(QStringLiteral("lblPlotMissing"));
    m_missing->setWordWrap(true);
    m_missing->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* plotPage = new QWidget;
    auto* plotLayout = new QVBoxLayout(plotPage);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->addWidget(m_view, 1);
    plotLayout->addWidget(m_missing);

    m_model = new QStandardItemModel(this);
    m_model->setSortRole(Qt::UserRole);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("tblPlotData"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_copyRows = new QAction(m_table);
    m_copyRows->setShortcut(QKeySequence::Copy);
    m_copyRows->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(m_copyRows);
    connect(m_copyRows, &QAction::triggered, this, &PlotWindow::copyTableSelection);

    m_ticked = new QListWidget;
    m_ticked->setObjectName(QStringLiteral("lstPlotTicked"));
    for (int z = 1; z <= 118; ++z) {
        auto* item = new QListWidgetItem(m_ticked);
        item->setData(Qt::UserRole, z);
        item->setCheckState(Qt::Unchecked);
    }

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabPlotViews"));
    // The tabs below the view they switch, as a spreadsheet's sheets: the
    // plot is the first thing read and reached after the choices above it.
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->addTab(plotPage, QString());
    m_tabs->addTab(m_table, QString());
    m_tabs->addTab(m_ticked, QString());

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblPlotStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setFrameShape(QFrame::StyledPanel);

    m_resolution = new QComboBox;
    m_resolution->setObjectName(QStringLiteral("cboPlotResolution"));
    for (const int scale : {1, 2, 3, 4})
        m_resolution->addItem(QStringLiteral("%1×").arg(scale), scale);
    m_resolution->setCurrentIndex(1); // 2×: sharp on a projector
    const auto button = [this](const char* name) {
        auto* pushButton = new QPushButton(this);
        pushButton->setObjectName(QString::fromLatin1(name));
        return pushButton;
    };
    m_png = button("cmdPlotPng");
    m_svg = button("cmdPlotSvg");
    m_csv = button("cmdPlotCsv");
    m_copyButton = button("cmdPlotCopy");
    m_resolutionCaption = buddyLabel(m_resolution);
    auto* exports = new QHBoxLayout;
    exports->addWidget(m_resolutionCaption);
    exports->addWidget(m_resolution);
    exports->addStretch(1);
    for (QPushButton* each : {m_png, m_svg, m_csv, m_copyButton})
        exports->addWidget(each);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_status);
    layout->addLayout(exports);

    for (QComboBox* box : {m_x, m_y, m_show, m_unit})
        connect(box, &QComboBox::currentIndexChanged, this, &PlotWindow::replot);
    for (QSpinBox* box : {m_from, m_to})
        connect(box, &QSpinBox::valueChanged, this, &PlotWindow::replot);
    connect(m_zero, &QCheckBox::toggled, this, &PlotWindow::replot);
    connect(m_ticked, &QListWidget::itemChanged, this, [this] {
        if (request().filter.kind == Filter::Kind::Ticked)
            replot();
    });
    connect(m_all, &QPushButton::clicked, this, [this] {
        m_from->setValue(1);
        m_to->setValue(118);
    });
    connect(m_view, &PlotView::currentChanged, m_status, &QLabel::setText);
    connect(m_view, &PlotView::elementActivated, this, [this](int z) {
        if (m_selectElement)
            m_selectElement(z);
    });
    connect(m_png, &QPushButton::clicked, this, [this] {
        save(tr("Save plot as PNG"), QStringLiteral("png"), tr("PNG pictures (*.png)"), [this](const QString& path) { return savePng(path); });
    });
    connect(m_svg, &QPushButton::clicked, this, [this] {
        save(tr("Save plot as SVG"), QStringLiteral("svg"), tr("SVG pictures (*.svg)"), [this](const QString& path) { return saveSvg(path); });
    });
    connect(m_csv, &QPushButton::clicked, this, [this] {
        save(tr("Save plotted points as CSV"), QStringLiteral("csv"), tr("CSV files (*.csv)"),
             [this](const QString& path) { return saveCsv(path); });
    });
    connect(m_copyButton, &QPushButton::clicked, this, &PlotWindow::copy);
}

void PlotWindow::fillShowChoices()
{
    // Made once; a later call names the same entries again in the language
    // now installed, and the choice stays.
    const bool made = m_show->count() > 0;
    int next = 0;
    const auto add = [this, made, &next](const QString& text, Filter::Kind kind, int number) {
        if (made)
            m_show->setItemText(next++, text);
        else
            m_show->addItem(text, QVariant::fromValue(QPoint(int(kind), number)));
    };
    add(tr("All elements"), Filter::Kind::All, 0);
    const char* const blocks[] = {"s", "p", "d", "f"};
    for (int block = 0; block < 4; ++block)
        //: %1 is the block's letter: s, p, d or f.
        add(tr("%1-block").arg(QLatin1String(blocks[block])), Filter::Kind::Block, block);
    for (int period = 1; period <= 7; ++period)
        add(tr("Period %1").arg(period), Filter::Kind::Period, period);
    for (int group = 1; group <= 18; ++group)
        add(tr("Group %1").arg(group), Filter::Kind::Group, group);
    for (const plotting::Family& family : plotting::families())
        add(QCoreApplication::translate("plotting", family.caption), Filter::Kind::Family, int(family.colourClass));
    add(tr("Ticked elements"), Filter::Kind::Ticked, 0);
}

plotting::PlotRequest PlotWindow::request() const
{
    plotting::PlotRequest request;
    request.x = Quantity(m_x->currentData().toInt());
    request.y = Quantity(m_y->currentData().toInt());
    request.unit = plotting::TemperatureUnit(m_unit->currentData().toInt());
    const QPoint show = m_show->currentData().toPoint();
    Filter& filter = request.filter;
    filter.kind = Filter::Kind(show.x());
    filter.number = show.y();
    filter.block = plotting::Block(std::clamp(show.y(), 0, 3));
    filter.family = elements::ColourClass(show.y());
    filter.from = m_from->value();
    filter.to = m_to->value();
    for (int row = 0; row < m_ticked->count(); ++row) {
        if (m_ticked->item(row)->checkState() == Qt::Checked)
            filter.ticked.push_back(m_ticked->item(row)->data(Qt::UserRole).toInt());
    }
    return request;
}

bool PlotWindow::fromZero() const
{
    return m_zero->isChecked();
}

void PlotWindow::replot()
{
    const plotting::PlotData data = plotting::prepare(request());
    m_view->setData(data, {font(), locale(), fromZero(), false});
    const QString missing = plotting::missingText(data);
    m_missing->setText(missing);
    m_missing->setVisible(!missing.isEmpty());
    fillTable();
}

void PlotWindow::fillTable()
{
    const plotting::PlotData& data = m_view->data();
    const plotting::PlotRequest& request = data.request;
    const auto heading = [&](Quantity quantity) {
        const QString unit = plotting::unitOf(quantity, request.unit);
        return unit.isEmpty() ? plotting::quantityTitle(quantity)
                              : QStringLiteral("%1 (%2)").arg(plotting::quantityTitle(quantity), unit);
    };
    m_model->clear();
    m_model->setHorizontalHeaderLabels({tr("Symbol"), tr("Element"), tr("Z"), heading(request.x), heading(request.y), tr("Note")});
    for (const plotting::Point& point : data.points) {
        auto* symbol = new QStandardItem(plotting::elementSymbol(point.atomicNumber));
        symbol->setData(symbol->text(), Qt::UserRole);
        auto* name = new QStandardItem(elementName(point.atomicNumber));
        name->setData(name->text(), Qt::UserRole);
        auto* note = new QStandardItem(point.estimate() ? tr("estimate") : QString());
        note->setData(note->text(), Qt::UserRole);
        m_model->appendRow({symbol, name, figureItem(point.atomicNumber), figureItem(point.x.figure),
                            figureItem(point.y.figure), note});
    }
    m_table->resizeColumnsToContents();
}

QWidget* createPlotWindow(services::Dialogs& dialogs, std::function<void(int atomicNumber)> selectElement)
{
    return new PlotWindow(dialogs, std::move(selectElement));
}

} // namespace plots
