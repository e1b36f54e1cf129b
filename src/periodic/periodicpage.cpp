/*
 * Builds the periodic table page into a given frame and drives its detail panel. The constructor
 * creates the number pictures, element buttons, placeholders, notes, panel and legend keys in that
 * order. Each widget is registered in m_controls by name and array index, and later code finds it
 * again there. Clicking an element button stores its record in m_shown and fills the panel rows,
 * and a right click on a button offers an isotopes entry. ColourViews is created only on the first
 * colour choice, and its temperature signal rewrites the phase row; retranslate() reapplies every
 * language-dependent text.
 */
#include "periodic/periodicpage.h"

#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/elements/elementtexts.h"
#include "core/text/language.h"
#include "core/elements/elementproperties.h"
#include "periodic/colourbutton.h"
#include "periodic/colourviews.h"
#include "periodic/numberpicture.h"
#include "periodic/periodiclayout.h"

#include <QCoreApplication>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegion>

#include <algorithm>

namespace periodic {
namespace {

// Converts using the view's explicit size, so the bytes need not end in a null.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The element's name in the language Vorelle speaks; empty in English, where
// the records' own texts stand as written.
QString localName(const elements::ElementRecord& record)
{
    // For the code "en" the result is empty, and callers fall back to the record's own text; any
    // other code asks nameIn by atomic number.
    const QString code = language::current();
    return code == QLatin1String("en") ? QString() : elements::nameIn(record.atomicNumber, code);
}

} // namespace

PeriodicPage::PeriodicPage(QWidget* frame, std::function<QLineEdit*()> symbolBox)
    : QObject(nullptr)
    , m_symbolBox(std::move(symbolBox))
{
    // Pictures first, so that the buttons lie above them where they touch.
    buildNumbers(frame);
    buildElementButtons(frame);
    buildPlaceholders(frame);
    controls::buildInto(frame, layout::kNotes, m_controls, "PeriodicPage");
    // The panel must exist before buildLegend, because the legend keys look up their parent Frame8
    // in m_controls.
    buildPanel(frame);
    buildLegend();
    // eventFilter then sees the frame's context-menu events and finds the element button under the
    // pointer.
    frame->installEventFilter(this);
}

PeriodicPage::~PeriodicPage() = default;

void PeriodicPage::buildNumbers(QWidget* frame)
{
    for (const layout::NumberRow& row : layout::kNumbers) {
        auto* picture = new NumberPicture(row.number, frame);
        picture->setObjectName(QString::fromLatin1(row.name));
        picture->setFont(layout::kNumberFont.toQFont());
        // Only the width and height of kNumberSize are used; each row gives its own left and top
        // in twips, which geometry::pixels converts.
        picture->setGeometry(geometry::pixels({row.left, row.top, layout::kNumberSize.width, layout::kNumberSize.height}));
        m_controls.add(picture->objectName(), -1, picture);
    }
    // The names are set in a separate pass, so retranslate() can rename the pictures without
    // rebuilding them.
    nameNumbers();
}

void PeriodicPage::nameNumbers()
{
    // For example, the row with "Group %1" and number 3 gets "Group 3" in the installed language.
    for (const layout::NumberRow& row : layout::kNumbers)
        m_controls.widget(QString::fromLatin1(row.name))
            ->setAccessibleName(QCoreApplication::translate("PeriodicPage", row.what).arg(row.number));
}

// Shared by the placeholders and the legend keys. Element buttons repeat these steps inline,
// because their captions are untranslated symbols and each one connects a click action.
ColourButton* PeriodicPage::addColourButton(QWidget* parent, const controls::ControlSpec& row, int fill)
{
    auto* button = new ColourButton(QString(), QRgb(fill), parent);
    nameKey(button, row);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setArrayIndex(row.index);
    button->setFont(row.font.toQFont());
    button->setGeometry(geometry::pixels(row.rect));
    m_controls.add(button->objectName(), row.index, button);
    return button;
}

void PeriodicPage::buildElementButtons(QWidget* frame)
{
    for (const elements::ElementRecord& record : elements::records()) {
        const std::optional<elements::GridCell> cell = elements::gridCell(record.atomicNumber);
        // Every record is expected to have a grid cell, because the code below dereferences it.
        Q_ASSERT(cell);
        // These QByteArrays hold null-terminated copies, and they keep the const char* fields of
        // row valid while the button is built.
        const QByteArray name(record.button.data(), qsizetype(record.button.size()));
        const QByteArray caption(record.symbol.data(), qsizetype(record.symbol.size()));
        const QByteArray accessible = elements::nameIn(record.atomicNumber, language::current()).toUtf8();
        const bool separateRow = cell->row != elements::GridCell::Row::Main;
        // The separate rows get the default font spec whatever their symbol. In the main grid only
        // the symbol "Sn" gets the Arial spec, and every other symbol gets the grid font.
        const fonts::FontSpec font = separateRow ? layout::kSeparateRowFont
            : record.symbol == layout::kTinSymbol ? layout::kTinFont
                                                  : layout::kGridFont;
        const controls::ControlSpec row{name.constData(), controls::Kind::ColourButton, caption.constData(),
                                        layout::elementRect(*cell), font, controls::kNoColour, controls::kNoColour,
                                        layout::kGridArrayIndex, nullptr, -1, accessible.constData()};
        // The fill is the legend-key colour of the record's class, taken from classColour.
        auto* button = new ColourButton(text(record.symbol), QRgb(layout::classColour(record.colourClass)), frame);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setArrayIndex(row.index);
        button->setFont(row.font.toQFont());
        button->setGeometry(geometry::pixels(row.rect));
        button->setAccessibleName(QString::fromUtf8(row.accessibleName));
        // Registered under the record's button name and kGridArrayIndex, which every later lookup
        // through text(record.button) relies on. The click lambda holds record by reference, so
        // the records must outlive this connection.
        m_controls.add(button->objectName(), row.index, button);
        // The action belongs to this button object: other members of the same
        // control array (navigation buttons, a legend key) never share it.
        connect(button, &QPushButton::clicked, this, [this, &record] { showElement(record); });
    }
}

void PeriodicPage::nameKey(ColourButton* button, const controls::ControlSpec& row)
{
    // The accessible name prefers the row's own accessible text over the caption. For example, a
    // placeholder reads "Lanthanides 57 to 71, listed below" rather than "57- 71".
    const QString caption = controls::translated("PeriodicPage", row.text);
    button->setText(caption);
    button->setAccessibleName(row.accessibleName ? controls::translated("PeriodicPage", row.accessibleName) : caption);
}

void PeriodicPage::retranslate()
{
    nameNumbers();
    for (const layout::ColourKey& key : layout::kPlaceholders)
        nameKey(m_controls.get<ColourButton>(QString::fromLatin1(key.control.name), key.control.index), key.control);
    for (const layout::ColourKey& key : layout::kLegend)
        nameKey(m_controls.get<ColourButton>(QString::fromLatin1(key.control.name), key.control.index), key.control);
    // Element captions are symbols and stay unchanged; only their accessible names follow the
    // language.
    for (const elements::ElementRecord& record : elements::records())
        m_controls.get<ColourButton>(text(record.button), layout::kGridArrayIndex)
            ->setAccessibleName(elements::nameIn(record.atomicNumber, language::current()));
    // The panel is rebuilt only after an element has been shown, because m_shown is null before
    // the first click.
    if (m_shown)
        showPanel();
    // The colour views exist only after a Colour by choice has been made.
    if (m_views)
        m_views->retranslate();
    // Each entry keeps its context and source text, and entries whose action tests false are
    // skipped.
    for (const MenuText& entry : m_menuTexts)
        if (entry.action)
            entry.action->setText(QCoreApplication::translate(entry.context, entry.text.constData()));
}

void PeriodicPage::buildPlaceholders(QWidget* frame)
{
    // The layout rows carry kNoColour as background, so each fill comes from the placeholder's
    // class instead.
    for (const layout::ColourKey& key : layout::kPlaceholders)
        addColourButton(frame, key.control, layout::classColour(key.colourClass)); // no action
}

void PeriodicPage::buildPanel(QWidget* frame)
{
    controls::buildInto(frame, layout::kPanel, m_controls, "PeriodicPage");
    const auto label = [this](const char* name) {
        // Panel rows are registered with no array index, so each is found by name alone.
        auto* found = m_controls.get<QLabel>(QString::fromLatin1(name));
        // The rows change with every click: assistive technology reads the
        // current text, not the caption the row started with.
        found->setAccessibleName(QString());
        return found;
    };
    const char* const rowNames[] = {"Label28",   "colorlabel",        "Label30",         "Label31",
                                    "PhaseLabel", "AtomicNumberLabel", "AtomicMassLabel", "ClassificationLabel",
                                    "electronspeshelllabel", "ElectronConfiglabel"};
    // The loop indexes rowNames up to m_rows.size(), so the name list, PanelTexts::kRows and
    // m_rows must all agree in length.
    static_assert(std::size(rowNames) == elements::PanelTexts::kRows);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row] = label(rowNames[row]);
    // The half-life row is kept apart from m_rows, because showPanel fills it only when a
    // half-life text exists.
    m_halfLife = label("Label29");
}

