/*
 * Checks that the program's windows and main-window pages are laid out as designed, and each test
 * builds a fresh apptest::Program in init and drops it in cleanup. Data slots give one row per
 * window kind, page or control. The test slots fetch the row, look the widget up by object name
 * through the program's forms or its main window's pages, and compare title, size, geometry,
 * palette and font. Further slots grab widgets to images and use the style's own measurements to
 * check that frame lines, captions and button texts are drawn without overlapping or being cut
 * off.
 */
#include "appfixture.h"
#include "common/fonts.h"
#include "support/testmain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

// The design-time layout: every window kind's frame, and the static pages'
// controls at their places with their texts and fonts.
class TestLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<apptest::Program> m_program;

private slots:
    // QtTest runs init before every test function and every data row, so each row sees a newly
    // built program and no window state carried over from an earlier row.
    void init() { m_program = std::make_unique<apptest::Program>(); }
    // Destroying the program after each row closes the windows it showed before the next init
    // builds another.
    void cleanup() { m_program.reset(); }

    void everyKindIsRegisteredOnce()
    {
        // The size is checked twice, before and after removeDuplicates, so a kind registered twice
        // would bring the second count below 28.
        QStringList names = m_program->forms.kindNames();
        // The design's 19 kinds, the equation balancer, the gas law and solutions
        // calculators, the practice window, the three windows of the nucleus,
        // the plot window and Name and Draw.
        QCOMPARE(names.size(), 28);
        names.removeDuplicates();
        QCOMPARE(names.size(), 28);
    }

    void windowKindFrame_data()
    {
        // Sizes are in twips as the design gives them, and windowKindFrame converts them to
        // pixels.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        // toolWindow marks the kinds opened as Qt::Tool windows, and centred marks those that must
        // open in the middle of the primary screen.
        QTest::addColumn<bool>("toolWindow");
        QTest::addColumn<bool>("centred");
        // Client height of the main window: the tab strip's, below the menu bar.
        QTest::newRow("ChemistryMain") << "ChemistryMain" << "Vorelle" << 9330 << 8535 << false << true;
        // Rows with centred false have their position left unchecked.
        QTest::newRow("About") << "About" << "About Vorelle" << 7080 << 4800 << false << false;
        QTest::newRow("Compound") << "Compound" << "Compound Name Database Search " << 8940 << 3975 << false << true;
        QTest::newRow("Compound2") << "Compound2" << "Compound Symbol Search" << 8940 << 3990 << false << true;
        QTest::newRow("distance") << "distance" << "Vorelle| Measurement Conversions = Distances" << 10140 << 5565 << true << false;
        QTest::newRow("speed") << "speed" << "Speed of Light to Wavelength and Frequency Relationship " << 5850 << 2190 << false << false;
        QTest::newRow("Linear") << "Linear" << "Linear Momentum" << 4680 << 1725 << false << false;
        QTest::newRow("charles") << "charles" << "Charles' Law" << 4680 << 2175 << false << false;
        QTest::newRow("moles") << "moles" << "Number of Moles" << 4680 << 1635 << false << false;
        QTest::newRow("Electric") << "Electric" << "Electric Current" << 4680 << 1920 << false << false;
        QTest::newRow("temp") << "temp" << "Temperature in Kelvin from Degrees Celsius Conversion " << 5535 << 1695 << false << false;
        QTest::newRow("balance") << "balance" << "Balance a Chemical Equation" << 7200 << 9660 << false << false;
        QTest::newRow("gaslaw") << "gaslaw" << "Ideal Gas Law" << 6000 << 3345 << false << false;
        QTest::newRow("solutions") << "solutions" << "Solutions: Molarity and Dilution" << 6000 << 5565 << false << false;
        QTest::newRow("Practice") << "Practice" << "Vorelle - Practice" << 8400 << 5880 << false << false;
        QTest::newRow("Plot") << "Plot" << "Vorelle - Plot" << 11400 << 9600 << false << false;
        QTest::newRow("CarboxylicAcids") << "CarboxylicAcids" << "Vorelle - Carboxylic Acids" << 5070 << 5370 << false << false;
        QTest::newRow("Aldehydes") << "Aldehydes" << "Vorelle - Aldehydes" << 4110 << 2775 << false << false;
        QTest::newRow("Alcohols") << "Alcohols" << "Vorelle - Alcohols" << 4575 << 3420 << false << false;
        QTest::newRow("Ethers") << "Ethers" << "Vorelle - Ethers" << 4680 << 2685 << false << false;
        QTest::newRow("Ketones") << "Ketones" << "Vorelle - Ketones" << 4500 << 3360 << false << false;
        QTest::newRow("Hydrocarbons") << "Hydrocarbons" << "Vorelle - Hydrocarbons" << 5730 << 3615 << false << false;
        QTest::newRow("Matterphases") << "Matterphases" << "Vorelle Tutorials| Matter Phases" << 6495 << 4215 << true << false;
        QTest::newRow("Balancechem") << "Balancechem" << "Vorelle Tutorials| Balancing Chemical Equations" << 6840 << 4665 << true << false;
        QTest::newRow("Isotopes") << "Isotopes" << "Isotopes" << 9900 << 6900 << false << false;
        QTest::newRow("NuclideChart") << "NuclideChart" << "Chart of the Nuclides" << 12600 << 8700 << false << false;
        QTest::newRow("Decay") << "Decay" << "Radioactive Decay" << 9000 << 8100 << false << false;
    }
    void windowKindFrame()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        QFETCH(bool, toolWindow);
        QFETCH(bool, centred);
        // A null result for an unknown kind is turned into a test failure by the QVERIFY below
        // rather than a crash.
        QWidget* window = m_program->forms.show(kind);
        QVERIFY(window);
        QCOMPARE(window->objectName(), kind);
        QCOMPARE(window->windowTitle(), caption);
        // Fifteen twips make one pixel at 96 dots per inch, and every row's sizes are multiples of
        // 15, so the division is exact: for example, 9330 x 8535 twips gives a 622 x 569 client
        // area.
        const QSize client(widthTwips / 15, heightTwips / 15);
        auto* mainWindow = qobject_cast<QMainWindow*>(window);
        // For a QMainWindow the central widget is measured, since the menu bar takes space outside
        // the designed client area. Other windows are measured whole.
        QWidget* clientArea = mainWindow ? mainWindow->centralWidget() : window;
        QCOMPARE(clientArea->size(), client);
        QCOMPARE(window->minimumSize(), window->maximumSize()); // a fixed border: no resizing
        // Only the window-type bits are compared, so other flags set alongside the type do not
        // change the result.
        QCOMPARE((window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool, toolWindow);
        QVERIFY(!window->windowIcon().isNull());
        if (centred) {
            // Available geometry leaves out panels and task bars, so the window is centred in the
            // usable area of the screen.
            const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
            const QPoint offset = window->frameGeometry().center() - screenCentre;
            // One pixel of slack allows for halving an odd difference between the area and frame
            // sizes, since integer centres cannot then coincide exactly.
            QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                     qPrintable(QStringLiteral("%1 off centre by %2,%3").arg(window->frameGeometry().width()).arg(offset.x()).arg(offset.y())));
        }
    }

    void pagesLieAtOnePlace_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        // The caption's text colour is given as 0xRRGGBB with no alpha.
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<double>("points");
        QTest::newRow("Period") << "Period" << "Periodic Table" << 609 << QRgb(0x0000FF) << 9.75;
        QTest::newRow("Tutorials") << "Tutorials" << "Chemistry Tutorials" << 609 << QRgb(0x0000C0) << 9.0;
        QTest::newRow("Study") << "Study" << "Chemical Study Sheets" << 601 << QRgb(0x0000FF) << 9.75;
        QTest::newRow("MolarMass") << "MolarMass" << "Molar Mass Calculator" << 601 << QRgb(0x0000FF) << 9.75;
        QTest::newRow("molarweight") << "molarweight" << "Calculating Molar Weight" << 609 << QRgb(0x0000FF) << 8.25;
        QTest::newRow("Aromatic") << "Aromatic" << "Aromatic Hydrocarbons" << 609 << QRgb(0x0000FF) << 9.0;
        QTest::newRow("ChemSolve") << "ChemSolve" << "Chemical Equation Solvers" << 609 << QRgb(0x0000FF) << 9.0;
    }
    void pagesLieAtOnePlace()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(QRgb, colour);
        QFETCH(double, points);
        // page looks up a page's frame on the main window by its object name.
        QGroupBox* frame = m_program->main->page(page);
        QVERIFY(frame);
        QCOMPARE(frame->title(), title);
        // Rows give widths of 609 or 601, while the corner (8, 72) and height 489 are shared, so
        // each page shows in the same place when its tab is chosen.
        QCOMPARE(frame->geometry(), QRect(8, 72, width, 489));
        // Masking with 0xFFFFFF drops the alpha byte of the palette's QRgb so it can be compared
        // with the table's opaque values.
        QCOMPARE(frame->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, colour);
        QVERIFY(frame->font().bold());
        // The point size is compared exactly, so fractional sizes such as 9.75 or 8.25 must be
        // kept as given.
        QCOMPARE(frame->font().pointSizeF(), points);
        QVERIFY(frame->autoFillBackground()); // the page on top hides the others
    }

    void staticControl_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        // An index of -1 names a single control. An index of zero or more picks one member of a
        // control array, marked by an "index" property on each member.
        QTest::addColumn<int>("index");
        // parent is the object name of the control's immediate parent widget, either the page
        // itself or a frame on it.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Label18") << "Tutorials" << "Label18" << -1 << "Tutorials" << "To begin a tutorial, click on its button below."
                                 << QRect(16, 24, 569, 17) << "Arial" << 9.75 << false;
        QTest::newRow("Frame9") << "Tutorials" << "Frame9" << -1 << "Tutorials" << "Some IONS you SHOULD remember"
                                << QRect(16, 320, 577, 57) << "Arial" << 9.0 << false;
        QTest::newRow("Label21") << "Tutorials" << "Label21" << -1 << "Frame9" << "NO3- is nitrate." << QRect(8, 32, 161, 17) << "Arial" << 8.25 << false;
        // Label1 appears on both Tutorials and Study, and the two are told apart by index 0 and 1.
        QTest::newRow("Label1(0)") << "Tutorials" << "Label1" << 0 << "Frame1" << "Positively charged ions are called cations"
                                   << QRect(8, 24, 201, 17) << "Arial" << 8.25 << false;
        QTest::newRow("Label20") << "Tutorials" << "Label20" << -1 << "Frame1" << "Valency: The number of bonds an atom can form"
                                 << QRect(8, 56, 273, 17) << "Arial" << 8.25 << false;
        QTest::newRow("Frame7") << "Study" << "Frame7" << -1 << "Study" << "Instructions" << QRect(128, 16, 345, 65) << "Arial" << 11.25 << true;
        QTest::newRow("Label1(1)") << "Study" << "Label1" << 1 << "Frame7" << "To start a study sheet click on one below to start."
                                   << QRect(8, 16, 329, 41) << "Trebuchet MS" << 11.25 << false;
        QTest::newRow("Frame5") << "Study" << "Frame5" << -1 << "Study" << "Avaliable Study Sheets" << QRect(176, 80, 265, 177)
                                << "Trebuchet MS" << 11.25 << true;
        // The double space in this caption stays in the text, but staticControl expects it
        // collapsed in the accessible name.
        QTest::newRow("Command8(0)") << "Study" << "Command8" << 0 << "Frame5" << "Study Sheet of  Carboxylic Acids" << QRect(8, 24, 121, 41)
                                     << "Trebuchet MS" << 9.75 << true;
        QTest::newRow("Command14(0)") << "Study" << "Command14" << 0 << "Frame5" << "Study Sheet of Hydrocarbons" << QRect(136, 120, 121, 41)
                                      << "Trebuchet MS" << 9.75 << true;
        QTest::newRow("Frame4") << "ChemSolve" << "Frame4" << -1 << "ChemSolve" << "List of Chemical Equations" << QRect(8, 24, 593, 449)
                                << "Trebuchet MS" << 12.0 << true;
        QTest::newRow("Command126") << "ChemSolve" << "Command126" << -1 << "Frame4" << "Speed of Light to Wavelength and Frequency Relationship "
                                    << QRect(8, 32, 569, 29) << "Arial" << 8.25 << true;
        QTest::newRow("Command8(2)") << "ChemSolve" << "Command8" << 2 << "Frame4" << "Number of Moles" << QRect(8, 112, 569, 21) << "Arial" << 8.25 << true;
        QTest::newRow("Command10(0)") << "ChemSolve" << "Command10" << 0 << "Frame4" << "Temperature in Kelvin from Degrees Celsius Conversion "
                                      << QRect(8, 160, 569, 29) << "Arial" << 8.25 << true;
        QTest::newRow("Label14") << "molarweight" << "Label14" << -1 << "molarweight"
                                 << "Suppose for instance, you had a compound  and wanted to know the percentage of  particular element. You can do so here."
                                 << QRect(8, 24, 593, 41) << "Arial" << 9.75 << false;
        QTest::newRow("Label15") << "molarweight" << "Label15" << -1 << "molarweight"
                                 << "For ex: we have C10 H16 O3, and would like to know  the percentage of C (Carbon) that is in it."
                                 << QRect(8, 56, 585, 25) << "Arial" << 9.75 << false;
        QTest::newRow("Label17") << "molarweight" << "Label17" << -1 << "molarweight"
                                 << "Once you have the molar  weight  of all  of a single element  in a compound, divide that by the total molar weight "
                                    "and muliply it by 100 to get the percentage. Below is an example."
                                 << QRect(8, 136, 585, 41) << "Arial" << 9.75 << false;
    }
    void staticControl()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QWidget* control = nullptr;
        // findChildren searches the whole page recursively, so controls inside frames are found.
        // When several candidates match, the last one in the list is kept.
        for (QWidget* candidate : m_program->main->page(page)->findChildren<QWidget*>(name)) {
            const QVariant property = candidate->property("index");
            // A row with a negative index accepts only a widget with no "index" property.
            // Otherwise the property must equal the row's index.
            if (index < 0 ? !property.isValid() : property.toInt() == index)
                control = candidate;
        }
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // The shown text is a label's text, a button's text or a frame's title. Any other kind of
        // widget leaves it empty, so its row's text would have to be empty too.
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            shown = frame->title();
        QCOMPARE(shown, text);
        QCOMPARE(control->geometry(), pixels);
        // installedFamily maps the design's family name to the one used on this machine, so the
        // check holds where the design's own font is not installed.
        QCOMPARE(control->font().family(), fonts::installedFamily(family)); // the design's face as installed here
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
        // simplified trims the text and collapses runs of whitespace, so "Study Sheet of
        // Carboxylic Acids" must have the accessible name "Study Sheet of Carboxylic Acids".
        QCOMPARE(control->accessibleName(), text.simplified());
    }

    // Each design family is drawn with an installed font: its own where it is
    // installed, else a stand-in it names, matched as asked (no fallback).
    // Designs that one installed font stands in for ask for the same font,
    // so they share one font engine and its glyph images.
    void designFamiliesResolveToInstalledFonts_data()
    {
        QTest::addColumn<QString>("design");
        // requested is the font spec the fonts helpers build for that family at a size used on the
        // pages above.
        QTest::addColumn<fonts::FontSpec>("requested");
        QTest::newRow("Arial") << "Arial" << fonts::arial(8.25);
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << fonts::msSansSerif(8.25);
        QTest::newRow("Times New Roman") << "Times New Roman" << fonts::timesNewRoman(12);
        QTest::newRow("Trebuchet MS") << "Trebuchet MS" << fonts::trebuchet(9.75);
    }
    void designFamiliesResolveToInstalledFonts()
    {
        QFETCH(QString, design);
        QFETCH(fonts::FontSpec, requested);
        const QString installed = fonts::installedFamily(design);
        const QStringList families = QFontDatabase::families();
        // When the design's family is installed (matched case-insensitively), it must be used
        // under its own name.
        if (families.contains(design, Qt::CaseInsensitive))
            QCOMPARE(installed, design);
        else if (installed != design)
            QVERIFY2(QFont::substitutes(design).contains(installed, Qt::CaseInsensitive) && families.contains(installed),
                     qPrintable(installed));
        // The spec must turn into a QFont that names exactly the installed family.
        const QFont font = requested.toQFont();
        QCOMPARE(font.family(), installed);
        // QFontInfo reports the family the font database actually matched. That check runs only
        // when the family exists, since otherwise some other font would be matched.
        if (families.contains(installed, Qt::CaseInsensitive))
            QCOMPARE(QFontInfo(font).family(), installed);
        // The same request as any other design drawn with the same font.
        const fonts::FontSpec arial = fonts::arial(requested.points);
        // For example, if MS Sans Serif resolves to the same installed family as Arial, its spec
        // at 8.25 points must produce a QFont equal to Arial's at 8.25. If it resolves elsewhere,
        // the two must differ.
        QCOMPARE(font == arial.toQFont(), installed == fonts::installedFamily(QStringLiteral("Arial")));
    }

    void ionRemarkReadsOnOneLine()
    {
        // Label23 on the Tutorials page holds the sulfate remarks in one string.
        auto* label = m_program->main->page("Tutorials")->findChild<QLabel*>("Label23");
        QVERIFY(label);
        const QString text = label->text();
        QVERIFY(text.startsWith("SO42- is sulfate. "));
        QVERIFY(text.endsWith(" SO42- means there is 4 oxygen and a negative charge of 2"));
        // The text must be longer than the two fixed pieces joined by their two spaces alone, so
        // more text lies between them.
        QVERIFY(text.size() > int(qstrlen("SO42- is sulfate.  SO42- means there is 4 oxygen and a negative charge of 2")));
        QCOMPARE(label->geometry(), QRect(8, 16, 561, 17));
        // The label shows one line; the whole text must fit its width.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
    }

    void frameLineClearsTheFirstRowInside_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("frame");
        QTest::newRow("Frame9") << "Tutorials" << "Frame9";
        QTest::newRow("Frame1") << "Tutorials" << "Frame1";
        QTest::newRow("Frame7") << "Study" << "Frame7";
        QTest::newRow("Frame5") << "Study" << "Frame5";
        QTest::newRow("Frame4") << "ChemSolve" << "Frame4";
    }
    void frameLineClearsTheFirstRowInside()
    {
        QFETCH(QString, page);
        QFETCH(QString, frame);
        auto* box = m_program->main->page(page)->findChild<QGroupBox*>(frame);
        QVERIFY(box);
        // The option is filled the way a group box fills it for painting, so the style reports the
        // rectangles it will actually use.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        // The top of the SC_GroupBoxFrame rectangle is where the frame line runs, and
        // SC_GroupBoxLabel is the caption's box.
        const QRect line = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        QVERIFY(line.top() > caption.top() && line.top() < caption.bottom()); // the line runs through the caption
        // firstRow starts at the box's height, so a frame with no direct children is compared
        // against its bottom edge.
        int firstRow = box->height();
        // Only direct children count, since nested widgets are placed relative to their own
        // parents.
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            firstRow = qMin(firstRow, child->y());
        // As drawn: the frame's top line, found right of the caption, lies above
        // every control in the frame.
        const QImage image = box->grab().toImage();
        // The scan column is four pixels in from the right edge, inside the border.
        const int x = box->width() - 4;
        // The colour at mid-height in that column is taken as the background. Scanning down from
        // the top, the first pixel that differs from it is the drawn line.
        const QRgb inside = image.pixel(x, box->height() / 2);
        int drawnLine = -1;
        for (int y = 0; y < box->height() / 2 && drawnLine < 0; ++y) {
            if (image.pixel(x, y) != inside)
                drawnLine = y;
        }
        // If no differing pixel turns up in the top half, drawnLine stays -1 and the check fails.
        QVERIFY2(drawnLine >= 0 && drawnLine < firstRow,
                 qPrintable(QStringLiteral("line drawn at %1, first row at %2").arg(drawnLine).arg(firstRow)));
    }

    void picturesSitInTheirBoxes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Only the geometry and a non-empty accessible name are checked, and the row names record
        // how each picture fills its box.
        QTest::newRow("Image28 stretched") << "molarweight" << "Image28" << QRect(8, 192, 591, 282);
        QTest::newRow("Image29 natural size") << "Aromatic" << "Image29" << QRect(56, 48, 477, 399);
    }
    void picturesSitInTheirBoxes()
    {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        auto* picture = m_program->main->page(page)->findChild<QWidget*>(name);
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), pixels);
        // A picture has no text to compare, so a non-empty accessible name is all that is required
        // of it.
        QVERIFY(!picture->accessibleName().isEmpty());
    }

    void buttonCaptionsAreNotCut()
    {
        // Long captions wrap inside their fixed boxes: every line must fit the
        // space the style leaves for the caption.
        for (const QString& page : {QStringLiteral("Tutorials"), QStringLiteral("Study"), QStringLiteral("ChemSolve")}) {
            // findChildren is recursive, so buttons inside frames on each page are checked too.
            for (QAbstractButton* button : m_program->main->page(page)->findChildren<QAbstractButton*>()) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                // SE_PushButtonContents is the area the style leaves for a push button's contents,
                // inside its bevel and margins.
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // Measured the way the caption is drawn: by a painter with the button's font.
                QImage canvas(button->size(), QImage::Format_RGB32);
                QPainter painter(&canvas);
                painter.setFont(button->font());
                // boundingRect lays the text out in room with word wrap and centring and returns
                // the rectangle its lines take up. That rectangle spills past room when a word or
                // the number of lines does not fit.
                const QRect needed = painter.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
                QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1: needs %2x%3, has %4x%5")
                                                               .arg(button->text()).arg(needed.width()).arg(needed.height())
                                                               .arg(room.width()).arg(room.height())));
            }
        }
    }

    // A frame's line stops before its caption and goes on after it, as on
    // every desktop; it never runs through the caption's letters.
    void frameLineLeavesTheCaptionClear_data()
    {
        QTest::addColumn<QString>("page");
        // There is one row per page, named by the page's object name.
        for (const char* page : {"Period", "MolarMass", "Tutorials"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void frameLineLeavesTheCaptionClear()
    {
        QFETCH(QString, page);
        // clickTab takes a tab's caption. Each page is mapped to the caption that matches its
        // title in pagesLieAtOnePlace, and any other page name falls to "Chemistry Tutorials".
        m_program->clickTab(page == u"Period" ? QStringLiteral("Periodic Table")
                            : page == u"MolarMass" ? QStringLiteral("Molar Mass Calculator") : QStringLiteral("Chemistry Tutorials"));
        QGroupBox* frame = m_program->main->page(page);
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const QRect line = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        QVERIFY(caption.top() < line.top() && line.top() < caption.bottom()); // the line runs at the caption's height
        const QImage image = frame->grab().toImage();
        // The frame line is expected in the palette's Mid colour.
        const QRgb lineColour = frame->palette().color(QPalette::Mid).rgb();
        // A point 20 pixels right of the caption and one 4 pixels left of it, both at the line's
        // height, must be the line's colour.
        QCOMPARE(image.pixel(caption.right() + 20, line.top()), lineColour); // the line goes on after the caption
        QCOMPARE(image.pixel(caption.left() - 4, line.top()), lineColour);   // and starts before it
        // Two rows are checked from the line's top across the caption's width, and neither Mid nor
        // Light may appear there, so a line one or two pixels thick in either colour is caught.
        for (int y = line.top(); y <= line.top() + 1; ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x) {
                QVERIFY2(image.pixel(x, y) != lineColour && image.pixel(x, y) != frame->palette().color(QPalette::Light).rgb(),
                         qPrintable(QStringLiteral("line under the caption at %1,%2").arg(x).arg(y)));
            }
        }
    }
};

// The moc include that follows supplies the meta-object code for the Q_OBJECT class declared in
// this source file.
VORELLE_TEST_CLASS(TestLayout)
#include "tst_layout.moc"
