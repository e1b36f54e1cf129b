#include "solvers/energeticssection.h"

#include "common/geometry.h"

#include <QComboBox>
#include <QFont>
#include <QLocale>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace solvers {
namespace {

using geometry::Twips;

QString translated(const char* text)
{
    return QCoreApplication::translate("EnergeticsSection", text);
}

// The button sits right of the amounts' "Show working" (which ends at 2535).
constexpr Twips kToggleRect{4320, 7125, 2760, 315};
// The section opens below the amounts, which end at 9540.
constexpr int kTop = 9660;
constexpr Twips kTitleRect{120, kTop, 6960, 255};
constexpr int kStateWidth = 2310; // three species a line
constexpr int kStateHeight = 345;
constexpr Twips kStatesRect{120, kTop + 300, 6960, 2 * kStateHeight + 30};
constexpr Twips kTemperatureLabelRect{120, kTop + 1080, 1575, 255};
constexpr Twips kTemperatureRect{1710, kTop + 1050, 1200, 315};
constexpr Twips kUnitRect{2970, kTop + 1050, 900, 315};
constexpr Twips kAnswerRect{120, kTop + 1455, 6960, 2760};
constexpr int kHeight = 1455 + 2760 + 120;

// The states in the order of the lists, as the table's symbols.
constexpr thermo::State kStates[] = {thermo::State::Solid, thermo::State::Liquid, thermo::State::Gas, thermo::State::Aqueous};

} // namespace

EnergeticsSection::EnergeticsSection(QWidget* window, QWidget* above)
    : QObject(window)
    , m_window(window)
{
    m_toggle = new QPushButton(window);
    m_toggle->setObjectName(QStringLiteral("cmdEnergetics"));
    m_toggle->setCheckable(true);
    m_toggle->setGeometry(geometry::pixels(kToggleRect));
    QWidget::setTabOrder(above, m_toggle);
    connect(m_toggle, &QPushButton::toggled, this, &EnergeticsSection::toggled);
    sayOwnTexts();
}

EnergeticsSection::~EnergeticsSection() = default;

void EnergeticsSection::sayOwnTexts()
{
    m_toggle->setText(m_toggle->isChecked() ? translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Energetics ▴"))
                                            : translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Energetics ▾")));
    m_toggle->setAccessibleName(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Energetics")));
    m_toggle->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Opens the enthalpy, entropy and Gibbs energy of the equation below")));
    if (!m_built)
        return;
    m_title->setText(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Energetics from standard data at 298 K: state of each species")));
    m_statesArea->setAccessibleName(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "States of the species")));
    m_temperatureLabel->setText(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Temperature:")));
    m_temperature->setAccessibleName(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Temperature")));
    m_unit->setAccessibleName(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Temperature unit")));
    m_answer->setAccessibleName(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Energetics answer")));
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        //: %1 a species of the equation
        m_states[i]->setAccessibleName(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "State of %1")).arg(m_species[i]->text()));
        for (int item = 0; item < m_states[i]->count(); ++item)
            m_states[i]->setItemText(item, QStringLiteral("(%1) %2").arg(thermo::stateSymbol(kStates[item]), thermo::stateName(kStates[item])));
    }
}

void EnergeticsSection::build()
{
    m_title = new QLabel(m_window);
    m_title->setObjectName(QStringLiteral("lblEnergetics"));
    m_title->setGeometry(geometry::pixels(kTitleRect));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_statesArea = new QScrollArea(m_window);
    m_statesArea->setObjectName(QStringLiteral("scrStates"));
    m_statesArea->setGeometry(geometry::pixels(kStatesRect));
    m_statesArea->setFrameShape(QFrame::NoFrame);
    m_statesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_statesArea->setFocusPolicy(Qt::NoFocus);
    m_statesHost = new QWidget;
    m_statesArea->setWidget(m_statesHost);
    m_statesHost->show(); // built after the window was shown: shown with the area
    m_temperatureLabel = new QLabel(m_window);
    m_temperatureLabel->setGeometry(geometry::pixels(kTemperatureLabelRect));
    m_temperature = new QLineEdit(m_window);
    m_temperature->setObjectName(QStringLiteral("txtTemperature"));
    m_temperature->setGeometry(geometry::pixels(kTemperatureRect));
    m_temperature->setMaxLength(40);
    m_temperature->setText(QLocale().toString(thermo::kStandardTemperature, 'f', 2));
    m_unit = new QComboBox(m_window);
    m_unit->setObjectName(QStringLiteral("cboTemperatureUnit"));
    m_unit->setGeometry(geometry::pixels(kUnitRect));
    m_unit->addItems({QStringLiteral("K"), QStringLiteral("°C")});
    m_answer = new QPlainTextEdit(m_window);
    m_answer->setObjectName(QStringLiteral("txtEnergetics"));
    m_answer->setReadOnly(true);
    m_answer->setGeometry(geometry::pixels(kAnswerRect));
    QWidget::setTabOrder(m_toggle, m_temperature);
    QWidget::setTabOrder(m_temperature, m_unit);
    QWidget::setTabOrder(m_unit, m_answer);
    connect(m_temperature, &QLineEdit::textChanged, this, &EnergeticsSection::recompute);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &EnergeticsSection::recompute);
    m_built = true;
    sayOwnTexts();
}

void EnergeticsSection::toggled(bool open)
{
    if (open && !m_built)
        build();
    if (open)
        m_closedHeight = m_window->height();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_title, m_statesArea, m_temperatureLabel, m_temperature, m_unit, m_answer})
        if (widget)
            widget->setVisible(open);
    const int height = open ? geometry::pixels(kTop + kHeight) : m_closedHeight;
    m_window->setFixedHeight(height);
    sayOwnTexts();
    if (open) {
        rebuildStates();
        recompute();
    }
}

