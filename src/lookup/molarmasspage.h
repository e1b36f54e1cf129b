#pragma once

#include "common/services.h"

#include <QObject>

class QLineEdit;
class QWidget;

namespace lookup {

// The "Molar Mass Calculator" page of the main window, built into its frame.
class MolarMassPage : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MolarMassPage)

public:
    MolarMassPage(QWidget* frame, services::Dialogs& dialogs);
    ~MolarMassPage() override;

    // txtSymbol: the periodic table writes an element's symbol here.
    QLineEdit* symbolBox() const { return m_symbol; }

private:
    QLineEdit* m_symbol = nullptr;
};

} // namespace lookup
