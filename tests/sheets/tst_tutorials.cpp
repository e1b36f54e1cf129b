/*
 * Tests the two tutorial windows by opening each through the program's forms object and checking
 * what the user sees and can do. The data-driven tests check each label's exact text, plain-text
 * format, size, font and fit, the picture controls' geometry, and the drawn outline and gradient,
 * which they read from a grab of the window. The remaining tests press the Press OK picture or
 * close the window, then check that the form reports itself unloaded and that the widget is gone
 * once deferred deletions run. Each test function and each data row starts from a new Program,
 * which is discarded afterwards.
 */
#include "sheetwindows.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>

using namespace sheetstest;

// The two tutorial windows as the user sees them, opened through the window
// model. Positions are in pixels (twips / 15).
class TestTutorials : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> m_program;

    // Returns the window the forms object shows for the kind; pressOkUnloads shows that asking
    // again while the window is loaded returns the same widget rather than a new one.
    QWidget* open(const QString& kind) { return m_program->forms.show(kind); }

private slots:
    // A new Program for every test function and data row, so no window a previous row left loaded
    // can satisfy or disturb the next.
    void init() { m_program = std::make_unique<Program>(); }
    void cleanup()
    {
        // The program goes first, so any widget it leaves scheduled for later deletion while going
        // down is also processed by the call after it.
        m_program.reset();
        // Without this, windows unloaded with deferred deletion would still exist when the next
        // test starts; pressOkUnloads relies on the same call to see its QPointer become null.
        runDeferredDeletes();
    }

    // Every label of both windows, letter for letter, whole inside its box.
    void labelShowsItsText_data()
    {
        // One row per label: the window kind, the label's object name, its exact text, its
        // geometry in pixels, and whether it is a heading, which selects bold 11.25-point rather
        // than regular 9.75-point type.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("heading");

        QTest::newRow("Matterphases heading") << "Matterphases" << "Label1" << "What are states and phases of matter?"
                                              << QRect(8, 8, 281, 17) << true;
        QTest::newRow("Matterphases phase") << "Matterphases" << "Label2"
            << "A phase or otherwise known as a state, is matter that is in a single homogenous form that has no "
               "different parts within it. For example solid ice would not have gas inside of it, however there can "
               "be places where one state transforms into another. Such as ice becomming liquid, or vice versa. This "
               "is called a transitional phase."
            << QRect(16, 40, 409, 89) << false;
        // The text keeps its single unmatched double quote exactly as written, so the label must
        // show it without treating it as a delimiter.
        QTest::newRow("Matterphases lone quote") << "Matterphases" << "Label3"
            << "There are 3 commonly accepted states / phases of matter. They are \"solid, liquid, and gas."
            << QRect(16, 128, 409, 89) << false;
        // The heading is wider than designed (416 instead of 401 pixels) so it stays on its one line.
        QTest::newRow("Balancechem heading, two blanks") << "Balancechem" << "Label1"
            << "What  is chemical equation balancing and how do I do it?" << QRect(16, 8, 416, 17) << true;
        QTest::newRow("Balancechem what") << "Balancechem" << "Label2"
            << "What chemical equation balancing is, is numerically making both sides of an equation even. In other "
               "words making sure there are the same number of elements on both sides. For example..."
            << QRect(16, 32, 401, 49) << false;
        // The leading blank must survive, which only holds with the plain-text format checked in
        // the test.
        QTest::newRow("Balancechem leading blank") << "Balancechem" << "Label3"
            << " To balance Cu + O2 ----> Cu2O, these are the steps you would take." << QRect(16, 88, 401, 25) << false;
        // This row keeps runs of several blanks and a trailing blank. Its accessible name
        // therefore differs from the text, because simplified() folds both away.
        QTest::newRow("Balancechem worked example") << "Balancechem" << "Label4"
            << "1) Identify how many of each element are on each side. In this case, on the left side, there is 1 Cu "
               "and 2 O. On the right side, there is 2 Cu and 1 O. Therefore if you put a 2 infront of the Cu on the "
               "Cu20 to become 2Cu2O, it would make 2O, however since there was a Cu2, and those numbers after and "
               "multipled by the number before ( in this case 2x2 = 4). We would end up with 4Cu.  Therefore, to make "
               "the left side Cu even, we would put a 4 infont of that Cu. So the final balanced equation would be "
               "4Cu   +    O2 ---->    2Cu2O. If you would like assistance doing hard equations, sign onto live help! "
            << QRect(16, 120, 401, 153) << false;
    }
    void labelShowsItsText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(bool, heading);

        QWidget* window = open(kind);
        auto* shown = window->findChild<QLabel*>(label);
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        // Plain text keeps every run of blanks; rich text would fold them into one.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY(shown->wordWrap());
        QVERIFY(!shown->autoFillBackground()); // the background picture shows through
        QCOMPARE(shown->geometry(), geometry);
        // QCOMPARE on qreal uses a fuzzy comparison, so the exact decimal point sizes are matched
        // without rounding trouble.
        QCOMPARE(shown->font().pointSizeF(), heading ? 11.25 : 9.75);
        QCOMPARE(shown->font().bold(), heading);
        // The accessible name is the text with whitespace runs collapsed and the ends trimmed, so
        // "What  is" is read out as "What is".
        QCOMPARE(shown->accessibleName(), text.simplified());

        // The text is laid out with word wrap inside a rectangle of the label's own size. If the
        // wrapped lines need more width or height than the label has, the check below fails and
        // reports the size they need.
        const QRect needed = QFontMetrics(shown->font()).boundingRect(QRect(QPoint(0, 0), shown->size()),
                                                                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        QVERIFY2(needed.width() <= shown->width() && needed.height() <= shown->height(),
                 qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    }

    // No label beyond those listed above, and the pictures stand where designed.
    void windowHoldsItsControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("labels");
        QTest::addColumn<QRect>("background");
        QTest::addColumn<QRect>("pressOk");
        // The Matterphases background starts at y = -8, so it reaches eight pixels above the
        // window's top edge. The exact match requires that offset.
        QTest::newRow("Matterphases") << "Matterphases" << 3 << QRect(0, -8, 444, 297) << QRect(272, 248, 154, 21);
        QTest::newRow("Balancechem") << "Balancechem" << 4 << QRect(0, 0, 460, 321) << QRect(296, 280, 154, 21);
    }
    void windowHoldsItsControls()
    {
        QFETCH(QString, kind);
        QFETCH(int, labels);
        QFETCH(QRect, background);
        QFETCH(QRect, pressOk);

        QWidget* window = open(kind);
        // findChildren searches recursively, so a QLabel anywhere inside the window counts, not
        // only direct children.
        QCOMPARE(window->findChildren<QLabel*>().size(), labels);
        auto* image1 = window->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(image1);
        QCOMPARE(image1->geometry(), background);
        // Image2 must be a button so that a click on it emits a signal; pressOkUnloads clicks it.
        auto* image2 = window->findChild<QAbstractButton*>(QStringLiteral("Image2"));
        QVERIFY(image2);
        QCOMPARE(image2->geometry(), pressOk);
        // Nothing lies over the Press OK picture, so the pointer reaches it.
        QCOMPARE(window->childAt(image2->geometry().center()), image2);
    }

    // Shape1 frames the window on all four sides, one pixel in the text colour,
    // with the gradient showing inside: white at the left, light blue at the right.
    void outlineAndBackgroundAreDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Matterphases") << "Matterphases";
        // The row tag only names the case. The checks are the same for both rows and use the
        // window's own size.
        QTest::newRow("Balancechem, shape larger than the window") << "Balancechem";
    }
    void outlineAndBackgroundAreDrawn()
    {
        QFETCH(QString, kind);
        QWidget* window = open(kind);
        // On a high-DPI screen the grab holds device pixels, so the image can be larger than the
        // window's logical size.
        const QImage image = window->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        // Converts logical coordinates to image pixels. With a ratio of 2, the logical point (3,
        // 100) reads image pixel (6, 200).
        const auto colourAt = [&](int x, int y) { return image.pixelColor(qRound(x * scale), qRound(y * scale)); };
        const QColor outline = defaultTextColour();
        const int w = window->width();
        const int h = window->height();

        // The midpoint of each of the four edges must carry the text colour, which is the outline.
        QCOMPARE(colourAt(0, h / 2), outline);
        QCOMPARE(colourAt(w - 1, h / 2), outline);
        QCOMPARE(colourAt(w / 2, 0), outline);
        QCOMPARE(colourAt(w / 2, h - 1), outline);
        // Points two pixels inside each edge must differ from the outline colour. This fails if
        // the shape is filled with that colour or drawn thicker.
        for (const QPoint inside : {QPoint(2, h / 2), QPoint(w - 3, h / 2), QPoint(w / 2, 2), QPoint(w / 2, h - 3)})
            QVERIFY2(colourAt(inside.x(), inside.y()) != outline, "the outline is filled");

        // The gradient is sampled just inside the outline, three pixels from the left edge and
        // four from the right. Left must be near white in all channels; right must have little red
        // and nearly full blue.
        const QColor left = colourAt(3, h / 2);
        const QColor right = colourAt(w - 4, h / 2);
        QVERIFY2(left.red() > 0xF0 && left.green() > 0xF0 && left.blue() > 0xF0, qPrintable(left.name()));
        QVERIFY2(right.red() < 0x60 && right.blue() > 0xF0, qPrintable(right.name()));
    }

    // Press OK unloads its window; the next opening builds it afresh. An open
    // tutorial opened again is the same window.
    void pressOkUnloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("other");
        QTest::newRow("Matterphases") << "Matterphases" << "Balancechem";
        QTest::newRow("Balancechem") << "Balancechem" << "Matterphases";
    }
    void pressOkUnloads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, other);

        // The other tutorial is opened first so the test can show that unloading one window leaves
        // the other loaded and visible.
        QWidget* otherWindow = open(other);
        // QPointer becomes null when the widget is destroyed, which is how the deferred deletion
        // is detected below.
        QPointer<QWidget> window = open(kind);
        QCOMPARE(open(kind), window.data());
        auto* pressOk = window->findChild<QAbstractButton*>(QStringLiteral("Image2"));
        QVERIFY(pressOk);
        QCOMPARE(pressOk->accessibleName(), QStringLiteral("Press OK"));

        // (77, 10) lies inside the 154 x 21 button, near its middle.
        QTest::mouseClick(pressOk, Qt::LeftButton, {}, QPoint(77, 10));
        // The form counts as unloaded as soon as the click is handled, while the widget itself
        // still exists until deferred deletions run.
        QVERIFY(!m_program->forms.isLoaded(kind));
        runDeferredDeletes();
        QVERIFY(window.isNull());
        QVERIFY(otherWindow->isVisible());
        QVERIFY(m_program->forms.isLoaded(other));

        // Opening after an unload builds a new window that is visible and has its own Press OK
        // button.
        QWidget* fresh = open(kind);
        QVERIFY(fresh->isVisible());
        QVERIFY(fresh->findChild<QAbstractButton*>(QStringLiteral("Image2")));
    }

    void closeBoxUnloads()
    {
        QPointer<QWidget> window = open(QStringLiteral("Balancechem"));
        // close() returns true only when the close was accepted. Closing through the close box
        // must unload the form the same way Press OK does.
        QVERIFY(window->close());
        QVERIFY(!m_program->forms.isLoaded(QStringLiteral("Balancechem")));
        runDeferredDeletes();
        QVERIFY(window.isNull());
    }
};

VORELLE_TEST_CLASS(TestTutorials)
#include "tst_tutorials.moc"
