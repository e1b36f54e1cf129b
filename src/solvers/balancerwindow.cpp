#include "solvers/balancerwindow.h"

#include "common/controls.h"
#include "core/reactions/equation.h"
#include "solvers/amountssection.h"
#include "solvers/energeticssection.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace solvers {
namespace {

using controls::ControlSpec;
using controls::Kind;

constexpr int kBlue = 0x0000FF; // the calculators' label colour
constexpr fonts::FontSpec kCaptionFont = fonts::arial(9.75).withBold();
constexpr fonts::FontSpec kHintFont = fonts::arial(8.25);
// The typed equation's bound, and room for a long coefficient before each species.
constexpr int kResultLength = 4 * int(equation::kMaxLength);

// In reading order, which is also the order the Tab key follows.
const ControlSpec kControls[] = {
    {.name = "lblEquation", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("BalancerWindow", "Unbalanced equation:"), .rect = {120, 120, 4935, 255}, .font = kCaptionFont,
     .foreground = kBlue},
    {.name = "txtEquation", .kind = Kind::TextBox, .rect = {120, 390, 6960, 315}, .accessibleName = QT_TRANSLATE_NOOP("BalancerWindow", "Unbalanced equation"),
     .maxLength = int(equation::kMaxLength)},
    {.name = "lblHint", .kind = Kind::Label,
     .text = QT_TRANSLATE_NOOP("BalancerWindow", "For example: Cu + O2 -> Cu2O. Charges: Fe^3+, SO4^2-, e^-. States such as (aq) may follow. "
             "Coefficients you type are worked out afresh."),
     .rect = {120, 765, 6960, 435}, .font = kHintFont},
    {.name = "cmdBalance", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("BalancerWindow", "Balance"), .rect = {120, 1260, 1575, 375}},
    {.name = "cmdClose", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("BalancerWindow", "Close"), .rect = {5505, 1260, 1575, 375}},
    {.name = "lblResult", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("BalancerWindow", "Balanced equation:"), .rect = {120, 1755, 4935, 255}, .font = kCaptionFont,
     .foreground = kBlue},
    {.name = "txtResult", .kind = Kind::TextBox, .rect = {120, 2025, 6960, 315}, .accessibleName = QT_TRANSLATE_NOOP("BalancerWindow", "Balanced equation"),
     .maxLength = kResultLength},
};

} // namespace

BalancerWindow::BalancerWindow(services::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
{
    const controls::ControlSet set = controls::build(this, kControls, "BalancerWindow");
    m_equation = set.get<QLineEdit>(QStringLiteral("txtEquation"));
    m_result = set.get<QLineEdit>(QStringLiteral("txtResult"));
    // The result is the program's answer: it can be selected and copied, not edited.
    m_result->setReadOnly(true);
    connect(set.get<QPushButton>(QStringLiteral("cmdBalance")), &QPushButton::clicked, this, &BalancerWindow::balanceClicked);
    connect(set.get<QPushButton>(QStringLiteral("cmdClose")), &QPushButton::clicked, this, &BalancerWindow::closeClicked);
    connect(m_equation, &QLineEdit::returnPressed, this, &BalancerWindow::balanceClicked);
    m_amounts = new AmountsSection(this, m_result, {});
    m_energetics = new EnergeticsSection(this, findChild<QWidget*>(QStringLiteral("txtWorking")));
}

void BalancerWindow::balanceClicked()
{
    const equation::Answer answer = equation::balance(m_equation->text());
    if (answer.status == equation::Answer::Status::Balanced && answer.balanced.size() > m_result->maxLength()) {
        // Exact, but too long to show whole: cutting it would show a wrong equation.
        equation::Answer tooLong;
        tooLong.status = equation::Answer::Status::Overflow;
        m_dialogs.information(this, windowTitle(), equation::message(tooLong));
        return;
    }
    if (answer.status == equation::Answer::Status::Balanced) {
        m_result->setText(answer.balanced);
        m_result->setCursorPosition(0);
        // A nuclear answer has no species: the amounts section is emptied, since
        // nuclides are not amounts of substance to work out.
        m_amounts->setEquation(answer.equation, answer.coefficients);
        m_energetics->setEquation(answer.nuclear ? QString() : m_equation->text());
        return;
    }
    // On any failure the previous result stays: the user corrects the equation and tries again.
    m_dialogs.information(this, windowTitle(), equation::message(answer));
    if (answer.error) {
        // The faulty piece is selected, ready to be typed over.
        m_equation->setFocus();
        m_equation->setSelection(int(answer.error->position), int(answer.error->length));
    }
}

void BalancerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The table texts follow through controls::retranslate(); the amounts
    // section's own words and answers are said again. The balanced equation
    // is a formula and stays.
    if (event->type() == QEvent::LanguageChange) {
        m_amounts->retranslate();
        m_energetics->retranslate();
    }
}

void BalancerWindow::closeClicked()
{
    // Hidden, not unloaded: the equation and its result are there at the next opening.
    window()->hide();
}

QWidget* createBalancerWindow(services::Dialogs& dialogs)
{
    return new BalancerWindow(dialogs);
}

} // namespace solvers
