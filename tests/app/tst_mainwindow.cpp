#include "appfixture.h"
#include "support/testmain.h"

#include <deployment.h>

#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QToolButton>
#include <QPushButton>
#include <QSignalSpy>

// The main window as a user meets it: tabs, page buttons, menu and shutdown.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<apptest::Program> m_program;

private slots:
    void init() { m_program = std::make_unique<apptest::Program>(); }
    void cleanup() { m_program.reset(); }

    void startsWithThePeriodicTableAndNoOtherWindow()
    {
        QVERIFY(m_program->main->isVisible());
        QCOMPARE(m_program->main->tabStrip()->currentIndex(), 0);
        QCOMPARE(m_program->main->tabStrip()->caption(0), QStringLiteral("Periodic Table"));
        QCOMPARE(m_program->main->visiblePage(), QStringLiteral("Period"));
        QCOMPARE(m_program->visiblePages(), QStringList{"Period"}); // the empty pages under it are hidden
        QCOMPARE(m_program->forms.loaded(), QStringList{"ChemistryMain"});
    }

    // Each tab, selected while another page is in view.
    void tabShowsItsPageOrWindow_data()
    {
        QTest::addColumn<QString>("before");  // a page tab selected first
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");    // the page in view afterwards
        QTest::addColumn<QString>("window");  // the window shown, if any
        QTest::newRow("Periodic Table") << "Chemistry Tutorials" << "Periodic Table" << "Period" << "";
        QTest::newRow("Aromatic after solvers") << "Chem Equation Solvers" << "Aromatic Hydrocarbons" << "Aromatic" << "";
        QTest::newRow("Chem Equation Solvers") << "Periodic Table" << "Chem Equation Solvers" << "ChemSolve" << "";
        QTest::newRow("Chemistry Tutorials") << "Calculating Molar Weight" << "Chemistry Tutorials" << "Tutorials" << "";
        QTest::newRow("Chemical Study Sheets") << "Aromatic Hydrocarbons" << "Chemical Study Sheets" << "Study" << "";
        QTest::newRow("Molar Mass Calculator") << "Chemical Study Sheets" << "Molar Mass Calculator" << "MolarMass" << "";
        QTest::newRow("Calculating Molar Weight") << "Molar Mass Calculator" << "Calculating Molar Weight" << "molarweight" << "";
        QTest::newRow("Compound Name Searcher over molar mass") << "Molar Mass Calculator" << "Compound Name Searcher" << "MolarMass" << "Compound";
        QTest::newRow("Compound Symbol Searcher over tutorials") << "Chemistry Tutorials" << "Compound Symbol Searcher" << "Tutorials" << "Compound2";
        QTest::newRow("Measurement Conversion over study sheets") << "Chemical Study Sheets" << "Measurement Conversion" << "Study" << "distance";
    }
    void tabShowsItsPageOrWindow()
    {
        QFETCH(QString, before);
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(QString, window);
        m_program->clickTab(before);
        m_program->clickTab(caption);

        QCOMPARE(m_program->main->tabStrip()->caption(m_program->main->tabStrip()->currentIndex()), caption);
        QCOMPARE(m_program->visiblePages(), QStringList{page}); // exactly one page in view
        QCOMPARE(m_program->main->visiblePage(), page);
        const QStringList expectedLoaded = window.isEmpty() ? QStringList{"ChemistryMain"} : QStringList{"ChemistryMain", window};
        QCOMPARE(m_program->forms.loaded(), expectedLoaded);
        if (!window.isEmpty())
            QVERIFY(m_program->forms.isShown(window));
        QVERIFY(m_program->main->isVisible());
    }

    void selectingAWindowTabAgainKeepsOneWindow()
    {
        m_program->clickTab("Measurement Conversion");
        QWidget* chart = m_program->forms.instance("distance");
        m_program->clickTab("Periodic Table");
        m_program->clickTab("Measurement Conversion");
        QCOMPARE(m_program->forms.instance("distance"), chart);
        QCOMPARE(m_program->forms.loaded(), (QStringList{"ChemistryMain", "distance"}));
    }

    void pageFieldsKeepTheirTextAcrossTabs()
    {
        m_program->clickTab("Molar Mass Calculator");
        auto* symbol = m_program->main->page("MolarMass")->findChild<QLineEdit*>("txtSymbol");
        QVERIFY(symbol);
        symbol->setFocus();
        QTest::keyClicks(symbol, "Ca");
        m_program->clickTab("Periodic Table");
        QVERIFY(!symbol->isVisible());
        m_program->clickTab("Compound Name Searcher");
        m_program->clickTab("Chemistry Tutorials");
        m_program->clickTab("Molar Mass Calculator");
        QVERIFY(symbol->isVisible());
        QCOMPARE(symbol->text(), QStringLiteral("Ca"));
    }

    // Arrows move a cursor along the tabs, stopping at either end; only Space
    // or Enter selects, so stepping past a window tab never opens its window.
    void tabsCanBeSelectedByKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("window");
        using K = QList<int>;
        QTest::newRow("Right moves, selects nothing") << K{Qt::Key_Right} << 1 << "Period" << "";
        QTest::newRow("Space selects a page tab") << K{Qt::Key_Right, Qt::Key_Space} << 1 << "Aromatic" << "";
        QTest::newRow("Enter selects a page tab") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 2 << "ChemSolve" << "";
        QTest::newRow("past window tabs opens nothing")
            << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 6 << "Period" << "";
        QTest::newRow("Space opens a window tab") << K{Qt::Key_End, Qt::Key_Space} << 9 << "Period" << "distance";
        QTest::newRow("no wrap at the first tab") << K{Qt::Key_Left, Qt::Key_Up} << 0 << "Period" << "";
        QTest::newRow("no wrap at the last tab") << K{Qt::Key_End, Qt::Key_Right, Qt::Key_Down} << 9 << "Period" << "";
        QTest::newRow("Home after End") << K{Qt::Key_End, Qt::Key_Home, Qt::Key_Enter} << 0 << "Period" << "";
    }
    void tabsCanBeSelectedByKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, cursor);
        QFETCH(QString, page);
        QFETCH(QString, window);
        app::TabStrip* strip = m_program->main->tabStrip();
        strip->setFocus();
        for (int key : keys)
            QTest::keyClick(strip, Qt::Key(key));
        QCOMPARE(strip->cursorIndex(), cursor);
        QCOMPARE(m_program->main->visiblePage(), page);
        for (const QString& kind : {QStringLiteral("Compound"), QStringLiteral("Compound2"), QStringLiteral("distance")})
            QCOMPARE(m_program->forms.isLoaded(kind), kind == window);
    }

    void navigationButtonOpensItsWindow_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kind");
        const QString tutorials = "Chemistry Tutorials", study = "Chemical Study Sheets", solvers = "Chem Equation Solvers";
        QTest::newRow("Matterphases") << tutorials << "Tutorials" << "Command134" << -1 << "Phases / States of Matter" << "Matterphases";
        QTest::newRow("Balancechem") << tutorials << "Tutorials" << "Command135" << -1 << "How to balance Chemical Equations" << "Balancechem";
        QTest::newRow("CarboxylicAcids") << study << "Study" << "Command8" << 0 << "Study Sheet of  Carboxylic Acids" << "CarboxylicAcids";
        QTest::newRow("Aldehydes") << study << "Study" << "Command11" << 0 << "Study Sheet of Aldehydes" << "Aldehydes";
        QTest::newRow("Alcohols") << study << "Study" << "Command12" << 0 << "Study Sheet of Alcohols" << "Alcohols";
        QTest::newRow("Ethers") << study << "Study" << "Command9" << 0 << "Study Sheet of Ethers" << "Ethers";
        QTest::newRow("Ketones") << study << "Study" << "Command13" << 0 << "Study Sheet of Ketones" << "Ketones";
        QTest::newRow("Hydrocarbons") << study << "Study" << "Command14" << 0 << "Study Sheet of Hydrocarbons" << "Hydrocarbons";
        QTest::newRow("speed") << solvers << "ChemSolve" << "Command126" << -1 << "Speed of Light to Wavelength and Frequency Relationship " << "speed";
        QTest::newRow("Linear") << solvers << "ChemSolve" << "Command3" << -1 << "Linear Momentum " << "Linear";
        QTest::newRow("charles") << solvers << "ChemSolve" << "Command7" << 0 << "Charles' Law" << "charles";
        QTest::newRow("moles, not a study sheet") << solvers << "ChemSolve" << "Command8" << 2 << "Number of Moles" << "moles";
        QTest::newRow("Electric") << solvers << "ChemSolve" << "Command4" << 0 << "Electric Current " << "Electric";
        QTest::newRow("temp") << solvers << "ChemSolve" << "Command10" << 0 << "Temperature in Kelvin from Degrees Celsius Conversion " << "temp";
        QTest::newRow("balance") << solvers << "ChemSolve" << "cmdBalanceEquation" << -1 << "Balance a Chemical Equation" << "balance";
        QTest::newRow("gaslaw") << solvers << "ChemSolve" << "cmdGasLaw" << -1 << "Ideal Gas Law" << "gaslaw";
        QTest::newRow("solutions") << solvers << "ChemSolve" << "cmdSolutions" << -1 << "Solutions: Molarity and Dilution" << "solutions";
    }
    void navigationButtonOpensItsWindow()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, kind);
        m_program->clickTab(tab);
        QAbstractButton* button = m_program->button(page, name, index);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QVERIFY(button->isVisible());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_program->forms.isShown(kind));
        QWidget* window = m_program->forms.instance(kind);
        QTest::mouseClick(button, Qt::LeftButton); // a second click brings the same window back
        QCOMPARE(m_program->forms.instance(kind), window);
        QCOMPARE(m_program->forms.loaded(), (QStringList{"ChemistryMain", kind}));
        QCOMPARE(m_program->main->visiblePage(), page); // the main window does not change
        QVERIFY(m_program->main->isVisible());
    }

    void aButtonOfTheSameNameElsewhereOpensNothing()
    {
        // The periodic page adds element buttons named like navigation buttons;
        // only the navigation buttons themselves carry a navigation action.
        auto* element = new QPushButton("Ca", m_program->main->page("Period"));
        element->setObjectName("Command8");
        element->setProperty("index", 1);
        element->show();
        QTest::mouseClick(element, Qt::LeftButton);
        QCOMPARE(m_program->forms.loaded(), QStringList{"ChemistryMain"});
    }

    void aboutTwiceGivesOneWindow()
    {
        QAction* about = m_program->menuAction("mnuAbout");
        QVERIFY(about);
        QCOMPARE(about->text(), QStringLiteral("About"));
        about->trigger();
        QWidget* window = m_program->forms.instance("About");
        about->trigger();
        QCOMPARE(m_program->forms.instance("About"), window);
        QVERIFY(window->isVisible());
        QCOMPARE(m_program->forms.loaded(), (QStringList{"ChemistryMain", "About"}));
    }

    void menuBarReadsLikeTheDesign()
    {
        const QList<QAction*> items = m_program->main->menuBar()->actions();
        QStringList texts;
        for (QAction* item : items)
            texts << item->text();
        // The design's items first and unchanged; additions ("View", "Practice") only after them.
        QCOMPARE(texts.mid(0, 3), (QStringList{"Exit", "Support Forum", "Help"}));
        QVERIFY(texts.indexOf(QStringLiteral("&View")) >= 3);
        QVERIFY(texts.indexOf(QStringLiteral("&Practice")) >= 3);
        QCOMPARE(items[2]->menu()->actions().size(), 1);
        QCOMPARE(items[2]->menu()->actions().first()->objectName(), QStringLiteral("mnuAbout"));
    }

    // The button for menus that do not fit gets its picture when first drawn,
    // and then it is the platform style's.
    void menuBarOverflowButtonShowsTheStylesPicture()
    {
        auto* overflow = m_program->main->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        const QIcon icon = overflow->icon();
        QVERIFY(!icon.isNull());
        const QStyle* platform = static_cast<QProxyStyle*>(QApplication::style())->baseStyle();
        const QImage expected =
            platform->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(16, 16)).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(icon.actualSize(QSize(16, 16)), expected.size());
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage(), expected);
    }

    void supportForumOpensTheForumPage_data()
    {
        QTest::addColumn<bool>("aboutOpen");
        QTest::newRow("about closed") << false;
        QTest::newRow("about open") << true;
    }
    void supportForumOpensTheForumPage()
    {
        QFETCH(bool, aboutOpen);
        if (aboutOpen)
            m_program->menuAction("mnuAbout")->trigger();
        m_program->menuAction("mnuTech")->trigger();
        QCOMPARE(m_program->services.shell.addresses, QStringList{QString::fromUtf8(deployment::kSupportForumUrl)});
        QVERIFY(m_program->services.dialogs.messages.isEmpty());
        QCOMPARE(m_program->forms.isShown("About"), aboutOpen);
    }

    void shutdownUnloadsEveryWindowAndTheMainWindowLast_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void shutdownUnloadsEveryWindowAndTheMainWindowLast()
    {
        QFETCH(bool, byCloseBox);
        app::Forms& forms = m_program->forms;
        forms.show("About");
        forms.show("moles");
        forms.hide("moles");                 // hidden, still loaded
        forms.instance("CarboxylicAcids");   // referenced, never shown
        forms.show("distance");
        QPointer<QWidget> main = m_program->main;
        QPointer<QWidget> hidden = forms.instance("moles");
        QSignalSpy unloaded(&forms, &app::Forms::windowUnloaded);

        if (byCloseBox)
            main->close();
        else
            m_program->menuAction("mnuExit")->trigger();

        QVERIFY(forms.loaded().isEmpty());
        QCOMPARE(unloaded.size(), 5);
        QCOMPARE(unloaded.last().at(0).toString(), QStringLiteral("ChemistryMain"));
        testsupport::runDeferredDeletes();
        QVERIFY(main.isNull());   // the program ends when the main window is gone
        QVERIFY(hidden.isNull());
    }
};

VORELLE_TEST_CLASS(TestMainWindow)
#include "tst_mainwindow.moc"
