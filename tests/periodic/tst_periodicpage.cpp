/*
 * Widget tests for the periodic table page, built on a frame of its own and driven with simulated
 * clicks and typing. Each test in the first class gets a fresh window, frame, symbol box and page
 * from init(), and cleanup() tears them down. The tests find widgets in three ways: by caption
 * among the frame's direct buttons, by object name plus an "index" property, or by label name.
 * They check the detail panel's texts, the symbol box, geometry, fonts, colours, accessible names
 * and rendered pixels. The second class opens the page inside the full main window and checks that
 * element clicks reach the calculator's symbol box without opening any other form.
 */
#include "app/forms.h"
#include "common/fonts.h"
#include "app/windowkinds.h"
#include "common/geometry.h"
#include "core/elements/elements.h"
#include "core/text/language.h"
#include "periodic/colourbutton.h"
#include "periodic/numberpicture.h"
#include "periodic/periodicpage.h"
#include "facecolour.h"
#include "periodicframe.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

// Turns UTF-8 text into a QString. The explicit length means the view does not need a terminating
// null, so record fields can be passed as they are.
QString q(std::string_view utf8)
{
    // An example: "Ca" gives a two-character QString.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The panel's labels: the left column top to bottom, then the right column.
const QStringList kPanelLabels = {
    "Label28", "colorlabel", "Label30", "Label31", "PhaseLabel", "AtomicNumberLabel",
    "AtomicMassLabel", "ClassificationLabel", "electronspeshelllabel", "ElectronConfiglabel", "Label29",
};

// The panel's texts before any click, in the same label order as kPanelLabels, so entry i belongs
// to label i.
const QStringList kInitialCaptions = {
    "Element Name:", "Color:", "Melting Point:", "Boiling Point:", "Phase: ", "Atomic Number: ",
    "Atomic Mass (g/mol): ", "Classification:", "Elections per shell:", "Election Configuration:", "Half Life: ",
};

// Calcium's expected panel, in label order. The page writes the record's lines in its own order,
// so the fifth label (PhaseLabel) holds "Atomic Number: 20" and ClassificationLabel holds "Phase:
// solid".
const QStringList kCalcium = {
    "Element Name: Calcium", "Color: silvery white", "Melting Point: 1115 K(842 °C, 1548 °F)",
    "Boiling Point: 1757 K(1484 °C, 2703 °F)", "Atomic Number: 20", "Atomic Mass (g/mol): 40.078(4) g/mol",
    "Classification: alkaline earth metals", "Phase: solid", "Electrons per shell: 2, 8, 8, 2",
    "Electron Configuration:     [Ar] 4s2", "Half Life: ",
};

// The page's legend: each class colour and the buttons it fills, as the page
// designer gave them, with today's symbols for elements 112 to 118 and the key
// of C, N, O, P, S and Se named for what they are (non-metals).
struct LegendRow {
    // The legend key's caption. It is also the row name in classColours_data.
    const char* caption;
    // Plain RGB with no alpha byte. It is compared against both the button's fill() and the face
    // colour sampled on screen.
    QRgb colour;
    // A caption that itself holds a blank is written with U+00A0, so splitting on blanks keeps it
    // as one caption.
    const char* buttons; // captions, blank-separated
};

// Twelve rows, matching the twelve keys that legendFrame expects. Across all rows the button lists
// hold 120 captions with no repeats, which legendCoversEveryButton checks.
const LegendRow kDesignLegend[] = {
    {"Alkali Metals", 0xFF8000, "Li Na K Rb Cs Fr"},
    {"Alkaline earth metals", 0xFFFF00, "Be Mg Ca Sr Ba Ra"},
    {"Transition metal", 0x00FFFF,
     "Sc Ti V Cr Mn Fe Co Ni Cu Zn Y Zr Nb Mo Tc Ru Rh Pd Ag Cd Hf Ta W Re Os Ir Pt Au Hg "
     "Rf Db Sg Bh Hs Mt Ds Rg Cn"},
    {"Poor metals", 0xFF80FF, "Al Ga In Sn Tl Pb Bi Nh Fl Mc Lv"},
    {"Metalloids", 0xFF8080, "B Si Ge As Sb Te Po"},
    {"Other non-metals", 0x8080FF, "C N O P S Se"},
    {"Non-metals", 0x80FF80, "H"},
    {"Halogens", 0xFFC080, "F Cl Br I At"},
    {"Noble gases", 0x00FF00, "He Ne Ar Kr Xe Rn Og"},
    {"Lanthanides", 0xC0C0C0, "La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu 57-\u00A071"},
    {"Actinides", 0xFFE0C0, "Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr 89-\u00A0103"},
    {"Unclassified", 0xFFC0FF, "Ts"},
};

// Captions in the legend list and the grid walk use a no-break space where a
// caption holds a blank ("57- 71").
QStringList captions(const char* list)
{
    QStringList result = QString::fromUtf8(list).split(u' ', Qt::SkipEmptyParts);
    for (QString& caption : result)
        caption.replace(QChar(0x00A0), u' ');
    return result;
}

} // namespace

