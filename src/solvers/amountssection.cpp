/*
 * Builds the amounts workbench: fixed controls from a table, plus one row of widgets per species
 * made by setEquation inside a scroll area. `m_species` and `m_rows` are parallel vectors, so
 * index i names the same species in both, in `coefficients`, and in the yield-product list's item
 * data. Every edit calls recompute. It reads all boxes through readAmounts, hands them to
 * stoichiometry::compute, and then show writes each answer, the limiting reagent, the percent
 * yield and the working. recompute does nothing until setEquation has built rows, and retranslate
 * renames everything before calling recompute again.
 */
#include "solvers/amountssection.h"

#include "common/controls.h"
#include "common/geometry.h"
#include "core/formula/formulamass.h"
#include "core/formula/formulamasstexts.h"
#include "core/compounds/lookups.h"
#include "core/text/numbers.h"
#include "core/compounds/referencedb.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace solvers {
namespace {

using controls::ControlSpec;
using controls::Kind;
using geometry::Twips;

constexpr int kBlue = 0x0000FF;
constexpr int kRed = 0xC00000;
constexpr fonts::FontSpec kCaptionFont = fonts::arial(9.75).withBold();
constexpr fonts::FontSpec kSmallFont = fonts::arial(8.25);

// The section starts below the balancer's result box (which ends at 2340).
constexpr int kTop = 2460;
constexpr int kRowHeight = 690; // inputs on one line, the row's answer on the next
constexpr int kVisibleRows = 4; // more rows scroll
// Worked layout: the rows start at 2460 + 555 = 3015 twips and take 4 × 690 + 30 = 2790 twips, so
// everything below them starts at 3015 + 2790 + 60 = 5865 twips.
constexpr int kRowsTop = kTop + 555;
constexpr int kRowsHeight = kVisibleRows * kRowHeight + 30;
constexpr int kBelowRows = kRowsTop + kRowsHeight + 60;

// Columns of a row, relative to the rows' area.
constexpr Twips kSpeciesCell{0, 30, 1575, 285};
// Cells are relative to a row's top. The two labels sit 30 twips lower and 30 twips shorter than
// the 315-twip boxes beside them, and the answer at 330 fills the second line of the 690-twip row.
constexpr Twips kMassCell{1590, 30, 1110, 285};
constexpr Twips kAmountCell{2715, 0, 900, 315};
constexpr Twips kUnitCell{3630, 0, 1860, 315};
constexpr Twips kMolarityCell{5505, 0, 1080, 315};
constexpr Twips kAnswerCell{0, 330, 6585, 315};

// Marks the limiting reagent's answer box in show; clearAnswers and the next show remove it from
// every other row.
const QString kLimitingStyle = QStringLiteral("QLineEdit { background: #FFF2A8; font-weight: bold; }");

// The section's own words, beside its table of controls.
constexpr const char* kNoMolarMass = QT_TRANSLATE_NOOP("AmountsSection", "no molar mass");                     // the electron, or an element without a mass
constexpr const char* kNoLimiting = QT_TRANSLATE_NOOP("AmountsSection", "none: amounts of products only");     // no reactant amount was given
constexpr const char* kReactantAnswer = QT_TRANSLATE_NOOP("AmountsSection", "Reactant %1");                    // accessible names of the answer boxes
constexpr const char* kProductAnswer = QT_TRANSLATE_NOOP("AmountsSection", "Product %1");
constexpr const char* kAmountOf = QT_TRANSLATE_NOOP("AmountsSection", "Amount of %1");
constexpr const char* kUnitOf = QT_TRANSLATE_NOOP("AmountsSection", "Unit of %1");
constexpr const char* kMolarityOf = QT_TRANSLATE_NOOP("AmountsSection", "Molarity of %1 in mol/L");

// In reading order.
const ControlSpec kControls[] = {
    {.name = "lblAmounts", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Amounts: type one or more; every other row follows."), .rect = {120, kTop, 6960, 255},
     .font = kCaptionFont, .foreground = kBlue},
    {.name = "lblSpeciesHeader", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Species"), .rect = {120, kTop + 285, 1575, 255}, .font = kSmallFont},
    {.name = "lblMassHeader", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Molar mass"), .rect = {1710, kTop + 285, 1110, 255}, .font = kSmallFont},
    {.name = "lblAmountHeader", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Amount"), .rect = {2835, kTop + 285, 900, 255}, .font = kSmallFont},
    {.name = "lblUnitHeader", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Unit"), .rect = {3750, kTop + 285, 1860, 255}, .font = kSmallFont},
    {.name = "lblMolarityHeader", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Molarity (mol/L)"), .rect = {5625, kTop + 285, 1455, 255}, .font = kSmallFont},
    {.name = "lblLimiting", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Limiting reagent:"), .rect = {120, kBelowRows + 30, 1905, 255}, .font = kCaptionFont,
     .foreground = kBlue},
    {.name = "txtLimiting", .kind = Kind::TextBox, .rect = {2040, kBelowRows, 5040, 315}, .accessibleName = QT_TRANSLATE_NOOP("AmountsSection", "Limiting reagent")},
    {.name = "lblAmountStatus", .kind = Kind::Label, .rect = {120, kBelowRows + 375, 6960, 435}, .font = kSmallFont, .foreground = kRed,
     .accessibleName = QT_TRANSLATE_NOOP("AmountsSection", "Amounts message")},
    {.name = "lblActualYield", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Actual yield of"), .rect = {120, kBelowRows + 870, 1215, 255}, .font = kSmallFont},
    {.name = "txtActualYield", .kind = Kind::TextBox, .rect = {3000, kBelowRows + 840, 900, 315}, .accessibleName = QT_TRANSLATE_NOOP("AmountsSection", "Actual yield")},
    {.name = "lblActualUnit", .kind = Kind::Label, .rect = {3945, kBelowRows + 870, 840, 255}, .font = kSmallFont},
    {.name = "lblPercentYield", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("AmountsSection", "Percent yield:"), .rect = {4800, kBelowRows + 870, 1095, 255}, .font = kSmallFont},
    {.name = "txtPercentYield", .kind = Kind::TextBox, .rect = {5910, kBelowRows + 840, 1170, 315}, .accessibleName = QT_TRANSLATE_NOOP("AmountsSection", "Percent yield")},
    {.name = "lblAmountsHelp", .kind = Kind::Label, .rect = {120, kBelowRows + 3240, 6960, 435}, .font = kSmallFont},
};
// These three are placed by the constructor rather than built from kControls, and they share
// kBelowRows with the table so they line up with its labels.
constexpr Twips kYieldProductRect{1335, kBelowRows + 840, 1620, 315};
constexpr Twips kShowWorkingRect{120, kBelowRows + 1275, 2415, 285};
constexpr Twips kWorkingRect{120, kBelowRows + 1590, 6960, 1590};
// 3240 + 435 is the bottom of lblAmountsHelp, the lowest control, so with kBelowRows = 5865 the
// section ends at 9540 twips.
constexpr int kBottom = kBelowRows + 3675;

// The unit names in the language now installed; the list keeps its choice.
void nameUnits(QComboBox* combo)
{
    // Relies on the combo holding exactly one item per kUnits entry in the same order, so item i
    // is unit i. setItemText leaves the current index alone, which is how a chosen unit survives
    // retranslation.
    for (std::size_t i = 0; i < std::size(stoichiometry::kUnits); ++i) {
        const stoichiometry::Unit unit = stoichiometry::kUnits[i];
        const int item = int(i);
        combo->setItemText(item, stoichiometry::unitName(unit));
        // The list shows short names; the pointer and a screen reader get the convention.
        combo->setItemData(item, stoichiometry::unitDescription(unit), Qt::ToolTipRole);
        combo->setItemData(item, stoichiometry::unitDescription(unit), Qt::AccessibleDescriptionRole);
    }
}

QComboBox* unitChoice(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    // The items are added blank and then named by nameUnits, so building and retranslating share
    // one naming path.
    for (std::size_t i = 0; i < std::size(stoichiometry::kUnits); ++i)
        combo->addItem(QString());
    nameUnits(combo);
    return combo;
}

// A box's text as an amount: nothing for an empty box, a failure for one that holds no number.
std::optional<std::optional<numbers::Measured>> readBox(const QLineEdit* box)
{
    // There are three outcomes. An outer nullopt means the text is no number. An empty inner
    // optional means a blank or whitespace-only box. Otherwise the box holds the measured value
    // with its significant figures.
    if (box->text().trimmed().isEmpty())
        return std::optional<numbers::Measured>{};
    const std::optional<numbers::Measured> read = numbers::readMeasured(box->text());
    if (!read)
        return std::nullopt;
    return read;
}

// Why a box's text is no number: its comma, when that is the reason, or else `message`.
QString notANumber(const QLineEdit* box, const QString& message)
{
    // The locale's decimal point lets ambiguityMessage recognise a comma problem. When it finds
    // none, the caller's message is shown instead.
    return numbers::ambiguityMessage(box->text(), QLocale().decimalPoint().front()).value_or(message);
}

} // namespace

// Every widget is a child of m_rowsHost. setEquation deletes them explicitly when it rebuilds,
// since the host itself outlives any one equation.
struct AmountsSection::Row {
    QLabel* species = nullptr;
    QLabel* mass = nullptr;
    QLineEdit* amount = nullptr;
    QComboBox* unit = nullptr;
    QLineEdit* molarity = nullptr;
    QLineEdit* answer = nullptr;
};

// The section is parented to the window and so is destroyed with it. An empty data folder falls
// back to the program's folder for the reference database.
AmountsSection::AmountsSection(QWidget* window, QWidget* above, QString dataFolder)
    : QObject(window)
    , m_dataFolder(dataFolder.isEmpty() ? refdb::ReferenceDb::programFolder() : std::move(dataFolder))
{
    const controls::ControlSet set = controls::build(window, kControls, "AmountsSection");
    m_limiting = set.get<QLineEdit>(QStringLiteral("txtLimiting"));
    // Limiting reagent and percent yield are outputs only; the user types just amounts, molarities
    // and the actual yield.
    m_limiting->setReadOnly(true);
    m_status = set.get<QLabel>(QStringLiteral("lblAmountStatus"));
    m_actualYield = set.get<QLineEdit>(QStringLiteral("txtActualYield"));
    m_actualUnit = set.get<QLabel>(QStringLiteral("lblActualUnit"));
    m_percentYield = set.get<QLineEdit>(QStringLiteral("txtPercentYield"));
    m_percentYield->setReadOnly(true);
    m_help = set.get<QLabel>(QStringLiteral("lblAmountsHelp"));

    // The visible height shows four rows. setEquation resizes m_rowsHost to the full row count,
    // and any extra rows scroll vertically.
    m_scroll = new QScrollArea(window);
    m_scroll->setObjectName(QStringLiteral("scrAmounts"));
    m_scroll->setGeometry(geometry::pixels(Twips{120, kRowsTop, 6960, kRowsHeight}));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the boxes in it, not to the area
    m_rowsHost = new QWidget;
    m_rowsHost->setObjectName(QStringLiteral("amountRows"));
    m_scroll->setWidget(m_rowsHost);

    m_yieldProduct = new QComboBox(window);
    m_yieldProduct->setObjectName(QStringLiteral("cboYieldProduct"));
    m_yieldProduct->setGeometry(geometry::pixels(kYieldProductRect));

    m_showWorking = new QCheckBox(window);
    m_showWorking->setObjectName(QStringLiteral("chkShowWorking"));
    m_showWorking->setGeometry(geometry::pixels(kShowWorkingRect));

    m_working = new QPlainTextEdit(window);
    m_working->setObjectName(QStringLiteral("txtWorking"));
    m_working->setReadOnly(true);
    m_working->setGeometry(geometry::pixels(kWorkingRect));
    m_working->setVisible(false);
    // Runs after every widget it names exists, since it writes their texts and accessible names.
    sayOwnTexts();

    // The actual yield and the chosen product feed only the percent yield, but they still rerun
    // the whole recompute so all outputs stay consistent.
    connect(m_actualYield, &QLineEdit::textChanged, this, &AmountsSection::recompute);
    connect(m_yieldProduct, &QComboBox::currentIndexChanged, this, &AmountsSection::recompute);
    connect(m_showWorking, &QCheckBox::toggled, this, &AmountsSection::workingToggled);

    // Reading order: the rows (built later) come between the result box and these.
    QWidget::setTabOrder(above, m_limiting);
    QWidget::setTabOrder(m_limiting, m_yieldProduct);
    QWidget::setTabOrder(m_yieldProduct, m_actualYield);
    QWidget::setTabOrder(m_actualYield, m_percentYield);
    QWidget::setTabOrder(m_percentYield, m_showWorking);
    QWidget::setTabOrder(m_showWorking, m_working);
    m_above = above;
}

// Defined here, where Row is complete, because destroying std::vector<Row> needs the full type.
AmountsSection::~AmountsSection() = default;

void AmountsSection::sayOwnTexts()
{
    m_help->setText(stoichiometry::figuresRule());
    m_scroll->setAccessibleName(QCoreApplication::translate("AmountsSection", "Amounts of the species"));
    m_yieldProduct->setAccessibleName(QCoreApplication::translate("AmountsSection", "Product of the actual yield"));
    m_showWorking->setText(QCoreApplication::translate("AmountsSection", "Show working"));
    m_showWorking->setAccessibleName(QCoreApplication::translate("AmountsSection", "Show working"));
    m_working->setAccessibleName(QCoreApplication::translate("AmountsSection", "Working"));
}

void AmountsSection::sayRow(const Row& row, const stoichiometry::Species& species)
{
    // setEquation stores 0.0 when formulamass::compute gave no Result, so any non-positive mass
    // shows the "no molar mass" text.
    row.mass->setText(species.molarMass > 0 ? formulamass::molarMassText(species.molarMass)
                                            : QCoreApplication::translate("AmountsSection", kNoMolarMass));
    row.amount->setAccessibleName(QCoreApplication::translate("AmountsSection", kAmountOf).arg(species.formula));
    row.unit->setAccessibleName(QCoreApplication::translate("AmountsSection", kUnitOf).arg(species.formula));
    row.molarity->setAccessibleName(QCoreApplication::translate("AmountsSection", kMolarityOf).arg(species.formula));
    row.answer->setAccessibleName(QCoreApplication::translate("AmountsSection", species.reactant ? kReactantAnswer : kProductAnswer).arg(species.formula));
    // A screen reader reads the row's coefficient and molar mass with its answer.
    row.answer->setAccessibleDescription(row.species->text() + QStringLiteral(", ") + row.mass->text());
}

void AmountsSection::retranslate()
{
    sayOwnTexts();
    // Relies on m_rows and m_species having equal length.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        sayRow(m_rows[i], m_species[i]);
        nameUnits(m_rows[i].unit);
    }
    // The answers, the limiting reagent, the message and the working, said
    // again from the boxes as they stand.
    recompute();
}

int AmountsSection::bottom()
{
    // Constant for every equation, because extra rows scroll inside a fixed area rather than
    // growing the window.
    return kBottom;
}

void AmountsSection::setEquation(const equation::Equation& equation, const QStringList& coefficients)
{
    // Built afresh: the old rows belong to another equation.
    for (Row& row : m_rows)
        for (QWidget* widget : std::initializer_list<QWidget*>{row.species, row.mass, row.amount, row.unit, row.molarity, row.answer})
            delete widget;
    m_rows.clear();
    m_species.clear();
    // Signals are blocked so that clearing and refilling the list does not fire recompute part-way
    // through the rebuild.
    m_yieldProduct->blockSignals(true);
    m_yieldProduct->clear();

    // The database is opened once per equation. The lookup captures it by reference, so it is
    // valid only inside this function.
    const refdb::ReferenceDb db(m_dataFolder);
    const formulamass::MassLookup lookup = [&db](const QString& symbol) { return lookups::atomicMass(db, symbol); };
    std::size_t index = 0;
    // Reactants come first, then products, with one running index. With 2 reactants and 1 product,
    // the product is species 2, row 2, coefficients[2] and item data 2. A missing coefficient
    // reads as an empty string.
    for (const auto* side : {&equation.reactants, &equation.products}) {
        for (const equation::Species& species : *side) {
            const formulamass::Outcome mass = formulamass::compute(species.counts, lookup);
            const auto* result = std::get_if<formulamass::Result>(&mass);
            m_species.push_back({species.text, coefficients.value(qsizetype(index)), result ? result->molarMass : 0.0,
                                 side == &equation.reactants});
            if (side == &equation.products)
                m_yieldProduct->addItem(species.text, int(index));
            ++index;
        }
    }
    m_yieldProduct->blockSignals(false);

    // Chains the tab order from the balancer's last control through every row.
    QWidget* previous = m_above;
    for (std::size_t i = 0; i < m_species.size(); ++i) {
        const stoichiometry::Species& species = m_species[i];
        // Row i occupies i × 690 twips in the host. For example, row 1's answer lands at 690 + 330
        // = 1020.
        const int top = int(i) * kRowHeight;
        // Names each widget and tags it with its row index, then moves the cell down to the row.
        // Widgets added to an already visible parent stay hidden until shown, hence the show()
        // call.
        const auto place = [top](QWidget* widget, const Twips& cell, const char* name, std::size_t index) {
            widget->setObjectName(QString::fromLatin1(name));
            widget->setProperty("index", int(index));
            widget->setGeometry(geometry::pixels(Twips{cell.left, top + cell.top, cell.width, cell.height}));
            widget->show();
        };
        Row row;
        // A coefficient of "1" is left out, giving "H2O" rather than "1 H2O"; any other
        // coefficient is followed by a space, as in "2 H2O".
        const QString coefficient = species.coefficient == QLatin1String("1") ? QString() : species.coefficient + QLatin1Char(' ');
        row.species = new QLabel(coefficient + species.formula, m_rowsHost);
        row.species->setTextFormat(Qt::PlainText);
        place(row.species, kSpeciesCell, "lblSpecies", i);
        row.mass = new QLabel(m_rowsHost);
        place(row.mass, kMassCell, "lblMolarMass", i);
        row.amount = new QLineEdit(m_rowsHost);
        row.amount->setMaxLength(controls::kTextBoxLength);
        place(row.amount, kAmountCell, "txtAmount", i);
        row.unit = unitChoice(m_rowsHost);
        place(row.unit, kUnitCell, "cboUnit", i);
        row.molarity = new QLineEdit(m_rowsHost);
        row.molarity->setMaxLength(controls::kTextBoxLength);
        // The molarity box starts disabled, and the unit lambda below enables it only while the
        // unit is millilitres of solution.
        row.molarity->setEnabled(false); // read only for millilitres of solution
        place(row.molarity, kMolarityCell, "txtMolarity", i);
        row.answer = new QLineEdit(m_rowsHost);
        row.answer->setReadOnly(true);
        place(row.answer, kAnswerCell, "txtAnswer", i);
        sayRow(row, species);

        connect(row.amount, &QLineEdit::textChanged, this, &AmountsSection::recompute);
        connect(row.molarity, &QLineEdit::textChanged, this, &AmountsSection::recompute);
        QLineEdit* molarity = row.molarity;
        connect(row.unit, &QComboBox::currentIndexChanged, this, [this, molarity](int unit) {
            // The index is -1 while the combo has no current item, which leaves the box disabled.
            molarity->setEnabled(unit >= 0 && stoichiometry::kUnits[std::size_t(unit)] == stoichiometry::Unit::SolutionMillilitres);
            recompute();
        });
        // Only the four inputs and the answer take focus; the species and mass labels are skipped.
        for (QWidget* next : std::initializer_list<QWidget*>{row.amount, row.unit, row.molarity, row.answer}) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
        m_rows.push_back(row);
    }
    // With no species at all, the chain runs straight from the balancer's control to m_limiting.
    QWidget::setTabOrder(previous, m_limiting);
    // Example: six rows make the host 4140 twips tall against a 2790-twip view, so the last rows
    // scroll. The width matches the answer cell.
    m_rowsHost->resize(geometry::pixels(6585), geometry::pixels(int(m_rows.size()) * kRowHeight));
    // Clearing may emit textChanged and so recompute. With every new box blank, that ends in
    // clearAnswers.
    m_actualYield->clear();
    clearAnswers();
    setStatus({});
}

void AmountsSection::clearAnswers()
{
    for (Row& row : m_rows) {
        row.answer->clear();
        row.answer->setStyleSheet({});
    }
    m_limiting->clear();
    m_percentYield->clear();
    m_workingText.clear();
    m_working->clear();
}

// Fills amounts and displays in row order. It stops at the first box holding no number, naming it
// in the status line and leaving both vectors partly filled; the caller then discards them.
bool AmountsSection::readAmounts(std::vector<std::optional<stoichiometry::Amount>>& amounts, std::vector<stoichiometry::Display>& displays)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        // An index of -1 is read as unit 0.
        const stoichiometry::Unit unit = stoichiometry::kUnits[std::size_t(std::max(0, row.unit->currentIndex()))];
        double molarity = 0;
        int molarityFigures = 0;
        // The molarity is read only for solution millilitres. A blank molarity leaves 0 and no
        // figures.
        if (unit == stoichiometry::Unit::SolutionMillilitres) {
            const auto read = readBox(row.molarity);
            if (!read) {
                setStatus(notANumber(row.molarity, stoichiometry::describe({stoichiometry::Failure::Kind::NotANumber, i}, m_species)));
                return false;
            }
            if (*read) {
                molarity = (*read)->value;
                molarityFigures = (*read)->figures;
            }
        }
        // A display is pushed for every row, even a blank one, so show and the percent yield can
        // index displays by row.
        displays.push_back({unit, molarity});
        const auto read = readBox(row.amount);
        if (!read) {
            setStatus(notANumber(row.amount, stoichiometry::describe({stoichiometry::Failure::Kind::NotANumber, i}, m_species)));
            return false;
        }
        if (*read) {
            // The amount keeps the fewer of its own and the molarity's significant figures.
            // Example: 25.0 mL (3 figures) at 0.10 mol/L (2 figures) gives 2.
            const int figures = molarityFigures > 0 ? std::min((*read)->figures, molarityFigures) : (*read)->figures;
            amounts.push_back(stoichiometry::Amount{(*read)->value, unit, molarity, figures});
        } else {
            amounts.push_back(std::nullopt);
        }
    }
    return true;
}

void AmountsSection::recompute()
{
    // Nothing to read before the first setEquation.
    if (m_rows.empty())
        return;
    std::vector<std::optional<stoichiometry::Amount>> amounts;
    std::vector<stoichiometry::Display> displays;
    if (!readAmounts(amounts, displays))
        return; // the previous answers stay beside the message
    // When every amount is blank, the answers are emptied rather than computed.
    if (std::none_of(amounts.begin(), amounts.end(), [](const auto& amount) { return amount.has_value(); })) {
        clearAnswers();
        setStatus({});
        return;
    }
    const stoichiometry::Outcome outcome = stoichiometry::compute(m_species, amounts);
    // On a computation failure only the message changes; the previous answers stay.
    if (const auto* failure = std::get_if<stoichiometry::Failure>(&outcome)) {
        setStatus(stoichiometry::describe(*failure, m_species));
        return;
    }
    const auto& result = std::get<stoichiometry::Result>(outcome);
    bool productTyped = false;
    for (std::size_t i = 0; i < m_species.size(); ++i)
        productTyped = productTyped || (!m_species[i].reactant && amounts[i]);
    // Warns that typed product amounts were ignored, but only when a limiting reagent was found.
    // showPercentYield runs afterward and may replace this message with its own.
    setStatus(result.limiting && productTyped ? stoichiometry::productAmountsIgnored() : QString());
    show(result, amounts, displays);
}

void AmountsSection::show(const stoichiometry::Result& result, const std::vector<std::optional<stoichiometry::Amount>>& amounts,
                          const std::vector<stoichiometry::Display>& displays)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        QLineEdit* answer = m_rows[i].answer;
        // The cursor is moved to 0 so a long answer shows from its start.
        answer->setText(stoichiometry::rowText(result, m_species, i, displays[i]));
        answer->setCursorPosition(0);
        // `result.limiting` is an optional index; comparing it with i is true only when it is set
        // and equals i.
        answer->setStyleSheet(result.limiting == i ? kLimitingStyle : QString());
    }
    m_limiting->setText(result.limiting ? m_species[*result.limiting].formula : QCoreApplication::translate("AmountsSection", kNoLimiting));
    showPercentYield(result, displays);
    // The working is kept even while hidden, so ticking the box shows it without recomputing.
    m_workingText = stoichiometry::working(result, m_species, amounts, displays);
    if (m_showWorking->isChecked())
        m_working->setPlainText(m_workingText);
}

void AmountsSection::showPercentYield(const stoichiometry::Result& result, const std::vector<stoichiometry::Display>& displays)
{
    m_percentYield->clear();
    // The item data is the species' overall index. The list is empty when the equation has no
    // products, and then currentIndex is -1.
    const int product = m_yieldProduct->currentData().toInt();
    if (m_yieldProduct->currentIndex() < 0 || std::size_t(product) >= m_rows.size())
        return;
    const stoichiometry::Display display = displays[std::size_t(product)];
    // The actual yield is read in the product row's own unit and molarity, and the label names
    // that unit.
    m_actualUnit->setText(stoichiometry::unitSymbol(display.unit));
    const auto read = readBox(m_actualYield);
    if (!read) {
        setStatus(notANumber(m_actualYield, stoichiometry::actualYieldNotANumber()));
        return;
    }
    if (!*read)
        return;
    const std::variant<double, stoichiometry::Failure::Kind> moles = stoichiometry::toMoles(
        {(*read)->value, display.unit, display.molarity, (*read)->figures}, m_species[std::size_t(product)].molarMass);
    if (const auto* kind = std::get_if<stoichiometry::Failure::Kind>(&moles)) {
        setStatus(stoichiometry::describe({*kind, std::size_t(product)}, m_species));
        return;
    }
    const std::optional<double> percent = stoichiometry::percentYield(std::get<double>(moles), result.rows[std::size_t(product)].moles);
    if (!percent) {
        setStatus(stoichiometry::noPercentYield(m_species[std::size_t(product)].formula));
        return;
    }
    // Example: a result with 3 figures and an actual yield with 2 gives 2, raised to
    // kMinimumFigures if that is larger.
    const int figures = std::max(stoichiometry::kMinimumFigures, std::min(result.figures, (*read)->figures));
    m_percentYield->setText(numbers::formatFigures(*percent, figures) + QStringLiteral(" %"));
}

void AmountsSection::setStatus(const QString& text)
{
    m_status->setText(text);
}

void AmountsSection::workingToggled(bool on)
{
    m_working->setVisible(on);
    // Hiding empties the box, so its text always matches m_workingText while it is visible.
    m_working->setPlainText(on ? m_workingText : QString());
}

} // namespace solvers