void EnergeticsSection::setEquation(const QString& typed)
{
    m_equation = typed;
    if (m_built && m_toggle->isChecked()) {
        rebuildStates();
        recompute();
    }
}

void EnergeticsSection::rebuildStates()
{
    for (QComboBox* combo : m_states)
        delete combo;
    for (QLabel* label : m_species)
        delete label;
    m_states.clear();
    m_species.clear();
    const auto result = thermo::answer(m_equation);
    const auto* answer = std::get_if<thermo::Energetics>(&result);
    if (!answer)
        return;
    QWidget* previous = m_toggle;
    for (std::size_t i = 0; i < answer->rows.size(); ++i) {
        const thermo::Row& row = answer->rows[i];
        const int left = int(i % 3) * kStateWidth;
        const int top = int(i / 3) * kStateHeight;
        auto* label = new QLabel(row.species, m_statesHost);
        label->setGeometry(geometry::pixels(Twips{left, top + 30, 1035, 285}));
        auto* combo = new QComboBox(m_statesHost);
        combo->setObjectName(QStringLiteral("cboState"));
        combo->setProperty("index", int(i));
        combo->setGeometry(geometry::pixels(Twips{left + 1050, top, 1200, 315}));
        for (std::size_t item = 0; item < std::size(kStates); ++item)
            combo->addItem(QString());
        combo->setCurrentIndex(int(std::find(std::begin(kStates), std::end(kStates), row.state) - std::begin(kStates)));
        label->setBuddy(combo);
        label->show();
        combo->show();
        connect(combo, &QComboBox::currentIndexChanged, this, &EnergeticsSection::recompute);
        QWidget::setTabOrder(previous, combo);
        previous = combo;
        m_species.push_back(label);
        m_states.push_back(combo);
    }
    QWidget::setTabOrder(previous, m_temperature);
    m_statesHost->resize(geometry::pixels(6900), geometry::pixels(int((answer->rows.size() + 2) / 3) * kStateHeight));
    sayOwnTexts();
}

void EnergeticsSection::recompute()
{
    if (!m_built || !m_toggle->isChecked())
        return;
    if (m_equation.trimmed().isEmpty()) {
        m_answer->setPlainText(translated(QT_TRANSLATE_NOOP("EnergeticsSection", "Balance an equation first.")));
        return;
    }
    // One reading of the temperature, the core's, with the unit of the list.
    const auto temperature = thermo::parseTemperature(m_temperature->text() + (m_unit->currentIndex() == 1 ? QStringLiteral(" °C") : QStringLiteral(" K")));
    if (const auto* refusal = std::get_if<thermo::Refusal>(&temperature)) {
        m_answer->setPlainText(refusal->message);
        return;
    }
    std::vector<std::optional<thermo::State>> states;
    for (QComboBox* combo : m_states)
        states.push_back(kStates[std::clamp(combo->currentIndex(), 0, int(std::size(kStates)) - 1)]);
    const auto result = thermo::answer(m_equation, std::get<double>(temperature), states);
    if (const auto* refusal = std::get_if<thermo::Refusal>(&result)) {
        m_answer->setPlainText(refusal->message);
        return;
    }
    const auto& answer = std::get<thermo::Energetics>(result);
    m_answer->setPlainText(answer.balanced + u'\n' + thermo::summaryLines(answer).join(u'\n') + QStringLiteral("\n\n")
                           + thermo::workingLines(answer).join(u'\n'));
}

void EnergeticsSection::retranslate()
{
    sayOwnTexts();
    recompute();
}

} // namespace solvers
