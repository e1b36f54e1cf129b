/*
 * Checks the constant table from elements::records() and the lookups findBySymbol, findByNumber,
 * massText and gridCell. Helpers in the anonymous namespace turn the records' UTF-8 string views
 * into QString, pick one text of a record by field name, and cut away the prefix before the first
 * colon. Most slots walk every record and check a rule that must hold across all of them: distinct
 * numbers, prefixes, shell sums, temperature units. The data-driven slots pin exact strings of
 * single records found by symbol or atomic number. No slot changes shared state, so the slots run
 * in any order.
 */
#include "core/elements/elements.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

QString q(std::string_view utf8)
{
    // The explicit size lets the view point into text that has no terminating null, and keeps any
    // non-ASCII bytes, such as a degree sign or a middle dot, decoded as UTF-8.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The ten buttons the page designer left without a record; they have records
// of our own now.
const QStringList kAddedSymbols = {"Na", "K", "Rb", "Cs", "Fr", "Be", "Mg", "Sr", "Ba", "Ra"};

bool isAdded(const elements::ElementRecord& record)
{
    // classificationWords and sharedTextsAreValues use this to count the designer's records apart
    // from the ten listed above.
    return kAddedSymbols.contains(q(record.symbol));
}

QString field(const elements::ElementRecord& r, const QString& which)
{
    // Maps a field name used in the data tables to the text the record shows. A misspelt name in a
    // row reaches qFatal and aborts the run instead of comparing against an empty string.
    if (which == "name") return q(r.nameText);
    if (which == "number") return q(r.numberText);
    // The mass comes from elements::massText rather than a member, so these rows check what that
    // function builds.
    if (which == "mass") return q(elements::massText(r)); // as shown, figure put in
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
    // When there is no colon, indexOf gives -1 and mid(0) returns the whole text. "Phase: solid"
    // gives " solid" with its blank kept, which is why callers trim.
    return text.mid(text.indexOf(u':') + 1);
}

} // namespace

// The constant element records: their size, flags and the texts that must stay
// exactly as the page designer wrote them.
class TestElementRecords : public QObject {
    Q_OBJECT

private slots:
    // Three sets of 118 entries over 118 records show that numbers, symbols and button names are
    // each free of duplicates. With the minimum 1 and the maximum 118, the numbers are exactly 1
    // to 118, and the lookups just outside that range must find nothing.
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

    // The lists keep table order, so the comparisons also fix order, with erbium before thulium.
    // The 30 records that do not enter a symbol must all lie in 57–71 or 89–103, fifteen numbers
    // each. Because numbers are unique, those are exactly the two rows.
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

    // arg writes the number in plain decimal without padding, so a record with number 7 must read
    // exactly "Atomic Number: 7".
    void numberTextMatchesThePlaceOfTheButton()
    {
        // The text is shown, the number places the button: they must agree.
        for (const elements::ElementRecord& r : elements::records())
            QCOMPARE(q(r.numberText), QStringLiteral("Atomic Number: %1").arg(r.atomicNumber));
    }

    // The first check needs a non-empty name that starts with a capital. The second compares the
    // end of the shown text without regard to case, so thulium's lower-case "Element Name:
    // thulium" still passes.
    void nameTextNamesTheElement()
    {
        for (const elements::ElementRecord& r : elements::records()) {
            QVERIFY2(!r.name.empty() && QChar(r.name.front()).isUpper(), qPrintable(q(r.symbol)));
            QVERIFY2(q(r.nameText).endsWith(q(r.name), Qt::CaseInsensitive), qPrintable(q(r.nameText)));
        }
    }

