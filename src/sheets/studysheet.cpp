#include "sheets/studysheet.h"

#include "common/controls.h"
#include "sheets/sheetcontents.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

#include <vector>

namespace sheets {
namespace {

using controls::ControlSpec;
using controls::Kind;

// Layout shared by all six sheets, in twips.
constexpr int kHeadingHeight = 255;
constexpr int kRuleHeight = 135;
constexpr int kCellHeight = 255;
constexpr int kRowPitch = 240;

// The headings name no typeface of their own: the window's default font, bold.
constexpr fonts::FontSpec kHeadingFont = fonts::FontSpec{}.withBold();
constexpr fonts::FontSpec kCellFont = fonts::arial(9.75).withBold();
constexpr fonts::FontSpec kLargeCellFont = fonts::arial(11.25).withBold();
constexpr int kEvenRowColour = 0x0000C0;

// Rows are counted from 1, empty rows included, so the colour of a row follows
// its place on the sheet and not the number of compounds above it.
int rowColour(int row)
{
    return row % 2 == 0 ? kEvenRowColour : controls::kNoColour;
}

// The sheet's rows of controls: close button, headings, rule, then the cells.
std::vector<ControlSpec> layoutOf(const StudySheetDescription& sheet)
{
    std::vector<ControlSpec> layout{sheet.closeButton};
    for (int column = 0; column < int(sheet.columns.size()); ++column) {
        const SheetColumn& c = sheet.columns[column];
        const int left = c.headingLeft >= 0 ? c.headingLeft : c.left;
        const int width = c.headingWidth >= 0 ? c.headingWidth : c.width;
        layout.push_back({.name = "lblHeading", .kind = Kind::Label, .text = c.heading,
                         .rect = {left, sheet.headingTop, width, kHeadingHeight}, .font = kHeadingFont, .index = column});
    }
    // The rule runs across the whole window; its width follows the window (resizeEvent).
    layout.push_back({.name = "Frame1", .kind = Kind::Rule, .rect = {0, sheet.ruleTop, 0, kRuleHeight}});
    for (int i = 0; i < int(sheet.rows.size()); ++i) {
        const SheetRow& row = sheet.rows[i];
        if (row.isEmpty())
            continue;
        const int number = i + 1;
        const int top = sheet.firstRowTop + i * kRowPitch;
        for (int column = 0; column < int(sheet.columns.size()); ++column) {
            const SheetColumn& c = sheet.columns[column];
            layout.push_back({.name = c.cellName, .kind = Kind::Label, .text = row.cells[column],
                             .rect = {c.left, top, c.width, kCellHeight},
                             .font = column == row.largeCell ? kLargeCellFont : kCellFont,
                             .foreground = rowColour(number), .index = number});
        }
    }
    return layout;
}

} // namespace

StudySheet::StudySheet(const StudySheetDescription& description, QWidget* parent)
    : QWidget(parent)
{
    const std::vector<ControlSpec> rows = layoutOf(description);
    const controls::ControlSet set = controls::build(this, rows, "StudySheet");
    controls::noteEnglishCompoundNames(set.widget(QStringLiteral("lblHeading"), 0)); // the names' column
    m_rule = set.get<QFrame>(QStringLiteral("Frame1"));
    connect(set.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &StudySheet::closeClicked);
}

void StudySheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rule->setGeometry(0, m_rule->y(), width(), m_rule->height());
}

void StudySheet::closeClicked()
{
    // Hidden, not unloaded: the next opening shows this same window.
    window()->hide();
}

QWidget* createStudySheet(const QString& kind)
{
    const StudySheetDescription* description = findStudySheet(kind);
    Q_ASSERT_X(description, "sheets::createStudySheet", qPrintable(kind));
    // Every kind is registered by name in one table; an unknown name is a slip
    // of that table, answered with an empty window rather than a crash.
    return description ? new StudySheet(*description) : new QWidget;
}

} // namespace sheets
