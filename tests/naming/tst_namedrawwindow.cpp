#include "app/chemistrymain.h"
#include "naming/namedrawwindow.h"
#include "support/filesizelimit.h"
#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString kKind = QString::fromLatin1(namedraw::NameDrawWindow::kKind);

QLabel* label(QWidget* window, const char* name) { return window->findChild<QLabel*>(QLatin1String(name)); }
QPushButton* button(QWidget* window, const char* name) { return window->findChild<QPushButton*>(QLatin1String(name)); }

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

void typeAndEnter(QLineEdit* edit, const QString& text)
{
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// The "Name and Draw" window as a student meets it: opened from the View
// menu, a structure or name typed, the answer read, copied and saved.
class TestNameDrawWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

    QWidget* open() { return m_program->forms.show(kKind); }
    QLineEdit* input(QWidget* window) { return window->findChild<QLineEdit*>(QStringLiteral("txtInput")); }

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void openedFromTheViewMenuOnFirstUse()
    {
        QWidget* main = m_program->forms.show(QString::fromLatin1(app::ChemistryMain::kKind));
        auto* view = main->findChild<QMenu*>(QStringLiteral("mnuView"));
        QVERIFY(view);
        QVERIFY(!main->findChild<QAction*>(QStringLiteral("mnuNameDraw"))); // nothing made at start
        emit view->aboutToShow();
        emit view->aboutToShow(); // a second opening adds nothing
        QCOMPARE(main->findChildren<QAction*>(QStringLiteral("mnuNameDraw")).size(), 1);
        QVERIFY(!m_program->forms.isLoaded(kKind));
        main->findChild<QAction*>(QStringLiteral("mnuNameDraw"))->trigger();
        QWidget* window = m_program->forms.instance(kKind);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Name and Draw"));
        QCOMPARE(window->focusWidget(), input(window));
    }

    void everyControlHasAnAccessibleName()
    {
        QWidget* window = open();
        qobject_cast<namedraw::NameDrawWindow*>(window)->ask(QStringLiteral("CH3CH(OH)CH3"));
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
                continue;
            QVERIFY2(!accessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
        }
        // The copy buttons say what they copy.
        QCOMPARE(accessibleName(button(window, "cmdCopyMolecular")), QStringLiteral("Copy the molecular formula"));
        QCOMPARE(accessibleName(button(window, "cmdSaveSvg")), QStringLiteral("Save SVG"));
    }

    void aStructureIsNamedDrawnAndCopied()
    {
        QWidget* window = open();
        typeAndEnter(input(window), QStringLiteral("CH3CH(OH)CH3"));
        QCOMPARE(label(window, "lblSystematic")->text(), QStringLiteral("propan-2-ol"));
        QCOMPARE(label(window, "lblRetained")->text(), QStringLiteral("isopropyl alcohol"));
        // The formulas as a book prints them; read and copied as plain text.
        QLabel* molecular = label(window, "lblMolecular");
        QCOMPARE(molecular->text(), QStringLiteral("C<sub>3</sub>H<sub>8</sub>O"));
        QCOMPARE(accessibleName(molecular), QStringLiteral("Molecular formula: C3H8O"));
        QCOMPARE(label(window, "lblCondensed")->text(), QStringLiteral("CH<sub>3</sub>CH(OH)CH<sub>3</sub>"));
        QCOMPARE(label(window, "lblMass")->text(), QStringLiteral("60.10 g/mol"));
        QCOMPARE(label(window, "lblInChIKey")->text(), QStringLiteral("KFZMGEQAYNKOFK-UHFFFAOYSA-N"));
        button(window, "cmdCopyCondensed")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CH3CH(OH)CH3"));
        button(window, "cmdCopySystematic")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("propan-2-ol"));
        // The steps, and the drawing with its text alternative.
        const QString steps = window->findChild<QPlainTextEdit*>(QStringLiteral("txtSteps"))->toPlainText();
        QVERIFY(steps.contains(QStringLiteral("propan-2-ol")));
        QVERIFY(steps.count(u'\n') >= 2);
        button(window, "cmdCopySteps")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), steps);
        QLabel* picture = label(window, "lblDrawing");
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(accessibleName(picture), QStringLiteral("Drawing of propan-2-ol, CH3CH(OH)CH3"));
    }

    void theChainsLocantsCanBeLeftOut()
    {
        auto* window = qobject_cast<namedraw::NameDrawWindow*>(open());
        window->ask(QStringLiteral("CH3CH2CH2CH2OH"));
        const QByteArray numbered = window->currentDrawing().svg;
        QVERIFY(numbered.contains("class='note'"));
        window->findChild<QCheckBox*>(QStringLiteral("chkLocants"))->click();
        QVERIFY(window->currentDrawing().ok());
        QVERIFY(!window->currentDrawing().svg.contains("class='note'"));
    }

    void theDrawingIsSavedAsSvgAndPng()
    {
        QTemporaryDir folder;
        QStringList suggested;
        QString chosen;
        auto* window = new namedraw::NameDrawWindow([&](QWidget*, const QString& name, const QString&) {
            suggested << name;
            return chosen;
        });
        std::unique_ptr<QWidget> owner(window);
        window->ask(QStringLiteral("ethanoic acid"));
        chosen = folder.filePath(QStringLiteral("a.svg"));
        button(window, "cmdSaveSvg")->click();
        chosen = folder.filePath(QStringLiteral("a.png"));
        button(window, "cmdSavePng")->click();
        QCOMPARE(suggested, (QStringList{"ethanoic-acid.svg", "ethanoic-acid.png"}));
        QFile svg(folder.filePath(QStringLiteral("a.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QCOMPARE(svg.readAll(), window->currentDrawing().svg);
        QVERIFY(!QImage(folder.filePath(QStringLiteral("a.png"))).isNull());
        QVERIFY(label(window, "lblMessage")->text().contains(QStringLiteral("a.png")));
        // Cancelled: nothing written, nothing said.
        chosen.clear();
        label(window, "lblMessage")->clear();
        button(window, "cmdSaveSvg")->click();
        QVERIFY(label(window, "lblMessage")->text().isEmpty());
        // A folder that does not exist: said so.
        chosen = folder.filePath(QStringLiteral("missing/a.svg"));
        button(window, "cmdSaveSvg")->click();
        QVERIFY(label(window, "lblMessage")->text().startsWith(QStringLiteral("The drawing could not be saved")));
    }

    // A full disk (a file-size limit stands in for it): the reason said, and
    // the drawing saved before left exactly as it was.
    void aFullDiskKeepsTheEarlierDrawing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("svg") << "cmdSaveSvg";
        QTest::newRow("png") << "cmdSavePng";
    }
    void aFullDiskKeepsTheEarlierDrawing()
    {
        QFETCH(QString, button);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("drawing"));
        auto* window = new namedraw::NameDrawWindow([&](QWidget*, const QString&, const QString&) { return path; });
        std::unique_ptr<QWidget> owner(window);
        window->ask(QStringLiteral("propan-2-ol"));
        QPushButton* save = window->findChild<QPushButton*>(button);
        save->click();
        const QByteArray before = testsupport::fileBytes(path);
        QVERIFY(before.size() > 1024);
        window->ask(QStringLiteral("ethanoic acid"));
        {
            const testsupport::FileSizeLimit fullDisk(1024);
            save->click();
        }
        QCOMPARE(label(window, "lblMessage")->text(),
                 QStringLiteral("The drawing could not be saved to %1: %2.").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(testsupport::fileBytes(path), before);
        QCOMPARE(testsupport::folderEntries(folder.path()), QStringList{"drawing"});
    }

    void aNameThatBreaksARuleIsCorrected()
    {
        QWidget* window = open();
        typeAndEnter(input(window), QStringLiteral("2-ethylbutane"));
        QCOMPARE(label(window, "lblSystematic")->text(), QStringLiteral("3-methylpentane"));
        QVERIFY(label(window, "lblMessage")->text().contains(QStringLiteral("3-methylpentane")));
    }

    void unreadableInputSaysWhereReadingStopped()
    {
        QWidget* window = open();
        typeAndEnter(input(window), QStringLiteral("CH3CH(OH"));
        const QString message = label(window, "lblMessage")->text();
        QVERIFY2(message.contains(QStringLiteral("reading stopped at character")), qPrintable(message));
        QVERIFY(label(window, "lblSystematic")->text().isEmpty());
        QVERIFY(!button(window, "cmdCopySystematic")->isEnabled());
        QVERIFY(!button(window, "cmdSaveSvg")->isEnabled());
        QCOMPARE(accessibleName(label(window, "lblDrawing")), QStringLiteral("Drawing"));
    }

    void beyondTheRulesIsSaidNeverNamed()
    {
        QWidget* window = open();
        typeAndEnter(input(window), QStringLiteral("CC1CC2CCC1C2")); // a bridged ring system
        QVERIFY(label(window, "lblMessage")->text().contains(QStringLiteral("beyond"), Qt::CaseInsensitive));
        QVERIFY(label(window, "lblSystematic")->text().isEmpty());
        QVERIFY(window->findChild<QPlainTextEdit*>(QStringLiteral("txtSteps"))->toPlainText().isEmpty());
    }

    // A compound the rules do not name but the compound tables hold is
    // answered from them: PubChem's name marked as such, its formulas, mass,
    // InChIKey and drawing, and the message saying where it comes from.
    void aStoredCompoundIsAnsweredFromTheTables()
    {
        QWidget* window = open();
        typeAndEnter(input(window), QStringLiteral("caffeine"));
        QCOMPARE(label(window, "lblSystematic")->text(), QStringLiteral("Caffeine (PubChem's name; beyond the naming rules)"));
        QVERIFY2(label(window, "lblMessage")->text().contains(QStringLiteral("compound tables")), qPrintable(label(window, "lblMessage")->text()));
        QVERIFY(accessibleName(label(window, "lblMolecular")).endsWith(QStringLiteral("C8H10N4O2")));
        QCOMPARE(label(window, "lblInChIKey")->text(), QStringLiteral("RYYVLZVUVIJVGH-UHFFFAOYSA-N"));
        QVERIFY(button(window, "cmdSaveSvg")->isEnabled());
        QVERIFY(accessibleName(label(window, "lblDrawing")).contains(QStringLiteral("Caffeine")));
        button(window, "cmdCopySystematic")->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Caffeine"));
    }
};

VORELLE_TEST_CLASS(TestNameDrawWindow)
#include "tst_namedrawwindow.moc"
