#pragma once

#include "common/services.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace app {

// The About window: the program's name, version, the maker's links and the
// disclaimer. Nothing writes into it; it shows its design-time content in the language
// Vorelle speaks.
class AboutWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    explicit AboutWindow(services::Shell& shell);

protected:
    void changeEvent(QEvent* event) override;

private:
    void describeLinks();
    void homePageClicked();
    void mailClicked();

    services::Shell& m_shell;
    QLabel* m_mail = nullptr;
    QLabel* m_homePage = nullptr;
    QPlainTextEdit* m_disclaimer = nullptr;
};

QWidget* createAboutWindow(services::Shell& shell);

} // namespace app
