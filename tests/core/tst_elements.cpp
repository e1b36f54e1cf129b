#include "core/elements.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The ten buttons the page designer left without a record; they have records
// of our own now.
const QStringList kAddedSymbols = {"Na", "K", "Rb", "Cs", "Fr", "Be", "Mg", "Sr", "Ba", "Ra"};

bool isAdded(const elements::ElementRecord& record)
{
    return kAddedSymbols.contains(q(record.symbol));
}

QString field(const elements::ElementRecord& r, const QString& which)
{
    if (which == "name") return q(r.nameText);
    if (which == "number") return q(r.numberText);
    if (which == "mass") return q(r.massText);
    if (which == "classification") return q(r.classificationText);
    if (which == "phase") return q(r.phaseText);
    if (which == "colour") return q(r.colourText);
    if (which == "shells") return q(r.shellText);
    if (which == "configuration") return q(r.configurationText);
    if (which == "melting") return q(r.meltingText);
    if (which == "boiling") return q(r.boilingText);
    if (which == "halfLife") return r.halfLifeText ? q(*r.halfLifeText) : QStringLiteral("<none>");
    qFatal("unknown field");
}

// The value after a text's prefix (everything after the first colon).
QString valueAfterColon(const QString& text)
{
    return text.mid(text.indexOf(u':') + 1);
}

} // namespace

