#include "practice/worksheet.h"

#include "core/files/filewriter.h"
#include "core/text/bookform.h"
#include "core/text/counted.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace practice {
namespace {

constexpr double kMarginMm = 18;
constexpr int kPdfResolution = 300; // dots per inch: sharp text, small files

QFont sheetFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws blocks of text down the pages, opening a new page (with the page's
// heading) when the next block does not fit.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter, QString heading, QString subtitle)
        : m_device(device)
        , m_painter(painter)
        , m_heading(std::move(heading))
        , m_subtitle(std::move(subtitle))
    {
        const double dotsPerMm = device.logicalDpiY() / 25.4;
        m_margin = kMarginMm * dotsPerMm;
        m_width = device.width() - 2 * m_margin;
        m_bottom = device.height() - m_margin;
        m_y = m_margin;
        drawHeading();
    }

    // A new page for the answer key.
    void startSection(QString heading)
    {
        m_heading = std::move(heading);
        newPage();
    }

    // Height of `text` in `font` wrapped to the page width less `indent`.
    double heightOf(const QString& text, const QFont& font, double indent = 0) const
    {
        const QFontMetricsF metrics(font, &m_device);
        return metrics.boundingRect(QRectF(0, 0, m_width - indent, 1e9), Qt::TextWordWrap, text).height();
    }

    // Keeps `height` together on one page.
    void reserve(double height)
    {
        if (m_y + height > m_bottom && m_y > m_firstLine)
            newPage();
    }

    void text(const QString& text, const QFont& font, double indent = 0, QColor colour = Qt::black)
    {
        const double height = heightOf(text, font, indent);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(QRectF(m_margin + indent, m_y, m_width - indent, height), Qt::TextWordWrap, text);
        m_y += height;
    }

    // A text that holds formulas, as a book prints them: counts as
    // subscripts, charges as superscripts, "->" as the arrow. The glyphs are
    // the text's own characters, so a reader copying from the PDF gets them.
    void formulaText(const QString& plain, const QFont& font, double indent = 0, QColor colour = Qt::black)
    {
        QTextDocument document;
        layOut(document, plain, font, indent, colour);
        m_painter.save();
        m_painter.translate(m_margin + indent, m_y);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, colour);
        document.documentLayout()->draw(&m_painter, context);
        m_painter.restore();
        m_y += document.size().height();
    }

    double formulaHeightOf(const QString& plain, const QFont& font, double indent = 0)
    {
        QTextDocument document;
        layOut(document, plain, font, indent, Qt::black);
        return document.size().height();
    }

    // A line to write an answer on, from `indent` to the right margin.
    void answerLine(double indent, double height)
    {
        m_y += height;
        m_painter.setPen(QPen(Qt::gray, m_device.logicalDpiY() / 150.0));
        m_painter.drawLine(QPointF(m_margin + indent, m_y), QPointF(m_margin + m_width, m_y));
    }

    void space(double mm) { m_y += mm * m_device.logicalDpiY() / 25.4; }
    int pages() const { return m_pages; }

private:
    void layOut(QTextDocument& document, const QString& plain, const QFont& font, double indent, QColor colour)
    {
        document.documentLayout()->setPaintDevice(&m_device);
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setTextWidth(m_width - indent);
        document.setHtml(QStringLiteral("<div style=\"color:%1\">%2</div>")
                             .arg(colour.name(), bookform::richFormula(plain).replace(u'\n', QStringLiteral("<br>"))));
    }

    void newPage()
    {
        m_device.newPage();
        ++m_pages;
        m_y = m_margin;
        drawHeading();
    }

    void drawHeading()
    {
        text(m_heading, sheetFont(15, true));
        text(m_subtitle, sheetFont(9.5), 0, Qt::darkGray);
        space(5);
        m_firstLine = m_y;
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    QString m_heading;
    QString m_subtitle;
    double m_margin = 0;
    double m_width = 0;
    double m_bottom = 0;
    double m_y = 0;
    double m_firstLine = 0;
    int m_pages = 1;
};

} // namespace

Worksheet makeWorksheet(const Settings& settings, std::uint64_t seed, int count)
{
    return {settings, seed, generate(settings, seed, count)};
}

QString worksheetTitle()
{
    return QCoreApplication::translate("Worksheet", "Vorelle practice worksheet");
}

QString worksheetSubtitle(const Worksheet& sheet)
{
    QStringList kinds;
    for (Exercise exercise : kExercises) {
        if (!sheet.settings.exercises.contains(exercise))
            continue;
        QString title = exerciseTitle(exercise);
        if (exercise == Exercise::ElementSymbols)
            title += QStringLiteral(" (%1)").arg(elementGroupTitle(sheet.settings.elements).toLower());
        kinds << title;
    }
    //: %1: the seed, a number; %n: how many questions; %2: the kinds of question, joined by commas
    return counted::text("Worksheet", QT_TRANSLATE_N_NOOP("Worksheet", "Seed %1 · %n questions · %2"), "Seed %1 · %n question · %2", int(sheet.questions.size()))
        .arg(sheet.seed)
        .arg(kinds.join(QStringLiteral(", ")));
}

int paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PageWriter pages(device, painter, worksheetTitle(), worksheetSubtitle(sheet));
    const QFont question = sheetFont(11);
    const QFont small = sheetFont(9);
    const double indent = pages.heightOf(QStringLiteral("00. "), question) * 1.6;
    const double lineGap = pages.heightOf(QStringLiteral("X"), question) * 1.5;

    pages.text(QCoreApplication::translate("Worksheet", "Name: ______________________________    Date: ________________"), sheetFont(10));
    pages.space(3);
    pages.text(QStringLiteral("Symbols need their capital letters. Give molar masses in g/mol to two decimals. "
                              "For an equation, write one coefficient for each substance, 1 included."),
               small, 0, Qt::darkGray);
    pages.space(4);
    for (qsizetype i = 0; i < sheet.questions.size(); ++i) {
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(sheet.questions[i].prompt);
        pages.reserve(pages.formulaHeightOf(line, question) + lineGap * 1.3);
        pages.formulaText(line, question);
        pages.answerLine(indent, lineGap);
        pages.space(2.5);
    }

    pages.startSection(QCoreApplication::translate("Worksheet", "Answer key"));
    for (qsizetype i = 0; i < sheet.questions.size(); ++i) {
        const Question& q = sheet.questions[i];
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(q.answer);
        pages.reserve(pages.formulaHeightOf(line, question) + pages.formulaHeightOf(q.working, small, indent));
        pages.formulaText(line, sheetFont(11, true));
        pages.formulaText(q.working, small, indent, Qt::darkGray);
        pages.space(1.5);
    }
    painter.end();
    return pages.pages();
}

QString writeWorksheetPdf(const QString& path, const Worksheet& sheet, int* pages)
{
    // Made in memory, then written whole: a failure leaves an existing file as it was.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    int drawn = 0;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QCoreApplication::translate("Worksheet", "%1, seed %2").arg(worksheetTitle()).arg(sheet.seed));
        writer.setCreator(QStringLiteral("Vorelle"));
        drawn = paintWorksheet(writer, sheet);
    }
    if (pages)
        *pages = drawn;
    if (drawn == 0)
        return QCoreApplication::translate("Worksheet", "The worksheet could not be drawn.");
    return files::write(path, pdf);
}

} // namespace practice
