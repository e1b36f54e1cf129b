#include "nuclides/decaywindow.h"

#include "core/nuclides/decay.h"
#include "core/text/numbers.h"
#include "nuclides/decaychainview.h"
#include "nuclides/nuclidesource.h"
#include "nuclides/nuclidewindows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <span>

namespace nucleus {
namespace {

struct UnitRow {
    const char* name;
    double scale; // of the measure's base unit: mol, g, Bq, atoms
};

constexpr UnitRow kAmountUnits[] = {{"mol", 1}, {"mmol", 1e-3}, {"µmol", 1e-6}};
constexpr UnitRow kMassUnits[] = {{"g", 1}, {"mg", 1e-3}, {"µg", 1e-6}, {"kg", 1e3}};
constexpr UnitRow kActivityUnits[] = {{"Bq", 1}, {"kBq", 1e3}, {"MBq", 1e6}, {"GBq", 1e9}, {"Ci", 3.7e10}};
//: The unit of a number of atoms in the decay calculator.
constexpr UnitRow kAtomUnits[] = {{QT_TRANSLATE_NOOP("nucleus::DecayWindow", "atoms"), 1}};

std::span<const UnitRow> unitsOf(DecayWindow::Measure measure)
{
    switch (measure) {
    case DecayWindow::Measure::Amount:
        return kAmountUnits;
    case DecayWindow::Measure::Mass:
        return kMassUnits;
    case DecayWindow::Measure::Activity:
        return kActivityUnits;
    case DecayWindow::Measure::Atoms:
        break;
    }
    return kAtomUnits;
}

// Significant figures of an answer: as many as the fewest typed, at least three.
constexpr int kMinimumFigures = 3;

// A figure taken from the table, to six significant figures without the
// zeros that would claim more than the table gives: "5700", "4.463E+09".
QString tableFigure(double value)
{
    const QString text = numbers::formatFigures(value, 6);
    const qsizetype e = text.indexOf(u'E');
    QString mantissa = e < 0 ? text : text.left(e);
    const QString point = QLocale().decimalPoint();
    if (mantissa.contains(point)) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(point))
            mantissa.chop(point.size());
    }
    return e < 0 ? mantissa : mantissa + text.mid(e);
}

} // namespace

