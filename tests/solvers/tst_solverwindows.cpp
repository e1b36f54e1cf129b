#include "solvers/linecontrol.h"
#include "common/fonts.h"
#include "solvers/solverdescriptions.h"
#include "support/programwindows.h"
#include "support/testmain.h"
#include "support/windowtexts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

namespace {

const QStringList kSolverKinds{"speed", "Linear", "Electric", "charles", "moles", "temp"};

QLineEdit* box(QWidget* window, const char* name)
{
    return window->findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

// Replaces a box's text the way a user does: select all, type over it.
void typeInto(QLineEdit* target, const QString& text)
{
    QVERIFY(target);
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
    QCOMPARE(target->text(), text);
}

void click(QWidget* window, const char* name)
{
    QPushButton* target = button(window, name);
    QVERIFY2(target, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

// Types the inputs (Text3 only where the window has one) and clicks Calculate.
void calculateWith(QWidget* window, const QString& first, const QString& second)
{
    typeInto(box(window, "Text2"), first);
    if (QLineEdit* divisorOrFactor = box(window, "Text3"))
        typeInto(divisorOrFactor, second);
    click(window, "Command2");
}

} // namespace

// The six calculator windows as the user meets them: loaded through the
// window model, typed into, clicked.
class TestSolverWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_program = std::make_unique<testsupport::ProgramWindows>();
    }
    void cleanup()
    {
        m_program.reset();
        QLocale::setDefault(QLocale::c());
    }

    void calculates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");  // typed into Text2
        QTest::addColumn<QString>("second"); // typed into Text3, where there is one
        QTest::addColumn<QString>("expected");
        QTest::newRow("temp 25") << "temp" << "25" << "" << "298";
        QTest::newRow("temp -273") << "temp" << "-273" << "" << "0";
        QTest::newRow("temp 36.6") << "temp" << "36.6" << "" << "309.6";
        QTest::newRow("temp empty") << "temp" << "" << "" << "273";
        QTest::newRow("temp comma reads as 1") << "temp" << "1,5" << "" << "274";
        QTest::newRow("Linear 2 x 3") << "Linear" << "2" << "3" << "6";
        QTest::newRow("Linear empty mass") << "Linear" << "" << "3" << "0";
        QTest::newRow("Linear both empty") << "Linear" << "" << "" << "0";
        QTest::newRow("speed no exponent below 1E15") << "speed" << "5E-7" << "6E14" << "300000000";
        QTest::newRow("speed blank inside a number") << "speed" << "1 000" << "2" << "2000";
        QTest::newRow("speed underflow is 0") << "speed" << "1E-200" << "1E-200" << "0";
        QTest::newRow("speed exponent form from 1E15") << "speed" << "1E8" << "1E7" << "1E+15";
        QTest::newRow("speed D exponent") << "speed" << "3D8" << "1" << "300000000";
        QTest::newRow("Electric 10 / 4") << "Electric" << "10" << "4" << "2.5";
        QTest::newRow("Electric negative charge") << "Electric" << "-9" << "2" << "-4.5";
        QTest::newRow("moles 1 / 3") << "moles" << "1" << "3" << "0.333333333333333";
        QTest::newRow("moles 18 g / 18") << "moles" << "18 g" << "18" << "1";
        QTest::newRow("moles small result") << "moles" << "1" << "40000" << "2.5E-05";
        QTest::newRow("charles 300 / 2") << "charles" << "300" << "2" << "150";
        QTest::newRow("charles 1 / 8") << "charles" << "1" << "8" << "0.125";
        QTest::newRow("charles empty dividend") << "charles" << "" << "5" << "0";
    }
    void calculates()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        QWidget* window = m_program->forms.show(kind);
        calculateWith(window, first, second);
        QCOMPARE(box(window, "Text1")->text(), expected);
        // The inputs are left as typed, and nothing was reported.
        QCOMPARE(box(window, "Text2")->text(), first);
        if (QLineEdit* text3 = box(window, "Text3"))
            QCOMPARE(text3->text(), second);
        QVERIFY(m_program->services.dialogs.messages.isEmpty());
    }

    void onlyTempHasASingleInput()
    {
        for (const QString& kind : kSolverKinds)
            QCOMPARE(box(m_program->forms.instance(kind), "Text3") == nullptr, kind == QLatin1String("temp"));
    }

    void resultUsesTheUsersDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QWidget* window = m_program->forms.show("Electric");
        calculateWith(window, "10", "4");
        QCOMPARE(box(window, "Text1")->text(), QStringLiteral("2,5"));
        // Input is always read with a full stop: "2,5" is 2.
        calculateWith(window, "2,5", "1");
        QCOMPARE(box(window, "Text1")->text(), QStringLiteral("2"));
    }

    // In German with a German locale the six calculators read the decimal
    // comma; a text whose comma could be a thousands mark is refused with the
    // reason, and the result keeps what it showed.
    void germanReadsTheDecimalComma_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("temp 1,5") << "temp" << "1,5" << "" << "274,5";
        QTest::newRow("Electric 2,5 / 0,5") << "Electric" << "2,5" << "0,5" << "5";
        QTest::newRow("Linear full stop too") << "Linear" << "1.5" << "2" << "3";
        QTest::newRow("moles with unit") << "moles" << "18,5 g" << "18,5" << "1";
        QTest::newRow("speed comma and exponent") << "speed" << "5E-7" << "6,5E14" << "325000000";
        QTest::newRow("charles both signs refused") << "charles" << "1.234,5" << "2" << "";
        QTest::newRow("Electric two commas refused") << "Electric" << "1" << "1,234,5" << "";
    }
    void germanReadsTheDecimalComma()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(testsupport::switchLanguage(m_program->forms, QStringLiteral("de")));
        QWidget* window = m_program->forms.show(kind);
        typeInto(box(window, "Text1"), "41");
        calculateWith(window, first, second);
        const QString result = box(window, "Text1")->text();
        const auto told = m_program->services.dialogs.messages;
        testsupport::switchLanguage(m_program->forms, QStringLiteral("en"));
        if (expected.isEmpty()) {
            QCOMPARE(result, QStringLiteral("41"));
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().text.contains(first.contains(u',') && first.contains(u'.') ? first : second), qPrintable(told.first().text));
        } else {
            QCOMPARE(result, expected);
            QVERIFY(told.isEmpty());
        }
    }

    void calculatingAgainOverwritesTheResult()
    {
        QWidget* window = m_program->forms.show("Linear");
        calculateWith(window, "4", "5");
        click(window, "Command2");
        QCOMPARE(box(window, "Text1")->text(), QStringLiteral("20"));
        typeInto(box(window, "Text1"), "edited by hand");
        click(window, "Command2");
        QCOMPARE(box(window, "Text1")->text(), QStringLiteral("20"));
    }

    void failuresAreReportedAndKeepTheResult_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("recovered"); // the result once the inputs are 8 and 2
        const QString zero = QStringLiteral("Division by zero");
        const QString overflow = QStringLiteral("Overflow");
        QTest::newRow("Electric divisor 0") << "Electric" << "5" << "0" << zero << "4";
        QTest::newRow("Electric 0 / 0") << "Electric" << "0" << "0" << zero << "4";
        QTest::newRow("charles empty divisor") << "charles" << "7" << "" << zero << "4";
        QTest::newRow("charles both empty") << "charles" << "" << "" << zero << "4";
        QTest::newRow("moles divisor is text") << "moles" << "12" << "molar" << zero << "4";
        QTest::newRow("moles divisor 0.000") << "moles" << "12" << "0.000" << zero << "4";
        QTest::newRow("speed input 1E999") << "speed" << "1E999" << "1" << overflow << "16";
        QTest::newRow("speed input -1E999 times 0") << "speed" << "-1E999" << "0" << overflow << "16";
        QTest::newRow("Linear 1E200 x 1E200") << "Linear" << "1E200" << "1E200" << overflow << "16";
        QTest::newRow("Electric quotient overflows") << "Electric" << "1E300" << "1E-300" << overflow << "4";
        QTest::newRow("moles divisor 1E999") << "moles" << "5" << "1E999" << overflow << "4";
        QTest::newRow("moles 1E999 over 0") << "moles" << "1E999" << "0" << overflow << "4";
        QTest::newRow("temp 1E999") << "temp" << "1E999" << "" << overflow << "281";
    }
    void failuresAreReportedAndKeepTheResult()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QFETCH(QString, recovered);
        QWidget* window = m_program->forms.show(kind);
        typeInto(box(window, "Text1"), "41");

        calculateWith(window, first, second);
        QCOMPARE(box(window, "Text1")->text(), QStringLiteral("41"));
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
        QCOMPARE(m_program->services.dialogs.messages.first().title, m_program->forms.kind(kind)->caption);
        QCOMPARE(m_program->services.dialogs.messages.first().text, message);

        // The window goes on: corrected inputs give a result, with no new message.
        QVERIFY(window->isVisible());
        calculateWith(window, "8", "2");
        QCOMPARE(box(window, "Text1")->text(), recovered);
        QCOMPARE(m_program->services.dialogs.messages.size(), 1);
    }

    void closeHidesAndKeepsTheNumbers_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : kSolverKinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void closeHidesAndKeepsTheNumbers()
    {
        QFETCH(QString, kind);
        QWidget* window = m_program->forms.show(kind);
        calculateWith(window, "6", "3");
        const QString result = box(window, "Text1")->text();
        QVERIFY(!result.isEmpty());

        click(window, "Command1");
        QVERIFY(!window->isVisible());
        QVERIFY(m_program->forms.isLoaded(kind));
        QCOMPARE(m_program->forms.show(kind), window);
        QCOMPARE(box(window, "Text1")->text(), result);
        QCOMPARE(box(window, "Text2")->text(), QStringLiteral("6"));
        if (QLineEdit* text3 = box(window, "Text3"))
            QCOMPARE(text3->text(), QStringLiteral("3"));
    }

    void closeBoxUnloadsAndEmptiesTheBoxes_data() { closeHidesAndKeepsTheNumbers_data(); }
    void closeBoxUnloadsAndEmptiesTheBoxes()
    {
        QFETCH(QString, kind);
        QPointer<QWidget> window = m_program->forms.show(kind);
        calculateWith(window, "6", "3");
        window->close(); // what the close box does
        QVERIFY(!m_program->forms.isLoaded(kind));
        testsupport::runDeferredDeletes();
        QVERIFY(window.isNull());

        QWidget* fresh = m_program->forms.show(kind);
        for (QLineEdit* text : fresh->findChildren<QLineEdit*>())
            QVERIFY2(text->text().isEmpty(), qPrintable(text->objectName()));
    }

    void windowsMatchTheirKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("client");
        QTest::newRow("speed") << "speed" << QSize(390, 146);
        QTest::newRow("Linear") << "Linear" << QSize(312, 115);
        QTest::newRow("Electric") << "Electric" << QSize(312, 128);
        QTest::newRow("charles") << "charles" << QSize(312, 145);
        QTest::newRow("moles") << "moles" << QSize(312, 109);
        QTest::newRow("temp") << "temp" << QSize(369, 113);
    }
    void windowsMatchTheirKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, client);
        // The description and the window model's table hold the same caption and size.
        const solvers::SolverDescription* description = solvers::findSolverDescription(kind);
        QVERIFY(description);
        QCOMPARE(QString::fromUtf8(description->caption), m_program->forms.kind(kind)->caption);
        QCOMPARE(description->client, m_program->forms.kind(kind)->clientTwips);
        QWidget* window = m_program->forms.show(kind);
        QCOMPARE(window->size(), client);
        QCOMPARE(window->windowTitle(), QString::fromUtf8(description->caption));
    }

    void controlsSitWhereDesigned_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("pixels"); // the design's twips / 15
        QTest::newRow("speed Label5") << "speed" << "Label5" << QRect(40, 16, 25, 25);
        QTest::newRow("speed Text1") << "speed" << "Text1" << QRect(0, 72, 97, 19);
        QTest::newRow("speed Command1") << "speed" << "Command1" << QRect(280, 8, 105, 33);
        QTest::newRow("Linear Label1") << "Linear" << "Label1" << QRect(96, 16, 57, 25);
        QTest::newRow("Linear Text3") << "Linear" << "Text3" << QRect(208, 56, 97, 19);
        QTest::newRow("Electric Frame1") << "Electric" << "Frame1" << QRect(128, 88, 153, 9);
        QTest::newRow("Electric Text3") << "Electric" << "Text3" << QRect(144, 104, 113, 19);
        QTest::newRow("charles Label3") << "charles" << "Label3" << QRect(144, 8, 25, 25);
        QTest::newRow("charles Text1") << "charles" << "Text1" << QRect(200, 72, 105, 19);
        QTest::newRow("moles Label2") << "moles" << "Label2" << QRect(136, 0, 33, 25);
        QTest::newRow("moles Command2") << "moles" << "Command2" << QRect(232, 56, 65, 33);
        QTest::newRow("temp Label1") << "temp" << "Label1" << QRect(0, 8, 265, 25);
        QTest::newRow("temp Label3") << "temp" << "Label3" << QRect(232, 48, 65, 25);
    }
    void controlsSitWhereDesigned()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QRect, pixels);
        QWidget* window = m_program->forms.instance(kind);
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), window);
        QCOMPARE(widget->geometry(), pixels);
    }

    void formulaLinesAreDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("lambda long stroke") << "speed" << "Line3" << QPoint(96, 32) << QPoint(80, 8);
        QTest::newRow("lambda short stroke") << "speed" << "Line2" << QPoint(72, 32) << QPoint(88, 24);
        QTest::newRow("moles fraction bar") << "moles" << "Line1" << QPoint(112, 72) << QPoint(224, 72);
    }
    void formulaLinesAreDrawn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QWidget* window = m_program->forms.show(kind);
        auto* stroke = window->findChild<solvers::LineControl*>(line);
        QVERIFY(stroke);
        QCOMPARE(stroke->from(), from);
        QCOMPARE(stroke->to(), to);
        // What the user sees: dark pixels along the stroke, on a light window.
        const QImage picture = window->grab().toImage();
        const auto lightness = [&](QPoint point) {
            return QColor(picture.pixel(point * picture.devicePixelRatio())).lightness();
        };
        for (const int quarter : {1, 2, 3}) {
            const QPoint point = from + (to - from) * quarter / 4;
            QVERIFY2(lightness(point) < 128, qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
        }
        QVERIFY(lightness((from + to) / 2 + QPoint(0, 4)) > 128);
    }

    void fontsAndColours_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<int>("colour"); // -1: the default
        QTest::newRow("speed c =") << "speed" << "Label5" << "MS Sans Serif" << 12.0 << true << false << 0x0000FF;
        QTest::newRow("Electric I =") << "Electric" << "Label1" << "Times New Roman" << 12.0 << true << false << 0x0000FF;
        QTest::newRow("Electric dividend q") << "Electric" << "Label2" << "Arial" << 12.0 << true << true << 0x0000FF;
        QTest::newRow("charles divisor t") << "charles" << "Label2" << "Arial" << 12.0 << true << false << 0x0000FF;
        QTest::newRow("moles dividend m") << "moles" << "Label2" << "MS Sans Serif" << 13.5 << true << true << 0x0000FF;
        QTest::newRow("moles Close") << "moles" << "Command1" << "Arial" << 8.25 << false << false << -1;
        QTest::newRow("temp formula") << "temp" << "Label1" << "MS Sans Serif" << 13.5 << true << false << 0x0000C0;
        QTest::newRow("temp + 273") << "temp" << "Label3" << "MS Sans Serif" << 13.5 << true << false << 0x0000C0;
        QTest::newRow("Linear Calculate") << "Linear" << "Command2" << "MS Sans Serif" << 8.25 << false << false << -1;
    }
    void fontsAndColours()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(int, colour);
        auto* widget = m_program->forms.instance(kind)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->font().family(), fonts::installedFamily(family)); // the design's face as installed here
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), underline);
        if (colour >= 0)
            QCOMPARE(widget->palette().color(QPalette::WindowText), QColor::fromRgb(QRgb(colour)));
    }

    void formulaLabelsStayOnOneLine()
    {
        // "= K" is a hair wider than its box in the stand-in fonts; it must not break in two.
        auto* label = m_program->forms.show("charles")->findChild<QLabel*>("Label3");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("= K"));
        // The "K" is inked in the right half of the box, on the line of the "=".
        const QImage picture = label->grab().toImage().scaled(label->size());
        const int lineHeight = label->fontMetrics().height();
        int inkRightOfFirstLine = 0;
        int inkBelowFirstLine = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (QColor(picture.pixel(x, y)).lightness() >= 160)
                    continue;
                if (y >= lineHeight)
                    ++inkBelowFirstLine;
                else if (x >= picture.width() / 2)
                    ++inkRightOfFirstLine;
            }
        }
        QVERIFY(inkRightOfFirstLine > 10);
        QCOMPARE(inkBelowFirstLine, 0);
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("speed result") << "speed" << "Text1" << "c (speed of light)";
        QTest::newRow("speed wavelength") << "speed" << "Text2" << "λ (wavelength)";
        QTest::newRow("speed frequency") << "speed" << "Text3" << "v (frequency)";
        QTest::newRow("speed Calculate") << "speed" << "Command2" << "Calculate";
        QTest::newRow("speed Close") << "speed" << "Command1" << "Close";
        QTest::newRow("Electric divisor") << "Electric" << "Text3" << "t (time)";
        QTest::newRow("charles result") << "charles" << "Text1" << "K (constant)";
        QTest::newRow("moles divisor") << "moles" << "Text3" << "M (molar mass)";
        QTest::newRow("temp input") << "temp" << "Text2" << "degrees Celsius";
    }
    void accessibleNames()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* widget = m_program->forms.instance(kind)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->accessibleName(), name);
    }

    void everyReachableControlIsNamed()
    {
        for (const QString& kind : kSolverKinds) {
            const QList<QWidget*> children = m_program->forms.instance(kind)->findChildren<QWidget*>();
            QStringList names;
            for (QWidget* child : children) {
                if (child->focusPolicy() == Qt::NoFocus)
                    continue;
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(kind + u' ' + child->objectName()));
                names << child->accessibleName();
            }
            QCOMPARE(names.size(), kind == QLatin1String("temp") ? 4 : 5); // boxes and two buttons
            names.removeDuplicates();
            QCOMPARE(names.size(), kind == QLatin1String("temp") ? 4 : 5);
        }
    }
};

VORELLE_TEST_CLASS(TestSolverWindows)
#include "tst_solverwindows.moc"
