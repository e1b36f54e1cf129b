#pragma once

#include "core/reactions/equation.h"
#include "core/reactions/stoichiometry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QWidget;

namespace solvers {

// The amounts workbench below the balanced equation: one row per species
// (formula with its coefficient, molar mass, an amount box with its unit and
// molarity, and the row's answer), the limiting reagent, a percent yield and
// the working. Every change of a box recomputes every row at once; a box that
// holds no usable amount is named in the status line and the previous answers
// stay.
class AmountsSection : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AmountsSection)

public:
    // Builds the controls into `window` below `above` (the last control of the balancer).
    AmountsSection(QWidget* window, QWidget* above, QString dataFolder);
    ~AmountsSection() override;

    // A newly balanced equation: the rows are built afresh and empty. The molar
    // masses come from Elements.mdb, as the molar mass calculator's do.
    void setEquation(const equation::Equation& equation, const QStringList& coefficients);

    // Reads every box and shows every answer.
    void recompute();

    // Says every text of the section again in the language now installed;
    // the boxes keep what the user typed and chose.
    void retranslate();

    // The twips below which the section ends, for the window's height.
    static int bottom();

private:
    struct Row;
    void sayOwnTexts();
    void sayRow(const Row& row, const stoichiometry::Species& species);
    void clearAnswers();
    bool readAmounts(std::vector<std::optional<stoichiometry::Amount>>& amounts, std::vector<stoichiometry::Display>& displays);
    void show(const stoichiometry::Result& result, const std::vector<std::optional<stoichiometry::Amount>>& amounts,
              const std::vector<stoichiometry::Display>& displays);
    void showPercentYield(const stoichiometry::Result& result, const std::vector<stoichiometry::Display>& displays);
    void setStatus(const QString& text);
    void workingToggled(bool on);

    QString m_dataFolder;
    QWidget* m_above = nullptr; // the balancer's last control: the rows follow it in tab order
    std::vector<stoichiometry::Species> m_species;
    std::vector<Row> m_rows;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_rowsHost = nullptr;
    QLineEdit* m_limiting = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_help = nullptr;
    QComboBox* m_yieldProduct = nullptr;
    QLineEdit* m_actualYield = nullptr;
    QLabel* m_actualUnit = nullptr;
    QLineEdit* m_percentYield = nullptr;
    QCheckBox* m_showWorking = nullptr;
    QPlainTextEdit* m_working = nullptr;
    QString m_workingText;
};

} // namespace solvers