DecayWindow::DecayWindow(services::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
{
    auto* layout = new QVBoxLayout(this);
    m_law = new QLabel(this);
    m_law->setObjectName(QStringLiteral("lblLaw"));
    m_law->setWordWrap(true);
    QFont bold = m_law->font();
    bold.setBold(true);
    m_law->setFont(bold);
    layout->addWidget(m_law);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto labelFor = [&](QWidget* buddy) {
        auto* label = new QLabel(this);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0);
        return label;
    };

    m_nuclide = new QLineEdit(this);
    m_nuclide->setObjectName(QStringLiteral("txtNuclide"));
    m_nuclide->setMaxLength(40);
    m_nuclideCaption = labelFor(m_nuclide);
    grid->addWidget(m_nuclide, row, 1);
    m_useHalfLife = new QPushButton(this);
    m_useHalfLife->setObjectName(QStringLiteral("cmdUseHalfLife"));
    grid->addWidget(m_useHalfLife, row++, 2);

    m_measure = new QComboBox(this);
    m_measure->setObjectName(QStringLiteral("cboMeasure"));
    for (int m = 0; m <= int(Measure::Atoms); ++m)
        m_measure->addItem(QString());
    m_measureCaption = labelFor(m_measure);
    grid->addWidget(m_measure, row++, 1);

    const char* names[Boxes] = {"Initial", "Remaining", "Time", "HalfLife"};
    for (int b = 0; b < Boxes; ++b) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt") + QLatin1String(names[b]));
        box->setMaxLength(60);
        auto* unit = new QComboBox(this);
        unit->setObjectName(QStringLiteral("cbo") + QLatin1String(names[b]) + QStringLiteral("Unit"));
        m_captions[std::size_t(b)] = labelFor(box);
        grid->addWidget(box, row, 1);
        grid->addWidget(unit, row++, 2);
        m_boxes[std::size_t(b)] = box;
        m_units[std::size_t(b)] = unit;
        connect(box, &QLineEdit::returnPressed, this, &DecayWindow::calculate);
    }
    for (const Box b : {Time, HalfLife}) {
        for (const decay::TimeUnit& unit : decay::kTimeUnits)
            m_units[b]->addItem(QString::fromLatin1(unit.symbol), unit.seconds);
    }
    m_units[Time]->setCurrentIndex(int(std::size(decay::kTimeUnits)) - 1); // years
    m_units[HalfLife]->setCurrentIndex(int(std::size(decay::kTimeUnits)) - 1);
    layout->addLayout(grid);

    auto* actions = new QHBoxLayout;
    m_calculate = new QPushButton(this);
    m_calculate->setObjectName(QStringLiteral("cmdCalculate"));
    actions->addWidget(m_calculate);
    actions->addStretch(1);
    layout->addLayout(actions);

    m_constant = new QLabel(this);
    m_constant->setObjectName(QStringLiteral("lblDecayConstant"));
    m_constant->setWordWrap(true);
    m_constant->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_constant->setFocusPolicy(Qt::NoFocus); // a result line, read with the window; empty until there is one
    layout->addWidget(m_constant);
    m_activity = new QLabel(this);
    m_activity->setObjectName(QStringLiteral("lblActivity"));
    m_activity->setWordWrap(true);
    m_activity->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_activity->setFocusPolicy(Qt::NoFocus); // a result line, read with the window; empty until there is one
    layout->addWidget(m_activity);

    auto* chainRow = new QHBoxLayout;
    m_chainButton = new QPushButton(this);
    m_chainButton->setObjectName(QStringLiteral("cmdChain"));
    chainRow->addWidget(m_chainButton);
    chainRow->addStretch(1);
    layout->addLayout(chainRow);
    m_chain = new DecayChainView(this);
    layout->addWidget(m_chain, 1);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    closeRow->addWidget(m_close);
    layout->addLayout(closeRow);

    connect(m_useHalfLife, &QPushButton::clicked, this, &DecayWindow::useHalfLife);
    connect(m_nuclide, &QLineEdit::returnPressed, this, &DecayWindow::useHalfLife);
    connect(m_nuclide, &QLineEdit::textEdited, this, [this] { m_molarMass = 0; });
    connect(m_measure, &QComboBox::currentIndexChanged, this, &DecayWindow::measureChosen);
    connect(m_calculate, &QPushButton::clicked, this, &DecayWindow::calculate);
    connect(m_chainButton, &QPushButton::clicked, this, &DecayWindow::showChain);
    connect(m_close, &QPushButton::clicked, this, [this] { window()->hide(); });
    retranslate();
    measureChosen();
    m_nuclide->setFocus();
}

void DecayWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DecayWindow::retranslate()
{
    m_law->setText(tr("Radioactive decay: N = N0 · (1/2)^(t ÷ T½). Leave one of N0, N, t and T½ empty."));
    m_nuclide->setAccessibleName(tr("Nuclide"));
    m_nuclide->setPlaceholderText(tr("for example C-14"));
    m_nuclideCaption->setText(tr("N&uclide:"));
    m_useHalfLife->setText(tr("Use its &half-life"));
    m_useHalfLife->setAccessibleName(tr("Use its half-life"));
    m_measure->setAccessibleName(tr("N0 and N as"));
    const QString measures[] = {tr("amount of substance"), tr("mass"), tr("activity"), tr("number of atoms")};
    for (int m = 0; m < m_measure->count(); ++m)
        m_measure->setItemText(m, measures[m]);
    m_measureCaption->setText(tr("N0 and N &as:"));
    const QString captions[Boxes] = {tr("N0 (at the start)"), tr("N (left after the time t)"), tr("t (time passed)"),
                                     tr("T½ (half-life)")};
    for (std::size_t b = 0; b < Boxes; ++b) {
        m_captions[b]->setText(captions[b]);
        m_boxes[b]->setAccessibleName(captions[b]);
        m_units[b]->setAccessibleName(tr("Unit of %1").arg(captions[b]));
    }
    m_calculate->setText(tr("&Calculate"));
    m_calculate->setAccessibleName(tr("Calculate"));
    m_chainButton->setText(tr("Show the &decay chain of the nuclide"));
    m_chainButton->setAccessibleName(tr("Show the decay chain of the nuclide"));
    m_close->setText(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    m_chain->retranslate();
    if (m_units[Initial]->count() == 0)
        return; // being built: measureChosen() fills the units and the result lines
    nameMeasureUnits();
    showDecayConstant();
    if (!m_chainOf.isEmpty())
        m_chain->showChain(decayChain(m_chainOf));
}

void DecayWindow::measureChosen()
{
    const std::span<const UnitRow> units = unitsOf(Measure(m_measure->currentIndex()));
    for (const Box b : {Initial, Remaining}) {
        m_units[b]->clear();
        for (const UnitRow& unit : units)
            m_units[b]->addItem(QString(), unit.scale);
    }
    nameMeasureUnits();
    showDecayConstant();
}

// The units of N0 and N by their names in the language now installed.
void DecayWindow::nameMeasureUnits()
{
    const std::span<const UnitRow> units = unitsOf(Measure(m_measure->currentIndex()));
    for (const Box b : {Initial, Remaining})
        for (int u = 0; u < m_units[b]->count() && u < int(units.size()); ++u)
            m_units[b]->setItemText(u, QCoreApplication::translate("nucleus::DecayWindow", units[std::size_t(u)].name));
}

double DecayWindow::scaleOf(Box box) const
{
    return m_units[box]->currentData().toDouble();
}

bool DecayWindow::useHalfLife()
{
    const nucleus::HalfLife found = halfLifeOf(m_nuclide->text());
    if (!found.seconds) {
        m_dialogs.information(this, windowTitle(), found.error);
        return false;
    }
    m_molarMass = found.molarMass;
    m_nuclideUsed = found.nuclide;
    // The largest unit that keeps the figure at 1 or more: 5,700 y, 8.02 d.
    int chosen = 0;
    for (int u = 0; u < int(std::size(decay::kTimeUnits)); ++u) {
        if (*found.seconds >= decay::kTimeUnits[u].seconds)
            chosen = u;
    }
    m_units[HalfLife]->setCurrentIndex(chosen);
    m_boxes[HalfLife]->setText(tableFigure(*found.seconds / decay::kTimeUnits[chosen].seconds));
    m_boxes[HalfLife]->setCursorPosition(0);
    if (m_lastSolved == HalfLife)
        m_lastSolved = -1; // the typed-in value is no answer of ours
    showDecayConstant();
    return true;
}

void DecayWindow::calculate()
{
    std::array<std::optional<double>, Boxes> values{};
    int figures = 0;
    int empty = 0;
    int unknown = -1;
    for (int b = 0; b < Boxes; ++b) {
        QLineEdit* box = m_boxes[std::size_t(b)];
        // The answer of the last calculation counts as empty while it stands unchanged.
        const bool lastAnswer = b == m_lastSolved && box->text() == m_lastAnswer;
        if (box->text().trimmed().isEmpty() || lastAnswer) {
            ++empty;
            unknown = b;
            continue;
        }
        const std::optional<numbers::Measured> read = numbers::readMeasured(box->text());
        if (!read || !std::isfinite(read->value)) {
            m_dialogs.information(this, windowTitle(), tr("%1 holds no number.").arg(box->accessibleName()));
            box->setFocus();
            return;
        }
        values[std::size_t(b)] = read->value * scaleOf(Box(b));
        figures = figures == 0 ? read->figures : std::min(figures, read->figures);
    }
    if (empty != 1) {
        m_dialogs.information(this, windowTitle(), tr("Leave exactly one of the four boxes empty: that one is worked out."));
        return;
    }
    const decay::Problem problem{values[Initial].value_or(0), values[Remaining].value_or(0), values[Time].value_or(0),
                                 values[HalfLife].value_or(0)};
    constexpr decay::Unknown kUnknowns[Boxes] = {decay::Unknown::Initial, decay::Unknown::Remaining, decay::Unknown::Time,
                                                 decay::Unknown::HalfLife};
    const std::variant<double, decay::Refusal> outcome = decay::solve(kUnknowns[unknown], problem);
    if (const auto* refusal = std::get_if<decay::Refusal>(&outcome)) {
        m_dialogs.information(this, windowTitle(), refusal->message);
        return;
    }
    const double value = std::get<double>(outcome) / scaleOf(Box(unknown));
    m_lastSolved = unknown;
    m_lastAnswer = numbers::formatFigures(value, std::max(kMinimumFigures, figures));
    m_boxes[std::size_t(unknown)]->setText(m_lastAnswer);
    m_boxes[std::size_t(unknown)]->setCursorPosition(0);
    showDecayConstant();
}

void DecayWindow::showDecayConstant()
{
    m_constant->clear();
    m_activity->clear();
    const std::optional<numbers::Measured> halfLife = numbers::readMeasured(m_boxes[HalfLife]->text());
    if (!halfLife || !(halfLife->value > 0) || !std::isfinite(halfLife->value))
        return;
    const double seconds = halfLife->value * scaleOf(HalfLife);
    const double lambda = decay::decayConstant(seconds);
    if (!(lambda > 0) || !std::isfinite(lambda))
        return;
    const QString unit = m_units[HalfLife]->currentText();
    QString constant = tr("Decay constant λ = ln 2 ÷ T½ = %1 s⁻¹").arg(numbers::formatFigures(lambda, 4));
    if (unit != QLatin1String("s"))
        constant += tr(" (%1 per %2)").arg(numbers::formatFigures(decay::decayConstant(halfLife->value), 4), unit);
    m_constant->setText(constant);

    // The activities of N0 and N (or, for activities, the atoms behind them).
    const Measure measure = Measure(m_measure->currentIndex());
    QStringList parts;
    for (const Box b : {Initial, Remaining}) {
        const std::optional<numbers::Measured> read = numbers::readMeasured(m_boxes[b]->text());
        if (!read || !std::isfinite(read->value))
            continue;
        const double base = read->value * scaleOf(b);
        const QString which = b == Initial ? QStringLiteral("N0") : QStringLiteral("N");
        switch (measure) {
        case Measure::Activity:
            parts << tr("%1 is %2 atoms").arg(which, numbers::formatFigures(base / lambda, 4));
            break;
        case Measure::Amount:
            parts << tr("%1 has an activity of %2 Bq").arg(which, numbers::formatFigures(decay::activity(base * decay::kAvogadro, seconds), 4));
            break;
        case Measure::Mass:
            if (m_molarMass > 0)
                parts << tr("%1 has an activity of %2 Bq").arg(which, numbers::formatFigures(decay::activity(base / m_molarMass * decay::kAvogadro, seconds), 4));
            break;
        case Measure::Atoms:
            parts << tr("%1 has an activity of %2 Bq").arg(which, numbers::formatFigures(decay::activity(base, seconds), 4));
            break;
        }
    }
    if (!parts.isEmpty()) {
        QString activity = parts.join(QStringLiteral("; ")) + u'.';
        if (measure == Measure::Mass)
            activity += u' ' + tr("(molar mass of %1: %2 g/mol)").arg(m_nuclideUsed, numbers::formatFigures(m_molarMass, 8));
        m_activity->setText(activity);
    } else if (measure == Measure::Mass && m_molarMass <= 0) {
        m_activity->setText(tr("For the activity of a mass, take the half-life from a nuclide: its molar mass is needed."));
    }
}

void DecayWindow::showChain()
{
    const Chain chain = decayChain(m_nuclide->text());
    if (!chain.error.isEmpty()) {
        m_dialogs.information(this, windowTitle(), chain.error);
        return;
    }
    m_chainOf = m_nuclide->text();
    m_chain->showChain(chain);
}

QWidget* createDecayWindow(services::Dialogs& dialogs)
{
    return new DecayWindow(dialogs);
}

} // namespace nucleus