void PeriodicPage::buildLegend()
{
    for (const layout::ColourKey& key : layout::kLegend) {
        // Each parent is found by the key's parent name and index, so Frame8 must already be
        // registered.
        QWidget* frame = m_controls.widget(QString::fromLatin1(key.control.parent), key.control.parentIndex);
        addColourButton(frame, key.control, key.control.background); // a key, not an element: no action
    }
}

void PeriodicPage::clipRowsToOneLine()
{
    // A long text wraps inside its row, and only the first line shows: the
    // row neither grows nor shows the top of the next line. The rows' first
    // captions fit one line, so this waits for the first element shown (and
    // the start-up does not load the rows' font to measure a line).
    if (m_rowsClipped)
        return;
    // The flag is set first, so the masks are made at most once for the page's lifetime.
    m_rowsClipped = true;
    const auto clip = [](QLabel* row) {
        const int lineHeight = QFontMetrics(row->font()).height();
        // The mask is the row's width by the smaller of its height and one line of its font. A row
        // taller than one line is cut to the line height, which hides any wrapped second line.
        row->setMask(QRegion(0, 0, row->width(), std::min(row->height(), lineHeight)));
    };
    for (QLabel* row : m_rows)
        clip(row);
    clip(m_halfLife);
}

void PeriodicPage::showElement(const elements::ElementRecord& record)
{
    clipRowsToOneLine();
    m_shown = &record;
    showPanel();
    // The symbol box is written only for records flagged entersSymbol and only when a provider was
    // given; a provider returning null skips the write.
    if (QLineEdit* box = record.entersSymbol && m_symbolBox ? m_symbolBox() : nullptr)
        box->setText(text(record.symbol)); // replaces the whole text; the calculator does not compute
}

