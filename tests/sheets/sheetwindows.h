#pragma once

// The program's windows, and small readers of what a window shows.

#include "support/programwindows.h"

#include <QApplication>
#include <QLabel>

#include <memory>

namespace sheetstest {

using Program = testsupport::ProgramWindows;
using testsupport::runDeferredDeletes;

inline QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

inline QColor defaultTextColour()
{
    return QApplication::palette().color(QPalette::WindowText);
}

// The label whose box holds the given point of the window (the topmost one).
inline QLabel* labelAt(QWidget* window, QPoint point)
{
    return qobject_cast<QLabel*>(window->childAt(point));
}

inline QLabel* labelWithText(QWidget* window, const QString& text)
{
    const auto labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace sheetstest
