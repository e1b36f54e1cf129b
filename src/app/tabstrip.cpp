#include "app/tabstrip.h"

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

    bool showFocus = false;

    QStyleOptionTab option() const
    {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.text = text();
        tab.shape = QTabBar::RoundedNorth;
        tab.position = QStyleOptionTab::Middle;
        tab.state.setFlag(QStyle::State_Selected, isChecked());
        tab.state.setFlag(QStyle::State_Sunken, isDown());
        tab.state.setFlag(QStyle::State_HasFocus, showFocus && isChecked());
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

} // namespace

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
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
    if (m_current == 0)
        m_buttons.first()->setChecked(true);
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
    m_current = index;
    m_buttons[index]->setChecked(true);
    update();
    emit tabSelected(index);
}

void TabStrip::layoutTabs()
{
    // Flow the tabs into rows of the strip's width, then widen each row's tabs
    // so that the row fills the width. Each tab's text is measured once.
    const int width = qMax(1, this->width());
    QList<QSize> hints;
    for (QAbstractButton* button : m_buttons)
        hints << button->sizeHint();
    QList<QList<int>> rows(1); // indexes into m_buttons
    int used = 0;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const int w = hints[i].width();
        if (!rows.last().isEmpty() && used + w > width) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last() << i;
        used += w;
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
    const int last = int(m_buttons.size()) - 1;
    int target = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: target = m_current > 0 ? m_current - 1 : last; break;
    case Qt::Key_Right:
    case Qt::Key_Down: target = m_current < last ? m_current + 1 : 0; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = last; break;
    default: QWidget::keyPressEvent(event); return;
    }
    selectTab(target);
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    for (QAbstractButton* button : m_buttons)
        static_cast<TabButton*>(button)->showFocus = true;
    update();
    for (QAbstractButton* button : m_buttons)
        button->update();
    QWidget::focusInEvent(event);
}

void TabStrip::focusOutEvent(QFocusEvent* event)
{
    for (QAbstractButton* button : m_buttons) {
        static_cast<TabButton*>(button)->showFocus = false;
        button->update();
    }
    QWidget::focusOutEvent(event);
}

} // namespace app
