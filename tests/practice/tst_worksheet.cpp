#include "practice/practicewindow.h"
#include "practice/printing.h"
#include "practice/worksheet.h"
#include "core/text/bookform.h"
#include "printdialog/printdialog.h"
#include "support/filesizelimit.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QTimer>
#include <QLibrary>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Stands in for the file dialog and the printer: names a file in a folder of
// its own, and "prints" by drawing on a second PDF.
class FakeOutput final : public practice::WorksheetOutput {
public:
    explicit FakeOutput(QString path) : m_path(std::move(path)) {}
    std::optional<QString> pdfPath(QWidget*, const QString& suggested) override
    {
        suggestions << suggested;
        return m_path.isEmpty() ? std::nullopt : std::optional<QString>(m_path);
    }
    bool printerAvailable() override { return printer; }
    int print(QWidget*, const practice::Worksheet& sheet) override
    {
        printed << sheet.questions;
        QPdfWriter writer(m_path + QStringLiteral(".printed.pdf"));
        return practice::paintWorksheet(writer, sheet);
    }

    bool printer = false;
    QStringList suggestions;
    QList<QList<practice::Question>> printed;

private:
    QString m_path;
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One text per page, blanks and line breaks made single blanks.
QStringList pageTexts(const QString& pdf)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// Whether the texts appear in `text` in this order.
bool inOrder(const QString& text, const QStringList& parts)
{
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part.simplified(), from);
        if (at < 0) {
            qWarning("not found in order: %s", qPrintable(part));
            return false;
        }
        from = at + part.size();
    }
    return true;
}

const practice::Settings kAll{{practice::Exercise::ElementSymbols, practice::Exercise::MolarMass, practice::Exercise::Balancing,
                               practice::Exercise::CompoundNames, practice::Exercise::OrganicNames},
                              practice::ElementGroup::FirstTwenty};

} // namespace

