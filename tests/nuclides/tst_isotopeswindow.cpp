#include "app/forms.h"
#include "nuclides/isotopeswindow.h"
#include "nuclides/nuclidewindows.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <cmath>
#include <memory>

using nucleus::IsotopesWindow;

namespace {

// The text of the row whose nuclide is `nuclide`, in `column`; empty when none.
QString cellOf(const IsotopesWindow* window, const QString& nuclide, int column)
{
    const QAbstractItemModel* model = window->table()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, IsotopesWindow::Nuclide).data().toString() == nuclide)
            return model->index(r, column).data().toString();
    }
    return {};
}

QStringList column(const IsotopesWindow* window, int c)
{
    QStringList texts;
    const QAbstractItemModel* model = window->table()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, c).data().toString();
    return texts;
}

} // namespace

// The isotopes window, opened through the window model and worked by keys.
class TestIsotopesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;
    IsotopesWindow* m_window = nullptr;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        m_program = std::make_unique<testsupport::ProgramWindows>();
        QVERIFY(!m_program->forms.isLoaded(QString::fromLatin1(nucleus::kIsotopesKind)));
        m_window = qobject_cast<IsotopesWindow*>(m_program->forms.show(QString::fromLatin1(nucleus::kIsotopesKind)));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        m_program->forms.unload(QString::fromLatin1(nucleus::kIsotopesKind));
        m_program.reset();
    }

    void rowsShowTheEvaluation_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C-14 half-life") << 6 << "C-14" << int(IsotopesWindow::HalfLife) << "5,700 years";
        QTest::newRow("C-14 decay") << 6 << "C-14" << int(IsotopesWindow::Modes) << "β− 100 %";
        QTest::newRow("C-12 stable") << 6 << "C-12" << int(IsotopesWindow::HalfLife) << "stable";
        QTest::newRow("C-12 mass") << 6 << "C-12" << int(IsotopesWindow::AtomicMass) << "12.000000";
        QTest::newRow("C-12 spin") << 6 << "C-12" << int(IsotopesWindow::Spin) << "0+";
        QTest::newRow("C-13 abundance") << 6 << "C-13" << int(IsotopesWindow::Abundance) << "1.06";
        QTest::newRow("Tc-99m is listed") << 43 << "Tc-99m" << int(IsotopesWindow::MassNumber) << "99";
        QTest::newRow("U-238 abundance") << 92 << "U-238" << int(IsotopesWindow::Abundance) << "99.2742";
    }
    void rowsShowTheEvaluation()
    {
        QFETCH(int, element);
        QFETCH(QString, nuclide);
        QFETCH(int, column);
        QFETCH(QString, expected);
        m_window->showElement(element);
        const QString shown = cellOf(m_window, nuclide, column);
        // An abundance may carry its uncertainty after the figure: "1.06(6) %".
        if (column == IsotopesWindow::Abundance)
            QVERIFY2(shown.startsWith(expected) && shown.endsWith(QStringLiteral(" %")), qPrintable(shown));
        else
            QCOMPARE(shown, expected);
    }

    void elementChosenByKeyboard()
    {
        auto* element = m_window->findChild<QComboBox*>(QStringLiteral("cboElement"));
        QVERIFY(element->hasFocus());
        QCOMPARE(m_window->atomicNumber(), 1);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(element, Qt::Key_Down);
        QCOMPARE(m_window->atomicNumber(), 6);
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Isotopes of Carbon (Z = 6)"));
        QCOMPARE(m_window->table()->accessibleName(), QStringLiteral("Isotopes of Carbon"));
        QVERIFY(column(m_window, IsotopesWindow::Nuclide).contains(QStringLiteral("C-14")));
        m_window->showElement(0); // no element: nothing changes
        m_window->showElement(119);
        QCOMPARE(m_window->atomicNumber(), 6);
    }

    void sortsByTheColumnChosen_data()
    {
        QTest::addColumn<int>("sortBy");
        QTest::addColumn<bool>("descending");
        QTest::newRow("mass number") << int(IsotopesWindow::MassNumber) << false;
        QTest::newRow("mass number, descending") << int(IsotopesWindow::MassNumber) << true;
        QTest::newRow("half-life") << int(IsotopesWindow::HalfLife) << false;
        QTest::newRow("half-life, descending") << int(IsotopesWindow::HalfLife) << true;
        QTest::newRow("abundance, descending") << int(IsotopesWindow::Abundance) << true;
        QTest::newRow("atomic mass") << int(IsotopesWindow::AtomicMass) << false;
    }
    void sortsByTheColumnChosen()
    {
        QFETCH(int, sortBy);
        QFETCH(bool, descending);
        m_window->showElement(26); // iron: stable, long- and short-lived isotopes
        auto* sort = m_window->findChild<QComboBox*>(QStringLiteral("cboSortBy"));
        auto* order = m_window->findChild<QCheckBox*>(QStringLiteral("chkDescending"));
        sort->setFocus();
        QTest::keyClick(sort, Qt::Key_Home);
        for (int i = 0; i < sortBy; ++i)
            QTest::keyClick(sort, Qt::Key_Down);
        if (order->isChecked() != descending) {
            order->setFocus();
            QTest::keyClick(order, Qt::Key_Space);
        }
        QCOMPARE(m_window->table()->horizontalHeader()->sortIndicatorSection(), sortBy);
        const QAbstractItemModel* model = m_window->table()->model();
        QVERIFY(model->rowCount() > 20);
        for (int r = 1; r < model->rowCount(); ++r) {
            const double before = model->index(r - 1, sortBy).data(IsotopesWindow::kSortRole).toDouble();
            const double after = model->index(r, sortBy).data(IsotopesWindow::kSortRole).toDouble();
            QVERIFY2(descending ? before >= after : before <= after, qPrintable(QStringLiteral("row %1").arg(r)));
        }
        if (sortBy == IsotopesWindow::HalfLife && descending) // the stable isotopes first
            QCOMPARE(model->index(0, sortBy).data().toString(), QStringLiteral("stable"));
        if (sortBy == IsotopesWindow::Abundance && descending)
            QCOMPARE(model->index(0, IsotopesWindow::Nuclide).data().toString(), QStringLiteral("Fe-56"));
    }

    void headerClickSortsAndTheChoicesFollow()
    {
        m_window->showElement(8);
        QTest::mouseClick(m_window->table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(m_window->table()->horizontalHeader()->sectionViewportPosition(IsotopesWindow::HalfLife) + 5, 5));
        QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("cboSortBy"))->currentIndex(), int(IsotopesWindow::HalfLife));
    }

    void copiesTheChosenRowsOrAll()
    {
        m_window->showElement(6);
        QTableView* table = m_window->table();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        // Nothing chosen yet: everything, under a heading line.
        table->clearSelection();
        QStringList lines = m_window->copiedText().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), table->model()->rowCount() + 1);
        QCOMPARE(lines.first().split(u'\t').size(), int(IsotopesWindow::Columns));
        QVERIFY(lines.first().startsWith(QStringLiteral("Mass number\tNuclide\tAtomic mass (u)")));

        // Two rows chosen with the keyboard, copied with Ctrl+C.
        QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        const QStringList first = lines[1].split(u'\t');
        QCOMPARE(first[IsotopesWindow::Nuclide], table->model()->index(0, IsotopesWindow::Nuclide).data().toString());
    }

    void relativeAtomicMassFromAbundances_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("mean");     // worked by hand from the abundances
        QTest::addColumn<QString>("standard"); // the table's standard atomic weight
        QTest::newRow("chlorine") << 17 << "35.4" << "35.45";
        QTest::newRow("carbon") << 6 << "12.01" << "12.011";
        QTest::newRow("copper") << 29 << "63.54" << "63.546";
    }
    void relativeAtomicMassFromAbundances()
    {
        QFETCH(int, element);
        QFETCH(QString, mean);
        QFETCH(QString, standard);
        m_window->showElement(element);
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdMean")), Qt::LeftButton);
        const QString text = m_window->findChild<QLabel*>(QStringLiteral("lblMean"))->text();
        QVERIFY2(text.contains(QStringLiteral("= ") + mean), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("standard atomic weight is ") + standard + u';'), qPrintable(text));
        // The difference is small: the abundances give the standard weight.
        const qsizetype at = text.lastIndexOf(QStringLiteral("difference is "));
        QVERIFY(at > 0);
        const double difference = text.mid(at + 14).chopped(1).toDouble();
        QVERIFY2(std::abs(difference) < 0.01, qPrintable(text));
    }

    void noAbundancesNoMean()
    {
        m_window->showElement(43); // technetium: nothing found in nature
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdMean")), Qt::LeftButton);
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("lblMean"))->text().startsWith(
            QStringLiteral("Technetium has no isotope found in nature")));
        m_window->showElement(6); // another element takes the old answer away
        QVERIFY(!m_window->findChild<QLabel*>(QStringLiteral("lblMean"))->text().contains(QStringLiteral("Technetium")));
    }

    void everyControlIsNamed()
    {
        for (QWidget* child : m_window->findChildren<QWidget*>()) {
            if (child->focusPolicy() == Qt::NoFocus || !child->isVisibleTo(m_window) || child->inherits("QScrollBar"))
                continue;
            if (child->parentWidget() && child->parentWidget()->inherits("QAbstractScrollArea")
                && child != m_window->table())
                continue; // a view's own viewport
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->metaObject()->className() + (u' ' + child->objectName())));
        }
    }
};

VORELLE_TEST_CLASS(TestIsotopesWindow)

#include "tst_isotopeswindow.moc"
