#include "app/tabstrip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace app {
namespace {

// One tab: a checkable button drawn with the style's tab shape.
class TabButton : public QAbstractButton {
public:
    TabButton(const QString& caption, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(caption);
        setAccessibleName(caption);
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus); // the strip is the one focus stop
    }

    bool showFocus = false; // the strip has the focus and its cursor is on this tab

    QStyleOptionTab option() const
    {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.text = text();
        tab.shape = QTabBar::RoundedNorth;
        tab.position = QStyleOptionTab::Middle;
        tab.state.setFlag(QStyle::State_Selected, isChecked());
        tab.state.setFlag(QStyle::State_Sunken, isDown());
        tab.state.setFlag(QStyle::State_HasFocus, showFocus);
        return tab;
    }

    // Measured once: the strip lays its tabs out when built and again when
    // resized or shown; the caption never changes, the font and style may.
    QSize sizeHint() const override
    {
        if (!m_hint.isValid()) {
            const QStyleOptionTab tab = option();
            const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
            m_hint = style()->sizeFromContents(QStyle::CT_TabBarTab, &tab, text + QSize(12, 6), this);
        }
        return m_hint;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_hint = QSize();
        QAbstractButton::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_TabBarTab, option());
    }

private:
    mutable QSize m_hint;
};

TabStrip* stripOf(QWidget* tab)
{
    return static_cast<TabStrip*>(tab->parentWidget());
}

int indexOf(QWidget* tab)
{
    const TabStrip* strip = stripOf(tab);
    for (int i = 0; i < strip->count(); ++i) {
        if (strip->tabButton(i) == tab)
            return i;
    }
    return -1;
}

// A tab as screen readers know it on every desktop: a page tab, selectable,
// selected when it is the strip's current tab, focused when the strip has the
// focus and its cursor is on it. Its one action selects it as a click does.
class TabAccessible : public QAccessibleWidget {
public:
    explicit TabAccessible(QWidget* tab)
        : QAccessibleWidget(tab, QAccessible::PageTab)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const TabStrip* strip = stripOf(widget());
        const int index = indexOf(widget());
        state.focusable = strip->isEnabled();
        state.focused = strip->hasFocus() && strip->cursorIndex() == index;
        state.selectable = true;
        state.selected = strip->currentIndex() == index;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            stripOf(widget())->selectTab(indexOf(widget()));
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The strip: a page tab list whose focused child is the tab under the cursor.
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QWidget* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList)
    {
    }

    QAccessibleInterface* focusChild() const override
    {
        const auto* strip = static_cast<const TabStrip*>(widget());
        if (!strip->hasFocus() || strip->cursorIndex() < 0)
            return nullptr;
        return QAccessible::queryAccessibleInterface(strip->tabButton(strip->cursorIndex()));
    }
};

// Qt asks for every class of an object's hierarchy, most derived first, and
// for every object that announces a change, the start-up's too: the class
// name is compared before any cast. A tab declares no class of its own, so
// it is met under its base's name.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(TabStrip::staticMetaObject.className()))
        return new TabStripAccessible(static_cast<TabStrip*>(object));
    if (className == QLatin1StringView(QAbstractButton::staticMetaObject.className())) {
        if (auto* tab = dynamic_cast<TabButton*>(object))
            return new TabAccessible(tab);
    }
    return nullptr;
}

void sendStateChange(QWidget* tab, void (*mark)(QAccessible::State&))
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    mark(changed);
    QAccessibleStateChangeEvent event(tab, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &TabStrip::selectTab);
}

void TabStrip::setTabs(const QList<Tab>& tabs)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < tabs.size(); ++i) {
        auto* button = new TabButton(tabs[i].caption, this);
        button->setToolTip(tabs[i].toolTip);
        m_group->addButton(button, i);
        m_buttons << button;
    }
    m_current = tabs.isEmpty() ? -1 : 0;
    m_cursor = m_current;
    if (m_current == 0)
        m_buttons.first()->setChecked(true);
    layoutTabs();
}

void TabStrip::setCaptions(const QList<Tab>& tabs)
{
    for (int i = 0; i < tabs.size() && i < m_buttons.size(); ++i) {
        m_buttons[i]->setText(tabs[i].caption);
        m_buttons[i]->setAccessibleName(tabs[i].caption);
        m_buttons[i]->setToolTip(tabs[i].toolTip);
    }
    layoutTabs();
}

