#pragma once

#include <QString>

class QWidget;

// What the windows ask of the desktop: message boxes and the shell's "open".
// The program passes the real ones; tests pass recorders.
namespace services {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An information message box with one OK button; returns when answered.
    virtual void information(QWidget* owner, const QString& title, const QString& text) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Hands an address to the desktop to open; never blocks, never reports failure.
    virtual void open(QWidget* owner, const QString& address) = 0;
};

class MessageBoxDialogs final : public Dialogs {
public:
    void information(QWidget* owner, const QString& title, const QString& text) override;
};

class DesktopShell final : public Shell {
public:
    void open(QWidget* owner, const QString& address) override;
};

struct Services {
    Dialogs& dialogs;
    Shell& shell;
};

} // namespace services