void PeriodicPage::showPanel()
{
    // The caller must have set m_shown: showElement does so first, and retranslate checks it.
    const elements::ElementRecord& record = *m_shown;
    const elements::PanelTexts texts = elements::panelTexts(record);
    const QString name = localName(record);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row]->setText(elements::shownLine(texts.rows[row], name));
    // Runs after the loop has filled every row, so the phase row is then replaced when the states
    // view is active.
    showPhase();
    // Without a half-life text the row keeps whatever it showed before.
    if (texts.halfLife)
        m_halfLife->setText(elements::shownLine(*texts.halfLife));
}

int PeriodicPage::shownAtomicNumber() const
{
    // Zero means no element has been shown yet.
    return m_shown ? m_shown->atomicNumber : 0;
}

bool PeriodicPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto* frame = static_cast<QWidget*>(watched);
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    // childAt takes the point in frame coordinates and returns the topmost child there, or null
    // over bare frame.
    QWidget* under = frame->childAt(menuEvent->pos());
    // The records are searched in order, and only a match with an element button opens a menu;
    // placeholders and keys match none.
    for (const elements::ElementRecord& record : elements::records()) {
        if (under != m_controls.widget(text(record.button), layout::kGridArrayIndex))
            continue;
        auto* menu = new QMenu(frame);
        menu->setObjectName(QStringLiteral("mnuElement"));
        // A new menu is made for each right click, so it must delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString local = localName(record);
        // In English the local name is empty, so the record's own name is used.
        QAction* isotopes = menu->addAction(tr("Isotopes of %1…").arg(local.isEmpty() ? text(record.name) : local));
        isotopes->setObjectName(QStringLiteral("mnuIsotopes"));
        // The atomic number is captured by value, so the action does not depend on the record's
        // storage.
        connect(isotopes, &QAction::triggered, this, [this, number = record.atomicNumber] { emit isotopesRequested(number); });
        menu->popup(menuEvent->globalPos());
        return true;
    }
    // Any other point is not handled here, and the frame processes the event normally.
    return false;
}