// The constant element records: their size, flags and the texts that must stay
// exactly as the page designer wrote them.
class TestElementRecords : public QObject {
    Q_OBJECT

private slots:
    void oneRecordPerElementButton()
    {
        const auto all = elements::records();
        QCOMPARE(all.size(), std::size_t(118));
        QSet<int> numbers;
        QSet<QString> symbols;
        QSet<QString> buttons;
        for (const elements::ElementRecord& r : all) {
            numbers.insert(r.atomicNumber);
            symbols.insert(q(r.symbol));
            buttons.insert(q(r.button));
        }
        QCOMPARE(numbers.size(), 118);
        QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 1);
        QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 118);
        QCOMPARE(symbols.size(), 118);
        QCOMPARE(buttons.size(), 118);
        for (const QString& added : kAddedSymbols)
            QVERIFY2(elements::findBySymbol(added.toStdString()), qPrintable(added));
        QVERIFY(!elements::findBySymbol("Xx"));
        QVERIFY(!elements::findByNumber(0));
        QVERIFY(!elements::findByNumber(119));
    }

    void flags()
    {
        QStringList byName;
        QStringList withoutHalfLife;
        QList<int> notEntering;
        for (const elements::ElementRecord& r : elements::records()) {
            if (r.placement == elements::Placement::ByName)
                byName << q(r.symbol);
            if (!r.halfLifeText)
                withoutHalfLife << q(r.symbol);
            if (!r.entersSymbol)
                notEntering << r.atomicNumber;
        }
        QCOMPARE(byName, QStringList({"Er", "Tm"}));
        QCOMPARE(withoutHalfLife, QStringList({"Mo"}));
        // Lanthanum to lutetium and actinium to lawrencium, and no other.
        QCOMPARE(notEntering.size(), 30);
        for (int z : notEntering)
            QVERIFY2((z >= 57 && z <= 71) || (z >= 89 && z <= 103), qPrintable(QString::number(z)));
    }

    void everyTextBeginsWithItsPrefix()
    {
        const QList<QPair<QString, QString>> prefixes = {
            {"name", "Element Name:"}, {"number", "Atomic Number:"}, {"mass", "Atomic Mass (g/mol):"},
            {"classification", "Classification:"}, {"phase", "Phase:"}, {"colour", "Color:"},
            {"shells", "Electrons per shell:"}, {"configuration", "Electron Configuration:"},
            {"melting", "Melting Point:"}, {"boiling", "Boiling Point:"}, {"halfLife", "Half Life"},
        };
        for (const elements::ElementRecord& r : elements::records()) {
            for (const auto& [which, prefix] : prefixes) {
                const QString text = field(r, which);
                if (text == "<none>")
                    continue;
                QVERIFY2(text.startsWith(prefix), qPrintable(q(r.symbol) + ": " + text));
            }
        }
    }

    void numberTextMatchesThePlaceOfTheButton()
    {
        // The text is shown, the number places the button: they must agree.
        for (const elements::ElementRecord& r : elements::records())
            QCOMPARE(q(r.numberText), QStringLiteral("Atomic Number: %1").arg(r.atomicNumber));
    }

    void nameTextNamesTheElement()
    {
        for (const elements::ElementRecord& r : elements::records()) {
            QVERIFY2(!r.name.empty() && QChar(r.name.front()).isUpper(), qPrintable(q(r.symbol)));
            QVERIFY2(q(r.nameText).endsWith(q(r.name), Qt::CaseInsensitive), qPrintable(q(r.nameText)));
        }
    }

    void shellsAddUpToTheAtomicNumber()
    {
        for (const elements::ElementRecord& r : elements::records()) {
            int electrons = 0;
            for (const QString& count : valueAfterColon(q(r.shellText)).split(u',')) {
                bool ok = false;
                electrons += count.trimmed().toInt(&ok);
                QVERIFY2(ok, qPrintable(q(r.shellText)));
            }
            QVERIFY2(electrons == r.atomicNumber, qPrintable(q(r.symbol) + ": " + q(r.shellText)));
        }
    }

    void temperaturesAgreeInEveryUnit()
    {
        // "1115 K(842 °C, 1548 °F)" and its variants: the three figures of one
        // temperature must describe the same temperature.
        static const QRegularExpression temperature(
            QStringLiteral(R"((-?\d+(?:\.\d+)?) ?K ?\((-?\d+(?:\.\d+)?) ?°?C,? (-?\d+(?:\.\d+)?) ?°?F)"));
        // Kept as the page designer wrote it, although its kelvin and Celsius disagree by 4.
        const QString designedExactly = QStringLiteral("Boiling Point: 3505 K(3228 °C, 5842 °F)");
        int checked = 0;
        for (const elements::ElementRecord& r : elements::records()) {
            for (const QString& text : {q(r.meltingText), q(r.boilingText)}) {
                if (text == designedExactly)
                    continue;
                const QRegularExpressionMatch m = temperature.match(text);
                if (!m.hasMatch())
                    continue;
                const double kelvin = m.captured(1).toDouble();
                const double celsius = m.captured(2).toDouble();
                const double fahrenheit = m.captured(3).toDouble();
                QVERIFY2(std::abs(kelvin - 273.15 - celsius) <= 1.0, qPrintable(q(r.symbol) + ": " + text));
                QVERIFY2(std::abs(celsius * 1.8 + 32 - fahrenheit) <= 2.0, qPrintable(q(r.symbol) + ": " + text));
                ++checked;
            }
        }
        QVERIFY2(checked > 150, qPrintable(QString::number(checked)));
    }

    void meltingBelowBoiling()
    {
        static const QRegularExpression kelvin(QStringLiteral(R"((\d+(?:\.\d+)?) ?K ?\()"));
        for (const elements::ElementRecord& r : elements::records()) {
            const auto melt = kelvin.match(q(r.meltingText));
            const auto boil = kelvin.match(q(r.boilingText));
            if (!melt.hasMatch() || !boil.hasMatch() || q(r.boilingText).contains("subl."))
                continue;
            QVERIFY2(melt.captured(1).toDouble() < boil.captured(1).toDouble(), qPrintable(q(r.symbol)));
        }
    }

    void classificationWords_data()
    {
        QTest::addColumn<QString>("value"); // after the colon, blanks trimmed
        QTest::addColumn<int>("designRecords");
        QTest::addColumn<int>("addedRecords");
        QTest::newRow("transition metals") << "transition metals" << 38 << 0;
        QTest::newRow("lanthanides") << "lanthanides" << 15 << 0;
        QTest::newRow("actinides") << "actinides" << 15 << 0;
        QTest::newRow("noble gases") << "noble gases" << 7 << 0;
        QTest::newRow("metalloids") << "metalloids" << 7 << 0;
        QTest::newRow("poor metals") << "poor metals" << 7 << 0;
        QTest::newRow("halogens") << "halogens" << 5 << 0;
        QTest::newRow("nonmetals") << "nonmetals" << 5 << 0;
        QTest::newRow("presumably poor metals") << "presumably poor metals" << 4 << 0;
        QTest::newRow("alkaline earth metals") << "alkaline earth metals" << 1 << 5;
        QTest::newRow("Alkali metals") << "Alkali metals" << 1 << 0;
        QTest::newRow("alkali metals") << "alkali metals" << 0 << 5;
        QTest::newRow("Nonmetals, chalcogens") << "Nonmetals, chalcogens" << 1 << 0;
        QTest::newRow("non-metal") << "non-metal" << 1 << 0;
        QTest::newRow("presumably halogens") << "presumably halogens" << 1 << 0;
    }
    void classificationWords()
    {
        QFETCH(QString, value);
        QFETCH(int, designRecords);
        QFETCH(int, addedRecords);
        int design = 0;
        int added = 0;
        for (const elements::ElementRecord& r : elements::records()) {
            if (valueAfterColon(q(r.classificationText)).trimmed() == value)
                ++(isAdded(r) ? added : design);
        }
        QCOMPARE(design, designRecords);
        QCOMPARE(added, addedRecords);
    }

    void sharedTextsAreValues()
    {
        // One text may belong to many records: "Phase: solid" is the text of the
        // designer's 85 plus cerium's and seaborgium's, whose phases were left
        // open. (The design counts 88, but its other open phases, argon's and
        // xenon's, are gases.)
        int solid = 0;
        for (const elements::ElementRecord& r : elements::records())
            solid += !isAdded(r) && r.phaseText == "Phase: solid";
        QCOMPARE(solid, 87);
    }

    void textsKeptExactly_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("five blanks") << "Sc" << "classification" << "Classification:     transition metals";
        QTest::newRow("trailing blank") << "Pr" << "classification" << "Classification: lanthanides ";
        QTest::newRow("soild") << "Li" << "phase" << "Phase: soild";
        QTest::newRow("no blank after colon") << "He" << "classification" << "Classification:noble gases";
        QTest::newRow("Ununbium") << "Uub" << "name" << "Element Name: Ununbium";
        QTest::newRow("lower-case thulium") << "Tm" << "name" << "Element Name: thulium";
        QTest::newRow("g·mol-1") << "Er" << "mass" << "Atomic Mass (g/mol): 167.259 g·mol-1";
        QTest::newRow("g/mol-1") << "Tm" << "mass" << "Atomic Mass (g/mol): 168.93421 g/mol-1";
        QTest::newRow("bracketed mass") << "Tc" << "mass" << "Atomic Mass (g/mol):     [98](0) g/mol";
        QTest::newRow("predicted mass") << "Uus" << "mass" << "Atomic Mass (g/mol): predicted, (310) g/mol";
        QTest::newRow("mass trailing blank") << "Lr" << "mass" << "Atomic Mass (g/mol):(262) g/mol ";
        QTest::newRow("superscript two") << "Er" << "configuration" << "Electron Configuration:[Xe] 4f12 6s²";
        QTest::newRow("Xe without brackets") << "Lu" << "configuration" << "Electron Configuration: Xe 6s2 4f14 5d1";
        QTest::newRow("cut-off configuration") << "Mt" << "configuration" << "Electron Configuration: perhaps [Rn] 5f14 6d7 7";
        QTest::newRow("odd lithium") << "Li" << "configuration" << "Electron Configuration: s2 ,2s1";
        QTest::newRow("bromine shells") << "Br" << "shells" << "Electrons per shell:2, 8, 8, 10, 7";
        QTest::newRow("empty phase") << "Co" << "phase" << "Phase: ";
        QTest::newRow("empty colour") << "Ar" << "colour" << "Color: ";
        QTest::newRow("comma colour") << "Rf" << "colour" << "Color: , probably silvery white or  gray";
        QTest::newRow("two blanks in phase") << "Uuo" << "phase" << "Phase:  presumably a gas";
        QTest::newRow("trailing blank in class") << "Uub" << "classification" << "Classification: transition metals ";
        QTest::newRow("no degree signs") << "H" << "melting" << "Melting Point: 14.01 K(-259.14 C -434.45 F)";
        QTest::newRow("en dashes") << "C" << "melting" << "Melting Point: 10 MPa and (4300–4700) K(4027–4427 °C,7280–8000 °F)";
        QTest::newRow("two closing parentheses") << "Y" << "melting" << "Melting Point:  1799 K(1526 °C, 2779 °F))";
        QTest::newRow("missing parenthesis") << "Pb" << "boiling" << "Boiling Point: 2022 K(1749 °C, 3180 °F";
        QTest::newRow("cut-off unit") << "As" << "melting" << "Melting Point: 1090 K(817 °C, 1503 °";
        QTest::newRow("question marks") << "Pa" << "boiling" << "Boiling Point: ? 4300 K(? 4027 °C, ? °F)";
        QTest::newRow("no space before K") << "Er" << "melting" << "Melting Point: 1802K (1529°C, 2784°F)";
        QTest::newRow("half life without colon") << "Bk" << "halfLife"
            << "Half Life The most stable being 247Bk = 1380 years, 248Bk = >9 years, 249Bk = 330 days ";
        QTest::newRow("times sign") << "In" << "halfLife" << "Half Life: 4×10 to the 14th power, years";
        QTest::newRow("no blank after colon in half life") << "Pu" << "halfLife"
            << "Half Life:239Pu is 24,110 years. Most stable isotope is 244Pu, with a half-life of about 80 million years";
        QTest::newRow("no half life") << "Mo" << "halfLife" << "<none>";
        QTest::newRow("stable") << "Ca" << "halfLife" << "Half Life: ";
        QTest::newRow("calcium configuration") << "Ca" << "configuration" << "Electron Configuration:     [Ar] 4s2";
    }
    void textsKeptExactly()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const elements::ElementRecord* record = elements::findBySymbol(symbol.toStdString());
        QVERIFY(record);
        QCOMPARE(::field(*record, field), text);
    }

    void gridCell_data()
    {
        using Row = elements::GridCell::Row;
        QTest::addColumn<int>("atomicNumber");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("column");
        QTest::newRow("H") << 1 << int(Row::Main) << 1 << 1 << 0;
        QTest::newRow("He") << 2 << int(Row::Main) << 1 << 18 << 0;
        QTest::newRow("Be") << 4 << int(Row::Main) << 2 << 2 << 0;
        QTest::newRow("B") << 5 << int(Row::Main) << 2 << 13 << 0;
        QTest::newRow("Ar") << 18 << int(Row::Main) << 3 << 18 << 0;
        QTest::newRow("K") << 19 << int(Row::Main) << 4 << 1 << 0;
        QTest::newRow("Xe") << 54 << int(Row::Main) << 5 << 18 << 0;
        QTest::newRow("Ba") << 56 << int(Row::Main) << 6 << 2 << 0;
        QTest::newRow("La") << 57 << int(Row::Lanthanides) << 6 << 0 << 0;
        QTest::newRow("Lu") << 71 << int(Row::Lanthanides) << 6 << 0 << 14;
        QTest::newRow("Hf") << 72 << int(Row::Main) << 6 << 4 << 0;
        QTest::newRow("Ra") << 88 << int(Row::Main) << 7 << 2 << 0;
        QTest::newRow("Ac") << 89 << int(Row::Actinides) << 7 << 0 << 0;
        QTest::newRow("Lr") << 103 << int(Row::Actinides) << 7 << 0 << 14;
        QTest::newRow("Rf") << 104 << int(Row::Main) << 7 << 4 << 0;
        QTest::newRow("Uuo") << 118 << int(Row::Main) << 7 << 18 << 0;
    }
    void gridCell()
    {
        QFETCH(int, atomicNumber);
        QFETCH(int, row);
        QFETCH(int, period);
        QFETCH(int, group);
        QFETCH(int, column);
        const auto cell = elements::gridCell(atomicNumber);
        QVERIFY(cell);
        QCOMPARE(int(cell->row), row);
        QCOMPARE(cell->period, period);
        QCOMPARE(cell->group, group);
        QCOMPARE(cell->column, column);
    }

    void noCellOutsideTheTable()
    {
        QVERIFY(!elements::gridCell(0));
        QVERIFY(!elements::gridCell(119));
        QVERIFY(!elements::gridCell(-3));
    }
};

VORELLE_TEST_CLASS(TestElementRecords)
#include "tst_elements.moc"
