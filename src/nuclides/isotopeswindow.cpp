/*
 * Builds a window listing an element's nuclides in a sortable table, filled from isotopeRows, one
 * row per nuclide. Each cell also holds a sort value under kSortRole, so columns order by number
 * rather than by text. Choosing an element goes through showElement, which sets the title and
 * calls fill. The Sort by combo box, the Descending box and the table header are kept in step,
 * with signals blocked while the header's choice is copied back. Copy writes the selected rows, or
 * all rows, as tab-separated text, and the mean button writes abundanceMean's result into the line
 * below the table. A language change rebuilds every text, including the rows and, if it was shown,
 * the mean.
 */
#include "nuclides/isotopeswindow.h"

#include "core/elements/elementnames.h"
#include "core/elements/elements.h"
#include "core/text/language.h"
#include "nuclides/nuclidesource.h"
#include "nuclides/nuclidewindows.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nucleus {
namespace {

// Uses the view's explicit length, so the view need not end in a null character.
QString fromView(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The element's name in the language Vorelle speaks (English by default).
QString elementName(int atomicNumber)
{
    return elements::nameIn(atomicNumber, language::current());
}

// Makes a read-only cell that shows text but sorts by sortValue through kSortRole, the role the
// model sorts by. The alignment given is always combined with vertical centring.
QStandardItem* item(const QString& text, const QVariant& sortValue, Qt::Alignment align = Qt::AlignLeft)
{
    auto* cell = new QStandardItem(text);
    cell->setEditable(false);
    cell->setData(sortValue, IsotopesWindow::kSortRole);
    cell->setData(int(align | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return cell;
}

} // namespace

IsotopesWindow::IsotopesWindow(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    m_elementCaption = new QLabel(this);
    m_element = new QComboBox(this);
    m_element->setObjectName(QStringLiteral("cboElement"));
    // The elements are sorted by atomic number, so the combo box runs 1, 2, 3 and so on. Each item
    // keeps its atomic number as data, and its text is left empty for retranslate to fill.
    std::vector<const elements::ElementRecord*> byNumber;
    for (const elements::ElementRecord& record : elements::records())
        byNumber.push_back(&record);
    std::sort(byNumber.begin(), byNumber.end(), [](auto* a, auto* b) { return a->atomicNumber < b->atomicNumber; });
    for (const elements::ElementRecord* record : byNumber)
        m_element->addItem(QString(), record->atomicNumber);
    m_elementCaption->setBuddy(m_element);
    top->addWidget(m_elementCaption);
    top->addWidget(m_element, 1);
    m_sortCaption = new QLabel(this);
    m_sortBy = new QComboBox(this);
    m_sortBy->setObjectName(QStringLiteral("cboSortBy"));
    m_sortCaption->setBuddy(m_sortBy);
    m_descending = new QCheckBox(this);
    m_descending->setObjectName(QStringLiteral("chkDescending"));
    top->addWidget(m_sortCaption);
    top->addWidget(m_sortBy, 1);
    top->addWidget(m_descending);
    layout->addLayout(top);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);

    // Each column gets one blank header item and one blank Sort by entry. retranslate gives both
    // the same heading, so a Sort by index is always a column index.
    m_model = new QStandardItemModel(0, Columns, this);
    for (int c = 0; c < Columns; ++c) {
        m_model->setHorizontalHeaderItem(c, new QStandardItem);
        m_sortBy->addItem(QString());
    }
    // Sorting reads kSortRole, not the display text, so mass number 10 sorts after 9 rather than
    // before it, as the text "10" would.
    m_model->setSortRole(kSortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblIsotopes"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    layout->addWidget(m_table, 1);

    m_copyAction = new QAction(m_table);
    m_copyAction->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table or one of its children has focus, so Ctrl+C
    // elsewhere in the window is left alone.
    m_copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_table->addAction(m_copyAction);
    connect(m_copyAction, &QAction::triggered, this, &IsotopesWindow::copyRows);

    m_mean = new QLabel(this);
    m_mean->setObjectName(QStringLiteral("lblMean"));
    m_mean->setWordWrap(true);
    m_mean->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps at least three lines of height for the result line, whose text changes length between
    // the hint, the message and the worked mean.
    m_mean->setMinimumHeight(m_mean->fontMetrics().height() * 3);
    layout->addWidget(m_mean);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    m_meanButton = button("cmdMean");
    m_copyButton = button("cmdCopy");
    buttons->addStretch(1);
    m_closeButton = button("cmdClose");
    connect(m_meanButton, &QPushButton::clicked, this, &IsotopesWindow::showAbundanceMean);
    connect(m_copyButton, &QPushButton::clicked, this, &IsotopesWindow::copyRows);
    // Close hides the top-level window; it is neither closed nor deleted, so its state stays for
    // the next showing.
    connect(m_closeButton, &QPushButton::clicked, this, [this] { window()->hide(); });
    layout->addLayout(buttons);

    connect(m_element, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The item's data, not its index, gives the atomic number.
        showElement(m_element->itemData(index).toInt());
    });
    connect(m_sortBy, &QComboBox::currentIndexChanged, this, &IsotopesWindow::sortChosen);
    connect(m_descending, &QCheckBox::toggled, this, &IsotopesWindow::sortChosen);
    // A header click sorts too; the keyboard's choices follow it.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        // Blocking both signals stops sortChosen from re-sorting the table for a choice the header
        // has just made.
        const QSignalBlocker a(m_sortBy);
        const QSignalBlocker b(m_descending);
        m_sortBy->setCurrentIndex(column);
        m_descending->setChecked(order == Qt::DescendingOrder);
    });
    // Sets the header's sort indicator before the first fill, which reads it back to order the
    // rows.
    m_table->sortByColumn(MassNumber, Qt::AscendingOrder);
    // m_atomicNumber is still 0 here, so retranslate stops before filling; showElement(1) then
    // fills the table once, for atomic number 1.
    retranslate();
    showElement(1);
    m_element->setFocus();
}

void IsotopesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void IsotopesWindow::retranslate()
{
    m_elementCaption->setText(tr("&Element:"));
    m_element->setAccessibleName(tr("Element"));
    for (int i = 0; i < m_element->count(); ++i) {
        const int z = m_element->itemData(i).toInt();
        const elements::ElementRecord* record = elements::findByNumber(z);
        // Each item reads "Z  symbol  name", for example "1  H  Hydrogen" in English. Every item's
        // number came from records(), so the lookup finds a record.
        m_element->setItemText(i, QStringLiteral("%1  %2  %3").arg(z).arg(fromView(record->symbol), elementName(z)));
    }
    m_sortCaption->setText(tr("&Sort by:"));
    m_sortBy->setAccessibleName(tr("Sort by"));
    m_descending->setText(tr("&Descending"));
    m_descending->setAccessibleName(tr("Descending"));
    const QString headings[Columns] = {tr("Mass number"),       tr("Nuclide"),     tr("Atomic mass (u)"), tr("Natural abundance"),
                                       tr("Half-life"),         tr("Decay modes"), tr("Spin and parity")};
    for (int c = 0; c < Columns; ++c) {
        m_model->horizontalHeaderItem(c)->setText(headings[c]);
        m_sortBy->setItemText(c, headings[c]);
    }
    m_copyAction->setText(tr("Copy"));
    const auto caption = [](QPushButton* button, const QString& text) {
        button->setText(text);
        // The accessible name is the caption without '&', so "&Copy" is read as "Copy".
        button->setAccessibleName(QString(text).remove(u'&'));
    };
    caption(m_meanButton, tr("&Relative atomic mass from abundances"));
    caption(m_copyButton, tr("&Copy"));
    caption(m_closeButton, tr("Close"));
    if (m_atomicNumber == 0)
        return; // no element shown yet
    // showTitle puts the hint back and clears m_meanShown, so the flag is saved first and the mean
    // is worked again in the new language afterwards.
    const bool meanShown = m_meanShown;
    showTitle();
    // The half-lives and decay modes are words too: the rows are made again.
    fill();
    if (meanShown)
        showAbundanceMean();
}

void IsotopesWindow::showTitle()
{
    const QString name = elementName(m_atomicNumber);
    m_title->setText(tr("Isotopes of %1 (Z = %2)").arg(name).arg(m_atomicNumber));
    m_table->setAccessibleName(tr("Isotopes of %1").arg(name));
    m_mean->setText(tr("“Relative atomic mass from abundances” works it out from this table."));
    // The hint returns whenever a title is shown, so a mean worked for the previous element never
    // stays under a new one.
    m_meanShown = false;
}

