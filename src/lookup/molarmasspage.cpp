#include "lookup/molarmasspage.h"

#include "lookup/formulamasssection.h"

#include "common/controls.h"
#include "core/compounds/lookups.h"
#include "core/elements/elementnames.h"
#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace lookup {

namespace {

using controls::Kind;

constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0x0000FF;

// Positions inside the page frame, in twips.
const controls::ControlSpec kPage[] = {
    {"Image2", Kind::Label, "", {120, 240, 8745, 6645}},
    {"Label7", Kind::Label,
     QT_TRANSLATE_NOOP("MolarMassPage", "Enter the element you wish to find the  mass for, and enter the quality you need  in the second textbox. The result will  go in the Result box below."),
     {360, 720, 8295, 375}, {}, kGreen},
    {"Label2", Kind::Label,
     QT_TRANSLATE_NOOP("MolarMassPage", "Hint: If you click on an element in the periodic table, the element symbol will automatically be entered here."),
     {360, 1320, 8415, 495}, {}, kGreen},
    {"Label8", Kind::Label, QT_TRANSLATE_NOOP("MolarMassPage", "Enter Element Symbol"), {1200, 2160, 1695, 375}, {}, kGreen},
    {"txtSymbol", Kind::TextBox, "", {3120, 2160, 1815, 300}, {}, controls::kNoColour, controls::kNoColour, -1, nullptr,
     -1, "Enter Element Symbol"},
    {"Label9", Kind::Label, QT_TRANSLATE_NOOP("MolarMassPage", "Element Name: Ex: He"), {5040, 2160, 2175, 255}, {}, kBlue},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("MolarMassPage", "Enter Element Quantity"), {1200, 2520, 1695, 375}, {}, kGreen},
    {"txtMultiplyer", Kind::TextBox, "", {3120, 2520, 1815, 300}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, QT_TRANSLATE_NOOP("MolarMassPage", "Enter Element Quantity")},
    {"Label10", Kind::Label, QT_TRANSLATE_NOOP("MolarMassPage", "Quantity: 2"), {5040, 2520, 2175, 255}, {}, kBlue},
    {"Frame6", Kind::Rule, "", {240, 3000, 8415, 15}},
    {"Label6", Kind::Label, QT_TRANSLATE_NOOP("MolarMassPage", "Result in g/mol"), {1320, 3120, 1335, 375}, {}, kGreen},
    {"TextResult", Kind::TextBox, "", {3000, 3120, 2175, 345}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, QT_TRANSLATE_NOOP("MolarMassPage", "Result in g/mol")},
    {"cmdCalculate", Kind::Button, QT_TRANSLATE_NOOP("MolarMassPage", "Calculate Molar Mass"), {720, 3600, 2880, 495}},
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("MolarMassPage", "Clear all text box fields"), {5040, 3600, 2895, 495}},
    {"Frame3", Kind::Rule, "", {240, 4200, 8415, 15}},
};

constexpr const char* kQuantityTitle = QT_TRANSLATE_NOOP("MolarMassPage", "Molar Mass Calculator");
constexpr const char* kQuantityRule = QT_TRANSLATE_NOOP("MolarMassPage",
    "Please enter the element quantity as a whole number from -32768 to 32767.\r\n"
    "A fraction is rounded to the nearest whole number.");

// Image2: dark blue, with a light band along its top edge that fades into it.
QPixmap pageBackground(QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    painter.fillRect(all, QColor(0x00, 0x10, 0x50));
    const qreal band = qMax<qreal>(8, size.height() * 0.06);
    QLinearGradient light(0, 0, 0, band);
    light.setColorAt(0.0, QColor(0xC8, 0xDC, 0xFF));
    light.setColorAt(0.35, QColor(0x78, 0xA0, 0xE6));
    light.setColorAt(1.0, QColor(0x00, 0x10, 0x50));
    painter.fillRect(QRectF(0, 0, size.width(), band), light);
    return pixmap;
}

} // namespace

MolarMassPage::MolarMassPage(QWidget* frame, services::Dialogs& dialogs, QString dataFolder)
    : QObject(nullptr)
    , m_frame(frame)
    , m_dialogs(dialogs)
    , m_dataFolder(dataFolder.isEmpty() ? refdb::ReferenceDb::programFolder() : std::move(dataFolder))
{
    const controls::ControlSet set = controls::build(frame, kPage, "MolarMassPage");
    m_symbol = set.get<QLineEdit>(QStringLiteral("txtSymbol"));
    m_quantity = set.get<QLineEdit>(QStringLiteral("txtMultiplyer"));
    m_result = set.get<QLineEdit>(QStringLiteral("TextResult"));

    auto* image = set.get<QLabel>(QStringLiteral("Image2"));
    image->setScaledContents(true);
    image->setPixmap(pageBackground(image->size(), frame->devicePixelRatioF()));
    image->lower(); // behind every other control of the page
    controls::markDecorative(image, controls::Decoration::Picture);

    connect(set.get<QPushButton>(QStringLiteral("cmdCalculate")), &QPushButton::clicked, this,
            &MolarMassPage::calculateClicked);
    connect(set.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &MolarMassPage::clearClicked);

    m_formulaMass = std::make_unique<FormulaMassSection>(frame, set.widget(QStringLiteral("Command1")), dialogs, m_dataFolder);
}

MolarMassPage::~MolarMassPage() = default;

double MolarMassPage::extractMass()
{
    const refdb::ReferenceDb db(m_dataFolder);
    // An element's name, in English or the user's language, stands for its symbol.
    QString symbol = m_symbol->text();
    if (const int named = elements::numberByName(symbol))
        symbol = QString::fromUtf8(elements::elementNames()[std::size_t(named - 1)].symbol.data(),
                                   qsizetype(elements::elementNames()[std::size_t(named - 1)].symbol.size()));
    const lookups::MassAnswer answer = lookups::atomicMass(db, symbol);
    if (const auto* mass = std::get_if<double>(&answer))
        return *mass;
    if (const auto* failure = std::get_if<refdb::Failure>(&answer)) {
        m_dialogs.information(m_frame->window(),
                              QCoreApplication::translate("MolarMassPage", "Error - Called from %1 Function - Extract_Mass").arg(QLatin1String(kOwnerName)),
                              QCoreApplication::translate("MolarMassPage", "Description: %1\r\nNumber: %2").arg(failure->description).arg(failure->number));
    }
    return 0.0;
}

void MolarMassPage::calculateClicked()
{
    // The lookup comes first, so its message (if any) comes before the quantity's.
    const QString quantityText = m_quantity->text();
    const double mass = extractMass();
    const std::optional<std::int16_t> quantity = numbers::toQuantity(quantityText);
    if (!quantity) {
        m_dialogs.information(m_frame->window(), QCoreApplication::translate("MolarMassPage", kQuantityTitle),
                              QCoreApplication::translate("MolarMassPage", kQuantityRule));
        return; // the previous result stays
    }
    m_result->setText(numbers::formatGeneral(double(*quantity) * mass) + QStringLiteral(" g/mol"));
}

void MolarMassPage::clearClicked()
{
    m_symbol->clear();
    m_quantity->clear();
    m_result->clear();
    m_formulaMass->clear(); // the formula section's boxes are text boxes of the page too
}

} // namespace lookup
