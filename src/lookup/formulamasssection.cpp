#include "lookup/formulamasssection.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/geometry.h"
#include "core/formula/formulamasstexts.h"
#include "core/compounds/lookups.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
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
    {"lblFormula", Kind::Label, QT_TRANSLATE_NOOP("FormulaMassSection", "Enter a Formula"), {1200, 4380, 1695, 375}, {}, kGreen},
    {"txtFormula", Kind::TextBox, "", {3120, 4380, 2535, 300}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, QT_TRANSLATE_NOOP("FormulaMassSection", "Enter a Formula")},
    {"lblFormulaExample", Kind::Label, QT_TRANSLATE_NOOP("FormulaMassSection", "Ex: C10H16O3, Ca(OH)2, CuSO4·5H2O"), {5760, 4380, 2895, 375}, {}, kPaleGreen},
    {"cmdFormulaMass", Kind::Button, QT_TRANSLATE_NOOP("FormulaMassSection", "Calculate Formula Mass"), {720, 4860, 2880, 495}},
    {"lblFormulaMass", Kind::Label, QT_TRANSLATE_NOOP("FormulaMassSection", "Formula Mass"), {3840, 4920, 1095, 375}, {}, kGreen},
    {"txtFormulaMass", Kind::TextBox, "", {5040, 4920, 2895, 345}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, QT_TRANSLATE_NOOP("FormulaMassSection", "Formula Mass in g/mol")},
};
// The composition table (a widget kind the layout builder does not make).
constexpr geometry::Twips kCompositionRect{360, 5460, 8295, 1395};

// The table's name and column headings, in the language now installed.
void nameComposition(QTableWidget* table)
{
    table->setAccessibleName(QCoreApplication::translate("FormulaMassSection", "Composition by mass"));
    QStringList headers;
    for (const char* column : formulamass::kColumnTitles)
        headers << QCoreApplication::translate("FormulaMass", column);
    table->setHorizontalHeaderLabels(headers);
}

QTableWidget* createCompositionTable(QWidget* frame)
{
    auto* table = new QTableWidget(0, int(formulamass::kColumnTitles.size()), frame);
    table->setObjectName(QStringLiteral("grdComposition"));
    table->setFont(fonts::FontSpec{}.toQFont()); // the labels' font, not the frame caption's
    nameComposition(table);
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

} // namespace

FormulaMassSection::FormulaMassSection(QWidget* frame, QWidget* lastDesigned, services::Dialogs& dialogs, QString dataFolder)
    : QObject(nullptr)
    , m_frame(frame)
    , m_dialogs(dialogs)
    , m_dataFolder(std::move(dataFolder))
{
    const controls::ControlSet set = controls::build(frame, kSection, "FormulaMassSection");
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
    // The table texts follow a change of language through controls::retranslate();
    // the composition table is named here, so it hears of the change from its page.
    m_composition->installEventFilter(this);
}

bool FormulaMassSection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_composition && event->type() == QEvent::LanguageChange)
        nameComposition(m_composition); // the rows are symbols and numbers, data
    return QObject::eventFilter(watched, event);
}

FormulaMassSection::~FormulaMassSection() = default;

const QString& FormulaMassSection::title()
{
    // Kept for the caller's reference, made again in the language of the moment.
    static QString text;
    text = QCoreApplication::translate("FormulaMassSection", "Molar Mass Calculator");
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
    m_mass->setText(formulamass::molarMassText(result.molarMass));
    m_mass->setCursorPosition(0);
    m_composition->setRowCount(0);
    m_composition->setRowCount(int(result.shares.size()));
    for (int row = 0; row < result.shares.size(); ++row) {
        const std::array<QString, 4> texts = formulamass::cellTexts(result.shares[row]);
        m_composition->setItem(row, 0, cell(texts[0], Qt::AlignLeft | Qt::AlignVCenter)); // the element reads from the left
        for (int column = 1; column < int(texts.size()); ++column)
            m_composition->setItem(row, column, cell(texts[column]));
    }
}

QString FormulaMassSection::messageFor(const formulamass::Outcome& outcome, const QString& text) const
{
    return formulamass::describe(outcome, text, refdb::ReferenceDb(m_dataFolder).path(QString::fromLatin1(refdb::kElementsFile)));
}

} // namespace lookup
