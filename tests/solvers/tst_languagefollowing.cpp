#include "core/measures/relations.h"
#include "core/reactions/stoichiometry.h"
#include "core/text/numbers.h"
#include "solvers/distancechart.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/typing.h"
#include "support/windowtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

using testsupport::switchLanguage;
using testsupport::windowTexts;

QLineEdit* box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(QLatin1String(name)); }

QWidget* indexed(QWidget* window, const char* name, int index)
{
    for (QWidget* widget : window->findChildren<QWidget*>(QLatin1String(name)))
        if (widget->property("index").toInt() == index)
            return widget;
    return nullptr;
}

QString said(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

} // namespace

// The calculators, the balancer and the distance chart follow a change of
// language while open: every word in the new language, what the user typed
// and the answers kept, and every text as before on the way back to English.
class TestLanguageFollowing : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup()
    {
        switchLanguage(m_program->forms, QStringLiteral("en"));
        m_program.reset();
    }

    void relationWindowsFollow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::newRow("gas law, German") << "gaslaw" << "de";
        QTest::newRow("gas law, Spanish") << "gaslaw" << "es";
        QTest::newRow("solutions, French") << "solutions" << "fr";
        QTest::newRow("solutions, German") << "solutions" << "de";
    }
    void relationWindowsFollow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QWidget* window = m_program->forms.show(kind);
        QVERIFY(window);
        // A calculation done, so an answer and the typing must survive.
        if (kind == QLatin1String("gaslaw")) {
            testsupport::typeInto(box(window, "txtV"), QStringLiteral("22.4"));
            testsupport::typeInto(box(window, "txtn"), QStringLiteral("1.00"));
            testsupport::typeInto(box(window, "txtT"), QStringLiteral("273.15"));
        } else {
            testsupport::typeInto(box(window, "txtFormula"), QStringLiteral("NaCl"));
            testsupport::typeInto(box(window, "txtm"), QStringLiteral("5.85"));
            testsupport::typeInto(box(window, "txtV"), QStringLiteral("500."));
        }
        QTest::mouseClick(qobject_cast<QPushButton*>(indexed(window, "cmdCalculate", 0)), Qt::LeftButton);
        const QString answered = box(window, kind == QLatin1String("gaslaw") ? "txtP" : "txtc")->text();
        QVERIFY(!answered.isEmpty());
        const QStringList english = windowTexts(window);
        auto* title = qobject_cast<QLabel*>(indexed(window, "lblRelation", 0));
        auto* calculate = qobject_cast<QPushButton*>(indexed(window, "cmdCalculate", 0));
        const QString englishTitle = title->text();

        QVERIFY(switchLanguage(m_program->forms, language));
        const char* titleSource = kind == QLatin1String("gaslaw")
            ? "Ideal gas law: P·V = n·R·T, with R = %1 L·kPa/(mol·K). Leave one box empty."
            : "Molarity: c = m ÷ (M·V). Leave one of m, V, c empty.";
        QString wantedTitle = said("RelationWindow", titleSource);
        if (kind == QLatin1String("gaslaw")) // the gas constant, in the user's notation
            wantedTitle = wantedTitle.arg(numbers::formatGeneral(relations::kGasConstant));
        QCOMPARE(title->text(), wantedTitle);
        QVERIFY(title->text() != englishTitle);
        QCOMPARE(calculate->text(), said("RelationWindow", "Calculate"));
        QVERIFY(calculate->text() != QLatin1String("Calculate"));
        QCOMPARE(calculate->accessibleName(),
                 said("RelationWindow", "Calculate %1").arg(said("RelationWindow", kind == QLatin1String("gaslaw") ? "Ideal gas law" : "Molarity")));
        const QString volume = said("Relations", kind == QLatin1String("gaslaw") ? "volume" : "volume of solution");
        QCOMPARE(box(window, "txtV")->accessibleName(), QStringLiteral("V (%1)").arg(volume));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblHelp"))->text(), relations::figuresRule());
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->text(), said("RelationWindow", "Close"));
        // The user's numbers and the answer stay; units are symbols, not words.
        QCOMPARE(box(window, kind == QLatin1String("gaslaw") ? "txtP" : "txtc")->text(), answered);
        QCOMPARE(box(window, "txtV")->text(), kind == QLatin1String("gaslaw") ? QStringLiteral("22.4") : QStringLiteral("500."));
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboV"))->itemText(0), kind == QLatin1String("gaslaw") ? "L" : "mL");

        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("en")));
        QCOMPARE(windowTexts(window), english);
        // The last answer still counts as the box to fill again.
        box(window, "txtV")->setText(QStringLiteral("11.2"));
        QTest::mouseClick(calculate, Qt::LeftButton);
        QVERIFY(box(window, kind == QLatin1String("gaslaw") ? "txtP" : "txtc")->text() != answered);
    }

    // The amounts below the balanced equation: captions, unit lists and the
    // answers' words in the new language, the amounts typed and chosen kept.
    void balancerAmountsFollow()
    {
        QWidget* window = m_program->forms.show(QStringLiteral("balance"));
        QVERIFY(window);
        testsupport::typeInto(box(window, "txtEquation"), QStringLiteral("H2 + O2 -> H2O"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdBalance")), Qt::LeftButton);
        QCOMPARE(box(window, "txtResult")->text(), QStringLiteral("2H2 + O2 -> 2H2O"));
        auto* amount = qobject_cast<QLineEdit*>(indexed(window, "txtAmount", 0));
        testsupport::typeInto(amount, QStringLiteral("4.0"));
        auto* working = window->findChild<QCheckBox*>(QStringLiteral("chkShowWorking"));
        QTest::mouseClick(working, Qt::LeftButton, {}, QPoint(5, working->height() / 2));
        QVERIFY(working->isChecked());
        auto* answer = qobject_cast<QLineEdit*>(indexed(window, "txtAnswer", 2));
        const QString englishAnswer = answer->text();
        const QString englishWorking = window->findChild<QPlainTextEdit*>(QStringLiteral("txtWorking"))->toPlainText();
        QVERIFY(!englishAnswer.isEmpty());
        const QStringList english = windowTexts(window);
        const QString englishHelp = stoichiometry::figuresRule();

        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("de")));
        QCOMPARE(working->text(), said("AmountsSection", "Show working"));
        QVERIFY(working->text() != QLatin1String("Show working"));
        QVERIFY(working->isChecked());
        auto* unit = qobject_cast<QComboBox*>(indexed(window, "cboUnit", 1));
        for (int i = 0; i < unit->count(); ++i)
            QCOMPARE(unit->itemText(i), stoichiometry::unitName(stoichiometry::kUnits[std::size_t(i)]));
        QCOMPARE(unit->itemData(2, Qt::ToolTipRole).toString(), stoichiometry::unitDescription(stoichiometry::kUnits[2]));
        QCOMPARE(amount->accessibleName(), said("AmountsSection", "Amount of %1").arg(QStringLiteral("H2")));
        QCOMPARE(answer->accessibleName(), said("AmountsSection", "Product %1").arg(QStringLiteral("H2O")));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblAmountsHelp"))->text(), stoichiometry::figuresRule());
        QVERIFY(stoichiometry::figuresRule() != englishHelp);
        // The amount stays, its answers are worked again; the balanced equation is a formula.
        QCOMPARE(amount->text(), QStringLiteral("4.0"));
        QVERIFY(!answer->text().isEmpty());
        QCOMPARE(box(window, "txtResult")->text(), QStringLiteral("2H2 + O2 -> 2H2O"));
        const QString germanWorking = window->findChild<QPlainTextEdit*>(QStringLiteral("txtWorking"))->toPlainText();
        QVERIFY(!germanWorking.isEmpty());
        QVERIFY2(germanWorking != englishWorking, qPrintable(germanWorking));

        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("en")));
        QCOMPARE(windowTexts(window), english);
        QCOMPARE(answer->text(), englishAnswer);
    }

    void distanceChartFollows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("hundred");
        QTest::newRow("German inches") << "de" << 0 << "Zoll (in) in Zentimeter (cm)" << "1 Zoll = 2.54 Zentimeter"
                                       << "100 Zoll = 254.00 Zentimeter";
        QTest::newRow("German miles") << "de" << 3 << "Meilen (mi) in Kilometer (km)" << "1 Meile = 1.61 km" << "100 Meilen = 160.93 km";
        QTest::newRow("French feet") << "fr" << 1 << "pieds (ft) en mètres (m)" << "1 pied = 0.30 mètres" << "100 pieds = 30.48 mètres";
        QTest::newRow("Spanish yards") << "es" << 2 << "yarda (yd) a metros (m)" << "1 yarda = 0.91 metros" << "100 yardas = 91.44 metros";
    }
    void distanceChartFollows()
    {
        QFETCH(QString, language);
        QFETCH(int, column);
        QFETCH(QString, heading);
        QFETCH(QString, one);
        QFETCH(QString, hundred);
        QWidget* window = m_program->forms.show(QStringLiteral("distance"));
        auto* picture = window->findChild<solvers::DistanceChartPicture*>(QStringLiteral("Image2"));
        QVERIFY(picture);
        const QString englishName = picture->accessibleName();
        const QString englishDescription = picture->accessibleDescription();
        const QImage englishDrawn = picture->grab().toImage();

        QVERIFY(switchLanguage(m_program->forms, language));
        const solvers::ConversionColumn& shown = picture->chart().columns[std::size_t(column)];
        QCOMPARE(shown.heading, heading);
        QCOMPARE(shown.rows.first(), one);
        QCOMPARE(shown.rows.last(), hundred);
        QCOMPARE(picture->accessibleName(), said("DistanceChart", "Distance Conversion Chart"));
        QVERIFY(picture->accessibleName() != englishName);
        QVERIFY(picture->accessibleDescription().contains(heading + QStringLiteral(": ") + one + QStringLiteral("; ")));
        QVERIFY(picture->grab().toImage() != englishDrawn); // drawn again in the new words
        // The four columns, each as wide as its widest text, still share the
        // chart's 665 pixels less its margins: no column runs into the next.
        QFont rowFont(QStringLiteral("Arial"));
        rowFont.setPixelSize(11);
        QFont headingFont = rowFont;
        headingFont.setBold(true);
        qreal used = 0;
        for (const solvers::ConversionColumn& each : picture->chart().columns) {
            qreal widest = QFontMetricsF(headingFont).horizontalAdvance(each.heading);
            for (const QString& row : each.rows)
                widest = std::max(widest, QFontMetricsF(rowFont).horizontalAdvance(row));
            used += widest;
        }
        QVERIFY2(used <= 665 - 2 * 6, qPrintable(QString::number(used)));

        QVERIFY(switchLanguage(m_program->forms, QStringLiteral("en")));
        QCOMPARE(picture->accessibleName(), englishName);
        QCOMPARE(picture->accessibleDescription(), englishDescription);
        QCOMPARE(picture->chart().columns[0].rows.first(), QStringLiteral("1 inch = 2.54 centimeters"));
        QCOMPARE(picture->grab().toImage(), englishDrawn);
    }
};

VORELLE_TEST_CLASS(TestLanguageFollowing)
#include "tst_languagefollowing.moc"
