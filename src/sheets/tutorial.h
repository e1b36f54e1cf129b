#pragma once

#include <QString>
#include <QWidget>

namespace sheets {

struct TutorialDescription;

// A page of explanatory text over the gradient background, framed by an
// outline and closed (unloaded) by its Press OK picture.
class Tutorial : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tutorial)

public:
    explicit Tutorial(const TutorialDescription& description, QWidget* parent = nullptr);

private:
    void pressOkClicked();
};

// One of the two tutorial windows ("Matterphases", "Balancechem").
QWidget* createTutorial(const QString& kind);

} // namespace sheets
