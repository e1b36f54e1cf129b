#include "solvers/relationwindow.h"

#include "common/controls.h"
#include "common/geometry.h"
#include "core/formula/formulamass.h"
#include "core/formula/formulamasstexts.h"
#include "core/compounds/lookups.h"
#include "core/text/numbers.h"
#include "core/compounds/referencedb.h"
#include "core/reactions/stoichiometry.h"

#include <QLocale>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace solvers {
namespace {

using geometry::Twips;

constexpr int kBlue = 0x0000FF;
constexpr fonts::FontSpec kTitleFont = fonts::arial(9.75).withBold();
constexpr fonts::FontSpec kSmallFont = fonts::arial(8.25);
constexpr int kLineHeight = 390;
constexpr int kWidth = 6000;

struct SectionRow {
    relations::Relation relation;
    const char* name;  // for its "Calculate" button: "Calculate Molarity"
    const char* title;
    int titleHeight = 255; // twips: one line, or two for a long title
};

// Columns: the quantity's name, its box, its unit.
constexpr int kBoxLeft = 2790;
constexpr int kUnitLeft = 4350;

struct WindowRow {
    RelationKind kind;
    std::vector<SectionRow> sections;
};

const std::vector<WindowRow>& windowRows()
{
    static const std::vector<WindowRow> rows = {
        {{"gaslaw", QT_TRANSLATE_NOOP("WindowTitle", "Ideal Gas Law"), {kWidth, 3345}},
         {{relations::Relation::IdealGas, QT_TRANSLATE_NOOP("RelationWindow", "Ideal gas law"),
           //: %1: the gas constant, 8.314462618, written by the program in the user's notation
           QT_TRANSLATE_NOOP("RelationWindow", "Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty."), 480}}},
        {{"solutions", QT_TRANSLATE_NOOP("WindowTitle", "Solutions: Molarity and Dilution"), {kWidth, 5565}},
         {{relations::Relation::Molarity, QT_TRANSLATE_NOOP("RelationWindow", "Molarity"),
           QT_TRANSLATE_NOOP("RelationWindow", "Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.")},
          {relations::Relation::Dilution, QT_TRANSLATE_NOOP("RelationWindow", "Dilution"),
           QT_TRANSLATE_NOOP("RelationWindow", "Dilution: C1·V1 = C2·V2. Leave one box empty.")}}},
    };
    return rows;
}

// A section's title; the gas law's carries the gas constant, written in the user's notation.
QString titleText(const char* title)
{
    const QString text = QCoreApplication::translate("RelationWindow", title);
    return text.contains(QLatin1String("%1")) ? text.arg(numbers::formatGeneral(relations::kGasConstant)) : text;
}

const WindowRow* findWindow(const QString& kind)
{
    for (const WindowRow& row : windowRows())
        if (kind == QLatin1String(row.kind.kind))
            return &row;
    return nullptr;
}

QLabel* label(const QString& text, const Twips& rect, QWidget* parent, fonts::FontSpec font = kSmallFont)
{
    auto* widget = new QLabel(text, parent);
    widget->setTextFormat(Qt::PlainText);
    widget->setFont(font.toQFont());
    widget->setGeometry(geometry::pixels(rect));
    return widget;
}

} // namespace

const std::vector<RelationKind>& relationKinds()
{
    static const std::vector<RelationKind> kinds = [] {
        std::vector<RelationKind> list;
        for (const WindowRow& row : windowRows())
            list.push_back(row.kind);
        return list;
    }();
    return kinds;
}