void IsotopesWindow::showElement(int atomicNumber)
{
    const elements::ElementRecord* record = elements::findByNumber(atomicNumber);
    if (!record)
        return;
    // Choosing the element already shown does nothing, so its table keeps its selection.
    if (atomicNumber == m_atomicNumber)
        return;
    m_atomicNumber = atomicNumber;
    {
        // Blocked so that moving the combo box does not come back into showElement through
        // currentIndexChanged.
        const QSignalBlocker blocker(m_element);
        m_element->setCurrentIndex(m_element->findData(atomicNumber));
    }
    showTitle();
    fill();
}

void IsotopesWindow::fill()
{
    m_model->removeRows(0, m_model->rowCount());
    const std::vector<IsotopeRow> rows = isotopeRows(m_atomicNumber);
    const Qt::Alignment right = Qt::AlignRight;
    for (const IsotopeRow& row : rows) {
        // Unknown half-lives sort after the longest known ones.
        const double halfLife = std::isnan(row.halfLife) ? std::numeric_limits<double>::max() : row.halfLife;
        m_model->appendRow({item(QString::number(row.massNumber), row.massNumber, right),
                            item(row.nuclide, row.massNumber * 10 + (row.nuclide.back().isLetter() ? 1 : 0)),
                            item(row.atomicMassText, row.atomicMass, right),
                            item(row.abundanceText, row.abundance, right),
                            item(row.halfLifeText, halfLife, right),
                            item(row.modesText, row.modesText),
                            item(row.spinText, row.spinText)});
    }
    // Appended rows come in unsorted, so the table is sorted again by the column and order the
    // header currently indicates.
    m_table->sortByColumn(m_table->horizontalHeader()->sortIndicatorSection(), m_table->horizontalHeader()->sortIndicatorOrder());
    m_table->resizeColumnsToContents();
    // The first row becomes current so the keyboard has a row to start from. An element with no
    // rows leaves no current row.
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
}

void IsotopesWindow::sortChosen()
{
    m_table->sortByColumn(m_sortBy->currentIndex(), m_descending->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString IsotopesWindow::copiedText() const
{
    QList<int> rows;
    // selectedRows gives one index per fully selected row. With none selected, every row is
    // copied.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        for (int r = 0; r < m_model->rowCount(); ++r)
            rows << r;
    }
    std::sort(rows.begin(), rows.end()); // in the order the table shows them
    // The result is a heading line, then one line per row with cells joined by tabs, then a final
    // newline. For example, two selected rows give three lines.
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < Columns; ++c)
        cells << m_model->horizontalHeaderItem(c)->text();
    lines << cells.join(u'\t');
    for (const int r : rows) {
        cells.clear();
        for (int c = 0; c < Columns; ++c)
            cells << m_model->item(r, c)->text();
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void IsotopesWindow::copyRows()
{
    QGuiApplication::clipboard()->setText(copiedText());
}

void IsotopesWindow::showAbundanceMean()
{
    const AbundanceMean mean = abundanceMean(m_atomicNumber);
    const QString name = elementName(m_atomicNumber);
    // Set before either branch, so a language change repeats whichever text this call produced:
    // the message or the number.
    m_meanShown = true;
    if (!mean.possible) {
        m_mean->setText(tr("%1 has no isotope found in nature with a known abundance, so its relative atomic mass "
                           "cannot be worked from abundances.").arg(name));
        return;
    }
    const QLocale locale;
    // %n is filled from mean.isotopes through tr's plural argument. The mean is written with five
    // decimals in the current locale.
    QString text = tr("Relative atomic mass of %1 from the abundances of its isotopes in nature (%n in all): "
                         "Σ(abundance × mass) ÷ Σ abundance = %2.",
                      nullptr, mean.isotopes)
                       .arg(name, locale.toString(mean.mean, 'f', 5));
    if (!mean.standardText.isEmpty()) {
        // The table writes the weight with a full stop ("12.011"); it is read in
        // the same sentence as the mean, so both take the locale's decimal sign.
        QString standard = mean.standardText;
        standard.replace(u'.', locale.decimalPoint());
        // The difference is mean minus standard, so a positive figure means the worked mean is
        // above the standard atomic weight.
        text += u' '
            + tr("The standard atomic weight is %1; the difference is %2.")
                  .arg(standard, locale.toString(mean.mean - mean.standard, 'f', 5));
    }
    m_mean->setText(text);
}

QWidget* createIsotopesWindow()
{
    // Created without a parent; the caller takes ownership.
    return new IsotopesWindow;
}

} // namespace nucleus
