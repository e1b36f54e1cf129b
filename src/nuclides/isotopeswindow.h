#pragma once

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace nucleus {

// An element's nuclides in a table: mass number, atomic mass, natural
// abundance, half-life, decay modes with their shares, spin and parity.
// The table sorts by any column (a header click, or "Sort by" from the
// keyboard), copies its selected rows, or all, as tab-separated text (Ctrl+C,
// "Copy"), and works the relative atomic mass from the abundances.
class IsotopesWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IsotopesWindow)

public:
    explicit IsotopesWindow(QWidget* parent = nullptr);

    enum Column { MassNumber, Nuclide, AtomicMass, Abundance, HalfLife, Modes, Spin, Columns };
    static constexpr int kSortRole = Qt::UserRole + 1;

    // Shows the element with this atomic number (1..118; others are ignored).
    void showElement(int atomicNumber);
    int atomicNumber() const { return m_atomicNumber; }

    // The rows chosen (all when none is), tab-separated with a heading line.
    QString copiedText() const;
    void copyRows();
    // Works the relative atomic mass from the abundances into the result line.
    void showAbundanceMean();

    QTableView* table() const { return m_table; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text the window shows, in the language now installed; the rows,
    // the title and the result line are made again in it.
    void retranslate();
    void fill();
    void showTitle();
    void sortChosen();

    int m_atomicNumber = 0;
    QComboBox* m_element = nullptr;
    QLabel* m_title = nullptr;
    QComboBox* m_sortBy = nullptr;
    QCheckBox* m_descending = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLabel* m_mean = nullptr;
    bool m_meanShown = false; // the result line holds the worked mean
    QLabel* m_elementCaption = nullptr;
    QLabel* m_sortCaption = nullptr;
    QAction* m_copyAction = nullptr;
    QPushButton* m_meanButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace nucleus
