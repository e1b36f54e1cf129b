#include "nuclides/chartwindow.h"

#include "nuclides/decaychainview.h"
#include "nuclides/nuclidechart.h"
#include "nuclides/nuclidesource.h"
#include "nuclides/nuclidewindows.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace nucleus {

ChartWindow::ChartWindow(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);

    auto* tools = new QHBoxLayout;
    m_goToCaption = new QLabel(this);
    m_goTo = new QLineEdit(this);
    m_goTo->setObjectName(QStringLiteral("txtGoTo"));
    m_goTo->setMaxLength(40);
    m_goToCaption->setBuddy(m_goTo);
    tools->addWidget(m_goToCaption);
    tools->addWidget(m_goTo);
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        tools->addWidget(b);
        return b;
    };
    m_go = button("cmdGoTo");
    m_zoomIn = button("cmdZoomIn");
    m_zoomOut = button("cmdZoomOut");
    tools->addStretch(1);
    m_close = button("cmdClose");
    layout->addLayout(tools);
    layout->addWidget(buildLegend());

    auto* body = new QHBoxLayout;
    m_chart = new NuclideChart(chartCells());
    m_chart->setObjectName(QStringLiteral("chart"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrChart"));
    m_scroll->setWidget(m_chart);
    m_scroll->setWidgetResizable(false);
    m_scroll->setFocusPolicy(Qt::NoFocus); // the chart inside takes the focus
    body->addWidget(m_scroll, 3);

    auto* side = new QVBoxLayout;
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("lblDetails"));
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_details->setTextFormat(Qt::PlainText);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_details->setFocusPolicy(Qt::NoFocus);
    side->addWidget(m_details, 2);
    m_chain = new DecayChainView(this);
    side->addWidget(m_chain, 3);
    body->addLayout(side, 2);
    layout->addLayout(body, 1);

    m_cursorLine = new QLabel(this);
    m_cursorLine->setObjectName(QStringLiteral("lblCursor"));
    m_cursorLine->setTextFormat(Qt::PlainText);
    layout->addWidget(m_cursorLine);

    connect(m_close, &QPushButton::clicked, this, [this] { window()->hide(); });
    connect(m_zoomIn, &QPushButton::clicked, m_chart, &NuclideChart::zoomIn);
    connect(m_zoomOut, &QPushButton::clicked, m_chart, &NuclideChart::zoomOut);
    const auto goTyped = [this] {
        if (goTo(m_goTo->text())) {
            m_chart->setFocus();
            showDetails(m_chart->cursor());
        } else {
            m_notFound = m_goTo->text().trimmed();
            showCursorLine();
        }
    };
    connect(m_go, &QPushButton::clicked, this, goTyped);
    connect(m_goTo, &QLineEdit::returnPressed, this, goTyped);
    connect(m_chart, &NuclideChart::cursorMoved, this, [this] {
        m_notFound.reset();
        showCursorLine();
    });
    connect(m_chart, &NuclideChart::activated, this, &ChartWindow::showDetails);

    retranslate();
    // Open on carbon-14, the nuclide every course meets first.
    if (!m_chart->moveTo(6, 8))
        showCursorLine();
    m_chart->setFocus();
}

void ChartWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ChartWindow::retranslate()
{
    m_goToCaption->setText(tr("&Go to nuclide:"));
    m_goTo->setAccessibleName(tr("Go to nuclide"));
    m_goTo->setPlaceholderText(tr("for example C-14"));
    const auto caption = [](QPushButton* button, const QString& text) {
        button->setText(text);
        button->setAccessibleName(QString(text).remove(u'&'));
    };
    caption(m_go, tr("Go"));
    caption(m_zoomIn, tr("Zoom &in"));
    caption(m_zoomOut, tr("Zoom &out"));
    caption(m_close, tr("Close"));
    for (int c = 0; c < kChartClasses; ++c) {
        const QString name = decayClassName(ChartClass(c));
        m_legendKeys[c]->setAccessibleName(tr("Colour of %1").arg(name));
        m_legendNames[c]->setText(name);
    }
    m_magic->setText(tr("Double lines: magic numbers 2, 8, 20, 28, 50, 82, 126"));
    m_scroll->setAccessibleName(tr("Chart of the nuclides, scrolled"));
    m_chart->retranslate(chartCells());
    m_chain->retranslate();
    if (m_detailsCell >= 0) {
        showDetails(m_detailsCell);
    } else {
        m_details->setText(tr("Click a nuclide, or move to it with the arrow keys and press Enter, to see its details and decay chain."));
        m_chain->clear();
    }
    showCursorLine();
}

// The cursor's nuclide, or the text "Go to" found nothing for.
void ChartWindow::showCursorLine()
{
    if (m_notFound)
        m_cursorLine->setText(tr("No nuclide \"%1\" in the chart.").arg(*m_notFound));
    else if (m_chart->cursor() >= 0)
        m_cursorLine->setText(m_chart->cells()[std::size_t(m_chart->cursor())].description);
}

QWidget* ChartWindow::buildLegend()
{
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("legend"));
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    constexpr int kPerRow = 4;
    for (int c = 0; c < kChartClasses; ++c) {
        const auto decay = ChartClass(c);
        QPixmap swatch(14, 14);
        swatch.fill(decayColour(decay));
        {
            QPainter outline(&swatch);
            outline.setPen(Qt::darkGray);
            outline.drawRect(0, 0, 13, 13);
        }
        auto* key = new QLabel(legend);
        key->setPixmap(swatch);
        auto* name = new QLabel(legend);
        m_legendKeys << key;
        m_legendNames << name;
        name->setObjectName(QStringLiteral("lblLegend"));
        name->setProperty("index", c);
        auto* row = new QHBoxLayout;
        row->addWidget(key);
        row->addWidget(name, 1);
        grid->addLayout(row, c / kPerRow, c % kPerRow);
    }
    m_magic = new QLabel(legend);
    m_magic->setObjectName(QStringLiteral("lblMagic"));
    // After the last key, in the same row when there is room.
    const int after = kChartClasses % kPerRow;
    grid->addWidget(m_magic, kChartClasses / kPerRow, after, 1, kPerRow - after);
    return legend;
}

bool ChartWindow::goTo(const QString& text)
{
    const std::optional<Place> place = locate(text);
    return place && m_chart->moveTo(place->protons, place->neutrons);
}

void ChartWindow::showDetails(int cell)
{
    if (cell < 0 || cell >= int(m_chart->cells().size()))
        return;
    m_detailsCell = cell;
    const ChartCell& chosen = m_chart->cells()[std::size_t(cell)];
    m_details->setText(detailsText(chosen.protons, chosen.neutrons));
    m_chain->showChain(decayChain(chosen.protons, chosen.neutrons));
}

QWidget* createChartWindow()
{
    return new ChartWindow;
}

} // namespace nucleus