void PeriodicPage::showElement(int atomicNumber)
{
    const elements::ElementRecord* record = elements::findByNumber(atomicNumber);
    // Atomic numbers with no record are ignored.
    if (!record)
        return;
    // Focus moves to the element's button first, and a missing button is skipped; the panel is
    // filled either way.
    if (auto* button = m_controls.get<ColourButton>(text(record->button), layout::kGridArrayIndex))
        button->setFocus(Qt::OtherFocusReason);
    showElement(*record);
}

ColourViews& PeriodicPage::views()
{
    // Built on the first call. The button list follows the order of the records, and the keys
    // follow kLegend.
    if (!m_views) {
        std::vector<ElementButton> buttons;
        for (const elements::ElementRecord& record : elements::records())
            buttons.push_back({m_controls.get<ColourButton>(text(record.button), layout::kGridArrayIndex), &record});
        QList<QWidget*> keys;
        for (const layout::ColourKey& key : layout::kLegend)
            keys << m_controls.widget(QString::fromLatin1(key.control.name), key.control.index);
        m_views = std::make_unique<ColourViews>(m_controls.widget(QStringLiteral("Frame8")), std::move(buttons), keys);
        // Every temperature change rewrites the phase row of the element shown.
        connect(m_views.get(), &ColourViews::temperatureChanged, this, &PeriodicPage::showPhase);
    }
    return *m_views;
}

void PeriodicPage::fillViewMenu(QMenu* menu)
{
    // A second call for the same menu finds the submenu and adds no duplicate entries.
    if (menu->findChild<QMenu*>(QStringLiteral("mnuColourBy")))
        return;
    // Each text is remembered with its entry, so retranslate() can say it again.
    const auto remember = [this](QAction* action, const char* context, QByteArray source) {
        action->setText(QCoreApplication::translate(context, source.constData()));
        m_menuTexts.push_back({action, context, std::move(source)});
    };
    QMenu* colourBy = menu->addMenu(QString());
    colourBy->setObjectName(QStringLiteral("mnuColourBy"));
    remember(colourBy->menuAction(), "PeriodicPage", QT_TRANSLATE_NOOP("PeriodicPage", "&Colour by"));
    // The action group is exclusive by default, so checking one colour choice unchecks the others.
    auto* group = new QActionGroup(colourBy);
    const auto choice = [&](const char* context, QByteArray source, auto chosen) {
        QAction* action = colourBy->addAction(QString());
        remember(action, context, std::move(source));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    // Family is checked at the start, matching the colours the buttons were built with.
    choice("PeriodicPage", QT_TRANSLATE_NOOP("PeriodicPage", "Family (as designed)"), [this] { chooseFamily(); })->setChecked(true);
    colourBy->addSeparator();
    for (const elements::Property property : elements::kProperties) {
        const std::string_view title = elements::propertyInfo(property).title;
        // Property titles are translated in the ElementProperty context, not PeriodicPage.
        choice("ElementProperty", QByteArray(title.data(), qsizetype(title.size())), [this, property] {
            views().showProperty(property);
            // Leaving the states view for a property view puts back the record's own phase text.
            showPhase();
        });
    }
    colourBy->addSeparator();
    choice("PeriodicPage", QT_TRANSLATE_NOOP("PeriodicPage", "States at a temperature"), [this] { views().showStates(); });
}

void PeriodicPage::chooseFamily()
{
    if (!m_views)
        return; // the table shows the family colours already
    m_views->showFamily();
    // Leaving the states view puts back the record's own phase text in the phase row.
    showPhase();
}

void PeriodicPage::showPhase()
{
    // Before any element is shown there is no phase row to update.
    if (!m_shown)
        return;
    // phaseRow picks which of m_rows holds the phase for this record.
    QLabel* row = m_rows[elements::phaseRow(*m_shown)];
    if (m_views && m_views->kind() == ColourViews::Kind::States) {
        const elements::Phase phase = elements::phaseAt(m_shown->atomicNumber, m_views->kelvin());
        //: the phase of the element shown, at the temperature the slider sets: "Phase: solid at 300 K"
        row->setText(QCoreApplication::translate("PeriodicPage", "Phase: %1 at %2")
                         .arg(QCoreApplication::translate("ElementValue", std::string(elements::phaseName(phase)).c_str()),
                              m_views->temperatureText()));
    } else {
        // Outside the states view the row shows the record's own phase text.
        row->setText(elements::shownLine(m_shown->phaseText));
    }
}

} // namespace periodic
