#pragma once

#include "common/controls.h"
#include "core/elements/elements.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace periodic {

class ColourButton;
class ColourViews;

// The periodic table page: element buttons, group and period numbers, the
// detail panel and the colour legend, built into the page's frame. A click on
// an element shows its record and, for most elements, enters its symbol.
class PeriodicPage : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PeriodicPage)

public:
    // `symbolBox` gives the calculator's txtSymbol when a symbol is entered:
    // the calculator page is built on first use, possibly by that click.
    PeriodicPage(QWidget* frame, std::function<QLineEdit*()> symbolBox);
    ~PeriodicPage() override;

    // Fills a menu with the "Colour by" choices: the family colours as
    // designed, one view per element property, and the states of matter at a
    // temperature. Does nothing after the first time; call it when the menu
    // is first needed, so nothing of it is built at start.
    void fillViewMenu(QMenu* menu);
    // Shows the page's own texts (legend keys, element names, the element
    // shown, the colour views) in the language now installed.
    void retranslate();

    // The atomic number of the element the detail panel shows; 0 before any.
    int shownAtomicNumber() const;

    // Shows the element in the detail panel as a click on its button does,
    // and puts the keyboard focus on that button.
    void showElement(int atomicNumber);

signals:
    // The element button's context menu asked for the element's isotopes.
    void isotopesRequested(int atomicNumber);

protected:
    // The page frame's context menu events: those of the element buttons
    // reach it, and the menu is made only when asked for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNumbers(QWidget* frame);
    // The group and period numbers' names for assistive technology ("Group 1").
    void nameNumbers();
    void buildElementButtons(QWidget* frame);
    void buildPlaceholders(QWidget* frame);
    void buildPanel(QWidget* frame);
    void buildLegend();
    void nameKey(ColourButton* button, const controls::ControlSpec& row);
    ColourButton* addColourButton(QWidget* parent, const controls::ControlSpec& row, int fill);

    // The click action of every element button.
    void showElement(const elements::ElementRecord& record);
    void showPanel(); // the shown element's rows
    void clipRowsToOneLine();

    // The views other than the family colours, built on first use.
    ColourViews& views();
    void chooseFamily();
    // The panel's phase row of the element shown: its state at the slider's
    // temperature while the states view is in use, else the record's text.
    void showPhase();

    std::function<QLineEdit*()> m_symbolBox;
    controls::ControlSet m_controls;

    // The detail panel's rows in the order of elements::PanelTexts::rows, and
    // the half-life row.
    std::array<QLabel*, elements::PanelTexts::kRows> m_rows{};
    QLabel* m_halfLife = nullptr;
    bool m_rowsClipped = false;

    const elements::ElementRecord* m_shown = nullptr; // the element the panel shows
    std::unique_ptr<ColourViews> m_views;

    // The "Colour by" menu's texts, made in fillViewMenu(), with their sources.
    struct MenuText {
        QPointer<QAction> action;
        const char* context;
        QByteArray text;
    };
    std::vector<MenuText> m_menuTexts;
};

} // namespace periodic
