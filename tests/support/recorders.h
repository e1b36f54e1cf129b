#pragma once

// Stand-ins for the desktop services: they record what a window asked for, so
// tests see message boxes and shell requests without modal loops.

#include "common/services.h"

#include <QList>
#include <QString>

namespace testsupport {

struct RecordedMessage {
    QString title;
    QString text;
};

class RecordingDialogs final : public services::Dialogs {
public:
    void information(QWidget*, const QString& title, const QString& text) override { messages.append({title, text}); }
    QList<RecordedMessage> messages;
};

class RecordingShell final : public services::Shell {
public:
    void open(QWidget*, const QString& address) override { addresses.append(address); }
    QStringList addresses;
};

// Both recorders, ready to hand to windows as services::Services.
struct RecordingServices {
    RecordingDialogs dialogs;
    RecordingShell shell;
    services::Services services() { return {dialogs, shell}; }
};

} // namespace testsupport