    // Each comma-separated piece after the colon is trimmed and read as an int, and a piece that
    // is not a number fails through ok. Bromine's "Electrons per shell:2, 8, 18, 7" sums to 35.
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
        // Counts the texts the pattern could read. Requiring more than 150 of the 236 texts means
        // a broken pattern can't pass by matching nothing.
        int checked = 0;
        for (const elements::ElementRecord& r : elements::records()) {
            // Each record gives two texts, so 118 records give 236 candidates.
            for (const QString& text : {q(r.meltingText), q(r.boilingText)}) {
                if (text == designedExactly)
                    continue;
                const QRegularExpressionMatch m = temperature.match(text);
                // Texts the pattern can't read are skipped, not failed. Arsenic's "1503 °" has no
                // F, and carbon's ranges use en dashes.
                if (!m.hasMatch())
                    continue;
                const double kelvin = m.captured(1).toDouble();
                const double celsius = m.captured(2).toDouble();
                const double fahrenheit = m.captured(3).toDouble();
                // Kelvin less 273.15 must be within 1 of the Celsius figure, and Celsius times 1.8
                // plus 32 within 2 of Fahrenheit. "1115 K(842 °C, 1548 °F)" gives 841.85 against
                // 842 and 1547.6 against 1548. Hydrogen's "14.01 K(-259.14 C -434.45 F)" matches
                // because the degree sign and comma are optional.
                QVERIFY2(std::abs(kelvin - 273.15 - celsius) <= 1.0, qPrintable(q(r.symbol) + ": " + text));
                QVERIFY2(std::abs(celsius * 1.8 + 32 - fahrenheit) <= 2.0, qPrintable(q(r.symbol) + ": " + text));
                ++checked;
            }
        }
        QVERIFY2(checked > 150, qPrintable(QString::number(checked)));
    }

    void meltingBelowBoiling()
    {
        // The kelvin figure must be followed by an optional blank and "(", so erbium's "1802K ("
        // is read and its 1802 is taken.
        static const QRegularExpression kelvin(QStringLiteral(R"((\d+(?:\.\d+)?) ?K ?\()"));
        for (const elements::ElementRecord& r : elements::records()) {
            const auto melt = kelvin.match(q(r.meltingText));
            const auto boil = kelvin.match(q(r.boilingText));
            // Only pairs where both texts give a kelvin figure are compared. A boiling text
            // containing "subl." is left out.
            if (!melt.hasMatch() || !boil.hasMatch() || q(r.boilingText).contains("subl."))
                continue;
            QVERIFY2(melt.captured(1).toDouble() < boil.captured(1).toDouble(), qPrintable(q(r.symbol)));
        }
    }

    void classificationWords_data()
    {
        // Each row counts records whose value equals this text exactly, so case and spelling split
        // "Alkali metals" from "alkali metals". The design counts add up to 108 and the added ones
        // to 10, which covers all 118 records.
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
            // Trimming drops scandium's five leading blanks and the trailing blank of praseodymium
            // and copernicium. Each record then lands in one row.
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
        // open, less mercury's, which is a liquid. (The design counts 88, but
        // its other open phases, argon's and xenon's, are gases.)
        int solid = 0;
        for (const elements::ElementRecord& r : elements::records())
            solid += !isAdded(r) && r.phaseText == "Phase: solid";
        QCOMPARE(solid, 86);
    }

    void textsKeptExactly_data()
    {
        // The field column takes the names accepted by field(). The text column is the whole
        // string as shown, prefix and stray blanks included.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("five blanks") << "Sc" << "classification" << "Classification:     transition metals";
        QTest::newRow("trailing blank") << "Pr" << "classification" << "Classification: lanthanides ";
        QTest::newRow("soild") << "Li" << "phase" << "Phase: soild";
        QTest::newRow("no blank after colon") << "He" << "classification" << "Classification:noble gases";
        QTest::newRow("lower-case thulium") << "Tm" << "name" << "Element Name: thulium";
        QTest::newRow("g·mol-1") << "Er" << "mass" << "Atomic Mass (g/mol): 167.259 g·mol-1";
        QTest::newRow("g/mol-1") << "Tm" << "mass" << "Atomic Mass (g/mol): 168.934219 g/mol-1";
        QTest::newRow("bracketed mass") << "Tc" << "mass" << "Atomic Mass (g/mol):     [97](0) g/mol";
        QTest::newRow("superscript two") << "Er" << "configuration" << "Electron Configuration:[Xe] 4f12 6s²";
        QTest::newRow("Xe without brackets") << "Lu" << "configuration" << "Electron Configuration: Xe 6s2 4f14 5d1";
        QTest::newRow("empty phase") << "Co" << "phase" << "Phase: ";
        QTest::newRow("empty colour") << "Ar" << "colour" << "Color: ";
        QTest::newRow("comma colour") << "Rf" << "colour" << "Color: , probably silvery white or  gray";
        QTest::newRow("two blanks in phase") << "Og" << "phase" << "Phase:  presumably a gas";
        QTest::newRow("trailing blank in class") << "Cn" << "classification" << "Classification: transition metals ";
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
        // Molybdenum has no half-life text at all, unlike calcium below, whose text exists but
        // holds nothing after the colon.
        QTest::newRow("no half life") << "Mo" << "halfLife" << "<none>";
        QTest::newRow("stable") << "Ca" << "halfLife" << "Half Life: ";
        QTest::newRow("calcium configuration") << "Ca" << "configuration" << "Electron Configuration:     [Ar] 4s2";
    }
    void textsKeptExactly()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // QVERIFY returns from the slot on failure, so the dereference below runs only with a
        // record found.
        const elements::ElementRecord* record = elements::findBySymbol(symbol.toStdString());
        QVERIFY(record);
        // The local QString named field hides the helper, so the global one is reached through
        // ::field.
        QCOMPARE(::field(*record, field), text);
    }

    // The designer's facts that are plainly wrong, mended; each is listed with
    // its source in docs/corrections.md. The text around a fact keeps its form.
    void correctedFacts_data()
    {
        // The columns must match textsKeptExactly_data in name and type, because correctedFacts
        // runs that slot's QFETCH lines against these rows.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("mercury is a liquid") << "Hg" << "phase" << "Phase: liquid";
        QTest::newRow("bromine shells") << "Br" << "shells" << "Electrons per shell:2, 8, 18, 7";
        QTest::newRow("lithium configuration") << "Li" << "configuration" << "Electron Configuration: 1s2 2s1";
        QTest::newRow("meitnerium configuration") << "Mt" << "configuration"
            << "Electron Configuration: perhaps [Rn] 5f14 6d7 7s2";
        QTest::newRow("longest-lived copper") << "Cu" << "halfLife"
            << "Half Life: Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of 61.8 hours";
        QTest::newRow("rutherfordium half-life") << "Rf" << "halfLife" << "Half Life: 48 minutes";
        QTest::newRow("meitnerium half-life") << "Mt" << "halfLife" << "Half Life: 6 seconds";
        QTest::newRow("plutonium boiling point") << "Pu" << "boiling" << "Boiling Point: 3501 K(3228 °C, 5842 °F)";
        QTest::newRow("Copernicium") << "Cn" << "name" << "Element Name: Copernicium";
        QTest::newRow("Nihonium") << "Nh" << "name" << "Element Name: Nihonium";
        QTest::newRow("Flerovium") << "Fl" << "name" << "Element Name: Flerovium";
        QTest::newRow("Moscovium") << "Mc" << "name" << "Element Name: Moscovium";
        QTest::newRow("Livermorium") << "Lv" << "name" << "Element Name: Livermorium";
        QTest::newRow("Tennessine") << "Ts" << "name" << "Element Name: Tennessine";
        QTest::newRow("Oganesson") << "Og" << "name" << "Element Name: Oganesson";
        QTest::newRow("copernicium isotope") << "Cn" << "halfLife" << "Half Life: 285Cn = about 30 seconds";
        QTest::newRow("calcium mass kept") << "Ca" << "mass" << "Atomic Mass (g/mol): 40.078(4) g/mol";
        QTest::newRow("hydrogen mass") << "H" << "mass" << "Atomic Mass (g/mol): 1.008 g/mol";
        QTest::newRow("zinc mass") << "Zn" << "mass" << "Atomic Mass (g/mol): 65.38(2) g/mol";
        QTest::newRow("selenium mass") << "Se" << "mass" << "Atomic Mass (g/mol): 78.971(8) g/mol";
        QTest::newRow("erbium layout kept") << "Er" << "mass" << "Atomic Mass (g/mol): 167.259 g·mol-1";
        QTest::newRow("flerovium mass number") << "Fl" << "mass" << "Atomic Mass (g/mol): (289) g/mol";
        QTest::newRow("moscovium mass number") << "Mc" << "mass" << "Atomic Mass (g/mol):(290) g/mol";
        QTest::newRow("livermorium mass number") << "Lv" << "mass" << "Atomic Mass (g/mol):(293) g/mol";
        QTest::newRow("tennessine: measured, not predicted") << "Ts" << "mass" << "Atomic Mass (g/mol): (294) g/mol";
        QTest::newRow("lawrencium mass number") << "Lr" << "mass" << "Atomic Mass (g/mol):(266) g/mol ";
    }
    // QFETCH reads the current row of the running slot, so calling textsKeptExactly here checks
    // the rows of correctedFacts_data.
    void correctedFacts() { textsKeptExactly(); } // the same check, rows of their own

    void namedElementsOnTheGrid_data()
    {
        // Each row pairs a number with its symbol and with the three-letter placeholder that must
        // no longer appear.
        QTest::addColumn<int>("atomicNumber");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("112") << 112 << "Cn" << "Uub";
        QTest::newRow("113") << 113 << "Nh" << "Uut";
        QTest::newRow("114") << 114 << "Fl" << "Uuq";
        QTest::newRow("115") << 115 << "Mc" << "Uup";
        QTest::newRow("116") << 116 << "Lv" << "Uuh";
        QTest::newRow("117") << 117 << "Ts" << "Uus";
        QTest::newRow("118") << 118 << "Og" << "Uuo";
    }
    void namedElementsOnTheGrid()
    {
        QFETCH(int, atomicNumber);
        QFETCH(QString, symbol);
        QFETCH(QString, placeholder);
        const elements::ElementRecord* record = elements::findByNumber(atomicNumber);
        QVERIFY(record);
        QCOMPARE(q(record->symbol), symbol);
        // The placeholder must not resolve to any record.
        QVERIFY(!elements::findBySymbol(placeholder.toStdString())); // no longer a caption
        for (const QString& text : {q(record->nameText), q(elements::massText(*record)), field(*record, "halfLife")})
            QVERIFY2(!text.contains(placeholder) && !text.contains("Unun"), qPrintable(text));
    }

    void nonMetalsAreNotShownAsMetals()
    {
        // C, N, O, P, S and Se share a colour of their own, whose key names
        // them non-metals; their classification texts say the same.
        QStringList otherNonMetals;
        for (const elements::ElementRecord& r : elements::records()) {
            // Records of any other colour class are ignored, so the list below holds only this
            // class, in table order.
            if (r.colourClass != elements::ColourClass::OtherNonMetals)
                continue;
            otherNonMetals << q(r.symbol);
            QVERIFY2(q(r.classificationText).contains("nonmetals", Qt::CaseInsensitive), qPrintable(q(r.classificationText)));
        }
        QCOMPARE(otherNonMetals, QStringList({"C", "N", "O", "P", "S", "Se"}));
    }

    void gridCell_data()
    {
        using Row = elements::GridCell::Row;
        // Row is stored as an int because the enum itself has no declared metatype for QFETCH. The
        // column is the index inside the lanthanide or actinide row. It runs from 0 at lanthanum
        // and actinium to 14 at lutetium and lawrencium, and those rows report group 0.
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
        QTest::newRow("Og") << 118 << int(Row::Main) << 7 << 18 << 0;
    }
    void gridCell()
    {
        QFETCH(int, atomicNumber);
        QFETCH(int, row);
        QFETCH(int, period);
        QFETCH(int, group);
        QFETCH(int, column);
        const auto cell = elements::gridCell(atomicNumber);
        // gridCell returns something testable as a bool; the slot stops here when it reports no
        // cell.
        QVERIFY(cell);
        QCOMPARE(int(cell->row), row);
        QCOMPARE(cell->period, period);
        QCOMPARE(cell->group, group);
        QCOMPARE(cell->column, column);
    }

    // Zero, a number past 118 and a negative number all give no cell.
    void noCellOutsideTheTable()
    {
        QVERIFY(!elements::gridCell(0));
        QVERIFY(!elements::gridCell(119));
        QVERIFY(!elements::gridCell(-3));
    }
};

VORELLE_TEST_CLASS(TestElementRecords)
#include "tst_elements.moc"
