#pragma once

// A window model with every window kind of the program, as the main window has
// it, and small readers of what a window shows.

#include "app/forms.h"
#include "app/windowkinds.h"
#include "common/fonts.h"
#include "support/recorders.h"

#include <QApplication>
#include <QLabel>

#include <memory>

namespace sheetstest {

struct Program {
    testsupport::RecordingServices recording;
    app::Forms forms;
    Program() { app::registerWindowKinds(forms, recording.services()); }
};

// The fonts the program installs at start-up, so texts measure as they do there.
inline void useProgramFonts()
{
    fonts::installSubstitutions();
    QApplication::setFont(fonts::defaultFont());
}

// Destroys windows whose close request has been accepted.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
