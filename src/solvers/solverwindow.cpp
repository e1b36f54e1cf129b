#include "solvers/solverwindow.h"

#include "common/controls.h"
#include "common/geometry.h"
#include "core/text/language.h"
#include "core/text/numbers.h"
#include "solvers/linecontrol.h"
#include "solvers/solvercalculation.h"
#include "solvers/solverdescriptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <optional>
#include <utility>

namespace solvers {

SolverWindow::SolverWindow(const SolverDescription& description, services::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_dialogs(dialogs)
{
    const controls::ControlSet set = controls::build(this, description.controls, "SolverWindow");
    // Each formula label is one line of the formula: clipped at its box like the
    // design's labels, never broken in two ("= K" is a hair wider than its box in
    // the fonts that stand in for the design's).
    for (QLabel* label : findChildren<QLabel*>())
        label->setWordWrap(false);
    for (const LineSpec& line : description.lines)
        new LineControl(line, this);

    m_result = set.get<QLineEdit>(QStringLiteral("Text1"));
    m_first = set.get<QLineEdit>(QStringLiteral("Text2"));
    if (takesTwoInputs(description.operation))
        m_second = set.get<QLineEdit>(QStringLiteral("Text3"));
    connect(set.get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this, &SolverWindow::calculateClicked);
    connect(set.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &SolverWindow::closeClicked);
    // The window opens ready for the first input; Text1 above it is where the answer goes.
    m_first->setFocus();
}

void SolverWindow::calculateClicked()
{
    // In English the boxes are read as the calculator always read them (a full
    // stop, "1,5" is 1); a translated window reads the decimal comma of a user
    // who writes one, and refuses a number it cannot read with certainty.
    const QChar decimal = language::current() == QLatin1String("en") ? QChar(u'.') : QLocale().decimalPoint().front();
    // The second input is read before the first, as the calculator always has.
    std::optional<double> second = 0.0;
    if (m_second)
        second = numbers::leadingNumberAs(m_second->text(), decimal);
    const std::optional<double> first = numbers::leadingNumberAs(m_first->text(), decimal);
    for (const auto& [value, box] : {std::pair{second, m_second}, std::pair{first, m_first}}) {
        if (!value) {
            m_dialogs.information(this, windowTitle(), numbers::ambiguityMessage(box->text(), decimal).value_or(QString()));
            box->setFocus();
            return;
        }
    }
    const Outcome outcome = calculate(m_description.operation, *first, *second);
    if (outcome.failure) {
        // The result box keeps what it showed; the user corrects an input and tries again.
        m_dialogs.information(this, windowTitle(), failureMessage(*outcome.failure));
        return;
    }
    m_result->setText(numbers::formatGeneral(outcome.value));
}

void SolverWindow::closeClicked()
{
    // Hidden, not unloaded: the boxes keep their numbers for the next opening.
    window()->hide();
}

QWidget* createSolverWindow(const QString& kind, services::Dialogs& dialogs)
{
    const SolverDescription* description = findSolverDescription(kind);
    Q_ASSERT_X(description, "solvers::createSolverWindow", qPrintable(kind));
    if (!description)
        return nullptr;
    return new SolverWindow(*description, dialogs);
}

} // namespace solvers
