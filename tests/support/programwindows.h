#pragma once

// The program's window model with every window kind registered, as the main
// window has it, and the desktop services recorded instead of performed.

#include "app/forms.h"
#include "app/windowkinds.h"
#include "support/recorders.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

// Destroys the windows whose close request has been accepted.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ProgramWindows {
    RecordingServices services;
    app::Forms forms;

    ProgramWindows() { app::registerWindowKinds(forms, services.services()); }
    ~ProgramWindows() { runDeferredDeletes(); }
    Q_DISABLE_COPY_MOVE(ProgramWindows)
};

} // namespace testsupport
