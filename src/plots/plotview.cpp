#include "plots/plotview.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>

namespace plots {
namespace {

// How far from a point a click or the mouse pointer still means it.
constexpr qreal kReach = 10;
constexpr qreal kCursorRadius = 8;
constexpr QRgb kCursorRgb = 0xFFD55E00; // Okabe-Ito vermilion: stands out from the blue points

} // namespace

PlotView::PlotView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Plot"));
}

void PlotView::setData(const plotting::PlotData& data, const PictureOptions& options)
{
    // The cursor stays on its element when that is still plotted.
    const int element = m_current >= 0 ? m_data.points[std::size_t(m_current)].atomicNumber : 0;
    m_data = data;
    m_options = options;
    m_options.listsMissing = false; // the window lists them under the plot
    m_picture.reset();
    m_current = m_data.points.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_data.points.size(); ++i) {
        if (m_data.points[i].atomicNumber == element)
            m_current = int(i);
    }
    setAccessibleName(plotTitle(m_data.request));
    describe();
    update();
}

const PlotPicture& PlotView::picture()
{
    if (!m_picture)
        m_picture.emplace(m_data, QSizeF(size()), m_options);
    return *m_picture;
}

void PlotView::setCurrentIndex(int index)
{
    if (m_data.points.empty())
        return;
    index = std::clamp(index, 0, int(m_data.points.size()) - 1);
    if (index == m_current)
        return;
    m_current = index;
    describe();
    update();
}

QString PlotView::currentDescription() const
{
    if (m_current < 0)
        return tr("No element has values for both axes.");
    return plotting::pointDescription(m_data, m_data.points[std::size_t(m_current)]);
}

void PlotView::describe()
{
    const QString description = currentDescription();
    setAccessibleDescription(description);
    if (hasFocus()) {
        // The focused plot's new description is read out as the cursor moves.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    emit currentChanged(description);
}

void PlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PlotPicture& shown = picture();
    shown.paint(painter);
    if (m_current >= 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(kCursorRgb), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(shown.pointAt(std::size_t(m_current)), kCursorRadius, kCursorRadius);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PlotView::resizeEvent(QResizeEvent* event)
{
    m_picture.reset();
    QWidget::resizeEvent(event);
}

void PlotView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: setCurrentIndex(m_current - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: setCurrentIndex(m_current + 1); break;
    case Qt::Key_Home: setCurrentIndex(0); break;
    case Qt::Key_End: setCurrentIndex(int(m_data.points.size()) - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_current >= 0)
            emit elementActivated(m_data.points[std::size_t(m_current)].atomicNumber);
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int index = picture().pointNear(event->position(), kReach);
    if (event->button() != Qt::LeftButton || index < 0)
        return;
    setCurrentIndex(index);
    emit elementActivated(m_data.points[std::size_t(index)].atomicNumber);
}

bool PlotView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = picture().pointNear(help->pos(), kReach);
        if (index >= 0)
            QToolTip::showText(help->globalPos(), plotting::pointDescription(m_data, m_data.points[std::size_t(index)]), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace plots
