#include "solvers/solverdescriptions.h"

namespace solvers {
namespace {

using controls::ControlSpec;
using controls::Kind;
using fonts::FontSpec;
using geometry::Twips;

constexpr int kBlue = 0x0000FF;
constexpr int kDarkBlue = 0x0000C0; // the labels of the temperature converter

constexpr ControlSpec label(const char* name, const char* text, Twips rect, FontSpec font, int colour = kBlue)
{
    return {.name = name, .kind = Kind::Label, .text = text, .rect = rect, .font = font, .foreground = colour};
}

// Text boxes are named for screen readers by the quantity they hold.
constexpr ControlSpec box(const char* name, Twips rect, const char* holds)
{
    return {.name = name, .kind = Kind::TextBox, .rect = rect, .accessibleName = holds};
}

constexpr ControlSpec button(const char* name, const char* caption, Twips rect, FontSpec font = {})
{
    return {.name = name, .kind = Kind::Button, .text = caption, .rect = rect, .font = font};
}

constexpr ControlSpec fractionBar(const char* name, Twips rect)
{
    return {.name = name, .kind = Kind::Rule, .rect = rect};
}

constexpr FontSpec kSans12 = fonts::msSansSerif(12).withBold();
constexpr FontSpec kSans135 = fonts::msSansSerif(13.5).withBold();
constexpr FontSpec kArial12 = fonts::arial(12).withBold();
constexpr FontSpec kTimes12 = fonts::timesNewRoman(12).withBold();
constexpr FontSpec kCloseArial = fonts::arial(8.25);

SolverDescription speed()
{
    return {
        .kind = "speed",
        .caption = QT_TRANSLATE_NOOP("WindowTitle", "Speed of Light to Wavelength and Frequency Relationship "),
        .client = {5850, 2190},
        .operation = Operation::Multiply,
        .controls = {
            label("Label5", QT_TRANSLATE_NOOP("SolverWindow", "c ="), {600, 240, 375, 375}, kSans12),
            label("Label1", QT_TRANSLATE_NOOP("SolverWindow", "v"), {1560, 240, 375, 375}, kSans12),
            box("Text1", {0, 1080, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "c (speed of light)")),
            label("Label2", QT_TRANSLATE_NOOP("SolverWindow", "="), {1440, 1080, 255, 375}, kSans12),
            box("Text2", {1800, 1080, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "λ (wavelength)")),
            box("Text3", {3360, 1080, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "v (frequency)")),
            button("Command2", QT_TRANSLATE_NOOP("SolverWindow", "Calculate "), {2040, 1680, 1335, 375}),
            button("Command1", QT_TRANSLATE_NOOP("SolverWindow", "Close"), {4200, 120, 1575, 495}),
        },
        // The lambda between "c =" and "v" is drawn with two strokes.
        .lines = {
            {"Line3", {1440, 480}, {1200, 120}},
            {"Line2", {1080, 480}, {1320, 360}},
        },
    };
}

SolverDescription linear()
{
    return {
        .kind = "Linear",
        .caption = QT_TRANSLATE_NOOP("WindowTitle", "Linear Momentum"),
        .client = {4680, 1725},
        .operation = Operation::Multiply,
        .controls = {
            label("Label1", QT_TRANSLATE_NOOP("SolverWindow", "p = mv"), {1440, 240, 855, 375}, kArial12),
            box("Text1", {0, 840, 1215, 285}, QT_TRANSLATE_NOOP("SolverWindow", "p (linear momentum)")),
            label("Label2", QT_TRANSLATE_NOOP("SolverWindow", "="), {1320, 840, 255, 375}, kArial12),
            box("Text2", {1560, 840, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "m (mass)")),
            box("Text3", {3120, 840, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "v (velocity)")),
            button("Command2", QT_TRANSLATE_NOOP("SolverWindow", "Calculate"), {1440, 1200, 1695, 375}),
            button("Command1", QT_TRANSLATE_NOOP("SolverWindow", "Close"), {3120, 0, 1575, 495}),
        },
        .lines = {},
    };
}

SolverDescription electric()
{
    return {
        .kind = "Electric",
        .caption = QT_TRANSLATE_NOOP("WindowTitle", "Electric Current"),
        .client = {4680, 1920},
        .operation = Operation::Divide,
        .controls = {
            label("Label1", QT_TRANSLATE_NOOP("SolverWindow", "I = "), {1440, 240, 375, 375}, kTimes12),
            label("Label2", QT_TRANSLATE_NOOP("SolverWindow", "q"), {1920, 120, 375, 375}, kArial12.withUnderline()),
            label("Label3", QT_TRANSLATE_NOOP("SolverWindow", "t"), {1920, 480, 375, 375}, kArial12),
            box("Text1", {120, 1080, 1575, 285}, QT_TRANSLATE_NOOP("SolverWindow", "I (electric current)")),
            label("Label4", QT_TRANSLATE_NOOP("SolverWindow", "="), {1800, 1080, 255, 375}, kTimes12),
            box("Text2", {2160, 1080, 1695, 285}, QT_TRANSLATE_NOOP("SolverWindow", "q (charge)")),
            fractionBar("Frame1", {1920, 1320, 2295, 135}),
            box("Text3", {2160, 1560, 1695, 285}, QT_TRANSLATE_NOOP("SolverWindow", "t (time)")),
            button("Command2", QT_TRANSLATE_NOOP("SolverWindow", "Calculate"), {240, 1440, 1455, 375}),
            button("Command1", QT_TRANSLATE_NOOP("SolverWindow", "Close"), {3120, 0, 1575, 495}),
        },
        .lines = {},
    };
}

// The only solver whose result stands right of the "=", after the fraction.
SolverDescription charles()
{
    return {
        .kind = "charles",
        .caption = QT_TRANSLATE_NOOP("WindowTitle", "Charles' Law"),
        .client = {4680, 2175},
        .operation = Operation::Divide,
        .controls = {
            label("Label1", QT_TRANSLATE_NOOP("SolverWindow", "V"), {1800, 0, 375, 375}, kArial12.withUnderline()),
            label("Label2", QT_TRANSLATE_NOOP("SolverWindow", "t"), {1800, 360, 375, 375}, kArial12),
            label("Label3", QT_TRANSLATE_NOOP("SolverWindow", "= K"), {2160, 120, 375, 375}, kArial12),
            box("Text2", {360, 840, 1695, 285}, QT_TRANSLATE_NOOP("SolverWindow", "V (volume)")),
            fractionBar("Frame1", {120, 1080, 2295, 135}),
            box("Text3", {360, 1320, 1695, 285}, QT_TRANSLATE_NOOP("SolverWindow", "t (temperature)")),
            label("Label4", QT_TRANSLATE_NOOP("SolverWindow", "="), {2520, 1080, 255, 375}, kTimes12),
            box("Text1", {3000, 1080, 1575, 285}, QT_TRANSLATE_NOOP("SolverWindow", "K (constant)")),
            button("Command2", QT_TRANSLATE_NOOP("SolverWindow", "Calculate"), {2400, 1440, 1455, 375}),
            button("Command1", QT_TRANSLATE_NOOP("SolverWindow", "Close"), {3120, 0, 1575, 495}),
        },
        .lines = {},
    };
}

SolverDescription moles()
{
    return {
        .kind = "moles",
        .caption = QT_TRANSLATE_NOOP("WindowTitle", "Number of Moles"),
        .client = {4680, 1635},
        .operation = Operation::Divide,
        .controls = {
            label("Label1", QT_TRANSLATE_NOOP("SolverWindow", "n ="), {1560, 120, 495, 375}, kSans135),
            label("Label2", QT_TRANSLATE_NOOP("SolverWindow", "m"), {2040, 0, 495, 375}, kSans135.withUnderline()),
            label("Label3", QT_TRANSLATE_NOOP("SolverWindow", "M"), {2040, 360, 495, 375}, kSans135),
            box("Text1", {0, 720, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "n (number of moles)")),
            label("Label4", QT_TRANSLATE_NOOP("SolverWindow", "="), {1560, 720, 255, 375}, kSans135),
            box("Text2", {1800, 720, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "m (mass)")),
            box("Text3", {1800, 1200, 1455, 285}, QT_TRANSLATE_NOOP("SolverWindow", "M (molar mass)")),
            button("Command2", QT_TRANSLATE_NOOP("SolverWindow", "Calculate"), {3480, 840, 975, 495}),
            button("Command1", QT_TRANSLATE_NOOP("SolverWindow", "Close"), {3120, 0, 1575, 495}, kCloseArial),
        },
        .lines = {
            {"Line1", {1680, 1080}, {3360, 1080}}, // the fraction bar between Text2 and Text3
        },
    };
}

SolverDescription temp()
{
    return {
        .kind = "temp",
        .caption = QT_TRANSLATE_NOOP("WindowTitle", "Temperature in Kelvin from Degrees Celsius Conversion "),
        .client = {5535, 1695},
        .operation = Operation::CelsiusToKelvin,
        .controls = {
            label("Label1", QT_TRANSLATE_NOOP("SolverWindow", "K = (degrees celcius) + 273"), {0, 120, 3975, 375}, kSans135, kDarkBlue),
            box("Text1", {0, 720, 1575, 285}, QT_TRANSLATE_NOOP("SolverWindow", "K (temperature in Kelvin)")),
            label("Label2", QT_TRANSLATE_NOOP("SolverWindow", "="), {1560, 720, 135, 375}, kSans135, kDarkBlue),
            box("Text2", {1800, 720, 1695, 285}, QT_TRANSLATE_NOOP("SolverWindow", "degrees Celsius")),
            label("Label3", QT_TRANSLATE_NOOP("SolverWindow", " + 273"), {3480, 720, 975, 375}, kSans135, kDarkBlue),
            button("Command2", QT_TRANSLATE_NOOP("SolverWindow", "Calculate"), {1560, 1200, 1575, 375}),
            button("Command1", QT_TRANSLATE_NOOP("SolverWindow", "Close"), {3960, 0, 1575, 495}, kCloseArial),
        },
        .lines = {},
    };
}

} // namespace

const std::vector<SolverDescription>& solverDescriptions()
{
    static const std::vector<SolverDescription> descriptions{speed(), linear(), electric(), charles(), moles(), temp()};
    return descriptions;
}

const SolverDescription* findSolverDescription(QStringView kind)
{
    for (const SolverDescription& description : solverDescriptions()) {
        if (kind == QLatin1String(description.kind))
            return &description;
    }
    return nullptr;
}

} // namespace solvers
