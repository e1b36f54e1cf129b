#include "practice/practicewindow.h"

#include "common/controls.h"
#include "core/text/counted.h"
#include "practice/printing.h"
#include "practice/worksheet.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace practice {
namespace {

using controls::ControlSpec;
using controls::Kind;

constexpr int kBlue = 0x0000FF;
constexpr int kRight = 0x006400; // dark green
constexpr int kWrong = 0xB00000; // dark red
constexpr fonts::FontSpec kFrameFont = fonts::arial(9).withBold();
constexpr fonts::FontSpec kTextFont = fonts::arial(9);
constexpr fonts::FontSpec kQuestionFont = fonts::arial(12).withBold();
constexpr int kSeedDigits = 9;
constexpr int kDefaultSheetSize = 20;

// Plain texts, so nothing is constructed before the window is first used.
constexpr const char* kAnswerCaption = QT_TRANSLATE_NOOP("PracticeWindow", "Answer");
constexpr const char* kNextCaption = QT_TRANSLATE_NOOP("PracticeWindow", "Next");
constexpr const char* kNewRoundCaption = QT_TRANSLATE_NOOP("PracticeWindow", "New round");
constexpr const char* kPrompt = QT_TRANSLATE_NOOP("PracticeWindow", "Type your answer and press Enter.");

// In reading order, which is also the order the Tab key follows. Labels whose
// text changes have no fixed accessible name: a screen reader reads their text.
const ControlSpec kControls[] = {
    {.name = "fraExercises", .kind = Kind::Frame, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Exercises"), .rect = {120, 60, 4200, 1620}, .font = kFrameFont},
    {.name = "fraRound", .kind = Kind::Frame, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Questions"), .rect = {4440, 60, 3840, 1620}, .font = kFrameFont},
    {.name = "lblGroup", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Elements:"), .rect = {120, 330, 1080, 255}, .font = kTextFont, .parent = "fraRound"},
    {.name = "lblSeed", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Seed:"), .rect = {120, 750, 1080, 255}, .font = kTextFont, .parent = "fraRound"},
    {.name = "txtSeed", .kind = Kind::TextBox, .rect = {1200, 720, 1440, 315}, .parent = "fraRound",
     .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "Seed"), .maxLength = kSeedDigits},
    {.name = "cmdNewRound", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("PracticeWindow", "New round"), .rect = {1200, 1140, 2520, 375}, .parent = "fraRound"},
    {.name = "lblProgress", .kind = Kind::Label, .rect = {120, 1800, 5040, 255}, .font = kFrameFont, .foreground = kBlue},
    {.name = "lblScore", .kind = Kind::Label, .rect = {5280, 1800, 3000, 255}, .font = kFrameFont, .foreground = kBlue},
    {.name = "lblQuestion", .kind = Kind::Label, .rect = {120, 2100, 8160, 720}, .font = kQuestionFont},
    {.name = "lblAnswer", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Your answer:"), .rect = {120, 2970, 1320, 255}, .font = kTextFont},
    {.name = "txtAnswer", .kind = Kind::TextBox, .rect = {1440, 2925, 5040, 345}, .accessibleName = QT_TRANSLATE_NOOP("PracticeWindow", "Your answer"),
     .maxLength = kMaxAnswerLength},
    // Its caption is the window's to set as the round goes on (Answer, Next, New round).
    {.name = "cmdAnswer", .kind = Kind::Button, .rect = {6600, 2910, 1680, 375}},
    {.name = "lblMark", .kind = Kind::Label, .rect = {120, 3420, 8160, 1140}, .font = kTextFont},
    {.name = "linRule", .kind = Kind::Rule, .rect = {120, 4620, 8160, 30}},
    {.name = "lblSheet", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Questions on a worksheet:"), .rect = {120, 4815, 2400, 255}, .font = kTextFont},
    {.name = "cmdWorksheet", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Print worksheet…"), .rect = {3600, 4755, 2400, 375}},
    {.name = "cmdRules", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("PracticeWindow", "How answers are marked"), .rect = {120, 5340, 2880, 375}},
    {.name = "cmdClose", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("PracticeWindow", "Close"), .rect = {6600, 5340, 1680, 375}},
};

// The exercise check boxes, inside fraExercises, one a row.
constexpr const char* kExerciseBoxes[] = {"chkElements", "chkMolarMass", "chkBalancing", "chkNames", "chkOrganic"};
static_assert(std::size(kExerciseBoxes) == std::size(kExercises));

} // namespace

PracticeWindow::PracticeWindow(services::Dialogs& dialogs, std::unique_ptr<WorksheetOutput> output, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_output(output ? std::move(output) : std::make_unique<DesktopWorksheetOutput>())
{
    const controls::ControlSet set = controls::build(this, kControls, "PracticeWindow");
    m_seed = set.get<QLineEdit>(QStringLiteral("txtSeed"));
    m_answer = set.get<QLineEdit>(QStringLiteral("txtAnswer"));
    m_answerButton = set.get<QPushButton>(QStringLiteral("cmdAnswer"));
    m_progress = set.get<QLabel>(QStringLiteral("lblProgress"));
    m_score = set.get<QLabel>(QStringLiteral("lblScore"));
    m_question = set.get<QLabel>(QStringLiteral("lblQuestion"));
    controls::noteEnglishCompoundNames(m_question);
    m_mark = set.get<QLabel>(QStringLiteral("lblMark"));
    m_score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kSeedDigits)), m_seed));
    buildChoices();

    connect(set.get<QPushButton>(QStringLiteral("cmdNewRound")), &QPushButton::clicked, this, &PracticeWindow::newRoundClicked);
    connect(m_seed, &QLineEdit::returnPressed, this, &PracticeWindow::newRoundClicked);
    connect(m_answerButton, &QPushButton::clicked, this, &PracticeWindow::answerClicked);
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticeWindow::answerClicked);
    connect(set.get<QPushButton>(QStringLiteral("cmdWorksheet")), &QPushButton::clicked, this, &PracticeWindow::worksheetClicked);
    connect(set.get<QPushButton>(QStringLiteral("cmdRules")), &QPushButton::clicked, this, &PracticeWindow::rulesClicked);
    connect(set.get<QPushButton>(QStringLiteral("cmdClose")), &QPushButton::clicked, this, [this] { window()->hide(); });

    // A first round starts at once, from a seed the user can read and type again.
    m_seed->setText(QString::number(QRandomGenerator::global()->bounded(1, 100000)));
    newRoundClicked();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::buildChoices()
{
    QWidget* exercisesFrame = findChild<QWidget*>(QStringLiteral("fraExercises"));
    int top = 300;
    for (std::size_t i = 0; i < std::size(kExerciseBoxes); ++i) {
        auto* box = new QCheckBox(exercisesFrame);
        box->setObjectName(QString::fromLatin1(kExerciseBoxes[i]));
        box->setFont(kTextFont.toQFont());
        box->setChecked(true);
        box->setGeometry(geometry::pixels(geometry::Twips{120, top, 3960, 255}));
        top += 258; // five rows in the frame

        m_exercises << box;
    }

    QWidget* roundFrame = findChild<QWidget*>(QStringLiteral("fraRound"));
    m_group = new QComboBox(roundFrame);
    m_group->setObjectName(QStringLiteral("cboElements"));
    m_group->setFont(kTextFont.toQFont());
    for (std::size_t i = 0; i < std::size(kElementGroups); ++i)
        m_group->addItem(QString());
    m_group->setGeometry(geometry::pixels(geometry::Twips{1200, 300, 2520, 315}));

    m_sheetSize = new QSpinBox(this);
    m_sheetSize->setObjectName(QStringLiteral("spnSheet"));
    m_sheetSize->setFont(kTextFont.toQFont());
    m_sheetSize->setRange(1, kMaxQuestions);
    m_sheetSize->setValue(kDefaultSheetSize);
    m_sheetSize->setGeometry(geometry::pixels(geometry::Twips{2520, 4770, 960, 330}));
    sayChoices();
}

void PracticeWindow::sayChoices()
{
    for (qsizetype i = 0; i < m_exercises.size(); ++i) {
        m_exercises[i]->setText(exerciseTitle(kExercises[i]));
        m_exercises[i]->setAccessibleName(m_exercises[i]->text());
    }
    m_group->setAccessibleName(QCoreApplication::translate("PracticeWindow", "Elements to practise"));
    for (int i = 0; i < m_group->count(); ++i) // the choice stays
        m_group->setItemText(i, elementGroupTitle(kElementGroups[std::size_t(i)]));
    m_sheetSize->setAccessibleName(QCoreApplication::translate("PracticeWindow", "Questions on a worksheet"));
    m_answerButton->setAccessibleName(QCoreApplication::translate("PracticeWindow", kAnswerCaption));
}

void PracticeWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The table texts follow through controls::retranslate(). The round goes
    // on where it was, its questions asked in the new language; the answer
    // in the box and the mark it got stay, the mark said in the new words.
    sayChoices();
    controls::noteEnglishCompoundNames(m_question);
    m_round.retell();
    sayRound();
}

Settings PracticeWindow::settings() const
{
    Settings chosen;
    for (qsizetype i = 0; i < m_exercises.size(); ++i) {
        if (m_exercises[i]->isChecked())
            chosen.exercises << kExercises[i];
    }
    chosen.elements = kElementGroups[std::clamp(m_group->currentIndex(), 0, int(std::size(kElementGroups)) - 1)];
    return chosen;
}

std::optional<std::uint64_t> PracticeWindow::seed()
{
    if (settings().exercises.isEmpty()) {
        m_dialogs.information(this, windowTitle(), QCoreApplication::translate("PracticeWindow", "Choose at least one exercise."));
        return std::nullopt;
    }
    // An empty box gets a fresh seed, written in so the set can be repeated.
    if (m_seed->text().isEmpty())
        m_seed->setText(QString::number(QRandomGenerator::global()->bounded(1, 100000)));
    return m_seed->text().toULongLong();
}

void PracticeWindow::newRoundClicked()
{
    const std::optional<std::uint64_t> chosen = seed();
    if (!chosen)
        return;
    m_roundSeed = *chosen;
    m_round = Round(generate(settings(), m_roundSeed, kRoundLength));
    showQuestion();
    m_answer->setFocus();
}

void PracticeWindow::showQuestion()
{
    m_answer->clear();
    m_markedAnswer.reset();
    if (!m_round.finished())
        m_answer->setReadOnly(false);
    sayRound();
}

void PracticeWindow::sayRound()
{
    m_score->setText(QCoreApplication::translate("PracticeWindow", "Score: %1 of %2").arg(m_round.score()).arg(m_round.marked()));
    if (m_round.finished()) {
        m_progress->setText(QCoreApplication::translate("PracticeWindow", "Round over (seed %1)").arg(m_roundSeed));
        m_question->setText(QCoreApplication::translate("PracticeWindow", "You scored %1 of %2.").arg(m_round.score()).arg(m_round.questions().size()));
        m_mark->setText(QCoreApplication::translate("PracticeWindow", "Press Enter for a new round with the next seed."));
        controls::setForeground(m_mark, controls::kNoColour);
        m_answerButton->setText(QCoreApplication::translate("PracticeWindow", kNewRoundCaption));
        return;
    }
    m_progress->setText(QCoreApplication::translate("PracticeWindow", "Question %1 of %2 (seed %3)").arg(m_round.position() + 1).arg(m_round.questions().size()).arg(m_roundSeed));
    m_question->setText(m_round.current()->prompt);
    if (m_markedAnswer) {
        // The same answer marked against the same key: the same verdict.
        showMark(mark(*m_round.current(), *m_markedAnswer));
        return;
    }
    m_mark->setText(QCoreApplication::translate("PracticeWindow", kPrompt));
    controls::setForeground(m_mark, controls::kNoColour);
    m_answerButton->setText(QCoreApplication::translate("PracticeWindow", kAnswerCaption));
}

void PracticeWindow::showMark(const Mark& result)
{
    QString text = result.message;
    if (result.verdict != Verdict::Right && !result.working.isEmpty())
        text += QLatin1Char('\n') + result.working;
    m_mark->setText(text);
    controls::setForeground(m_mark, result.verdict == Verdict::Right ? kRight : result.counts() ? kWrong : controls::kNoColour);
    m_answerButton->setText(QCoreApplication::translate("PracticeWindow", result.counts() ? kNextCaption : kAnswerCaption));
}

void PracticeWindow::answerClicked()
{
    if (m_round.finished()) {
        // The next round takes the next seed, so every round can be played again.
        m_seed->setText(QString::number((m_roundSeed + 1) % 1000000000));
        newRoundClicked();
        return;
    }
    if (m_round.answered()) {
        m_round.next();
        showQuestion();
        m_answer->setFocus();
        return;
    }
    const Mark result = m_round.answer(m_answer->text());
    m_markedAnswer = m_answer->text();
    showMark(result);
    if (!result.counts()) {
        m_answer->setFocus();
        m_answer->selectAll();
        return;
    }
    // Marked: the answer stays in view, and Enter now goes on.
    m_answer->setReadOnly(true);
    m_score->setText(QCoreApplication::translate("PracticeWindow", "Score: %1 of %2").arg(m_round.score()).arg(m_round.marked()));
}

void PracticeWindow::worksheetClicked()
{
    const std::optional<std::uint64_t> chosen = seed();
    if (!chosen)
        return;
    const Worksheet sheet = makeWorksheet(settings(), *chosen, m_sheetSize->value());
    const std::optional<QString> path = m_output->pdfPath(this, QStringLiteral("worksheet-seed-%1.pdf").arg(*chosen));
    if (!path)
        return;
    if (const QString reason = writeWorksheetPdf(*path, sheet); !reason.isEmpty()) {
        //: %1 the file, %2 the reason ("No space left on device")
        m_dialogs.information(this, windowTitle(), QCoreApplication::translate("PracticeWindow", "The worksheet could not be written to %1: %2").arg(QDir::toNativeSeparators(*path), reason));
        return;
    }
    //: %1: the seed, a number; %n: how many questions; %2: the file's path
    QString report = counted::text("PracticeWindow", QT_TRANSLATE_N_NOOP("PracticeWindow", "The worksheet (seed %1, %n questions and the answer key) was saved to %2."),
                                   "The worksheet (seed %1, %n question and the answer key) was saved to %2.", int(sheet.questions.size()))
                         .arg(*chosen)
                         .arg(QDir::toNativeSeparators(*path));
    if (!m_output->printerAvailable()) {
        report += QCoreApplication::translate("PracticeWindow", " No printer is set up on this computer, so it was not printed.");
    } else {
        const int printed = m_output->print(this, sheet);
        if (printed < 0)
            report += QCoreApplication::translate("PracticeWindow", " Printing failed.");
        else if (printed > 0)
            report += QCoreApplication::translate("PracticeWindow", " It was sent to the printer.");
    }
    m_dialogs.information(this, windowTitle(), report);
}

void PracticeWindow::rulesClicked()
{
    m_dialogs.information(this, QCoreApplication::translate("PracticeWindow", "How answers are marked"), markingRules());
}

QWidget* createPracticeWindow(services::Dialogs& dialogs)
{
    return new PracticeWindow(dialogs);
}

} // namespace practice
