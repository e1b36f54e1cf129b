#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;

namespace app {

// A tab strip with a body, like the platform's common-controls tab strip: ten
// tabs do not fit one row in the window's width, so tabs flow into as many rows
// as they need, each row stretched to the full width. One focus stop: the arrow
// keys move a focus cursor along the tabs (no wrap at either end), Home and End
// move it to the first and last tab, Space and Enter select the tab under it.
// Screen readers see a page tab list of page tabs, with the selected state; the
// tabs' press action selects as a click does.
class TabStrip : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabStrip)

public:
    struct Tab {
        QString caption;
        QString toolTip;
    };

    explicit TabStrip(QWidget* parent = nullptr);

    void setTabs(const QList<Tab>& tabs);
    // New texts for the same tabs (another language): the selection stays.
    void setCaptions(const QList<Tab>& tabs);
    int count() const { return int(m_buttons.size()); }
    int currentIndex() const { return m_current; }
    QString caption(int index) const;
    QAbstractButton* tabButton(int index) const { return m_buttons.value(index); }
    // Selects a tab as a user's click does: the selection handler runs.
    void selectTab(int index);
    // The tab the keyboard's focus cursor is on.
    int cursorIndex() const { return m_cursor; }
    // Where the body begins, below the rows of tabs.
    int bodyTop() const { return m_bodyTop; }
    // The tabs take at least this many rows, whatever the length of their texts.
    void setMinimumRows(int rows)
    {
        m_minimumRows = rows;
        layoutTabs();
    }

signals:
    void tabSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void layoutTabs();
    void moveCursor(int index);
    void announceCursor();

    QList<QAbstractButton*> m_buttons;
    QButtonGroup* m_group = nullptr;
    int m_current = -1;
    int m_cursor = -1;
    int m_bodyTop = 0;
    int m_minimumRows = 1;
};

} // namespace app