RelationWindow::RelationWindow(const QString& kind, services::Dialogs& dialogs, QString dataFolder, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_dataFolder(dataFolder.isEmpty() ? refdb::ReferenceDb::programFolder() : std::move(dataFolder))
{
    const WindowRow* description = findWindow(kind);
    Q_ASSERT_X(description, "RelationWindow", qPrintable(kind));
    if (!description)
        return;
    int top = 120;
    m_sections.reserve(description->sections.size());
    for (std::size_t s = 0; s < description->sections.size(); ++s) {
        const SectionRow* row = &description->sections[s];
        Section section{.relation = row->relation};
        QLabel* title = label({}, {120, top, kWidth - 240, row->titleHeight}, this, kTitleFont);
        say([title, row] { title->setText(titleText(row->title)); });
        title->setWordWrap(true);
        title->setObjectName(QStringLiteral("lblRelation"));
        title->setProperty("index", int(s));
        controls::setForeground(title, kBlue);
        top += row->titleHeight + 75;
        if (row->relation == relations::Relation::Molarity) {
            QLabel* formulaCaption = label({}, {120, top + 30, kBoxLeft - 135, 255}, this);
            section.formula = new QLineEdit(this);
            section.formula->setObjectName(QStringLiteral("txtFormula"));
            section.formula->setMaxLength(controls::kTextBoxLength);
            section.formula->setGeometry(geometry::pixels(Twips{kBoxLeft, top, 1500, 315}));
            section.molarMass = new QLabel(this);
            section.molarMass->setObjectName(QStringLiteral("lblMolarMass"));
            section.molarMass->setGeometry(geometry::pixels(Twips{kUnitLeft, top + 30, kWidth - 120 - kUnitLeft, 255}));
            say([formulaCaption, formula = section.formula, molarMass = section.molarMass] {
                formulaCaption->setText(QCoreApplication::translate("RelationWindow", "Formula of the solute"));
                formula->setAccessibleName(QCoreApplication::translate("RelationWindow", "Formula of the solute"));
                molarMass->setAccessibleName(QCoreApplication::translate("RelationWindow", "Molar mass of the solute"));
            });
            top += kLineHeight;
        }
        const std::vector<relations::Quantity>& quantities = relations::quantities(row->relation);
        for (const relations::Quantity& quantity : quantities) {
            const QString symbol = QString::fromUtf8(quantity.symbol);
            QLabel* caption = label({}, {120, top + 30, kBoxLeft - 135, 255}, this);
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txt") + symbol);
            box->setMaxLength(controls::kTextBoxLength);
            box->setGeometry(geometry::pixels(Twips{kBoxLeft, top, 1500, 315}));
            auto* unit = new QComboBox(this);
            unit->setObjectName(QStringLiteral("cbo") + symbol);
            for (const relations::Unit& u : quantity.units)
                unit->addItem(QString::fromUtf8(u.name)); // unit symbols are data
            unit->setGeometry(geometry::pixels(Twips{kUnitLeft, top, 1335, 315}));
            say([caption, box, unit, symbol, name = quantity.name] {
                const QString text = QStringLiteral("%1 (%2)").arg(symbol, QCoreApplication::translate("Relations", name));
                caption->setText(text);
                box->setAccessibleName(text);
                unit->setAccessibleName(QCoreApplication::translate("RelationWindow", "Unit of %1").arg(symbol));
            });
            section.boxes.push_back(box);
            section.units.push_back(unit);
            top += kLineHeight;
        }
        auto* calculate = new QPushButton(this);
        calculate->setObjectName(QStringLiteral("cmdCalculate"));
        calculate->setProperty("index", int(s));
        say([calculate, row] {
            calculate->setText(QCoreApplication::translate("RelationWindow", "Calculate"));
            calculate->setAccessibleName(QCoreApplication::translate("RelationWindow", "Calculate %1")
                                             .arg(QCoreApplication::translate("RelationWindow", row->name)));
        });
        calculate->setGeometry(geometry::pixels(Twips{120, top, 1335, 375}));
        top += 555;
        m_sections.push_back(std::move(section));
        Section* added = &m_sections.back();
        connect(calculate, &QPushButton::clicked, this, [this, added] { calculateClicked(*added); });
        for (QLineEdit* box : added->boxes)
            connect(box, &QLineEdit::returnPressed, this, [this, added] { calculateClicked(*added); });
    }
    QLabel* help = label({}, {120, top, kWidth - 1710, 435}, this);
    help->setObjectName(QStringLiteral("lblHelp"));
    help->setWordWrap(true);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(geometry::pixels(Twips{kWidth - 1455, top, 1335, 375}));
    say([help, close] {
        help->setText(relations::figuresRule());
        close->setText(QCoreApplication::translate("RelationWindow", "Close"));
    });
    connect(close, &QPushButton::clicked, this, [this] { window()->hide(); });
    if (!m_sections.empty() && !m_sections.front().boxes.empty())
        (m_sections.front().formula ? m_sections.front().formula : m_sections.front().boxes.front())->setFocus();
}

void RelationWindow::say(std::function<void()> setTexts)
{
    setTexts();
    m_sayings.push_back(std::move(setTexts));
}

void RelationWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The captions and names in the new language; the boxes keep what the
    // user typed and the answers, which are numbers.
    for (const std::function<void()>& setTexts : m_sayings)
        setTexts();
}

