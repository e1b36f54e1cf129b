#pragma once

// Checks of a window's layout as a user sees it.

#include <QList>
#include <QString>
#include <QWidget>

namespace testsupport {

// The first two of a window's own visible controls that cover each other,
// named "a and b"; empty when none do.
inline QString overlappingControls(const QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisibleTo(window))
            shown << widget;
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                return shown[i]->objectName() + QStringLiteral(" and ") + shown[j]->objectName();
        }
    }
    return {};
}

} // namespace testsupport