// The periodic table page on a frame of its own, driven as a user drives it.
class TestPeriodicPage : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // The periodic frame inside m_window. It is a raw pointer, because the window owns it.
    QGroupBox* m_frame = nullptr;
    // The symbol box named txtSymbol. The page reaches it only through the callable handed over in
    // init().
    QLineEdit* m_symbol = nullptr;
    // Held apart from the widget tree. cleanup() resets it before the window, so the page never
    // outlives the widgets it was given.
    std::unique_ptr<periodic::PeriodicPage> m_page;

    // An element button or placeholder of the grid, by its caption.
    periodic::ColourButton* gridButton(const QString& caption) const
    {
        // Only the frame's direct children are searched, so legend keys inside Frame2/Frame8 never
        // match. The first button with an equal caption wins, and nullptr means no button has that
        // caption.
        for (auto* button : m_frame->findChildren<periodic::ColourButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->text() == caption)
                return button;
        }
        // The caller treats a null result as a failed lookup.
        return nullptr;
    }

    // A control by name and control-array index (-1: not an array member).
    QWidget* control(const QString& name, int index = -1) const
    {
        // The name match is recursive, so several widgets can share a name as members of a control
        // array. The "index" property tells them apart.
        for (QWidget* widget : m_frame->findChildren<QWidget*>(name)) {
            const QVariant member = widget->property("index");
            // An index of -1 matches only a widget with no "index" property. Any other index needs
            // the property to equal it. For example, "Command120" with 0 gives the legend key, and
            // with 1 gives lithium.
            if ((index < 0 && !member.isValid()) || (member.isValid() && member.toInt() == index))
                return widget;
        }
        // Returns nullptr when no widget with that name has a matching index.
        return nullptr;
    }

    // The panel's texts in kPanelLabels order. findChild searches recursively, so it finds labels
    // nested inside Frame2. A missing label would be dereferenced as null.
    QStringList panel() const
    {
        QStringList texts;
        for (const QString& name : kPanelLabels)
            texts << m_frame->findChild<QLabel*>(name)->text();
        return texts;
    }

    // Clicks a grid button by caption. QVERIFY2 returns from this helper only, not from the
    // calling test, so a missing caption is recorded as a failure and the caller goes on.
    void click(const QString& caption)
    {
        QAbstractButton* button = gridButton(caption);
        QVERIFY2(button, qPrintable(caption));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The colour actually painted on the button's face under the current style, as opposed to the
    // fill the button was given.
    QRgb faceColour(QWidget* widget) { return testsupport::faceColour(m_frame, widget); }

private slots:
    void init()
    {
        // A new top-level window for each test function, so no click or typed text carries over
        // between tests.
        m_window = std::make_unique<QWidget>();
        m_frame = testsupport::periodicFrame(m_window.get());
        // The symbol box is a sibling of the frame, not part of it. It is named as the page's
        // users look it up.
        m_symbol = new QLineEdit(m_window.get());
        m_symbol->setObjectName(QStringLiteral("txtSymbol"));
        // The page receives the frame and a callable returning the symbol box, rather than the box
        // itself.
        m_page = std::make_unique<periodic::PeriodicPage>(m_frame, [this] { return m_symbol; });
        m_window->show();
        // Waits for the window to be exposed so that mouse clicks, grabs and face-colour sampling
        // act on a painted window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // The page is reset first so that it is gone before the widgets it refers to are deleted.
        m_page.reset();
        m_window.reset();
    }

    void initialCaptions()
    {
        // No click yet: every label still shows its design caption, and the symbol box is empty.
        QCOMPARE(panel(), kInitialCaptions);
        QCOMPARE(m_symbol->text(), QString());
    }

    void showElement_data()
    {
        // Buttons clicked in order, by caption.
        QTest::addColumn<QStringList>("clicks");
        // Text typed into the symbol box before any click.
        QTest::addColumn<QString>("typedBefore");
        // The expected panel, in kPanelLabels order.
        QTest::addColumn<QStringList>("shown");
        // The expected text of the symbol box after the clicks.
        QTest::addColumn<QString>("symbol");

        // A click replaces the whole symbol box text, as the next two rows also show.
        QTest::newRow("calcium") << QStringList{"Ca"} << "" << kCalcium << "Ca";
        // A second click on the same button leaves the same panel and symbol.
        QTest::newRow("calcium twice") << QStringList{"Ca", "Ca"} << "" << kCalcium << "Ca";
        // Text typed first ("Fe2O3") is overwritten by the clicked symbol.
        QTest::newRow("calcium replaces typed text") << QStringList{"Ca"} << "Fe2O3" << kCalcium << "Ca";
        // For erbium, PhaseLabel holds "Phase: solid", unlike calcium's layout. Erbium does not
        // enter its symbol, so "Ca" from the first click stays.
        QTest::newRow("calcium then erbium, phase moves up")
            << QStringList{"Ca", "Er"} << ""
            << QStringList{"Element Name: Erbium", "Color: silvery white", "Melting Point: 1802K (1529°C, 2784°F)",
                           "Boiling Point: 3141K (2868°C, 5194°F)", "Phase: solid", "Atomic Number: 68",
                           "Atomic Mass (g/mol): 167.259 g·mol-1", "Classification: lanthanides",
                           "Electrons per shell: 2, 8, 18, 30, 8, 2", "Electron Configuration:[Xe] 4f12 6s²",
                           "Half Life: "}
            << "Ca";
        // Thulium does not write into the symbol box, so the "Fe" typed beforehand stays.
        QTest::newRow("thulium keeps a typed symbol")
            << QStringList{"Tm"} << "Fe"
            << QStringList{"Element Name: thulium", "Color: silvery gray", "Melting Point:     1818K(1545°C, 2813°F)",
                           "Boiling Point:     2223K(1950°C, 3542°F)", "Phase: solid", "Atomic Number: 69",
                           "Atomic Mass (g/mol): 168.934219 g/mol-1", "Classification:     lanthanides",
                           "Electrons per shell: 2, 8, 18, 31, 8, 2", "Electron Configuration: [Xe] 4f13 6s2",
                           "Half Life: "}
            << "Fe";
        // Lutetium leaves the symbol box alone, so copper's "Cu" stays.
        QTest::newRow("lutetium keeps the symbol of copper")
            << QStringList{"Cu", "Lu"} << ""
            << QStringList{"Element Name: Lutetium", "Color: silvery white", "Melting Point: 1925 K(1652 °C, 3006 °F)",
                           "Boiling Point: 3675 K(3402 °C, 6156 °F)", "Atomic Number: 71",
                           "Atomic Mass (g/mol): 174.96669(5) g/mol", "Classification: lanthanides", "Phase: solid",
                           "Electrons per shell: 2, 8, 18, 32, 9, 2", "Electron Configuration: Xe 6s2 4f14 5d1",
                           "Half Life: "}
            << "Cu";
        // Only ten lines: molybdenum's record does not set the half-life row, so Label29 keeps
        // whatever it showed before.
        const QStringList molybdenum = {
            "Element Name: Molybdenum", "Color:     gray metallic", "Melting Point: 2896 K(2623 °C, 4753 °F)",
            "Boiling Point: 4912 K(4639 °C, 8382 °F)", "Atomic Number: 42", "Atomic Mass (g/mol):     95.95(1) g/mol",
            "Classification:     transition metals", "Phase: solid", "Electrons per shell: 2, 8, 18, 13, 1",
            "Electron Configuration: [Kr] 4d5 5s1"};
        // After plutonium, Label29 still holds plutonium's half-life text once molybdenum is
        // shown.
        QTest::newRow("plutonium then molybdenum")
            << QStringList{"Pu", "Mo"} << ""
            << (QStringList(molybdenum) << "Half Life:239Pu is 24,110 years. Most stable isotope is 244Pu, with a "
                                           "half-life of about 80 million years")
            << "Mo";
        // With no earlier click, Label29 keeps its design caption "Half Life: ".
        QTest::newRow("molybdenum first") << QStringList{"Mo"} << "" << (QStringList(molybdenum) << "Half Life: ") << "Mo";
        QTest::newRow("sodium, one of the ten added records")
            << QStringList{"Na"} << ""
            << QStringList{"Element Name: Sodium", "Color: silvery white metallic",
                           "Melting Point: 370.87 K(97.72 °C, 207.90 °F)", "Boiling Point: 1156 K(883 °C, 1621 °F)",
                           "Atomic Number: 11", "Atomic Mass (g/mol): 22.98976928(2) g/mol",
                           "Classification: alkali metals", "Phase: solid", "Electrons per shell: 2, 8, 1",
                           "Electron Configuration: [Ne] 3s1", "Half Life: "}
            << "Na";
    }
    // Types first, then clicks, then compares the whole panel and the symbol box, so a row the
    // page skips keeps its older text.
    void showElement()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, typedBefore);
        QFETCH(QStringList, shown);
        QFETCH(QString, symbol);
        // keyClicks sends real key events. An empty string sends nothing.
        QTest::keyClicks(m_symbol, typedBefore);
        for (const QString& caption : clicks)
            click(caption);
        QCOMPARE(panel(), shown);
        QCOMPARE(m_symbol->text(), symbol);
    }

    // Driven by elements::records(), so every record is covered and the test grows with the table.
    void everyButtonShowsItsOwnRecord()
    {
        // Walks the whole table: each button, found by its control name and
        // index, shows its own record and no other.
        for (const elements::ElementRecord& record : elements::records()) {
            // Each element button is the member with index 1 of its control array.
            auto* button = qobject_cast<QAbstractButton*>(control(q(record.button), 1));
            QVERIFY2(button, qPrintable(q(record.button)));
            // The caption is the symbol and the accessible name is the element's name, both taken
            // from the record.
            QCOMPARE(button->text(), q(record.symbol));
            QCOMPARE(button->accessibleName(), q(record.name));
            // A "?" marker shows afterwards whether the click wrote the symbol (entersSymbol) or
            // left the box alone.
            m_symbol->setText(QStringLiteral("?"));
            QTest::mouseClick(button, Qt::LeftButton);
            // The name and boiling-point rows are enough to tell one record's texts from
            // another's.
            QCOMPARE(m_frame->findChild<QLabel*>("Label28")->text(), q(record.nameText));
            QCOMPARE(m_frame->findChild<QLabel*>("Label31")->text(), q(record.boilingText));
            QCOMPARE(m_symbol->text(), record.entersSymbol ? q(record.symbol) : QStringLiteral("?"));
        }
    }

    // Builds the expected twips rectangle for each of the 120 grid buttons, then compares it to
    // the real pixel geometry.
    void gridGeometry()
    {
        // The grid as the page designer listed it, period by period, and the
        // placement rules: Left = 120 + 480 x (group - 1), Top = 600 + 480 x (period - 1);
        // the separate rows at Top 4080 and 4560 from Left 840.
        struct Run {
            // Row of the main grid, starting at 1.
            int period;
            // Group of the run's first caption. The captions that follow take the next groups in
            // turn.
            int firstGroup;
            // Captions separated by blanks, as parsed by captions().
            const char* captions;
        };
        // Periods 1 to 3 come in two runs each, to skip the gap between groups 2 and 13.
        const Run mainGrid[] = {
            {1, 1, "H"}, {1, 18, "He"},
            {2, 1, "Li Be"}, {2, 13, "B C N O F Ne"},
            {3, 1, "Na Mg"}, {3, 13, "Al Si P S Cl Ar"},
            {4, 1, "K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr"},
            {5, 1, "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe"},
            {6, 1, "Cs Ba 57-\u00A071 Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn"},
            {7, 1, "Fr Ra 89-\u00A0103 Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og"},
        };
        QList<QPair<QString, geometry::Twips>> expected;
        for (const Run& run : mainGrid) {
            // Goes up by one for each caption. For example, calcium in period 4, group 2 gets Left
            // 120 + 480 × 1 = 600 and Top 600 + 480 × 3 = 2040.
            int group = run.firstGroup;
            for (const QString& caption : captions(run.captions))
                expected.append({caption, {120 + 480 * (group++ - 1), 600 + 480 * (run.period - 1), 495, 495}});
        }
        // These rows start at Left 840 and step 480 for each button. For example, Lu (k = 14) sits
        // at 840 + 6720 = 7560.
        const QPair<int, const char*> separateRows[] = {
            {4080, "La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu"},
            {4560, "Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr"},
        };
        for (const auto& [top, list] : separateRows) {
            int k = 0;
            for (const QString& caption : captions(list))
                expected.append({caption, {840 + 480 * k++, top, 495, 495}});
        }
        // 90 main-grid captions (2 + 8 + 8 + 18 × 4) plus two rows of 15 give 120.
        QCOMPARE(expected.size(), 120);
        // The frame must hold exactly that many direct buttons, so there are none extra and none
        // missing.
        QCOMPARE(m_frame->findChildren<periodic::ColourButton*>(Qt::FindDirectChildrenOnly).size(), 120);

        for (const auto& [caption, twips] : expected) {
            periodic::ColourButton* button = gridButton(caption);
            QVERIFY2(button, qPrintable(caption));
            // geometry::pixels converts the twips rectangle with the same rule the page uses, so
            // the test does not depend on the screen's pixel size.
            QCOMPARE(button->geometry(), geometry::pixels(twips));
            // Every grid button, placeholders included, is member 1 of its array.
            QCOMPARE(button->property("index").toInt(), 1);
        }
        // 495 on a 480 pitch: neighbours overlap by one pixel at 96 dpi.
        QCOMPARE(gridButton("Ca")->geometry().intersected(gridButton("Sc")->geometry()).width(), 1);
        // Vertical neighbours (Ca above Sr) overlap by the same 15 twips as horizontal ones.
        QCOMPARE(gridButton("Ca")->geometry().intersected(gridButton("Sr")->geometry()).height(), 1);
    }

    void buttonNames_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // Design control names do not follow the symbols. Lithium shares "Command120" with a
        // legend key, and francium's "Command8" is also used outside this page.
        QTest::newRow("H") << "H" << "Hydrogenbutton";
        QTest::newRow("Ca") << "Ca" << "Calcium";
        QTest::newRow("Li") << "Li" << "Command120";
        QTest::newRow("Be") << "Be" << "Command9";
        QTest::newRow("Na") << "Na" << "Command4";
        QTest::newRow("K") << "K" << "Command5";
        QTest::newRow("Rb") << "Rb" << "Command6";
        QTest::newRow("Cs") << "Cs" << "Command7";
        QTest::newRow("Fr") << "Fr" << "Command8";
        QTest::newRow("Mg") << "Mg" << "Command10";
        QTest::newRow("Sr") << "Sr" << "Command12";
        QTest::newRow("Ba") << "Ba" << "Command13";
        QTest::newRow("Ra") << "Ra" << "Command14";
        QTest::newRow("Ds") << "Ds" << "Command111";
        // The placeholder caption holds an ordinary blank here, as captions() produces.
        QTest::newRow("lanthanide placeholder") << "57- 71" << "Command132";
        QTest::newRow("actinide placeholder") << "89- 103" << "Command133";
    }
    void buttonNames()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        // The named control with index 1 and the captioned grid button must be the same widget.
        // Two nulls would also compare equal.
        QCOMPARE(control(name, 1), gridButton(caption));
    }

    void captionFonts_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("main grid") << "Fe" << "MS Sans Serif" << true;
        QTest::newRow("tin") << "Sn" << "Arial" << true;
        QTest::newRow("lanthanide row") << "La" << "MS Sans Serif" << false;
        QTest::newRow("actinide row") << "Lr" << "MS Sans Serif" << false;
    }
    void captionFonts()
    {
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const QFont font = gridButton(caption)->font();
        // fonts::installedFamily resolves a design face to the family actually installed here, so
        // the test holds on machines without it.
        QCOMPARE(font.family(), fonts::installedFamily(family)); // the design's face as installed here
        QCOMPARE(font.bold(), bold);
        // 8.25 pt is compared exactly, so the size must be set as given and not rounded.
        QCOMPARE(font.pointSizeF(), 8.25);
    }

    void classColours_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QStringList>("buttons");
        for (const LegendRow& row : kDesignLegend)
            QTest::newRow(row.caption) << QString::fromUtf8(row.caption) << row.colour << captions(row.buttons);
    }
    void classColours()
    {
        QFETCH(QString, caption);
        QFETCH(QRgb, colour);
        QFETCH(QStringList, buttons);
        // Frame8 is found recursively. It sits inside Frame2.
        auto* legend = m_frame->findChild<QWidget*>("Frame8");
        periodic::ColourButton* key = nullptr;
        for (auto* candidate : legend->findChildren<periodic::ColourButton*>())
            key = candidate->text() == caption ? candidate : key;
        QVERIFY(key);
        QCOMPARE(key->fill(), colour);
        // Checks what is painted as well as the stored fill, since a style could ignore the fill.
        QCOMPARE(faceColour(key), colour);
        for (const QString& button : buttons) {
            periodic::ColourButton* element = gridButton(button);
            QVERIFY2(element, qPrintable(button));
            QCOMPARE(element->fill(), colour);
            QCOMPARE(faceColour(element), colour); // what the user sees, under the test's widget style
        }
    }

    void legendCoversEveryButton()
    {
        QStringList listed;
        for (const LegendRow& row : kDesignLegend)
            listed << captions(row.buttons);
        // The lists hold 120 captions. If the count is still 120 after removing duplicates, no
        // button belongs to two classes.
        QCOMPARE(listed.size(), 120);
        listed.removeDuplicates();
        QCOMPARE(listed.size(), 120);
    }

    void inertControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("accessibleName");
        // Legend keys with no "index" property, each paired with its caption.
        const QPair<const char*, const char*> keys[] = {
            {"Command128", "Halogens"}, {"Command2", "Unclassified"}, {"Command125", "Metalloids"},
            {"Command130", "Lanthanides"}, {"Command129", "Noble gases"}, {"Command127", "Other non-metals"},
            {"Command131", "Actinides"}, {"Command121", "Alkali Metals"}, {"Command123", "Transition metal"},
            {"Command124", "Poor metals"}, {"Command122", "Alkaline earth metals"},
        };
        for (const auto& [name, caption] : keys)
            QTest::newRow(name) << name << -1 << QStringLiteral("Legend: ") + caption;
        // The non-metals key shares lithium's name and is told apart only by index 0.
        QTest::newRow("Command120 key, named like lithium") << "Command120" << 0 << "Legend: Non-metals";
        // The placeholders are grid buttons (index 1) but show no element.
        QTest::newRow("placeholder 57- 71") << "Command132" << 1 << "Lanthanides 57 to 71, listed below";
        QTest::newRow("placeholder 89- 103") << "Command133" << 1 << "Actinides 89 to 103, listed below";
    }
    void inertControls()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, accessibleName);
        // Calcium is shown first and the symbol set to "Zz", so any change a click makes to the
        // panel or the box would be seen.
        click("Ca");
        m_symbol->setText(QStringLiteral("Zz"));
        const QStringList before = panel();
        QWidget* widget = control(name, index);
        QVERIFY(widget);
        // Each inert control carries a spoken name that says what it stands for.
        QCOMPARE(widget->accessibleName(), accessibleName);
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(panel(), before);
        QCOMPARE(m_symbol->text(), QStringLiteral("Zz"));
    }

    void lithiumAndItsNamesake()
    {
        // Same name, different index: two distinct widgets.
        QWidget* key = control("Command120", 0);
        QWidget* lithium = control("Command120", 1);
        QVERIFY(key && lithium && key != lithium);
        QTest::mouseClick(key, Qt::LeftButton);
        // Clicking the key leaves the panel at its design captions.
        QCOMPARE(panel(), kInitialCaptions);
        QTest::mouseClick(lithium, Qt::LeftButton);
        // Clicking lithium shows its record and enters "Li".
        QCOMPARE(panel().first(), QStringLiteral("Element Name: Lithium"));
        QCOMPARE(m_symbol->text(), QStringLiteral("Li"));
    }

    void numberPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Left and top in twips for groups 1 to 18, in order.
        const QPair<int, int> groups[] = {
            {240, 240}, {720, 720}, {1200, 1560}, {1680, 1680}, {2160, 1680}, {2640, 1680}, {3120, 1680}, {3600, 1680},
            {4080, 1680}, {4440, 1680}, {5040, 1680}, {5520, 1680}, {6000, 720}, {6480, 720}, {6960, 720}, {7440, 720},
            {7920, 720}, {8400, 360},
        };
        // Image number for group g, at position g − 1. For example, group 18 is Image27.
        const int groupImages[] = {3, 5, 7, 9, 11, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
        for (int g = 1; g <= 18; ++g) {
            const QString name = QStringLiteral("Image%1").arg(groupImages[g - 1]);
            QTest::newRow(qPrintable(name)) << name << QStringLiteral("Group %1").arg(g) << groups[g - 1].first
                                            << groups[g - 1].second;
        }
        for (int p = 1; p <= 7; ++p) {
            // Period p's picture is Image(2 + 2p), so period 1 is Image4 and period 7 is Image16.
            // All of them stand at Left 8760.
            const QString name = QStringLiteral("Image%1").arg(2 + 2 * p);
            // Top steps 480 for each period. For example, period 7 gives 720 + 480 × 6 = 3600.
            QTest::newRow(qPrintable(name)) << name << QStringLiteral("Period %1").arg(p) << 8760 << 720 + 480 * (p - 1);
        }
    }
    void numberPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(int, left);
        QFETCH(int, top);
        auto* picture = m_frame->findChild<periodic::NumberPicture*>(name);
        QVERIFY(picture);
        QCOMPARE(picture->accessibleName(), accessibleName);
        QCOMPARE(picture->pos(), geometry::pixels(left, top));
        // Sizes are checked as a range rather than exactly, between 195 and 390 twips wide and 255
        // and 330 high.
        QVERIFY(picture->width() >= geometry::pixels(195) && picture->width() <= geometry::pixels(390));
        QVERIFY(picture->height() >= geometry::pixels(255) && picture->height() <= geometry::pixels(330));
        // Black digits on white, drawn at twice the resolution as on a scaled screen.
        QImage image(picture->size() * 2, QImage::Format_RGB32);
        // The target has twice the widget's pixel size and a ratio of 2, so render() draws as on a
        // display with double scaling.
        image.setDevicePixelRatio(2);
        picture->render(&image);
        int black = 0;
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // RGB_MASK drops the alpha byte, so only exact pure black and pure white are
                // counted. Anti-aliased greys count as neither.
                const QRgb pixel = image.pixel(x, y) & RGB_MASK;
                black += pixel == 0x000000;
                white += pixel == 0xFFFFFF;
            }
        }
        // More than 8 black pixels shows that digits are drawn, and more than half white shows a
        // white ground. For example, a 40 × 34 image needs over 680 white pixels.
        QVERIFY2(black > 8 && white > image.width() * image.height() / 2,
                 qPrintable(QStringLiteral("%1 black, %2 white").arg(black).arg(white)));
    }

    // The pictures are named in the language Vorelle speaks: when the page is
    // made in it, and after a switch; switched back, in English again.
    void numberPicturesFollowTheLanguage()
    {
        // Image27 is group 18 and Image16 is period 7, as numberPictures_data numbers them.
        auto* group = m_frame->findChild<periodic::NumberPicture*>(QStringLiteral("Image27"));
        auto* period = m_frame->findChild<periodic::NumberPicture*>(QStringLiteral("Image16"));
        QVERIFY(group && period);
        // language::apply returns the language it put in force, here checked to be the one asked
        // for.
        QCOMPARE(language::apply(QStringLiteral("fr")), QStringLiteral("fr"));
        // The existing page is renamed only through retranslate().
        m_page->retranslate();
        QCOMPARE(group->accessibleName(), QStringLiteral("Groupe 18"));
        QCOMPARE(period->accessibleName(), QStringLiteral("Période 7"));
        {
            // Built in its own scope, so the page, then its window, are destroyed before the
            // language is switched back. A page made under French names its pictures in French
            // from the start. It gets no symbol box.
            QWidget window;
            periodic::PeriodicPage built(testsupport::periodicFrame(&window), nullptr);
            QCOMPARE(window.findChild<periodic::NumberPicture*>(QStringLiteral("Image27"))->accessibleName(),
                     QStringLiteral("Groupe 18"));
        }
        // Switching back to English and calling retranslate() again restores the English names, so
        // no French carries over to later tests.
        QCOMPARE(language::apply(QStringLiteral("en")), QStringLiteral("en"));
        m_page->retranslate();
        QCOMPARE(group->accessibleName(), QStringLiteral("Group 18"));
        QCOMPARE(period->accessibleName(), QStringLiteral("Period 7"));
    }

    void notesAroundTheGrid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        // Expected rectangles go through geometry::pixels from twips, like the page's own layout.
        QTest::newRow("Label36") << "Label36" << "Group" << geometry::pixels({2880, 1200, 855, 375});
        QTest::newRow("Label22") << "Label22" << "Period" << geometry::pixels({8160, 4080, 855, 255});
        // The trailing blank belongs to the expected text.
        QTest::newRow("Label3") << "Label3" << "* Elements 57-71 are Lanthanides. " << geometry::pixels({1320, 360, 4455, 255});
        QTest::newRow("Label4") << "Label4" << "* Elements 89-103 are Actinides." << geometry::pixels({1320, 720, 4455, 255});
        QTest::newRow("Label11") << "Label11" << "57-71" << geometry::pixels({120, 4200, 615, 255});
        QTest::newRow("Label12") << "Label12" << "89-103" << geometry::pixels({120, 4680, 615, 255});
    }
    void notesAroundTheGrid()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        auto* label = m_frame->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), place);
        // These notes sit directly on the frame, not inside Frame2.
        QCOMPARE(label->parentWidget(), m_frame);
    }

    void panelRowsKeepTheirPlacesAndColours()
    {
        // Rows are places with colours of their own; a click changes only texts.
        struct Row {
            const char* name;
            // 0xFFFFFFFF cannot match any masked colour, so it can stand for the palette's
            // window-text colour.
            QRgb colour; // 0xFFFFFFFF: the standard text colour
            // The right-hand column (left at 4320) is not bold.
            bool bold;
            // Twips within Frame2.
            geometry::Twips place;
        };
        // Compared before masking, while the masked real colours all lie below 0x01000000.
        const QRgb standard = 0xFFFFFFFF;
        const Row rows[] = {
            {"Label28", 0x0000C0, true, {120, 240, 4095, 255}},
            {"colorlabel", standard, true, {120, 480, 4095, 255}},
            {"Label30", 0x0000C0, true, {120, 720, 4095, 255}},
            {"Label31", standard, true, {120, 960, 4215, 255}},
            {"PhaseLabel", 0x0000C0, true, {120, 1200, 3015, 255}},
            {"AtomicNumberLabel", standard, true, {120, 1440, 3495, 255}},
            {"AtomicMassLabel", 0x0000C0, true, {120, 1680, 3855, 255}},
            {"ClassificationLabel", standard, true, {120, 1920, 4695, 255}},
            {"electronspeshelllabel", 0x0000C0, false, {4320, 240, 4455, 255}},
            {"ElectronConfiglabel", 0x004000, false, {4320, 480, 4455, 255}},
            {"Label29", 0x0000C0, false, {4320, 720, 4455, 255}},
        };
        auto* panelFrame = m_frame->findChild<QGroupBox*>("Frame2");
        QVERIFY(panelFrame);
        QCOMPARE(panelFrame->title(), QStringLiteral("Details About The Element"));
        // The whole panel sits below the grid and the separate rows.
        QCOMPARE(panelFrame->geometry(), geometry::pixels({120, 5040, 8895, 2295}));
        // RGB_MASK is applied on both sides so alpha plays no part in the comparison.
        const QRgb standardColour = QApplication::palette().color(QPalette::WindowText).rgb() & RGB_MASK;
        // The click lists build on each other: nothing is reset between them. So the checks run at
        // the design state, after Ca then Er, and after Cu then Mo on top of those.
        for (const QStringList& clicks : {QStringList{}, QStringList{"Ca", "Er"}, QStringList{"Cu", "Mo"}}) {
            for (const QString& caption : clicks)
                click(caption);
            for (const Row& row : rows) {
                auto* label = panelFrame->findChild<QLabel*>(row.name);
                // Each row must be a direct child of Frame2, not only somewhere beneath it.
                QVERIFY2(label && label->parentWidget() == panelFrame, row.name);
                QCOMPARE(label->geometry(), geometry::pixels(row.place)); // neither grows nor scrolls
                QCOMPARE(label->palette().color(QPalette::WindowText).rgb() & RGB_MASK,
                         row.colour == standard ? standardColour : row.colour);
                QCOMPARE(label->font().bold(), row.bold);
                // Every panel row uses the installed family for "Arial", whatever its colour or
                // weight.
                QCOMPARE(label->font().family(), fonts::installedFamily(QStringLiteral("Arial")));
            }
        }
    }

    void legendFrame()
    {
        auto* legend = m_frame->findChild<QGroupBox*>("Frame8");
        QVERIFY(legend);
        // The legend is nested in the details panel, not placed on the grid frame.
        QCOMPARE(legend->parentWidget()->objectName(), QStringLiteral("Frame2"));
        QCOMPARE(legend->title(), QStringLiteral("Periodic Table Color Legend: Color Coded."));
        QCOMPARE(legend->geometry(), geometry::pixels({3840, 960, 4935, 1335}));
        const auto keys = legend->findChildren<periodic::ColourButton*>();
        // Twelve keys, one for each kLegend row.
        QCOMPARE(keys.size(), 12);
        for (periodic::ColourButton* key : keys) {
            // The alkaline earth key is the only wider one, 1575 twips against 1335.
            const int width = key->text() == "Alkaline earth metals" ? 1575 : 1335;
            QCOMPARE(key->size(), geometry::pixelSize(width, 255));
            // Keys lie on a grid of three columns (x at 120, 1560, 3000) and four rows (y at 240
            // to 960), enough for twelve.
            QVERIFY(QList<int>({geometry::pixels(120), geometry::pixels(1560), geometry::pixels(3000)}).contains(key->x()));
            QVERIFY(QList<int>({geometry::pixels(240), geometry::pixels(480), geometry::pixels(720), geometry::pixels(960)})
                        .contains(key->y()));
        }
        // The key renamed from "Metals" still shows its whole caption.
        auto* otherNonMetals = m_frame->findChild<periodic::ColourButton*>("Command127");
        QVERIFY(otherNonMetals);
        // The text's advance must be strictly below the width, so the caption is not clipped.
        QVERIFY2(otherNonMetals->fontMetrics().horizontalAdvance(otherNonMetals->text()) < otherNonMetals->width(),
                 qPrintable(QString::number(otherNonMetals->width())));
    }

    void longTextShowsOnlyItsFirstLine()
    {
        // Copper's half-life text wraps: its first line shows, nothing of the
        // lines below it, and the row keeps its place.
        click("Cu");
        auto* halfLife = m_frame->findChild<QLabel*>("Label29");
        QVERIFY(halfLife->text().startsWith("Half Life: Most copper radioisotopes"));
        // Height of one line in the label's own font, in logical pixels.
        const int lineHeight = QFontMetrics(halfLife->font()).height();
        const QImage grab = m_frame->grab().toImage();
        // The grab may have a device pixel ratio above 1. Positions and sizes are scaled by it to
        // index the image.
        const qreal ratio = grab.devicePixelRatio();
        const QRect row(halfLife->mapTo(m_frame, QPoint(0, 0)) * ratio, halfLife->size() * ratio);
        // Counts pixels whose blue exceeds red and green by more than 60, which matches this row's
        // text colour and not the grey or white ground.
        const auto bluePixels = [&](int fromY, int toY) {
            int count = 0;
            for (int y = fromY; y < toY; ++y) {
                for (int x = row.left(); x <= row.right(); ++x) {
                    const QColor c = grab.pixelColor(x, y);
                    // A pixel counts only when blue wins clearly on both sides.
                    count += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
                }
            }
            return count;
        };
        // The first line's band holds the text.
        QVERIFY(bluePixels(row.top(), row.top() + int(lineHeight * ratio)) > 20);
        // QRect::bottom() is inclusive, so the +1 takes in the last pixel row. The band below the
        // first line must hold no text pixels at all.
        QCOMPARE(bluePixels(row.top() + int(lineHeight * ratio), row.bottom() + 1), 0);
    }

    void panelLabelsAreReadAsTheyAre()
    {
        // Assistive technology reads a row's current text, not its first caption.
        click("Ca");
        auto* name = m_frame->findChild<QLabel*>("Label28");
        // An empty accessible name leaves the label's current text as what is read out.
        QCOMPARE(name->accessibleName(), QString());
        QCOMPARE(name->text(), QStringLiteral("Element Name: Calcium"));
    }
};

