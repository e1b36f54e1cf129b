#pragma once

#include <QObject>

class QLabel;

namespace app {

// Makes a label act as a link: it takes the keyboard focus (Tab), a click or
// Space / Enter activates it, and it is underlined while focused or under the
// mouse so the user sees where the link is.
class LinkActivation : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkActivation)

public:
    // Owned by the label; the label keeps its font, colour and text.
    explicit LinkActivation(QLabel* label);

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUnderlined(bool underlined);

    QLabel* m_label;
    bool m_hovered = false;
};

} // namespace app
