#include "sheets/tutorial.h"

#include "common/controls.h"
#include "common/pictures.h"
#include "sheets/outlineshape.h"

#include <algorithm>
#include <span>

namespace sheets {

struct TutorialDescription {
    const char* kind;
    geometry::Twips outline; // Shape1
    std::span<const controls::ControlSpec> controls;
};

namespace {

using controls::Kind;

constexpr fonts::FontSpec kHeading = fonts::arial(11.25).withBold();
constexpr fonts::FontSpec kBody = fonts::arial(9.75);

// Labels are plain text, so every blank of these texts is drawn as typed.
const controls::ControlSpec kMatterPhases[] = {
    {"Image1", Kind::Gradient, "", {0, -120, 6660, 4455}},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Tutorial", "What are states and phases of matter?"), {120, 120, 4215, 255}, kHeading},
    {"Label2", Kind::Label,
     QT_TRANSLATE_NOOP("Tutorial", "A phase or otherwise known as a state, is matter that is in a single homogenous form that has no different "
     "parts within it. For example solid ice would not have gas inside of it, however there can be places where one "
     "state transforms into another. Such as ice becomming liquid, or vice versa. This is called a transitional phase."),
     {240, 600, 6135, 1335}, kBody},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Tutorial", "There are 3 commonly accepted states / phases of matter. They are \"solid, liquid, and gas."),
     {240, 1920, 6135, 1335}, kBody},
    {"Image2", Kind::PressOk, "", {4080, 3720, 2310, 315}},
};

const controls::ControlSpec kBalancing[] = {
    {"Image1", Kind::Gradient, "", {0, 0, 6900, 4815}},
    // At 6015 twips the heading wraps before "it?" and its second line falls
    // outside the label; 6240 keeps it on one line.
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Tutorial", "What  is chemical equation balancing and how do I do it?"), {240, 120, 6240, 255}, kHeading},
    {"Label2", Kind::Label,
     QT_TRANSLATE_NOOP("Tutorial", "What chemical equation balancing is, is numerically making both sides of an equation even. In other words making "
     "sure there are the same number of elements on both sides. For example..."),
     {240, 480, 6015, 735}, kBody},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Tutorial", " To balance Cu + O2 ----> Cu2O, these are the steps you would take."), {240, 1320, 6015, 375},
     kBody},
    {"Label4", Kind::Label,
     QT_TRANSLATE_NOOP("Tutorial", "1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu and 2 O. On "
     "the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the Cu20 to become 2Cu2O, "
     "it would make 2O, however since there was a Cu2, and those numbers after and multipled by the number before ( in "
     "this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make the left side Cu even, we would put a 4 infont "
     "of that Cu. So the final balanced equation would be 4Cu   +    O2 ---->    2Cu2O. If you would like assistance "
     "doing hard equations, sign onto live help! "),
     {240, 1800, 6015, 2295}, kBody},
    {"Image2", Kind::PressOk, "", {4440, 4200, 2310, 315}},
};

const TutorialDescription kTutorials[] = {
    {"Matterphases", {0, 0, 6495, 4215}, kMatterPhases},
    {"Balancechem", {0, 0, 6855, 4695}, kBalancing},
};

} // namespace

Tutorial::Tutorial(const TutorialDescription& description, QWidget* parent)
    : QWidget(parent)
{
    // The outline comes first so the texts and the Press OK picture lie above
    // it; the builder puts the background beneath everything.
    auto* outline = new OutlineShape(this);
    outline->setObjectName(QStringLiteral("Shape1"));
    outline->setGeometry(geometry::pixels(description.outline));
    const controls::ControlSet set = controls::build(this, description.controls, "Tutorial");
    connect(set.get<pictures::PressOkButton>(QStringLiteral("Image2")), &pictures::PressOkButton::clicked, this,
            &Tutorial::pressOkClicked);
}

void Tutorial::pressOkClicked()
{
    // A close request: the window model unloads the window, and the next
    // opening builds it afresh.
    window()->close();
}

QWidget* createTutorial(const QString& kind)
{
    const auto it = std::find_if(std::begin(kTutorials), std::end(kTutorials),
                                 [&](const TutorialDescription& t) { return kind == QLatin1String(t.kind); });
    Q_ASSERT_X(it != std::end(kTutorials), "sheets::createTutorial", qPrintable(kind));
    // An unknown name is a slip of the window-kind table: an empty window, not a crash.
    return it != std::end(kTutorials) ? new Tutorial(*it) : new QWidget;
}

} // namespace sheets
