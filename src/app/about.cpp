#include "app/about.h"

#include "app/linklabel.h"
#include "common/controls.h"
#include "common/pictures.h"

#include <QCoreApplication>
#include <deployment.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>
#include <string_view>

namespace app {
namespace {

using controls::ControlSpec;
using controls::Kind;
using controls::kNoColour;
using fonts::arial;

constexpr fonts::FontSpec kWindowFont = arial(11.25).withBold();
constexpr int kLinkBlue = 0x0000FF;

// Four lines, each ended by CR LF, the first three with a trailing blank.
constexpr const char* kDisclaimer = QT_TRANSLATE_NOOP("About",
    "This program is intended to serve as a reference and guide to solving chemical \r\n"
    "problems, but it is not intended to be used as replacement for actual studying. \r\n"
    "The author accepts no liability for decisions based on the \r\n"
    "information contained or generated with this program.\r\n");

// "Version: " and the program's version (set once, in the build), joined when
// compiling so that the control table holds the whole text.
constexpr auto kVersionLine = [] {
    constexpr std::string_view prefix = "Version: ";
    constexpr std::string_view version = deployment::kVersion;
    std::array<char, prefix.size() + version.size() + 1> line{}; // ends with '\0'
    std::copy(prefix.begin(), prefix.end(), line.begin());
    std::copy(version.begin(), version.end(), line.begin() + prefix.size());
    return line;
}();

const ControlSpec kControls[] = {
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("About", "Vorelle"), {960, 120, 4815, 255}, kWindowFont},
    {"Label2", Kind::Label, kVersionLine.data(), {120, 600, 1335, 255}, arial(9.75)},
    {"Label6", Kind::Label, deployment::kContactMail, {1440, 600, 2415, 255}, arial(8.25).withBold(), kLinkBlue},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("About", "Home Page"), {3960, 600, 975, 255}, arial(8.25).withBold(), kLinkBlue},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("About", "The author of this program takes no reponsiblity for any usage of this program."),
     {600, 1440, 6015, 495}, arial(8.25).withBold()},
    {"Frame1", Kind::Rule, "", {120, 1920, 6855, 135}},
    {"Text1", Kind::MultiLineBox, kDisclaimer, {120, 2160, 6735, 2055}, arial(9), kNoColour, kNoColour, -1, nullptr, -1, QT_TRANSLATE_NOOP("About", "Disclaimer")},
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("About", "Close"), {5520, 4320, 1335, 375}, arial(9)},
};

constexpr geometry::Twips kIconBox{120, 0, 480, 480};

// Image1: the program's icon, drawn from the rendering of its size in device
// pixels (32 or, on a scale-2 screen, 64), so it stays sharp at either scale.
class IconPicture : public QWidget {
public:
    explicit IconPicture(QWidget* parent)
        : QWidget(parent)
    {
        setAccessibleName(QCoreApplication::translate("About", "Vorelle program icon"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        pictures::programIcon().paint(&painter, rect());
    }
};

} // namespace

AboutWindow::AboutWindow(services::Shell& shell)
    : m_shell(shell)
{
    setFont(kWindowFont.toQFont());
    const controls::ControlSet set = controls::build(this, kControls, "About");

    auto* icon = new IconPicture(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(geometry::pixels(kIconBox));

    auto* mail = set.get<QLabel>(QStringLiteral("Label6"));
    mail->setAccessibleDescription(QCoreApplication::translate("About", "Writes a mail to the author"));
    connect(new LinkActivation(mail), &LinkActivation::activated, this, &AboutWindow::mailClicked);
    auto* homePage = set.get<QLabel>(QStringLiteral("Label5"));
    homePage->setAccessibleDescription(QCoreApplication::translate("About", "Opens the maker's home page"));
    connect(new LinkActivation(homePage), &LinkActivation::activated, this, &AboutWindow::homePageClicked);

    // The disclaimer is shown, never edited; it can still be read and copied.
    auto* text = set.get<QPlainTextEdit>(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* close = set.get<QAbstractButton>(QStringLiteral("Command1"));
    // Unloads: the window model treats every close request as an unload.
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    close->setFocus(); // the window opens with "Close" ready for Space
}

void AboutWindow::homePageClicked()
{
    m_shell.open(this, QString::fromUtf8(deployment::kHomePageUrl));
}

void AboutWindow::mailClicked()
{
    m_shell.open(this, QStringLiteral("mailto:") + QString::fromUtf8(deployment::kContactMail));
}

QWidget* createAboutWindow(services::Shell& shell)
{
    return new AboutWindow(shell);
}

} // namespace app
