#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

namespace periodic {

// The periodic table page: element buttons, group and period numbers, the
// detail panel and the colour legend, built into the page's frame. A click on
// an element shows its record and, for most elements, enters its symbol.
class PeriodicPage : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PeriodicPage)

public:
    PeriodicPage(QWidget* frame, QLineEdit* symbolBox);
    ~PeriodicPage() override;

private:
    QLineEdit* m_symbolBox = nullptr;
};

} // namespace periodic
