#include "common/taborder.h"

#include <QWidget>

#include <algorithm>

namespace taborder {
namespace {

// Controls whose tops differ by less than this many pixels, or by less than
// half the first one's height, stand on one row (a label beside its box).
constexpr int kRowTolerance = 6;

bool holdsTabStops(const QWidget* widget)
{
    if (isTabStop(widget))
        return true;
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QWidget* child) {
        return !child->isWindow() && holdsTabStops(child);
    });
}

// The direct children of `parent` that hold tab stops, in rows top to bottom,
// each row left to right; children at one place keep their creation order.
QList<QWidget*> sortedChildren(const QWidget* parent)
{
    QList<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && holdsTabStops(child))
            children << child;
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> sorted;
    for (qsizetype rowStart = 0; rowStart < children.size();) {
        const QWidget* first = children[rowStart];
        const int rowEnd = first->y() + std::max(kRowTolerance, first->height() / 2);
        qsizetype next = rowStart + 1;
        while (next < children.size() && children[next]->y() < rowEnd)
            ++next;
        QList<QWidget*> row = children.mid(rowStart, next - rowStart);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        sorted << row;
        rowStart = next;
    }
    return sorted;
}

void collect(const QWidget* parent, QList<QWidget*>& stops)
{
    for (QWidget* child : sortedChildren(parent)) {
        if (isTabStop(child))
            stops << child;
        collect(child, stops);
    }
}

} // namespace

bool isTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

QList<QWidget*> readingOrder(QWidget* root)
{
    QList<QWidget*> stops;
    collect(root, stops);
    return stops;
}

void applyReadingOrder(QWidget* root)
{
    const QList<QWidget*> stops = readingOrder(root);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

} // namespace taborder