// Worksheets: the PDF, its answer key, and the print dialog's module.
class TestWorksheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    testsupport::RecordingDialogs m_dialogs;

    // Prints a sheet from the window as a user does: seed, size, the button.
    QString printFromWindow(int seed, int size, FakeOutput*& output, const QString& name = QStringLiteral("sheet.pdf"))
    {
        const QString path = name.isEmpty() ? QString() : m_folder.filePath(name);
        auto fake = std::make_unique<FakeOutput>(path);
        output = fake.get();
        m_window = std::make_unique<practice::PracticeWindow>(m_dialogs, std::move(fake));
        m_window->findChild<QLineEdit*>(QStringLiteral("txtSeed"))->setText(QString::number(seed));
        m_window->findChild<QSpinBox*>(QStringLiteral("spnSheet"))->setValue(size);
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdWorksheet")), Qt::LeftButton);
        return path;
    }
    std::unique_ptr<practice::PracticeWindow> m_window;

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void init() { m_dialogs.messages.clear(); }
    void cleanup() { m_window.reset(); }

    void questionsThenAnswerKey()
    {
        FakeOutput* output = nullptr;
        const QString pdf = printFromWindow(31, 10, output);
        QCOMPARE(output->suggestions, QStringList{QStringLiteral("worksheet-seed-31.pdf")});
        QCOMPARE(pageCount(pdf), 2);
        const QStringList pages = pageTexts(pdf);
        QCOMPARE(pages.size(), 2);
        const QList<practice::Question> questions = practice::generate(kAll, 31, 10);
        QStringList prompts{QStringLiteral("Seed 31 · 10 questions")};
        QStringList answers{QStringLiteral("Answer key"), QStringLiteral("Seed 31")};
        for (int i = 0; i < questions.size(); ++i) {
            // Printed as a book prints formulas; the text copied from the PDF is plain but for the arrow.
            prompts << QStringLiteral("%1. %2").arg(i + 1).arg(bookform::plainWithArrow(questions[i].prompt));
            answers << QStringLiteral("%1. %2").arg(i + 1).arg(questions[i].answer) << bookform::plainWithArrow(questions[i].working);
        }
        QVERIFY(inOrder(pages[0], prompts));
        QVERIFY(!pages[0].contains(QStringLiteral("Answer key")));
        // A long line of working may wrap at a hyphen ("3-methyl…"), which the
        // text extraction drops or follows with a blank: the key is compared
        // without blanks and hyphens.
        QStringList unblanked;
        for (const QString& answer : answers)
            unblanked << QString(answer).remove(u' ').remove(u'-');
        // Ligatures ("ﬃ" in "suffix") are read back as their letters.
        QVERIFY(inOrder(pages[1].normalized(QString::NormalizationForm_KC).remove(u' ').remove(u'-'), unblanked));
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY2(m_dialogs.messages.first().text.contains(QStringLiteral("No printer is set up")), qPrintable(m_dialogs.messages.first().text));
    }

    void sameSeedSameSheet()
    {
        FakeOutput* output = nullptr;
        const QStringList first = pageTexts(printFromWindow(5150, 25, output, QStringLiteral("a.pdf")));
        const QStringList again = pageTexts(printFromWindow(5150, 25, output, QStringLiteral("b.pdf")));
        const QStringList other = pageTexts(printFromWindow(5151, 25, output, QStringLiteral("c.pdf")));
        QVERIFY(!first.isEmpty());
        QCOMPARE(again, first);
        QVERIFY(other != first);
    }

    void longSheetsFlowOntoMorePages_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("40") << 40;
        QTest::newRow("200") << 200;
    }
    void longSheetsFlowOntoMorePages()
    {
        QFETCH(int, size);
        const practice::Worksheet sheet = practice::makeWorksheet(kAll, 77, size);
        const QString pdf = m_folder.filePath(QStringLiteral("long-%1.pdf").arg(size));
        int pages = 0;
        QCOMPARE(practice::writeWorksheetPdf(pdf, sheet, &pages), QString());
        QVERIFY(pages >= 3);
        QCOMPARE(pageCount(pdf), pages);
        const QStringList texts = pageTexts(pdf);
        QCOMPARE(texts.size(), pages);
        // The key starts on a page of its own, after every question.
        const qsizetype keyPage = texts.indexOf(QRegularExpression(QStringLiteral("^Answer key.*")));
        QVERIFY(keyPage > 0);
        QStringList prompts, answers;
        for (int i = 0; i < size; ++i) {
            prompts << QStringLiteral("%1. %2").arg(i + 1).arg(bookform::plainWithArrow(sheet.questions[i].prompt));
            answers << QStringLiteral("%1. %2").arg(i + 1).arg(sheet.questions[i].answer);
        }
        QVERIFY(inOrder(texts.mid(0, keyPage).join(QLatin1Char(' ')), prompts));
        QVERIFY(inOrder(texts.mid(keyPage).join(QLatin1Char(' ')), answers));
        for (qsizetype page = 0; page < texts.size(); ++page)
            QVERIFY2(texts[page].contains(QStringLiteral("Seed 77")), qPrintable(QString::number(page)));
    }

    void renderedPageShowsText()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("render.pdf"));
        int pages = 0;
        QCOMPARE(practice::writeWorksheetPdf(pdf, practice::makeWorksheet(kAll, 3, 10), &pages), QString());
        QCOMPARE(pages, 2);
        const QString prefix = m_folder.filePath(QStringLiteral("render"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), pdf, prefix});
        for (const char* page : {"-1.png", "-2.png"}) {
            QImage image(prefix + QLatin1String(page));
            QVERIFY2(!image.isNull(), page);
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            QVERIFY2(dark > 500, page); // text on the page, not a blank sheet
        }
    }

    void printerIsOfferedWhereOneExists()
    {
        FakeOutput* output = nullptr;
        output = nullptr;
        const QString path = m_folder.filePath(QStringLiteral("printed.pdf"));
        auto fake = std::make_unique<FakeOutput>(path);
        fake->printer = true;
        output = fake.get();
        m_window = std::make_unique<practice::PracticeWindow>(m_dialogs, std::move(fake));
        m_window->findChild<QLineEdit*>(QStringLiteral("txtSeed"))->setText(QStringLiteral("8"));
        m_window->findChild<QSpinBox*>(QStringLiteral("spnSheet"))->setValue(12);
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdWorksheet")), Qt::LeftButton);
        QCOMPARE(output->printed.size(), 1);
        QCOMPARE(output->printed.first().size(), 12);
        QCOMPARE(output->printed.first().first().prompt, practice::generate(kAll, 8, 12).first().prompt);
        QCOMPARE(pageTexts(path + QStringLiteral(".printed.pdf")), pageTexts(path));
        QVERIFY(m_dialogs.messages.last().text.contains(QStringLiteral("sent to the printer")));
    }

    void cancelledOrUnwritable()
    {
        FakeOutput* output = nullptr;
        printFromWindow(1, 10, output, QString());
        QVERIFY(m_dialogs.messages.isEmpty()); // cancelled: nothing written, nothing said
        const QString blocked = QStringLiteral("no-such-folder/sheet.pdf");
        printFromWindow(1, 10, output, blocked);
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY2(m_dialogs.messages.first().text.startsWith(QStringLiteral("The worksheet could not be written")),
                 qPrintable(m_dialogs.messages.first().text));
    }

    // A full disk (a file-size limit stands in for it): one message with the
    // reason, and the worksheet saved before left exactly as it was.
    void aFullDiskKeepsTheEarlierSheet()
    {
        FakeOutput* output = nullptr;
        const QString path = printFromWindow(12, 10, output, QStringLiteral("full.pdf"));
        const QByteArray before = testsupport::fileBytes(path);
        QVERIFY(before.startsWith("%PDF"));
        m_dialogs.messages.clear();
        {
            const testsupport::FileSizeLimit fullDisk(4096);
            printFromWindow(13, 10, output, QStringLiteral("full.pdf"));
        }
        QCOMPARE(m_dialogs.messages.size(), 1);
        QCOMPARE(m_dialogs.messages.first().text,
                 QStringLiteral("The worksheet could not be written to %1: %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(testsupport::fileBytes(path), before);
        QVERIFY(!testsupport::folderEntries(m_folder.path()).join(u' ').contains(QStringLiteral(".vorelle-")));
    }

    // The desktop's way: the file dialog, where the user types a name without
    // ".pdf"; then the print dialog if a printer exists (cancelled here).
    void desktopOutputSavesWhereTheUserTypes()
    {
        practice::PracticeWindow window(m_dialogs);
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("txtSeed"))->setText(QStringLiteral("606"));
        window.findChild<QSpinBox*>(QStringLiteral("spnSheet"))->setValue(10);
        const QString typed = m_folder.filePath(QStringLiteral("typed-name"));
        QStringList seenDialogs;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seenDialogs << QString::fromLatin1(dialog->metaObject()->className());
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                QVERIFY(files->selectedFiles().value(0).endsWith(QStringLiteral("worksheet-seed-606.pdf")));
                // Typed into the dialog's name box, as a user does.
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(typed);
                dialog->accept(); // QDialog's, which QFileDialog overrides as protected
            } else {
                dialog->reject();
            }
        });
        answerer.start(50);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdWorksheet")), Qt::LeftButton);
        answerer.stop();
        QCOMPARE(seenDialogs.value(0), QStringLiteral("QFileDialog"));
        QCOMPARE(pageCount(typed + QStringLiteral(".pdf")), 2);
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY2(m_dialogs.messages.first().text.contains(typed + QStringLiteral(".pdf")), qPrintable(m_dialogs.messages.first().text));
    }

    // The module the program opens on the first print: beside the program,
    // with both entries; asking for printers must not fail where there is none.
    void printModuleOpens()
    {
        QLibrary module(practice::printModulePath());
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        auto hasPrinter = reinterpret_cast<VorelleHasPrinter>(module.resolve(kVorelleHasPrinter));
        QVERIFY(hasPrinter);
        QVERIFY(module.resolve(kVorellePrint));
        hasPrinter(); // either answer is right; it must answer
    }
};

VORELLE_TEST_CLASS(TestWorksheet)
#include "tst_worksheet.moc"
