#include "app/about.h"

#include "app/linklabel.h"
#include "common/controls.h"
#include "common/pictures.h"

#include <QCoreApplication>
#include <deployment.h>

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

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

const ControlSpec kControls[] = {
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("About", "Vorelle"), {960, 120, 4815, 255}, kWindowFont},
    //: followed by the program's version number
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("About", "Version: "), {120, 600, 1335, 255}, arial(9.75)},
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
        nameForReaders();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            nameForReaders();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        pictures::programIcon().paint(&painter, rect());
    }

private:
    void nameForReaders() { setAccessibleName(QCoreApplication::translate("About", "Vorelle program icon")); }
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

    // The version line is read whole, now and after a change of language.
    auto* version = set.get<QLabel>(QStringLiteral("Label2"));
    controls::appendToText(version, QString::fromUtf8(deployment::kVersion), controls::SuffixIn::Name);
    m_mail = set.get<QLabel>(QStringLiteral("Label6"));
    connect(new LinkActivation(m_mail), &LinkActivation::activated, this, &AboutWindow::mailClicked);
    m_homePage = set.get<QLabel>(QStringLiteral("Label5"));
    connect(new LinkActivation(m_homePage), &LinkActivation::activated, this, &AboutWindow::homePageClicked);

    // The disclaimer is shown, never edited; it can still be read and copied.
    m_disclaimer = set.get<QPlainTextEdit>(QStringLiteral("Text1"));
    m_disclaimer->setReadOnly(true);
    m_disclaimer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    describeLinks();

    auto* close = set.get<QAbstractButton>(QStringLiteral("Command1"));
    // Unloads: the window model treats every close request as an unload.
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    close->setFocus(); // the window opens with "Close" ready for Space
}

void AboutWindow::describeLinks()
{
    m_mail->setAccessibleDescription(QCoreApplication::translate("About", "Writes a mail to the author"));
    m_homePage->setAccessibleDescription(QCoreApplication::translate("About", "Opens the maker's home page"));
}

void AboutWindow::changeEvent(QEvent* event)
{
    // The table's labels and button follow the language by themselves
    // (controls::retranslate); a box keeps its text, and the disclaimer is
    // the window's own.
    if (event->type() == QEvent::LanguageChange) {
        m_disclaimer->setPlainText(controls::translated("About", kDisclaimer));
        describeLinks();
    }
    QWidget::changeEvent(event);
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
