#pragma once

#include "core/elements/elementproperties.h"
#include "core/elements/elements.h"

#include <QObject>
#include <QWidget>

#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace periodic {

class ColourButton;

// An element button of the grid and the record it shows.
struct ElementButton {
    ColourButton* button;
    const elements::ElementRecord* record;
};

// The colour scale drawn across its width, from the lowest value at the left
// to the highest at the right; drawn at paint time, so it is sharp at any scale.
class GradientBar : public QWidget {
    Q_OBJECT

public:
    explicit GradientBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The other ways of colouring the periodic grid: by a property of the
// elements on the viridis scale, or by the state of matter at a temperature
// chosen on a slider. Built the first time the user picks one; going back to
// the family colours restores the buttons and the legend as designed.
class ColourViews : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColourViews)

public:
    enum class Kind { Family, Property, States };

    // `legendFrame` is Frame8, whose `legendKeys` give way to the scale or the
    // state keys while another view is shown.
    ColourViews(QWidget* legendFrame, std::vector<ElementButton> buttons, QList<QWidget*> legendKeys);
    ~ColourViews() override;

    void showFamily();
    void showProperty(elements::Property property);
    void showStates();
    // Makes the legends again in the language now installed.
    void retranslate();

    Kind kind() const { return m_kind; }
    double kelvin() const { return m_kelvin; }
    // The slider's temperature in the chosen unit: "298 K", "24.85 °C".
    QString temperatureText() const;

signals:
    // The temperature of the states view changed (slider, box or unit).
    void temperatureChanged();

private:
    QWidget* buildScaleLegend(QWidget* frame);
    QWidget* buildStatesLegend(QWidget* frame);
    void showLegend(QWidget* legend);
    void setKelvin(double kelvin);
    void unitChanged();
    void colourByState();
    bool celsius() const;

    QWidget* m_frame;
    std::vector<ElementButton> m_buttons;
    QList<QWidget*> m_legendKeys;
    Kind m_kind = Kind::Family;
    elements::Property m_property = elements::kProperties.front(); // of the property view
    double m_kelvin = elements::kRoomKelvin;

    QWidget* m_scaleLegend = nullptr;
    QLabel* m_scaleTitle = nullptr;
    QLabel* m_scaleMinimum = nullptr;
    QLabel* m_scaleMaximum = nullptr;
    GradientBar* m_scaleBar = nullptr;

    QWidget* m_statesLegend = nullptr;
    QSlider* m_slider = nullptr;
    QDoubleSpinBox* m_temperature = nullptr;
    QComboBox* m_unit = nullptr;
};

} // namespace periodic