QString TabStrip::caption(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index]->text() : QString();
}

void TabStrip::selectTab(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    const int previous = m_current;
    m_current = index;
    m_buttons[index]->setChecked(true);
    moveCursor(index);
    if (previous != index) {
        if (previous >= 0)
            sendStateChange(m_buttons[previous], [](QAccessible::State& s) { s.selected = true; });
        sendStateChange(m_buttons[index], [](QAccessible::State& s) { s.selected = true; });
    }
    update();
    emit tabSelected(index);
}

void TabStrip::moveCursor(int index)
{
    if (index < 0 || index >= m_buttons.size() || index == m_cursor)
        return;
    m_cursor = index;
    for (int i = 0; i < m_buttons.size(); ++i) {
        static_cast<TabButton*>(m_buttons[i])->showFocus = hasFocus() && i == m_cursor;
        m_buttons[i]->update();
    }
    announceCursor();
}

void TabStrip::announceCursor()
{
    // Screen readers follow the cursor as they follow the focus of any control.
    if (!hasFocus() || m_cursor < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent event(m_buttons[m_cursor], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TabStrip::layoutTabs()
{
    // Flow the tabs into rows of the strip's width, then widen each row's tabs
    // so that the row fills the width. Each tab's text is measured once.
    const int width = qMax(1, this->width());
    QList<QSize> hints;
    for (QAbstractButton* button : m_buttons)
        hints << button->sizeHint();
    const auto flow = [&](int limit) {
        QList<QList<int>> rows(1); // indexes into m_buttons
        int used = 0;
        for (int i = 0; i < m_buttons.size(); ++i) {
            const int w = hints[i].width();
            if (!rows.last().isEmpty() && used + w > limit) {
                rows.append(QList<int>());
                used = 0;
            }
            rows.last() << i;
            used += w;
        }
        return rows;
    };
    QList<QList<int>> rows = flow(width);
    // A language with shorter words keeps the designed rows, so that the
    // pages below stay where they are designed: the tabs flow into a
    // narrower width until they take as many rows.
    int widest = 0;
    for (const QSize& hint : hints)
        widest = qMax(widest, hint.width());
    for (int limit = width; rows.size() < m_minimumRows && limit > widest;) {
        limit = qMax(widest, limit * 9 / 10);
        rows = flow(limit);
    }
    int y = 0;
    for (const QList<int>& row : rows) {
        int natural = 0;
        int height = 0;
        for (int index : row) {
            natural += hints[index].width();
            height = qMax(height, hints[index].height());
        }
        const int spare = qMax(0, width - natural);
        int x = 0;
        for (int i = 0; i < row.size(); ++i) {
            const int extra = spare / int(row.size()) + (i < spare % int(row.size()) ? 1 : 0);
            const int w = hints[row[i]].width() + extra;
            m_buttons[row[i]]->setGeometry(x, y, i == row.size() - 1 ? width - x : w, height);
            x += w;
        }
        y += height;
    }
    m_bodyTop = y;
    update();
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    layoutTabs();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, m_bodyTop, width(), height() - m_bodyTop);
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    // The cursor stops at either end; only Space and Enter select, so stepping
    // past a window tab never opens its window.
    const int last = int(m_buttons.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: moveCursor(qMax(0, m_cursor - 1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: moveCursor(qMin(last, m_cursor + 1)); break;
    case Qt::Key_Home: moveCursor(0); break;
    case Qt::Key_End: moveCursor(last); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: selectTab(m_cursor); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        static_cast<TabButton*>(m_buttons[i])->showFocus = i == m_cursor;
        m_buttons[i]->update();
    }
    QWidget::focusInEvent(event);
    announceCursor();
}

void TabStrip::focusOutEvent(QFocusEvent* event)
{
    // Back on the selected tab when the focus returns, as platform tab bars do.
    m_cursor = m_current;
    for (QAbstractButton* button : m_buttons) {
        static_cast<TabButton*>(button)->showFocus = false;
        button->update();
    }
    QWidget::focusOutEvent(event);
}

} // namespace app
