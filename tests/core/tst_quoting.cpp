#include "core/text/quoting.h"
#include "support/testmain.h"

// Typed or stored texts as messages quote them: short, and unable to reorder
// the sentence around them.
class TestQuoting : public QObject {
    Q_OBJECT

private slots:
    void excerpt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        const QString digits = QStringLiteral("0123456789").repeated(10); // 100 characters
        QTest::newRow("short text whole") << "H2O)" << 3 << "H2O)";
        QTest::newRow("forty characters whole") << digits.left(40) << 0 << digits.left(40);
        QTest::newRow("start of a long text") << digits << 0 << digits.left(40) + QChar(0x2026);
        QTest::newRow("around a fault in the middle") << digits << 50 << QChar(0x2026) + digits.mid(30, 40) + QChar(0x2026);
        QTest::newRow("end of a long text") << digits << 99 << QChar(0x2026) + digits.right(40);
        QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('C')) << 1 << QString(40, QLatin1Char('C')) + QChar(0x2026);
        // The cut falls inside the emoji's surrogate pair: the pair is left out whole.
        QTest::newRow("no half character") << QString(39, QLatin1Char('H')) + QString::fromUtf8("\U0001F600") + QStringLiteral("HHHH") << 0
                                           << QString(39, QLatin1Char('H')) + QChar(0x2026);
    }
    void excerpt()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QCOMPARE(quoting::excerpt(text, position), shown);
    }

    void isolated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString fsi(QChar(0x2068)), pdi(QChar(0x2069)), rlo(QChar(0x202E)), rli(QChar(0x2067));
        QTest::newRow("left-to-right text unchanged") << "CuSO4.5H2O" << "CuSO4.5H2O";
        QTest::newRow("markup unchanged") << "<h1>Big Text</h1>" << "<h1>Big Text</h1>";
        QTest::newRow("hebrew isolated") << QString::fromUtf8("\u05de\u05d9\u05dd") << fsi + QString::fromUtf8("\u05de\u05d9\u05dd") + pdi;
        QTest::newRow("override isolated") << rlo + QStringLiteral("aC") << fsi + rlo + QStringLiteral("aC") + pdi;
        QTest::newRow("a closer of its own is dropped") << pdi + rlo + QStringLiteral("aC") << fsi + rlo + QStringLiteral("aC") + pdi;
        QTest::newRow("an isolate left open is closed") << rli + QStringLiteral("aC") << fsi + rli + QStringLiteral("aC") + pdi + pdi;
        QTest::newRow("line break stands as a blank") << QStringLiteral("Ca\nCl") << QStringLiteral("Ca Cl");
    }
    void isolated()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(quoting::isolated(text), shown);
    }

    // The one escaping rule of every echo: hidden characters by their code,
    // everything else as it is.
    void escapedHidden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text, line feed and tab kept") << "H2O\n\tCa(OH)2 ÄÖ α" << "H2O\n\tCa(OH)2 ÄÖ α";
        QTest::newRow("escape sequence") << "z\x1B[31m" << "z\\x1B[31m";
        QTest::newRow("carriage return, bell, delete, C1") << "a\rb\ac\x7F" + QString(QChar(0x9B)) << "a\\x0Db\\x07c\\x7F\\x9B";
        QTest::newRow("direction marks and overrides") << QString::fromUtf16(u"\u200E\u200F\u202A\u202E\u2066\u2069") << "\\u200E\\u200F\\u202A\\u202E\\u2066\\u2069";
        QTest::newRow("invisible characters") << QString::fromUtf16(u"\u2060\u00AD\u180E\uFFF9\uFFFA\uFFFB\u2028\u2029\u3164\u115F\u1160\u200B\uFEFF")
                                              << "\\u2060\\xAD\\u180E\\uFFF9\\uFFFA\\uFFFB\\u2028\\u2029\\u3164\\u115F\\u1160\\u200B\\uFEFF";
        QTest::newRow("beyond the plane: shown, or its code when hidden") << QString::fromUtf8("C\U0001F600C\U000E0001") << QString::fromUtf8("C\U0001F600C\\U000E0001");
        QTest::newRow("a surrogate without its partner") << QString(QChar(0xD83D)) + u'C' << "\\uD83DC";
    }
    void escapedHidden()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(quoting::escapedHidden(text), shown);
    }
};

VORELLE_TEST_CLASS(TestQuoting)
#include "tst_quoting.moc"
