#include "periodic/colourbutton.h"
#include "support/testmain.h"

#include <QImage>
#include <QPainter>
#include <qdrawutil.h>
#include <QTest>

#include <memory>

namespace {

QImage picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A button on a window of its own, shown so that it paints as on screen.
struct Shown {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    periodic::ColourButton* button;

    Shown(const QString& caption, QRgb fill, const QSize& size, qreal points)
        : button(new periodic::ColourButton(caption, fill, window.get()))
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        button->setFont(font);
        button->setGeometry(QRect(QPoint(0, 0), size));
        window->resize(size);
        window->show();
    }
};

} // namespace

class TestColourButton : public QObject {
    Q_OBJECT

private slots:
    // Buttons share drawn faces: each still shows its own fill, its own size's
    // edge and its own state.
    void facesFollowFillSizeAndState_data()
    {
        QTest::addColumn<QRgb>("fill");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("down");
        QTest::newRow("red, small") << QRgb(0xFF0000) << QSize(33, 33) << false;
        QTest::newRow("green, small") << QRgb(0x00FF00) << QSize(33, 33) << false;
        QTest::newRow("green, wide") << QRgb(0x00FF00) << QSize(80, 20) << false;
        QTest::newRow("green, wide, pressed") << QRgb(0x00FF00) << QSize(80, 20) << true;
    }
    void facesFollowFillSizeAndState()
    {
        QFETCH(QRgb, fill);
        QFETCH(QSize, size);
        QFETCH(bool, down);
        Shown shown(QString(), fill, size, 8.25);
        shown.button->setDown(down);
        const QImage image = picture(shown.button);
        QCOMPARE(image.size(), size);
        const QPalette colours = shown.button->palette();
        QCOMPARE(image.pixel(size.width() / 2, size.height() / 2) & RGB_MASK, fill);
        // Raised: light top-left, shadow bottom-right; pressed the other way round.
        const QRgb light = colours.color(QPalette::Light).rgb() & RGB_MASK;
        const QRgb shadow = colours.color(QPalette::Shadow).rgb() & RGB_MASK;
        QCOMPARE(image.pixel(0, 0) & RGB_MASK, down ? shadow : light);
        QCOMPARE(image.pixel(size.width() - 1, size.height() - 1) & RGB_MASK, down ? light : shadow);
    }

    // The face is drawn without qDrawWinButton where it can be faster, and is
    // still its every pixel: two-line 3-D edge raised or pressed, fill inside.
    void faceIsTheWindowsButtonEdge_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("down");
        QTest::newRow("element, raised") << QSize(33, 33) << false;
        QTest::newRow("element, pressed") << QSize(33, 33) << true;
        QTest::newRow("legend key, raised") << QSize(97, 17) << false;
        QTest::newRow("legend key, pressed") << QSize(97, 17) << true;
        QTest::newRow("only the outer line, raised") << QSize(4, 9) << false;
        QTest::newRow("only the outer line, pressed") << QSize(9, 4) << true;
        QTest::newRow("smallest, pressed") << QSize(2, 2) << true;
    }
    void faceIsTheWindowsButtonEdge()
    {
        QFETCH(QSize, size);
        QFETCH(bool, down);
        constexpr QRgb kFill = 0x80FFFF;
        Shown shown(QString(), kFill, size, 8.25);
        shown.button->setFocusPolicy(Qt::NoFocus); // no focus line over the edge
        shown.button->setDown(down);
        QPalette colours = shown.button->palette();
        colours.setColor(QPalette::Button, QColor::fromRgb(kFill));
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(QColor::fromRgb(kFill));
        QPainter painter(&expected);
        const QBrush fill(QColor::fromRgb(kFill));
        qDrawWinButton(&painter, expected.rect(), colours, down, &fill);
        painter.end();
        QCOMPARE(picture(shown.button), expected);
    }

    // A caption too long for the button's font is drawn in the largest
    // quarter-point smaller font it fits in, and nothing of the first, cut-off
    // drawing stays: the button looks exactly as one given that font from the
    // start.
    void longCaptionShrinksWithoutTrace()
    {
        const QString caption = QStringLiteral("Transition metals");
        const QSize size(90, 20);
        const QRect box = QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2); // inside the edge
        constexpr qreal kDesigned = 12;
        const auto fits = [&](qreal points) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(points);
            const QRect needed = QFontMetrics(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, caption);
            return needed.width() <= box.width() && needed.height() <= box.height();
        };
        QVERIFY(!fits(kDesigned));
        qreal largestFitting = kDesigned;
        while (!fits(largestFitting))
            largestFitting -= 0.25;
        QVERIFY(largestFitting > 5);

        Shown designed(caption, 0xFFFF80, size, kDesigned);
        Shown fitting(caption, 0xFFFF80, size, largestFitting);
        QCOMPARE(picture(designed.button), picture(fitting.button));
    }

    // A caption that fits is drawn in the button's own font, not a smaller one.
    void fittingCaptionKeepsItsFont()
    {
        Shown designed(QStringLiteral("Fe"), 0xFFC0C0, QSize(33, 33), 8.25);
        Shown smaller(QStringLiteral("Fe"), 0xFFC0C0, QSize(33, 33), 7);
        Shown empty(QString(), 0xFFC0C0, QSize(33, 33), 8.25);
        QVERIFY(picture(designed.button) != picture(empty.button)); // the caption shows
        QVERIFY(picture(designed.button) != picture(smaller.button));
    }
};

VORELLE_TEST_CLASS(TestColourButton)
#include "tst_colourbutton.moc"