std::optional<double> RelationWindow::molarMassOf(Section& section)
{
    const QString text = section.formula->text().trimmed();
    if (text.isEmpty())
        return 0.0; // the relation itself reports the missing formula
    const refdb::ReferenceDb db(m_dataFolder);
    const formulamass::Outcome outcome =
        formulamass::compute(text, [&db](const QString& symbol) { return lookups::atomicMass(db, symbol); });
    if (const auto* result = std::get_if<formulamass::Result>(&outcome)) {
        section.molarMass->setText(formulamass::molarMassText(result->molarMass));
        return result->molarMass;
    }
    m_dialogs.information(this, windowTitle(), formulamass::describe(outcome, text, db.path(QString::fromLatin1(refdb::kElementsFile))));
    return std::nullopt;
}

void RelationWindow::calculateClicked(Section& section)
{
    std::vector<relations::Entry> entries;
    int figures = 0;
    for (std::size_t i = 0; i < section.boxes.size(); ++i) {
        const QLineEdit* box = section.boxes[i];
        relations::Entry entry{std::nullopt, section.units[i]->currentIndex()};
        // The answer of the last calculation counts as empty while it stands unchanged.
        const bool lastAnswer = int(i) == section.lastSolved && box->text() == section.lastAnswer;
        if (!box->text().trimmed().isEmpty() && !lastAnswer) {
            const std::optional<numbers::Measured> read = numbers::readMeasured(box->text());
            if (!read) {
                m_dialogs.information(this, windowTitle(),
                                      numbers::ambiguityMessage(box->text(), QLocale().decimalPoint().front())
                                          .value_or(relations::notANumber(section.relation, int(i))));
                return;
            }
            entry.value = read->value;
            figures = figures == 0 ? read->figures : std::min(figures, read->figures);
        }
        entries.push_back(entry);
    }
    double molarMass = 0;
    if (section.formula) {
        const std::optional<double> mass = molarMassOf(section);
        if (!mass)
            return;
        molarMass = *mass;
    }
    const relations::Outcome outcome = relations::solve(section.relation, entries, molarMass);
    if (const auto* failure = std::get_if<relations::Failure>(&outcome)) {
        m_dialogs.information(this, windowTitle(), relations::describe(section.relation, *failure));
        return;
    }
    const relations::Solved solved = std::get<relations::Solved>(outcome);
    QLineEdit* answer = section.boxes[std::size_t(solved.quantity)];
    section.lastAnswer = numbers::formatFigures(solved.value, std::max(stoichiometry::kMinimumFigures, figures));
    section.lastSolved = solved.quantity;
    answer->setText(section.lastAnswer);
    answer->setCursorPosition(0);
}

QWidget* createRelationWindow(const QString& kind, services::Dialogs& dialogs)
{
    return new RelationWindow(kind, dialogs);
}

} // namespace solvers
