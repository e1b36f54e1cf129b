#pragma once

#include "core/plotting/plotdata.h"
#include "plots/drawing/plotpicture.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace services { class Dialogs; }

namespace plots {

class PlotView;

// The "Plot" window: a property of the elements against another, for the
// elements chosen, with a data table of the same points and exports of both.
class PlotWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kKind = "Plot";
    static constexpr int kClientWidthTwips = 11400;
    static constexpr int kClientHeightTwips = 9600;

    // `selectElement` shows an element in the periodic table (the main
    // window's business, handed in from above).
    PlotWindow(services::Dialogs& dialogs, std::function<void(int atomicNumber)> selectElement);

    PlotView* view() const { return m_view; }
    plotting::PlotRequest request() const;
    bool fromZero() const;

    // The file a save asks for, at once (tests); without one, the desktop's
    // file dialog asks, without a modal loop.
    using PathAsker = std::function<QString(QWidget* owner, const QString& caption, const QString& suggested, const QString& filter)>;
    void setPathAsker(PathAsker asker) { m_askPath = std::move(asker); }

    // The plot as shown with its "No value" line, at `scale` pixels per pixel on screen.
    QImage image(qreal scale) const;
    // Each writes its file whole or leaves it as it was (files::write); the
    // reason when it could not, else an empty text.
    QString savePng(const QString& path);
    QString saveSvg(const QString& path);
    QString saveCsv(const QString& path);
    // The plot as a picture and its points as CSV text, or the data table's
    // selected rows when the table is in view.
    void copy();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    // Every text the window shows, in the language now installed: captions,
    // accessible names, the choices' entries, the tabs, and the plot, its
    // table and status line worked again from the same choices.
    void retranslate();
    void fillShowChoices();
    void replot();
    void fillTable();
    void save(const QString& caption, const QString& extension, const QString& filter,
              const std::function<QString(const QString&)>& write);
    void copyTableSelection();
    PlotPicture picture() const;

    services::Dialogs& m_dialogs;
    std::function<void(int)> m_selectElement;
    PathAsker m_askPath;

    QComboBox* m_x = nullptr;
    QComboBox* m_y = nullptr;
    QComboBox* m_show = nullptr;
    QSpinBox* m_from = nullptr;
    QSpinBox* m_to = nullptr;
    QComboBox* m_unit = nullptr;
    QCheckBox* m_zero = nullptr;
    QComboBox* m_resolution = nullptr;
    QTabWidget* m_tabs = nullptr;
    PlotView* m_view = nullptr;
    QLabel* m_missing = nullptr;
    QLabel* m_status = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QListWidget* m_ticked = nullptr;
    // Captions set by retranslate(); each label names the box after it.
    QLabel* m_xCaption = nullptr;
    QLabel* m_yCaption = nullptr;
    QLabel* m_showCaption = nullptr;
    QLabel* m_fromCaption = nullptr;
    QLabel* m_toCaption = nullptr;
    QLabel* m_unitCaption = nullptr;
    QLabel* m_resolutionCaption = nullptr;
    QPushButton* m_all = nullptr;
    QPushButton* m_png = nullptr;
    QPushButton* m_svg = nullptr;
    QPushButton* m_csv = nullptr;
    QPushButton* m_copyButton = nullptr;
    QAction* m_copyRows = nullptr;
};

QWidget* createPlotWindow(services::Dialogs& dialogs, std::function<void(int atomicNumber)> selectElement);

} // namespace plots
