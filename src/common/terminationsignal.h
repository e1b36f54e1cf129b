#pragma once

#include <QObject>

class QSocketNotifier;

namespace services {

// Turns SIGTERM (what the desktop sends at log-off, or `kill`) and SIGINT into a
// Qt signal delivered in the event loop, so the program can shut down as when
// the user closes its main window instead of dying with unsaved state and a
// non-zero exit status. One instance at a time; the default handling returns
// when it is destroyed.
class TerminationSignal : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignal)

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void requested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace services
