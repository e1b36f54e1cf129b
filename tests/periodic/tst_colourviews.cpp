/*
 * Checks the periodic page's "Colour by" views through two test classes. TestColourViews builds
 * the page alone on a frame sized like the main window's, with a standalone View menu whose
 * aboutToShow calls fillViewMenu. It then picks views by caption through choose and reads the
 * results as the commonest face colour in a grab, as button descriptions and tool tips, as
 * side-panel labels and as the legend. TestViewMenuInMainWindow instead shows the whole main
 * window through app::Forms and checks that its empty View menu fills whether it is opened by
 * pointer, by keyboard or by an accessibility action.
 */
#include "app/forms.h"
#include "app/windowkinds.h"
#include "common/geometry.h"
#include "core/elements/elementproperties.h"
#include "core/elements/elements.h"
#include "core/text/language.h"
#include "facecolour.h"
#include "periodicframe.h"
#include "periodic/colourbutton.h"
#include "periodic/colourviews.h"
#include "periodic/periodicpage.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAccessible>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QSlider>

#include <algorithm>
#include <memory>

namespace {

// Captions are matched against menu texts exactly, so these must equal the menu's English entries.
const QString kFamily = QStringLiteral("Family (as designed)");
const QString kStates = QStringLiteral("States at a temperature");

// Builds the QString from the view's pointer and explicit length, so the bytes need not end in a
// null.
QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

// The "Colour by" views of the periodic table page, chosen from the menu as a
// user chooses them, read from the screen and from what assistive technology
// is told.
class TestColourViews : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child; kept as a raw pointer for lookups.
    QGroupBox* m_frame = nullptr;
    std::unique_ptr<periodic::PeriodicPage> m_page;
    // A menu of its own rather than the main window's, so the page's menu filling is tested
    // without the main window.
    std::unique_ptr<QMenu> m_menu;

    // Looks the symbol up in the element records and searches the frame for buttons named by that
    // record; several buttons can share the name, and only the one whose "index" property is 1 is
    // returned.
    periodic::ColourButton* button(const QString& symbol) const
    {
        const elements::ElementRecord* record = elements::findBySymbol(symbol.toStdString());
        for (auto* b : m_frame->findChildren<periodic::ColourButton*>(q(record->button))) {
            if (b->property("index").toInt() == 1)
                return b;
        }
        return nullptr;
    }

    // Before the menu is first filled there is no Colour by submenu, and the list comes back
    // empty; separators are dropped so only selectable choices remain.
    QList<QAction*> choices() const
    {
        auto* colourBy = m_menu->findChild<QMenu*>(QStringLiteral("mnuColourBy"));
        QList<QAction*> actions;
        for (QAction* action : colourBy ? colourBy->actions() : QList<QAction*>()) {
            if (!action->isSeparator())
                actions << action;
        }
        return actions;
    }

    // Opens the menu as the user does and picks a choice by its caption.
    void choose(const QString& caption)
    {
        emit m_menu->aboutToShow(); // what opening it does: fills it on first use
        const QList<QAction*> all = choices();
        const auto it = std::find_if(all.begin(), all.end(), [&](QAction* a) { return a->text() == caption; });
        // A caption not in the menu fails with the caption printed; the triggered action must then
        // be checked, as an exclusive choice is.
        QVERIFY2(it != all.end(), qPrintable(caption));
        (*it)->trigger();
        QVERIFY((*it)->isChecked());
    }

    // Reads the colour as painted on the frame, not the button's stored fill, so it reflects what
    // the user sees.
    QRgb face(const QString& symbol) { return testsupport::faceColour(m_frame, button(symbol)); }

