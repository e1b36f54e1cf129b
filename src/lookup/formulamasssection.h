#pragma once

#include "common/services.h"
#include "core/formula/formulamass.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace lookup {

// The whole-formula calculator in the free area of the "Molar Mass Calculator"
// page, below the rule Frame3: a formula typed into txtFormula, its molar mass
// (from the atomic masses in Elements.mdb) in txtFormulaMass and its
// composition by mass in grdComposition. The designed controls above it are
// left as they are.
class FormulaMassSection : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormulaMassSection)

public:
    // Builds the controls into the page frame, after (and in tab order behind)
    // `lastDesigned`, the page's last designed control that takes focus.
    FormulaMassSection(QWidget* frame, QWidget* lastDesigned, services::Dialogs& dialogs, QString dataFolder);
    ~FormulaMassSection() override;

    static const QString& title(); // of its messages: the page's name

    // Empties the result and the table, and the formula box when asked.
    void clear(bool formulaToo = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void calculateClicked();
    void show(const formulamass::Result& result);
    QString messageFor(const formulamass::Outcome& outcome, const QString& text) const;

    QWidget* m_frame = nullptr;
    services::Dialogs& m_dialogs;
    QString m_dataFolder;
    QLineEdit* m_formula = nullptr;
    QPushButton* m_calculate = nullptr;
    QLineEdit* m_mass = nullptr;
    QTableWidget* m_composition = nullptr;
};

} // namespace lookup
