#include "app/workedexample.h"

#include "core/text/numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace app {
namespace {

// One line of the example: "%X = part / whole = figures / total x 100% = result".
// In formulas "_" starts a subscript that runs over the following digits.
// Figures are written as data writes them and shown in the user's notation.
struct ExampleLine {
    const char* lead;
    const char* partOver;
    const char* partUnder;
    const char* figuresOver;
    const char* figuresUnder;
    const char* result; // %1 stands for `percent`
    const char* percent;
};

// The words are translated in the context "WorkedExample"; the formulas stay
// as they are.
constexpr ExampleLine kLines[] = {
    //: "wt": weight (mass); "mol. wt": molecular weight (molar mass). C_10H_16O_3: keep as is ("_" starts a subscript). %1: a percentage figure, written by the program
    {"%C = ", QT_TRANSLATE_NOOP("WorkedExample", "wt of C"), QT_TRANSLATE_NOOP("WorkedExample", "mol. wt of C_10H_16O_3"), "(10 x 12.01)", "184.2",
     QT_TRANSLATE_NOOP("WorkedExample", " x 100% = %1% of the compound is carbon."), "65.20"},
    {"%H = ", QT_TRANSLATE_NOOP("WorkedExample", "wt of H"), QT_TRANSLATE_NOOP("WorkedExample", "mol. wt of C_10H_16O_3"), "(16 x 1.008)", "184.2",
     QT_TRANSLATE_NOOP("WorkedExample", " x 100% = %1% of the compound is hydrogen."), "8.76"},
    {"%O = ", QT_TRANSLATE_NOOP("WorkedExample", "wt of O"), QT_TRANSLATE_NOOP("WorkedExample", "mol. wt of C_10H_16O_3"), "(3 x 16.00)", "184.2",
     QT_TRANSLATE_NOOP("WorkedExample", " x 100% = %1% of the compound is oxygen."), "26.06"},
};

QString figures(const char* written)
{
    return numbers::localFigures(QString::fromLatin1(written));
}

constexpr qreal kMargin = 16;
constexpr qreal kFontPixels = 17;
constexpr qreal kFractionPadding = 4; // the bar reaches this far beyond the longer term
constexpr qreal kTermGap = 3;         // between a term and the bar

// Writes text whose "_" marks start subscripts; with a null painter only measures.
// Returns the advance.
qreal drawRun(QPainter* painter, const QFont& font, QPointF baseline, const QString& text)
{
    QFont small = font;
    small.setPixelSize(qRound(font.pixelSize() * 0.7));
    const QFontMetricsF normalMetrics(font);
    const QFontMetricsF smallMetrics(small);
    const qreal drop = normalMetrics.ascent() * 0.25;
    qreal x = baseline.x();
    QString plain;
    const auto flush = [&] {
        if (plain.isEmpty())
            return;
        if (painter) {
            painter->setFont(font);
            painter->drawText(QPointF(x, baseline.y()), plain);
        }
        x += normalMetrics.horizontalAdvance(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'_') {
            plain += text[i];
            continue;
        }
        flush();
        QString digits;
        while (i + 1 < text.size() && text[i + 1].isDigit())
            digits += text[++i];
        if (painter) {
            painter->setFont(small);
            painter->drawText(QPointF(x, baseline.y() + drop), digits);
        }
        x += smallMetrics.horizontalAdvance(digits);
    }
    flush();
    return x - baseline.x();
}

// A fraction whose bar lies on `axis`, starting at x; returns its width.
qreal drawFraction(QPainter* painter, const QFont& font, qreal x, qreal axis, const QString& over, const QString& under)
{
    const QFontMetricsF metrics(font);
    const qreal overWidth = drawRun(nullptr, font, {}, over);
    const qreal underWidth = drawRun(nullptr, font, {}, under);
    const qreal width = qMax(overWidth, underWidth) + 2 * kFractionPadding;
    if (painter) {
        drawRun(painter, font, {x + (width - overWidth) / 2, axis - kTermGap - metrics.descent()}, over);
        drawRun(painter, font, {x + (width - underWidth) / 2, axis + kTermGap + metrics.ascent()}, under);
        painter->drawLine(QPointF(x, axis), QPointF(x + width, axis));
    }
    return width;
}

// Draws (or with a null painter measures) one line whose bars lie on `axis`.
qreal drawLine(QPainter* painter, const QFont& font, qreal x, qreal axis, const ExampleLine& line)
{
    // Text between the fractions sits with its middle on the bar, as in print.
    const qreal baseline = axis + QFontMetricsF(font).xHeight() / 2;
    const qreal start = x;
    x += drawRun(painter, font, {x, baseline}, QString::fromLatin1(line.lead));
    x += drawFraction(painter, font, x, axis, QCoreApplication::translate("WorkedExample", line.partOver),
                       QCoreApplication::translate("WorkedExample", line.partUnder));
    x += drawRun(painter, font, {x, baseline}, QStringLiteral(" = "));
    x += drawFraction(painter, font, x, axis, figures(line.figuresOver), figures(line.figuresUnder));
    x += drawRun(painter, font, {x, baseline}, QCoreApplication::translate("WorkedExample", line.result).arg(figures(line.percent)));
    return x - start;
}

QFont exampleFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(qRound(kFontPixels));
    font.setBold(false); // not inherited from the page's bold frame font
    font.setHintingPreference(QFont::PreferNoHinting); // the picture is scaled as a whole
    return font;
}

} // namespace

WorkedExamplePicture::WorkedExamplePicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    nameForReaders();
}

void WorkedExamplePicture::nameForReaders()
{
    //: the worked example read aloud; keep "%C", "%H" and "%O" as they are. %1 to %7: figures written by the program (12.01, 184.2, 65.20, 1.008, 8.76, 16.00, 26.06)
    setAccessibleName(QCoreApplication::translate("WorkedExample",
        "Worked example: %C = (10 x %1) / %2 x 100% = %3% carbon; "
        "%H = (16 x %4) / %2 x 100% = %5% hydrogen; %O = (3 x %6) / %2 x 100% = %7% oxygen")
                          .arg(figures("12.01"), figures("184.2"), figures("65.20"), figures("1.008"), figures("8.76"),
                               figures("16.00"), figures("26.06")));
}

void WorkedExamplePicture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        nameForReaders();
        update(); // the words of the picture are drawn in the language
    }
    QWidget::changeEvent(event);
}

void WorkedExamplePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn at the picture's own size, then stretched to the box like a bitmap.
    painter.scale(width() / qreal(kNaturalSize.width()), height() / qreal(kNaturalSize.height()));

    QFont font = exampleFont();
    qreal widest = 0;
    for (const ExampleLine& line : kLines)
        widest = qMax(widest, drawLine(nullptr, font, 0, 0, line));
    const qreal room = kNaturalSize.width() - 2 * kMargin;
    if (widest > room)
        font.setPixelSize(qMax(1, int(font.pixelSize() * room / widest)));

    painter.setPen(QPen(Qt::black, 1.2));
    const qreal band = kNaturalSize.height() / qreal(std::size(kLines));
    for (int i = 0; i < int(std::size(kLines)); ++i)
        drawLine(&painter, font, kMargin, band * (i + 0.5), kLines[i]);
}

} // namespace app