// The page inside the real main window: the symbol reaches the calculator's box,
// and an element button that shares a control-array name with a navigation
// button opens nothing.
class TestPeriodicInMainWindow : public QObject {
    Q_OBJECT

private slots:
    void elementClickReachesTheCalculator()
    {
        // Records dialogs and shell requests instead of acting on them, so the test can check that
        // none were made.
        testsupport::RecordingServices recorders;
        app::Forms forms;
        // Registers the window kinds with the recorded services before any form is shown.
        app::registerWindowKinds(forms, recorders.services());
        // Returns the shown main window, or null if it could not be made.
        QWidget* main = forms.show(QStringLiteral("ChemistryMain"));
        QVERIFY(main);
        auto* period = main->findChild<QGroupBox*>(QStringLiteral("Period"));
        QVERIFY(period);
        // The calculator page under the table is built when first needed.
        QVERIFY(!main->findChild<QLineEdit*>(QStringLiteral("txtSymbol")));

        QAbstractButton* calcium = nullptr;
        QAbstractButton* francium = nullptr;
        // The button's own name with index 1 picks the grid member, not another control sharing
        // the name.
        for (auto* button : period->findChildren<QAbstractButton*>()) {
            if (button->objectName() == "Calcium" && button->property("index").toInt() == 1)
                calcium = button;
            if (button->objectName() == "Command8" && button->property("index").toInt() == 1)
                francium = button;
        }
        QVERIFY(calcium && francium);
        // This first click also builds the calculator page that holds txtSymbol.
        QTest::mouseClick(calcium, Qt::LeftButton);
        auto* symbol = main->findChild<QLineEdit*>(QStringLiteral("txtSymbol"));
        QVERIFY(symbol);
        // The symbol box is filled while hidden, and the periodic table stays the visible page.
        QVERIFY(!symbol->isVisible()); // still under the periodic table, which stays in view
        QVERIFY(period->isVisible());
        QCOMPARE(symbol->text(), QStringLiteral("Ca"));
        QCOMPARE(period->findChild<QLabel*>(QStringLiteral("Label28"))->text(), QStringLiteral("Element Name: Calcium"));

        // Francium's name "Command8" is shared with a navigation button, yet the click only sets
        // the symbol.
        QTest::mouseClick(francium, Qt::LeftButton);
        QCOMPARE(symbol->text(), QStringLiteral("Fr"));
        // Only the main form is loaded: the click opened no other window.
        QCOMPARE(forms.loaded(), QStringList{QStringLiteral("ChemistryMain")});
        // No message box and no shell request was made on the way.
        QVERIFY(recorders.dialogs.messages.isEmpty());
        QVERIFY(recorders.shell.addresses.isEmpty());
        // Unloads every form so the next test starts without leftovers.
        forms.unloadAll(QStringLiteral("ChemistryMain"));
    }
};

// Each class is registered with the project's test main.
VORELLE_TEST_CLASS(TestPeriodicPage)
VORELLE_TEST_CLASS(TestPeriodicInMainWindow)
#include "tst_periodicpage.moc"
