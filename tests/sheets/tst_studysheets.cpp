#include "sheetwindows.h"
#include "app/languagechoice.h"
#include "core/text/language.h"
#include "support/testmain.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QSet>

using namespace sheetstest;

namespace {

const QColor kDarkBlue(0x00, 0x00, 0xC0);

// Rows stand 16 pixels apart on every sheet.
constexpr int kRowPitchPixels = 16;

} // namespace

// The six study sheets as the user sees them, opened through the window model
// the way the main window opens them. Positions are in pixels (twips / 15).
class TestStudySheets : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> m_program;

    QWidget* open(const QString& kind) { return m_program->forms.show(kind); }

private slots:
    void init() { m_program = std::make_unique<Program>(); }
    void cleanup()
    {
        m_program.reset();
        runDeferredDeletes();
        language::apply(QStringLiteral("en"));
    }

    // What stands at a given place of a sheet: its text, colour and font.
    void cellShowsItsCompound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("large");

        QTest::newRow("Alcohols row 1 name") << "Alcohols" << QPoint(8, 80) << "Methyl alcohol" << false << false;
        QTest::newRow("Alcohols row 2 formula") << "Alcohols" << QPoint(176, 96) << "C2H5OH" << true << false;
        QTest::newRow("Alcohols row 9 formula") << "Alcohols" << QPoint(176, 208) << "HOCH2CHOHCH2OH" << false << false;
        QTest::newRow("Aldehydes row 3") << "Aldehydes" << QPoint(8, 112) << "Glyoxal" << false << false;
        QTest::newRow("Aldehydes row 5 after the empty row") << "Aldehydes" << QPoint(8, 144) << "Acrolein" << false << false;
        QTest::newRow("Aldehydes row 6 is blue") << "Aldehydes" << QPoint(8, 160) << "Benzaldehyde" << true << false;
        QTest::newRow("Aldehydes row 6 formula") << "Aldehydes" << QPoint(176, 160) << "C6H5CHO" << true << false;
        QTest::newRow("CarboxylicAcids row 1") << "CarboxylicAcids" << QPoint(8, 64) << "Formic" << false << false;
        QTest::newRow("CarboxylicAcids row 5") << "CarboxylicAcids" << QPoint(8, 128) << "Isobutyric" << false << false;
        QTest::newRow("CarboxylicAcids row 12 formula") << "CarboxylicAcids" << QPoint(176, 240) << "HOOCCH2COOH" << true << false;
        QTest::newRow("CarboxylicAcids row 17 formula") << "CarboxylicAcids" << QPoint(176, 320) << "HOOCCHOHCHOHCOOH" << false << false;
        QTest::newRow("CarboxylicAcids row 18") << "CarboxylicAcids" << QPoint(8, 336) << "Benzoic" << true << false;
        QTest::newRow("Ethers row 5") << "Ethers" << QPoint(8, 144) << "Anisole" << false << false;
        QTest::newRow("Ethers row 6 formula") << "Ethers" << QPoint(176, 160) << "O(CH2CH2)2O" << true << false;
        QTest::newRow("Hydrocarbons row 1 name") << "Hydrocarbons" << QPoint(8, 72) << "Methane" << false << false;
        QTest::newRow("Hydrocarbons row 2 formula") << "Hydrocarbons" << QPoint(112, 88) << "C2H6" << true << false;
        QTest::newRow("Hydrocarbons row 5 state") << "Hydrocarbons" << QPoint(248, 136) << "Liquid" << false << false;
        QTest::newRow("Hydrocarbons row 9 state") << "Hydrocarbons" << QPoint(248, 200) << "Solid" << false << false;
        QTest::newRow("Hydrocarbons row 10 name") << "Hydrocarbons" << QPoint(8, 216) << "Pentacontane" << true << false;
        QTest::newRow("Hydrocarbons row 10 state, larger") << "Hydrocarbons" << QPoint(248, 216) << "Solid" << true << true;
        QTest::newRow("Ketones row 5") << "Ketones" << QPoint(8, 136) << "2-Hexanone" << false << false;
        QTest::newRow("Ketones row 8 name, larger") << "Ketones" << QPoint(8, 184) << "Acetylacetone" << true << true;
        QTest::newRow("Ketones row 8 formula") << "Ketones" << QPoint(176, 184) << "CH3COCH2COCH3" << true << false;
        QTest::newRow("Ketones row 9 formula") << "Ketones" << QPoint(176, 200) << "C6H5COC6H5" << false << false;
    }
    void cellShowsItsCompound()
    {
        QFETCH(QString, kind);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, text);
        QFETCH(bool, blue);
        QFETCH(bool, large);

        QWidget* sheet = open(kind);
        QLabel* cell = labelAt(sheet, topLeft + QPoint(3, 3));
        QVERIFY2(cell, "no label at that place");
        QCOMPARE(cell->text(), text);
        QCOMPARE(cell->pos(), topLeft);
        QCOMPARE(textColour(cell), blue ? kDarkBlue : defaultTextColour());
        QCOMPARE(cell->font().pointSizeF(), large ? 11.25 : 9.75);
        QVERIFY(cell->font().bold());
    }

    // An empty row leaves its place blank in every column.
    void emptyRowStaysBlank_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("top");
        QTest::newRow("Aldehydes row 4") << "Aldehydes" << 128;
        QTest::newRow("CarboxylicAcids row 4") << "CarboxylicAcids" << 112;
        QTest::newRow("CarboxylicAcids row 10") << "CarboxylicAcids" << 208;
        QTest::newRow("CarboxylicAcids row 16") << "CarboxylicAcids" << 304;
        QTest::newRow("Ethers row 4") << "Ethers" << 128;
        QTest::newRow("Ketones row 4") << "Ketones" << 120;
    }
    void emptyRowStaysBlank()
    {
        QFETCH(QString, kind);
        QFETCH(int, top);
        QWidget* sheet = open(kind);
        for (int x = 0; x < sheet->width(); x += 4)
            QVERIFY2(!labelAt(sheet, {x, top + 8}), qPrintable(QStringLiteral("a label at x = %1").arg(x)));
    }

    // The three names whose formula cell once held another compound's formula.
    void formulaBesideTheName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("formulaLeft");
        QTest::addColumn<QString>("formula");
        QTest::newRow("Benzyl alcohol") << "Alcohols" << "Benzyl alcohol" << 176 << "C6H5CH2OH";
        QTest::newRow("Ethylene glycol") << "Alcohols" << "Ethylene glycol" << 176 << "HOCH2CH2OH";
        QTest::newRow("Octane") << "Hydrocarbons" << "Octane" << 112 << "C8H18";
        QTest::newRow("Glycerol, unchanged") << "Alcohols" << "Glycerol" << 176 << "HOCH2CHOHCH2OH";
    }
    void formulaBesideTheName()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, formulaLeft);
        QFETCH(QString, formula);
        QWidget* sheet = open(kind);
        QLabel* nameCell = labelWithText(sheet, name);
        QVERIFY(nameCell);
        QLabel* formulaCell = labelAt(sheet, {formulaLeft + 3, nameCell->y() + 3});
        QVERIFY(formulaCell);
        QCOMPARE(formulaCell->y(), nameCell->y());
        QCOMPARE(formulaCell->text(), formula);
    }

    // Every text is whole inside the window, the rows keep the pitch and the
    // colour follows the row's place, the rule spans the window under the headings.
    void sheetLayout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("headingTop");
        QTest::addColumn<int>("ruleTop");
        QTest::addColumn<int>("firstRowTop");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("compounds");
        QTest::addColumn<int>("largeCells");
        const QStringList two{"Name:", "Formula:"};
        QTest::newRow("Alcohols") << "Alcohols" << 48 << 64 << 80 << two << 9 << 0;
        QTest::newRow("Aldehydes") << "Aldehydes" << 48 << 64 << 80 << two << 5 << 0;
        QTest::newRow("CarboxylicAcids") << "CarboxylicAcids" << 32 << 48 << 64 << two << 15 << 0;
        QTest::newRow("Ethers") << "Ethers" << 48 << 64 << 80 << two << 5 << 0;
        QTest::newRow("Hydrocarbons") << "Hydrocarbons" << 40 << 56 << 72
                                      << QStringList{"Name:", "Formula:", "State in atmospheric conditions:"} << 10 << 1;
        QTest::newRow("Ketones") << "Ketones" << 40 << 56 << 72 << two << 8 << 1;
    }
    void sheetLayout()
    {
        QFETCH(QString, kind);
        QFETCH(int, headingTop);
        QFETCH(int, ruleTop);
        QFETCH(int, firstRowTop);
        QFETCH(QStringList, headings);
        QFETCH(int, compounds);
        QFETCH(int, largeCells);

        QWidget* sheet = open(kind);
        auto* rule = sheet->findChild<QFrame*>(QStringLiteral("Frame1"));
        QVERIFY(rule);
        QCOMPARE(rule->geometry(), QRect(0, ruleTop, sheet->width(), 9));

        QStringList shownHeadings;
        int names = 0;
        int large = 0;
        const auto labels = sheet->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            const QString what = kind + u' ' + label->text();
            QVERIFY2(sheet->rect().contains(label->geometry()), qPrintable(what + " reaches outside the window"));
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(what + " is clipped at the right"));
            QVERIFY2(metrics.height() <= label->height(), qPrintable(what + " is clipped at the bottom"));
            if (label->y() < ruleTop) {
                QCOMPARE(label->y(), headingTop);
                QVERIFY(label->font().bold());
                QCOMPARE(textColour(label), defaultTextColour());
                shownHeadings << label->text();
                continue;
            }
            const int offset = label->y() - firstRowTop;
            QVERIFY2(offset >= 0 && offset % kRowPitchPixels == 0, qPrintable(what + " is off the row pitch"));
            const int row = offset / kRowPitchPixels + 1;
            QCOMPARE(textColour(label), row % 2 == 0 ? kDarkBlue : defaultTextColour());
            if (label->x() == 8)
                ++names;
            if (label->font().pointSizeF() > 10)
                ++large;
        }
        shownHeadings.sort();
        headings.sort();
        QCOMPARE(shownHeadings, headings);
        QCOMPARE(names, compounds);
        QCOMPARE(large, largeCells);
        QCOMPARE(labels.size(), headings.size() * (1 + compounds));
    }

    // The headings and the states are in the language Vorelle speaks, on a
    // sheet opened in it and on one open while the language changes; the
    // names and formulas are data and stay. Switched back, every text is the
    // English one again.
    void headingsAndStatesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("states"); // gas, liquid, solid
        QTest::newRow("de") << "de" << QStringList{"Name:", "Formel:", "Zustand bei Raumtemperatur:"}
                            << QStringList{"Gas", "Flüssig", "Fest"};
        QTest::newRow("fr") << "fr" << QStringList{"Nom :", "Formule :", "État à température ambiante :"}
                            << QStringList{"Gaz", "Liquide", "Solide"};
        QTest::newRow("es") << "es" << QStringList{"Nombre:", "Fórmula:", "Estado a temperatura ambiente:"}
                            << QStringList{"Gas", "Líquido", "Sólido"};
    }
    void headingsAndStatesFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, states);
        const auto texts = [](QWidget* sheet, const QString& name) {
            QStringList shown;
            for (const QLabel* label : sheet->findChildren<QLabel*>(name))
                shown << label->text();
            return shown;
        };
        // Methane to Butane are gases, Pentane to Decane liquids, the last two solids.
        const auto expectedStates = [](const QStringList& words) {
            return QStringList{words[0], words[0], words[0], words[0], words[1], words[1], words[1], words[1], words[2], words[2]};
        };
        QWidget* sheet = open(QStringLiteral("Hydrocarbons"));
        const QStringList names = texts(sheet, QStringLiteral("lblName"));
        const QStringList formulas = texts(sheet, QStringLiteral("lblFormula"));
        QCOMPARE(texts(sheet, QStringLiteral("lblHeading")),
                 (QStringList{"Name:", "Formula:", "State in atmospheric conditions:"}));
        QCOMPARE(texts(sheet, QStringLiteral("lblState")), expectedStates({"Gas", "Liquid", "Solid"}));

        QCOMPARE(language::apply(code), code);
        app::retranslateOpenWindows(m_program->forms);
        QCOMPARE(texts(sheet, QStringLiteral("lblHeading")), headings);
        QCOMPARE(texts(sheet, QStringLiteral("lblState")), expectedStates(states));
        QCOMPARE(texts(sheet, QStringLiteral("lblName")), names);
        QCOMPARE(texts(sheet, QStringLiteral("lblFormula")), formulas);
        {
            Program another;
            QWidget* made = another.forms.show(QStringLiteral("Hydrocarbons"));
            QCOMPARE(texts(made, QStringLiteral("lblHeading")), headings);
            QCOMPARE(texts(made, QStringLiteral("lblState")), expectedStates(states));
        }

        QCOMPARE(language::apply(QStringLiteral("en")), QStringLiteral("en"));
        app::retranslateOpenWindows(m_program->forms);
        QCOMPARE(texts(sheet, QStringLiteral("lblHeading")),
                 (QStringList{"Name:", "Formula:", "State in atmospheric conditions:"}));
        QCOMPARE(texts(sheet, QStringLiteral("lblState")), expectedStates({"Gas", "Liquid", "Solid"}));
        QCOMPARE(texts(sheet, QStringLiteral("lblName")), names);
        QCOMPARE(texts(sheet, QStringLiteral("lblFormula")), formulas);
    }

    // "Close Me" only hides: the next opening shows the same window.
    void closeButtonHides_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Alcohols") << "Alcohols" << "Close Me" << QRect(0, 0, 185, 33) << 9.75 << true;
        QTest::newRow("Aldehydes") << "Aldehydes" << "Close Me" << QRect(0, 0, 185, 33) << 11.25 << true;
        QTest::newRow("CarboxylicAcids") << "CarboxylicAcids" << "Close  Me" << QRect(0, 0, 185, 33) << 8.25 << false;
        QTest::newRow("Ethers") << "Ethers" << "Close Me" << QRect(0, 0, 185, 41) << 11.25 << true;
        QTest::newRow("Hydrocarbons") << "Hydrocarbons" << "Close Me" << QRect(192, 0, 185, 33) << 11.25 << true;
        QTest::newRow("Ketones") << "Ketones" << "Close Me" << QRect(0, 0, 185, 33) << 11.25 << true;
    }
    void closeButtonHides()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(double, points);
        QFETCH(bool, bold);

        const QString bystander = kind == "Ketones" ? "Ethers" : "Ketones";
        QWidget* other = open(bystander);
        QWidget* sheet = open(kind);
        auto* close = sheet->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(close);
        QCOMPARE(close->text(), caption);
        QCOMPARE(close->accessibleName(), QStringLiteral("Close Me"));
        QCOMPARE(close->geometry(), geometry);
        QCOMPARE(close->font().pointSizeF(), points);
        QCOMPARE(close->font().bold(), bold);

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        QVERIFY(m_program->forms.isLoaded(kind));
        QVERIFY(other->isVisible());

        QCOMPARE(open(kind), sheet);
        QVERIFY(sheet->isVisible());
    }

    // The close box unloads; the next opening builds a fresh sheet.
    void closeBoxUnloads_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"Alcohols", "Aldehydes", "CarboxylicAcids", "Ethers", "Hydrocarbons", "Ketones"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void closeBoxUnloads()
    {
        QFETCH(QString, kind);
        QPointer<QWidget> sheet = open(kind);
        QCOMPARE(open(kind), sheet.data()); // a second opening brings up the same window
        QVERIFY(sheet->close());
        QVERIFY(!m_program->forms.isLoaded(kind));
        runDeferredDeletes();
        QVERIFY(sheet.isNull());

        QWidget* fresh = open(kind);
        QVERIFY(fresh->isVisible());
        QVERIFY(m_program->forms.isLoaded(kind));
        QVERIFY(fresh->findChild<QPushButton*>(QStringLiteral("Command1")));
    }
};

VORELLE_TEST_CLASS(TestStudySheets)
#include "tst_studysheets.moc"
