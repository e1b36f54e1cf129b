#pragma once

#include "common/services.h"

#include <QObject>
#include <QString>

#include <memory>

class QLineEdit;
class QWidget;

namespace lookup {

class FormulaMassSection;

// The "Molar Mass Calculator" page of the main window, built into its frame:
// the atomic mass of the element in txtSymbol, looked up in Elements.mdb,
// times the whole-number quantity in txtMultiplyer, shown in TextResult.
// Below the rule Frame3 the page also computes the molar mass of a whole
// formula (FormulaMassSection).
class MolarMassPage : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MolarMassPage)

public:
    // The window that asks, named in the title of a lookup failure.
    static constexpr const char* kOwnerName = "ChemistryMain";

    // `dataFolder` holds Elements.mdb; empty means the program folder.
    MolarMassPage(QWidget* frame, services::Dialogs& dialogs, QString dataFolder = {});
    ~MolarMassPage() override;

    // txtSymbol: the periodic table writes an element's symbol here.
    QLineEdit* symbolBox() const { return m_symbol; }

    // Extract_Mass: the atomic mass of the element typed in txtSymbol, exactly
    // as typed; 0 when no element matches, and 0 after a message box when the
    // lookup fails.
    double extractMass();

private:
    void calculateClicked();
    void clearClicked();

    QWidget* m_frame = nullptr;
    services::Dialogs& m_dialogs;
    QString m_dataFolder;
    QLineEdit* m_symbol = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_result = nullptr;
    std::unique_ptr<FormulaMassSection> m_formulaMass;
};

} // namespace lookup
