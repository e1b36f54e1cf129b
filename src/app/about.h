#pragma once

#include "common/services.h"

#include <QWidget>

namespace app {

// The About window: the program's name, version, the maker's links and the
// disclaimer. Nothing writes into it; it always shows its design-time content.
class AboutWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    explicit AboutWindow(services::Shell& shell);

private:
    void homePageClicked();
    void mailClicked();

    services::Shell& m_shell;
};

QWidget* createAboutWindow(services::Shell& shell);

} // namespace app
