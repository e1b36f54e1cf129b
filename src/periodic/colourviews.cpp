#include "periodic/colourviews.h"

#include "common/geometry.h"
#include "common/taborder.h"
#include "core/text/numbers.h"
#include "periodic/colourbutton.h"
#include "periodic/periodiclayout.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace periodic {
namespace {

using elements::Phase;
using elements::Property;

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Where the views' legends lie: over the twelve keys inside Frame8, below its
// caption, which stays. Twips; the rows below are relative to this area.
constexpr geometry::Twips kLegendArea = {90, 210, 4755, 1080};

// The scale legend: what is shown and its unit, a key for "no value", the
// colour bar, and the lowest and highest value under its ends.
constexpr geometry::Twips kScaleTitle = {0, 0, 3600, 255};
constexpr geometry::Twips kScaleUnknownKey = {3660, 0, 1095, 255};
constexpr geometry::Twips kScaleBar = {0, 300, 4755, 300};
constexpr geometry::Twips kScaleMinimum = {0, 630, 2340, 255};
constexpr geometry::Twips kScaleMaximum = {2415, 630, 2340, 255};

// The states legend: four keys in a row, the temperature slider, then the
// temperature as a number and its unit.
constexpr int kStateKeyPitch = 1200;
constexpr geometry::Twips kStateKey = {0, 0, 1140, 255};
constexpr geometry::Twips kSlider = {0, 300, 4755, 315};
constexpr geometry::Twips kTemperatureLabel = {0, 690, 1200, 255};
constexpr geometry::Twips kTemperatureBox = {1260, 645, 1500, 330};
constexpr geometry::Twips kUnitBox = {2820, 645, 900, 330};

constexpr Phase kStates[] = {Phase::Solid, Phase::Liquid, Phase::Gas, Phase::Unknown};

QString capitalised(QString result)
{
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    return result;
}

// A key of a view's legend: a coloured button with no action, like the
// design's legend keys.
ColourButton* addKey(QWidget* parent, const QString& caption, elements::Rgb fill, const geometry::Twips& rect)
{
    auto* key = new ColourButton(caption, QRgb(fill), parent);
    key->setFace(QRgb(fill), QRgb(elements::captionColourOn(fill)));
    key->setGeometry(geometry::pixels(rect));
    key->setFocusPolicy(Qt::NoFocus); // a key, not a control
    key->setAccessibleName(QCoreApplication::translate("ColourViews", "Legend: ") + caption);
    return key;
}

QLabel* addLabel(QWidget* parent, const geometry::Twips& rect, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setFont(layout::kNoteFont.toQFont());
    label->setGeometry(geometry::pixels(rect));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A number as a reader expects it (0.00008988, 298, 36.85).
QString plain(double value)
{
    return numbers::formatPlain(value);
}

} // namespace

GradientBar::GradientBar(QWidget* parent)
    : QWidget(parent)
{
}

void GradientBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    constexpr int kStops = 10; // the colour map's own points, interpolated as the buttons are
    for (int stop = 0; stop <= kStops; ++stop)
        gradient.setColorAt(double(stop) / kStops, QColor::fromRgb(QRgb(elements::scaleColour(double(stop) / kStops))));
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ColourViews::ColourViews(QWidget* legendFrame, std::vector<ElementButton> buttons, QList<QWidget*> legendKeys)
    : QObject(nullptr)
    , m_frame(legendFrame)
    , m_buttons(std::move(buttons))
    , m_legendKeys(std::move(legendKeys))
{
}

ColourViews::~ColourViews() = default;

void ColourViews::showFamily()
{
    m_kind = Kind::Family;
    for (const ElementButton& element : m_buttons) {
        element.button->setFace(QRgb(layout::classColour(element.record->colourClass)), 0x000000);
        element.button->setToolTip(QString());
        element.button->setAccessibleDescription(QString());
    }
    showLegend(nullptr);
}

void ColourViews::retranslate()
{
    // The legends are made again in the new language, the view and its
    // temperature (and unit) as they were.
    const bool inCelsius = celsius();
    delete m_scaleLegend;
    delete m_statesLegend;
    m_scaleLegend = m_statesLegend = nullptr;
    m_slider = nullptr;
    m_temperature = nullptr;
    m_unit = nullptr;
    switch (m_kind) {
    case Kind::Family:
        break;
    case Kind::Property:
        showProperty(m_property);
        break;
    case Kind::States:
        m_statesLegend = buildStatesLegend(m_frame);
        if (inCelsius)
            m_unit->setCurrentIndex(1);
        showStates();
        break;
    }
}

void ColourViews::showProperty(Property property)
{
    m_kind = Kind::Property;
    m_property = property;
    const elements::PropertyInfo info = elements::propertyInfo(property);
    const QString title = QCoreApplication::translate("ElementProperty", std::string(info.title).c_str());
    for (const ElementButton& element : m_buttons) {
        const elements::Rgb fill = elements::propertyColour(property, element.record->atomicNumber);
        element.button->setFace(QRgb(fill), QRgb(elements::captionColourOn(fill)));
        const QString value = title + QStringLiteral(": ")
            + numbers::localFigures(QCoreApplication::translate("ElementValue", elements::propertyValueText(property, element.record->atomicNumber).c_str()));
        element.button->setToolTip(value);
        element.button->setAccessibleDescription(value);
    }
    if (!m_scaleLegend)
        m_scaleLegend = buildScaleLegend(m_frame);
    const elements::Range range = elements::propertyRange(property);
    const QString unit = info.unit.empty() ? QString() : u' ' + text(info.unit);
    m_scaleTitle->setText(info.unit.empty() ? title : title + QStringLiteral(" (") + text(info.unit) + u')');
    m_scaleMinimum->setText(plain(range.minimum) + unit);
    m_scaleMaximum->setText(plain(range.maximum) + unit);
    m_scaleBar->setAccessibleName(QCoreApplication::translate("ColourViews", "Colour scale: ") + title);
    m_scaleBar->setAccessibleDescription(QCoreApplication::translate("ColourViews", "from %1 (dark purple) through blue and green to %2 (yellow); "
                                                                                   "grey: no value known")
                                             .arg(m_scaleMinimum->text(), m_scaleMaximum->text()));
    showLegend(m_scaleLegend);
}

void ColourViews::showStates()
{
    m_kind = Kind::States;
    if (!m_statesLegend)
        m_statesLegend = buildStatesLegend(m_frame);
    colourByState();
    showLegend(m_statesLegend);
    emit temperatureChanged();
}

QString ColourViews::temperatureText() const
{
    return celsius() ? plain(m_kelvin - elements::kCelsiusZero) + QStringLiteral(" °C") : plain(m_kelvin) + QStringLiteral(" K");
}

QWidget* ColourViews::buildScaleLegend(QWidget* frame)
{
    auto* legend = new QWidget(frame);
    legend->setObjectName(QStringLiteral("ColourScaleLegend"));
    legend->setGeometry(geometry::pixels(kLegendArea));
    m_scaleTitle = addLabel(legend, kScaleTitle, Qt::AlignLeft);
    // Grey is "unknown", and also "ancient" for a year and helium's missing melting point.
    addKey(legend, QCoreApplication::translate("ColourViews", "No value"), elements::kUnknownColour, kScaleUnknownKey);
    m_scaleBar = new GradientBar(legend);
    m_scaleBar->setGeometry(geometry::pixels(kScaleBar));
    m_scaleMinimum = addLabel(legend, kScaleMinimum, Qt::AlignLeft);
    m_scaleMaximum = addLabel(legend, kScaleMaximum, Qt::AlignRight);
    return legend;
}

QWidget* ColourViews::buildStatesLegend(QWidget* frame)
{
    auto* legend = new QWidget(frame);
    legend->setObjectName(QStringLiteral("StatesLegend"));
    legend->setGeometry(geometry::pixels(kLegendArea));
    for (std::size_t i = 0; i < std::size(kStates); ++i) {
        const geometry::Twips at = {kStateKey.left + int(i) * kStateKeyPitch, kStateKey.top, kStateKey.width, kStateKey.height};
        addKey(legend, capitalised(QCoreApplication::translate("ElementValue", std::string(elements::phaseName(kStates[i])).c_str())), elements::phaseColour(kStates[i]), at);
    }

    m_slider = new QSlider(Qt::Horizontal, legend);
    m_slider->setObjectName(QStringLiteral("TemperatureSlider"));
    m_slider->setGeometry(geometry::pixels(kSlider));
    m_slider->setRange(int(elements::kLowestKelvin), int(elements::kHighestKelvin));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(100);
    m_slider->setValue(int(m_kelvin));
    m_slider->setAccessibleName(QCoreApplication::translate("ColourViews", "Temperature in kelvin"));

    QLabel* label = addLabel(legend, kTemperatureLabel, Qt::AlignLeft);
    label->setText(QCoreApplication::translate("ColourViews", "Temperature:"));
    m_temperature = new QDoubleSpinBox(legend);
    m_temperature->setObjectName(QStringLiteral("TemperatureBox"));
    m_temperature->setFont(layout::kNoteFont.toQFont());
    m_temperature->setGeometry(geometry::pixels(kTemperatureBox));
    m_temperature->setDecimals(2);
    m_temperature->setRange(elements::kLowestKelvin, elements::kHighestKelvin);
    m_temperature->setValue(m_kelvin);
    m_temperature->setAccessibleName(QCoreApplication::translate("ColourViews", "Temperature"));
    label->setBuddy(m_temperature);

    m_unit = new QComboBox(legend);
    m_unit->setObjectName(QStringLiteral("TemperatureUnit"));
    m_unit->setFont(layout::kNoteFont.toQFont());
    m_unit->setGeometry(geometry::pixels(kUnitBox));
    m_unit->addItems({QStringLiteral("K"), QStringLiteral("°C")});
    m_unit->setAccessibleName(QCoreApplication::translate("ColourViews", "Temperature unit"));

    connect(m_slider, &QSlider::valueChanged, this, [this](int kelvin) { setKelvin(kelvin); });
    connect(m_temperature, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { setKelvin(celsius() ? value + elements::kCelsiusZero : value); });
    connect(m_unit, &QComboBox::currentIndexChanged, this, &ColourViews::unitChanged);
    legend->hide();
    taborder::applyReadingOrder(frame->window()); // the new controls join the Tab order where they stand
    return legend;
}

void ColourViews::showLegend(QWidget* legend)
{
    for (QWidget* view : {m_scaleLegend, m_statesLegend}) {
        if (view && view != legend)
            view->hide();
    }
    for (QWidget* key : m_legendKeys)
        key->setVisible(!legend);
    if (legend) {
        legend->show();
        legend->raise();
    }
}

void ColourViews::setKelvin(double kelvin)
{
    m_kelvin = std::clamp(kelvin, elements::kLowestKelvin, elements::kHighestKelvin);
    {
        const QSignalBlocker quietSlider(m_slider);
        const QSignalBlocker quietBox(m_temperature);
        m_slider->setValue(int(std::lround(m_kelvin)));
        m_temperature->setValue(celsius() ? m_kelvin - elements::kCelsiusZero : m_kelvin);
    }
    if (m_kind == Kind::States)
        colourByState();
    emit temperatureChanged();
}

void ColourViews::unitChanged()
{
    const QSignalBlocker quiet(m_temperature);
    const double offset = celsius() ? elements::kCelsiusZero : 0;
    m_temperature->setRange(elements::kLowestKelvin - offset, elements::kHighestKelvin - offset);
    m_temperature->setValue(m_kelvin - offset);
    if (m_kind == Kind::States)
        colourByState(); // the buttons' "Phase at …" texts give the temperature in the new unit
    emit temperatureChanged();
}

void ColourViews::colourByState()
{
    const QString at = QCoreApplication::translate("ColourViews", "Phase at %1: ").arg(temperatureText());
    for (const ElementButton& element : m_buttons) {
        const Phase phase = elements::phaseAt(element.record->atomicNumber, m_kelvin);
        const elements::Rgb fill = elements::phaseColour(phase);
        element.button->setFace(QRgb(fill), QRgb(elements::captionColourOn(fill)));
        const QString value = at + QCoreApplication::translate("ElementValue", std::string(elements::phaseName(phase)).c_str());
        element.button->setToolTip(value);
        element.button->setAccessibleDescription(value);
    }
}

bool ColourViews::celsius() const
{
    return m_unit && m_unit->currentIndex() == 1;
}

} // namespace periodic