    QString label(const char* name) const { return m_frame->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    // Only direct ColourButton children of Frame8 count as legend keys, so buttons nested further
    // down are not taken for keys.
    QList<QWidget*> legendKeys() const
    {
        QList<QWidget*> keys;
        for (auto* key : m_frame->findChild<QWidget*>(QStringLiteral("Frame8"))->findChildren<periodic::ColourButton*>(
                 Qt::FindDirectChildrenOnly))
            keys << key;
        return keys;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_frame = testsupport::periodicFrame(m_window.get());
        m_page = std::make_unique<periodic::PeriodicPage>(m_frame, nullptr);
        m_menu = std::make_unique<QMenu>(QStringLiteral("&View"));
        // Each aboutToShow calls fillViewMenu again; the tests rely on it adding nothing after the
        // first call.
        QObject::connect(m_menu.get(), &QMenu::aboutToShow, m_page.get(), [this] { m_page->fillViewMenu(m_menu.get()); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Resets in reverse order of init, so the menu goes before the page that filled it, and
        // the page before the window that owns its frame.
        m_menu.reset();
        m_page.reset();
        m_window.reset();
    }

    void nothingIsBuiltUntilChosen()
    {
        // Before any opening there are no choices and no slider: the page builds these only when
        // asked.
        QVERIFY(choices().isEmpty());
        QVERIFY(!m_frame->findChild<QSlider*>());
        emit m_menu->aboutToShow();
        emit m_menu->aboutToShow(); // a second opening adds nothing
        QStringList captions;
        for (QAction* action : choices())
            captions << action->text();
        QCOMPARE(captions, (QStringList{kFamily, "Electronegativity (Pauling)", "Covalent radius", "First ionisation energy",
                                        "Density", "Melting point", "Boiling point", "Year of discovery", kStates}));
        // Family comes first and is checked by default.
        QVERIFY(choices().first()->isChecked());
        QVERIFY(!m_frame->findChild<QSlider*>()); // the slider comes with its view
    }

    // Each row gives a view's caption, the elements expected at the low and high ends of its
    // scale, an element with no value, the highest one's description and the legend's end labels;
    // for example electronegativity runs from Fr to F, whose description reads 3.98.
    void propertyView_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("description"); // of the highest
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("electronegativity") << "Electronegativity (Pauling)" << "Fr" << "F" << "Ne"
                                           << "Electronegativity (Pauling): 3.98" << "0.7" << "3.98";
        QTest::newRow("ionisation energy") << "First ionisation energy" << "Cs" << "He" << "Ts"
                                           << "First ionisation energy: 2372.3 kJ/mol" << "375.7 kJ/mol"
                                           << "2372.3 kJ/mol";
        QTest::newRow("density, hydrogen's at STP") << "Density" << "H" << "Os" << "Fr" << "Density: 22.57 g/cm³"
                                                    << "0.00008988 g/cm³" << "22.57 g/cm³";
    }
    void propertyView()
    {
        QFETCH(QString, caption);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(QString, unknown);
        QFETCH(QString, description);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        choose(caption);
        // The lowest and highest elements take the scale's two end colours, and an element without
        // a value takes kUnknownColour.
        QCOMPARE(face(lowest), QRgb(0x440154));
        QCOMPARE(face(highest), QRgb(0xFDE725));
        QCOMPARE(face(unknown), QRgb(elements::kUnknownColour));
        QCOMPARE(button(highest)->accessibleDescription(), description);
        QCOMPARE(button(highest)->toolTip(), description);
        // An element without a value says unknown instead of giving a number.
        QVERIFY(button(unknown)->accessibleDescription().endsWith(QStringLiteral(": unknown")));
        // The scale replaces the legend keys, and names its ends.
        for (QWidget* key : legendKeys())
            QVERIFY(!key->isVisible());
        // The scale legend, looked up by name, must be visible and hold labels with the minimum
        // and maximum texts; on failure all its label texts are printed joined by |.
        auto* legend = m_frame->findChild<QWidget*>(QStringLiteral("ColourScaleLegend"));
        QVERIFY(legend && legend->isVisible());
        QStringList texts;
        for (auto* l : legend->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY2(texts.contains(minimum) && texts.contains(maximum), qPrintable(texts.join('|')));
    }

    // The rows try one property view, the states view with its slider moved, or every view in turn
    // before going back to Family.
    void familyRestoresTheDesignPixelForPixel_data()
    {
        QTest::addColumn<QStringList>("views");
        QTest::newRow("one property") << QStringList{"Melting point"};
        QTest::newRow("states, moved") << QStringList{kStates};
        QTest::newRow("every view") << QStringList{"Electronegativity (Pauling)", "Covalent radius", "First ionisation energy",
                                                   "Density", "Melting point", "Boiling point", "Year of discovery", kStates};
    }
    void familyRestoresTheDesignPixelForPixel()
    {
        QFETCH(QStringList, views);
        // Selecting Ga first puts an element in the side panel, so its labels are part of the
        // picture compared.
        QTest::mouseClick(button(QStringLiteral("Ga")), Qt::LeftButton);
        const QImage design = m_window->grab().toImage();
        for (const QString& view : views) {
            choose(view);
            if (view == kStates)
                m_frame->findChild<QSlider*>()->setValue(1000);
            // Each view must change the picture; otherwise the restore would be checked against
            // nothing.
            QVERIFY(m_window->grab().toImage() != design);
        }
        choose(kFamily);
        const QImage restored = m_window->grab().toImage();
        QCOMPARE(restored.size(), design.size());
        // Compares pixel by pixel and fails at the first difference with its coordinates, which
        // says more than a comparison of whole images.
        for (int y = 0; y < design.height(); ++y) {
            for (int x = 0; x < design.width(); ++x) {
                if (restored.pixel(x, y) != design.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
        // Back in Family, no button keeps a description or tool tip that a view gave it.
        for (const elements::ElementRecord& r : elements::records()) {
            QVERIFY(button(q(r.symbol))->accessibleDescription().isEmpty());
            QVERIFY(button(q(r.symbol))->toolTip().isEmpty());
        }
        // Ga's panel text loses the temperature once the states view is left.
        QCOMPARE(label("ClassificationLabel"), QStringLiteral("Phase: solid"));
    }

    // Gallium and caesium change between the rows, solid at 298 K and liquid at 310 K; mercury and
    // bromine stay liquid and oxygen stays a gas.
    void statesAtTemperature_data()
    {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<QStringList>("solid");
        QTest::addColumn<QStringList>("liquid");
        QTest::addColumn<QStringList>("gas");
        QTest::newRow("room, 298 K") << 298.0 << QStringList{"Ga", "Cs", "Fe"} << QStringList{"Hg", "Br"}
                                     << QStringList{"O", "He"};
        QTest::newRow("body, 310 K") << 310.0 << QStringList{"Fe"} << QStringList{"Ga", "Cs", "Hg", "Br"}
                                     << QStringList{"O"};
    }
    void statesAtTemperature()
    {
        QFETCH(double, kelvin);
        QFETCH(QStringList, solid);
        QFETCH(QStringList, liquid);
        QFETCH(QStringList, gas);
        choose(kStates);
        auto* box = m_frame->findChild<QDoubleSpinBox*>(QStringLiteral("TemperatureBox"));
        auto* slider = m_frame->findChild<QSlider*>(QStringLiteral("TemperatureSlider"));
        QVERIFY(box && slider);
        QCOMPARE(box->value(), 298.0); // the view starts at room temperature
        // Typed into the box as a user types it.
        box->setFocus();
        // Selecting all first makes the typed digits replace the starting 298 instead of adding to
        // it; Return commits the value.
        box->selectAll();
        QTest::keyClicks(box, QString::number(kelvin));
        QTest::keyClick(box, Qt::Key_Return);
        // The slider holds whole kelvins, so 310.0 typed in the box shows as 310 on the slider.
        QCOMPARE(slider->value(), int(kelvin));
        const auto check = [&](const QStringList& symbols, elements::Phase phase) {
            for (const QString& symbol : symbols) {
                QCOMPARE(face(symbol), QRgb(elements::phaseColour(phase)));
                // A double passed to arg prints without a trailing .0, so at 310 K the expected
                // text is "Phase at 310 K: liquid".
                QCOMPARE(button(symbol)->accessibleDescription(),
                         QStringLiteral("Phase at %1 K: %2").arg(kelvin).arg(q(elements::phaseName(phase))));
            }
        };
        check(solid, elements::Phase::Solid);
        check(liquid, elements::Phase::Liquid);
        check(gas, elements::Phase::Gas);
        // Og is expected in the unknown colour in this view.
        QCOMPARE(face(QStringLiteral("Og")), QRgb(elements::kUnknownColour));
        // The states view hides the family legend keys as well.
        for (QWidget* key : legendKeys())
            QVERIFY(!key->isVisible());
    }

    void panelPhaseFollowsTheSlider()
    {
        QTest::mouseClick(button(QStringLiteral("Ga")), Qt::LeftButton);
        QCOMPARE(label("ClassificationLabel"), QStringLiteral("Phase: solid"));
        choose(kStates);
        QCOMPARE(label("ClassificationLabel"), QStringLiteral("Phase: solid at 298 K"));
        auto* slider = m_frame->findChild<QSlider*>(QStringLiteral("TemperatureSlider"));
        slider->setFocus();
        // Twelve right-arrow presses from the starting 298 K reach 310 K, where Ga is liquid.
        for (int step = 0; step < 12; ++step)
            QTest::keyClick(slider, Qt::Key_Right); // one kelvin a key
        QCOMPARE(slider->value(), 310);
        QCOMPARE(label("ClassificationLabel"), QStringLiteral("Phase: liquid at 310 K"));
        auto* unit = m_frame->findChild<QComboBox*>(QStringLiteral("TemperatureUnit"));
        // Switching to °C converts the value shown, 310 − 273.15 = 36.85, and both the label and
        // the box follow.
        unit->setCurrentIndex(unit->findText(QStringLiteral("°C")));
        QCOMPARE(label("ClassificationLabel"), QStringLiteral("Phase: liquid at 36.85 °C"));
        QCOMPARE(m_frame->findChild<QDoubleSpinBox*>(QStringLiteral("TemperatureBox"))->value(), 36.85);
        // The buttons tell the temperature in the unit chosen, too.
        QCOMPARE(button(QStringLiteral("Ga"))->accessibleDescription(), QStringLiteral("Phase at 36.85 °C: liquid"));
        QCOMPARE(button(QStringLiteral("Ga"))->toolTip(), QStringLiteral("Phase at 36.85 °C: liquid"));
        // Erbium's phase sits in the fifth row; the other rows keep the record's texts.
        QTest::mouseClick(button(QStringLiteral("Er")), Qt::LeftButton);
        QCOMPARE(label("PhaseLabel"), QStringLiteral("Phase: solid at 36.85 °C"));
        QCOMPARE(label("ClassificationLabel"), QStringLiteral("Classification: lanthanides"));
        // A property view and then the family colours give the design's text back.
        choose(QStringLiteral("Density"));
        QCOMPARE(label("PhaseLabel"), QStringLiteral("Phase: solid"));
        // Returning to the states view brings the temperature back in the °C unit that is still
        // chosen.
        choose(kStates);
        QCOMPARE(label("PhaseLabel"), QStringLiteral("Phase: solid at 36.85 °C"));
        choose(kFamily);
        QCOMPARE(label("PhaseLabel"), QStringLiteral("Phase: solid"));
    }

    // The menu says its entries in the language Vorelle switches to, and the
    // same English entries again after switching back; the choice stays.
    void menuFollowsTheLanguage()
    {
        // Choosing the states view first lets the test check that the choice survives both
        // language switches.
        choose(kStates);
        QMenu* colourBy = m_menu->findChild<QMenu*>(QStringLiteral("mnuColourBy"));
        // Collects the submenu title followed by every choice's caption, so both are compared
        // after each switch.
        const auto captions = [&] {
            QStringList all{colourBy->title()};
            for (QAction* action : choices())
                all << action->text();
            return all;
        };
        const QStringList english = captions();
        QCOMPARE(english.mid(0, 3), (QStringList{QStringLiteral("&Colour by"), kFamily,
                                                 q(elements::propertyInfo(elements::Property::Electronegativity).title)}));
        QCOMPARE(english.last(), kStates);

        // language::apply returns the code it applied; retranslate is then called on the page to
        // re-caption its menu.
        QCOMPARE(language::apply(QStringLiteral("de")), QStringLiteral("de"));
        m_page->retranslate();
        const QStringList german = captions();
        // The same number of entries shows that retranslating re-captions the existing choices
        // rather than appending new ones.
        QCOMPARE(german.size(), english.size());
        QCOMPARE(german.first(), QStringLiteral("&Färben nach"));
        QCOMPARE(german[1], QStringLiteral("Elementfamilie (Standard)"));
        QVERIFY(german.contains(QStringLiteral("Dichte")));
        QCOMPARE(german.last(), QStringLiteral("Aggregatzustand bei einer Temperatur"));
        QVERIFY(choices().last()->isChecked());

        QCOMPARE(language::apply(QStringLiteral("en")), QStringLiteral("en"));
        m_page->retranslate();
        // Switching back must give exactly the English captions collected before the switch.
        QCOMPARE(captions(), english);
        QVERIFY(choices().last()->isChecked());
    }

    void newControlsAreNamed()
    {
        choose(kStates);
        // Each temperature control must have an accessible name and take Tab focus, so keyboard
        // and screen reader users can reach it; a failure prints the control's name.
        for (const char* name : {"TemperatureSlider", "TemperatureBox", "TemperatureUnit"}) {
            auto* control = m_frame->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control && !control->accessibleName().isEmpty(), name);
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, name);
        }
        choose(QStringLiteral("Boiling point"));
        auto* legend = m_frame->findChild<QWidget*>(QStringLiteral("ColourScaleLegend"));
        // The gradient bar inside the scale legend names its view and gives its range as text for
        // assistive technology.
        auto* bar = legend->findChild<periodic::GradientBar*>();
        QCOMPARE(bar->accessibleName(), QStringLiteral("Colour scale: Boiling point"));
        QVERIFY(bar->accessibleDescription().contains(QStringLiteral("5869 K")));
    }

    void recolourTime()
    {
        // Switching between two property views and repainting the page; the
        // median of many switches is printed for the record.
        choose(QStringLiteral("Density"));
        // An odd count makes times[kRuns / 2], index 20 of 41, the exact median.
        constexpr int kRuns = 41;
        QList<qint64> times;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Starting from Density, even runs pick Melting point and odd runs pick Density, so
            // every run is a real switch.
            choose(run % 2 ? QStringLiteral("Density") : QStringLiteral("Melting point"));
            m_frame->repaint();
            times << timer.nsecsElapsed();
        }
        std::sort(times.begin(), times.end());
        // Nanoseconds divided by 1e6 give milliseconds.
        const double medianMs = times[kRuns / 2] / 1e6;
        qInfo("recolour 118 buttons and repaint the page: median %.2f ms over %d switches", medianMs, kRuns);
        // Fails only when the median is 100 ms or more.
        QVERIFY2(medianMs < 100, qPrintable(QString::number(medianMs)));
    }
};

// The View menu of the main window: empty at start, its entries made when it
// first opens: by pointer, by the keyboard (Alt+V), or by the action assistive
// technology uses to open a menu.
class TestViewMenuInMainWindow : public QObject {
    Q_OBJECT

    testsupport::RecordingServices m_recorders;
    // Built for each test in init, with the window kinds registered against the recording
    // services.
    std::unique_ptr<app::Forms> m_forms;
    QMainWindow* m_main = nullptr;

    // The menu bar's View action, found by object name; its menu() is the View menu under test.
    QAction* view() const { return m_main->menuBar()->findChild<QAction*>(QStringLiteral("mnuViewEntry")); }

    // Same rule as the page test: among buttons that share the object name, the one whose "index"
    // property is 1.
    QAbstractButton* elementButton(const char* name) const
    {
        for (auto* b : m_main->findChildren<QAbstractButton*>(QString::fromLatin1(name))) {
            if (b->property("index").toInt() == 1)
                return b;
        }
        return nullptr;
    }

    // Triggers the Colour by choice whose caption matches; the submenu exists only after the View
    // menu has been opened once, and an unknown caption fails the test with that caption.
    void chooseFromColourBy(const QString& caption)
    {
        QMenu* menu = view()->menu();
        QVERIFY(menu);
        auto* colourBy = menu->findChild<QMenu*>(QStringLiteral("mnuColourBy"));
        QVERIFY(colourBy);
        for (QAction* action : colourBy->actions()) {
            if (action->text() == caption)
                return action->trigger();
        }
        QFAIL(qPrintable(caption));
    }

private slots:
    void init()
    {
        m_forms = std::make_unique<app::Forms>();
        // The recorders' services are handed to the window kinds, so messages the program shows
        // can be checked afterwards through m_recorders.
        app::registerWindowKinds(*m_forms, m_recorders.services());
        m_main = qobject_cast<QMainWindow*>(m_forms->show(QStringLiteral("ChemistryMain")));
        QVERIFY(m_main);
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }
    void cleanup()
    {
        m_forms->unloadAll(QStringLiteral("ChemistryMain"));
        m_forms.reset();
    }

    void menuIsMadeWhenTheUserGoesThere_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pointer") << "pointer";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("opened, as assistive technology does") << "accessibility";
    }
    void menuIsMadeWhenTheUserGoesThere()
    {
        QFETCH(QString, how);
        QVERIFY(view() && view()->menu());
        QVERIFY(view()->menu()->actions().isEmpty()); // nothing but an empty menu at start
        QMenuBar* bar = m_main->menuBar();
        if (how == "pointer") {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view()).center());
        } else if (how == "keyboard") {
            // The window is activated and the activation awaited first, so that Alt+V goes to this
            // window's menu bar.
            m_main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_main));
            QTest::keyClick(m_main, Qt::Key_V, Qt::AltModifier);
        } else {
            QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(barInterface);
            QAccessibleInterface* entry = nullptr;
            // Searches the bar's accessible children for the one named View and stops at the first
            // match.
            for (int i = 0; i < barInterface->childCount() && !entry; ++i) {
                if (barInterface->child(i)->text(QAccessible::Name) == QStringLiteral("View"))
                    entry = barInterface->child(i);
            }
            QVERIFY(entry && entry->actionInterface());
            // The entry must offer the show-menu action, the one assistive technology uses, before
            // that action is performed.
            QVERIFY(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
            entry->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        }
        // The menu may open only after the event, so QTRY_VERIFY polls until it is visible; then
        // the Colour by submenu must exist.
        QTRY_VERIFY(view()->menu()->isVisible());
        QVERIFY(view()->menu()->findChild<QMenu*>(QStringLiteral("mnuColourBy")));
        // Hidden again, so the choices below are triggered directly with no popup open.
        view()->menu()->hide();

        chooseFromColourBy(QStringLiteral("Electronegativity (Pauling)"));
        // After Electronegativity is picked, the button named Command106 carries its value text;
        // Family clears it again below.
        QCOMPARE(elementButton("Command106")->accessibleDescription(), QStringLiteral("Electronegativity (Pauling): 3.98"));
        chooseFromColourBy(QStringLiteral("Family (as designed)"));
        QCOMPARE(elementButton("Command106")->accessibleDescription(), QString());
        // No message reached the dialog recorder during any of these steps.
        QVERIFY(m_recorders.dialogs.messages.isEmpty());
    }
};

VORELLE_TEST_CLASS(TestColourViews)
VORELLE_TEST_CLASS(TestViewMenuInMainWindow)
#include "tst_colourviews.moc"
