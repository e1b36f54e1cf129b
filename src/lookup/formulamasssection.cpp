#include "lookup/formulamasssection.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/geometry.h"
#include "core/lookups.h"
#include "core/numbers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace lookup {

namespace {

using controls::Kind;

// The page's own green for the labels, and a paler one for the example so the
// two read as label and hint on the dark picture.
constexpr int kGreen = 0x00FF00;
constexpr int kPaleGreen = 0x99FF99;
constexpr int kNavy = 0x001050; // the picture's dark blue, behind the table's rows

// Positions inside the page frame, in twips: the free area between the rule
// Frame3 (top 4200) and the bottom of the picture Image2 (6885).
const controls::ControlSpec kSection[] = {
    {"lblFormula", Kind::Label, "Enter a Formula", {1200, 4380, 1695, 375}, {}, kGreen},
    {"txtFormula", Kind::TextBox, "", {3120, 4380, 2535, 300}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, "Enter a Formula"},
    {"lblFormulaExample", Kind::Label, "Ex: C10H16O3, Ca(OH)2, CuSO4\u00B75H2O", {5760, 4380, 2895, 375}, {}, kPaleGreen},
    {"cmdFormulaMass", Kind::Button, "Calculate Formula Mass", {720, 4860, 2880, 495}},
    {"lblFormulaMass", Kind::Label, "Formula Mass", {3840, 4920, 1095, 375}, {}, kGreen},
    {"txtFormulaMass", Kind::TextBox, "", {5040, 4920, 2895, 345}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, "Formula Mass in g/mol"},
};
// The composition table (a widget kind the layout builder does not make).
constexpr geometry::Twips kCompositionRect{360, 5460, 8295, 1395};

const char* const kColumns[] = {"Element", "Count", "Mass (g/mol)", "% by Mass"};

QTableWidget* createCompositionTable(QWidget* frame)
{
    auto* table = new QTableWidget(0, int(std::size(kColumns)), frame);
    table->setObjectName(QStringLiteral("grdComposition"));
    table->setFont(fonts::FontSpec{}.toQFont()); // the labels' font, not the frame caption's
    table->setAccessibleName(QStringLiteral("Composition by mass"));
    QStringList headers;
    for (const char* column : kColumns)
        headers << QString::fromLatin1(column);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table, as it leaves every other control
    controls::setForeground(table, kGreen);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(QRgb(kNavy)));
    palette.setColor(QPalette::AlternateBase, QColor::fromRgb(QRgb(kNavy)).lighter(140));
    table->setPalette(palette);
    table->setAlternatingRowColors(true);
    table->setGeometry(geometry::pixels(kCompositionRect));
    return table;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

// A mass as "58.440", to the thousandth like the page's other results, in the
// user's decimal separator.
QString massText(double mass)
{
    return QLocale().toString(mass, 'f', 3);
}

// Hundredths of a percent as "65.19 %", in the user's decimal separator.
QString percentText(std::int64_t hundredths)
{
    return QLocale().toString(double(hundredths) / 100.0, 'f', 2) + QStringLiteral(" %");
}

} // namespace

FormulaMassSection::FormulaMassSection(QWidget* frame, QWidget* lastDesigned, services::Dialogs& dialogs, QString dataFolder)
    : QObject(nullptr)
    , m_frame(frame)
    , m_dialogs(dialogs)
    , m_dataFolder(std::move(dataFolder))
{
    const controls::ControlSet set = controls::build(frame, kSection);
    m_formula = set.get<QLineEdit>(QStringLiteral("txtFormula"));
    m_calculate = set.get<QPushButton>(QStringLiteral("cmdFormulaMass"));
    m_mass = set.get<QLineEdit>(QStringLiteral("txtFormulaMass"));
    m_mass->setReadOnly(true); // a result, not an input; it can still be selected and copied
    m_composition = createCompositionTable(frame);

    // After the designed controls, in the order they are read.
    QWidget::setTabOrder(lastDesigned, m_formula);
    QWidget::setTabOrder(m_formula, m_calculate);
    QWidget::setTabOrder(m_calculate, m_mass);
    QWidget::setTabOrder(m_mass, m_composition);

    connect(m_calculate, &QPushButton::clicked, this, &FormulaMassSection::calculateClicked);
    connect(m_formula, &QLineEdit::returnPressed, this, &FormulaMassSection::calculateClicked);
}

FormulaMassSection::~FormulaMassSection() = default;

const QString& FormulaMassSection::title()
{
    static const QString text = QStringLiteral("Molar Mass Calculator");
    return text;
}

void FormulaMassSection::calculateClicked()
{
    // Blanks around a pasted formula are no part of it; the box keeps what was typed.
    const QString text = m_formula->text().trimmed();
    const refdb::ReferenceDb db(m_dataFolder);
    const formulamass::Outcome outcome =
        formulamass::compute(text, [&db](const QString& symbol) { return lookups::atomicMass(db, symbol); });
    if (const auto* result = std::get_if<formulamass::Result>(&outcome)) {
        show(*result);
        return;
    }
    // The previous formula's mass would read as the answer to this text.
    clear(false);
    m_dialogs.information(m_frame->window(), title(), messageFor(outcome, text));
}

void FormulaMassSection::clear(bool formulaToo)
{
    if (formulaToo)
        m_formula->clear();
    m_mass->clear();
    m_composition->setRowCount(0);
}

void FormulaMassSection::show(const formulamass::Result& result)
{
    m_mass->setText(massText(result.molarMass) + QStringLiteral(" g/mol"));
    m_mass->setCursorPosition(0);
    m_composition->setRowCount(0);
    m_composition->setRowCount(int(result.shares.size()));
    for (int row = 0; row < result.shares.size(); ++row) {
        const formulamass::Share& share = result.shares[row];
        m_composition->setItem(row, 0, cell(share.symbol, Qt::AlignLeft | Qt::AlignVCenter));
        m_composition->setItem(row, 1, cell(QString::number(share.count)));
        m_composition->setItem(row, 2, cell(massText(share.mass)));
        m_composition->setItem(row, 3, cell(percentText(share.hundredths)));
    }
}

QString FormulaMassSection::messageFor(const formulamass::Outcome& outcome, const QString& text) const
{
    if (const auto* error = std::get_if<formula::ParseError>(&outcome))
        return QStringLiteral("The formula cannot be read.\r\n") + formula::describe(*error, text);
    const QString file = refdb::ReferenceDb(m_dataFolder).path(QString::fromLatin1(refdb::kElementsFile));
    if (const auto* unknown = std::get_if<formulamass::UnknownElement>(&outcome))
        return QStringLiteral("The element \"%1\" has no atomic mass in %2, so the mass of \"%3\" cannot be calculated.")
            .arg(unknown->symbol, file, text);
    const auto& failed = std::get<formulamass::LookupFailed>(outcome);
    return QStringLiteral("The atomic mass of \"%1\" could not be read from %2.\r\nDescription: %3\r\nNumber: %4")
        .arg(failed.symbol, file, failed.failure.description)
        .arg(failed.failure.number);
}

} // namespace lookup
