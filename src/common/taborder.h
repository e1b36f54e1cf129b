#pragma once

#include <QList>

class QWidget;

// The Tab key visits a window's controls in reading order: top to bottom, and
// left to right along a row; a frame's (or page's) controls are read together
// where the frame stands. One rule for every window, applied from geometry
// after the window is built, so no window lists its tab order by hand.
namespace taborder {

// Whether the Tab key stops at this widget itself (not through a focus proxy).
bool isTabStop(const QWidget* widget);

// The tab stops inside `root` in reading order, hidden ones included (a page
// or control may be shown later), so the order holds whatever is in view.
QList<QWidget*> readingOrder(QWidget* root);

// Sets the focus chain of the tab stops inside `root` to their reading order.
void applyReadingOrder(QWidget* root);

} // namespace taborder
