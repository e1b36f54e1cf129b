#pragma once

#include "common/services.h"
#include "core/practice/practice.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace practice {

class WorksheetOutput;

// Practice with feedback: rounds of ten questions made from the program's own
// data, each marked as soon as it is answered, with a running score; and
// worksheets of the same questions as a PDF with an answer key. Enter answers
// a question, Enter again goes on. "Close" hides the window and keeps the
// round; the close box unloads it.
class PracticeWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticeWindow)

public:
    // `output` is where worksheets go; the desktop's file dialog and print
    // module when none is given.
    explicit PracticeWindow(services::Dialogs& dialogs, std::unique_ptr<WorksheetOutput> output = nullptr,
                            QWidget* parent = nullptr);
    ~PracticeWindow() override;

    static constexpr const char* kKind = "Practice";

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildChoices();
    void sayChoices();          // the exercises' and lists' texts
    void sayRound();            // the round's texts: progress, score, question, mark
    void showMark(const Mark& result);
    Settings settings() const;
    std::optional<std::uint64_t> seed();
    void newRoundClicked();
    void answerClicked(); // Enter in the answer box, or the Answer/Next button
    void showQuestion();
    void worksheetClicked();
    void rulesClicked();

    services::Dialogs& m_dialogs;
    std::unique_ptr<WorksheetOutput> m_output;
    Round m_round;
    std::uint64_t m_roundSeed = 0;

    QList<QCheckBox*> m_exercises; // in the order of kExercises
    QComboBox* m_group = nullptr;
    QSpinBox* m_sheetSize = nullptr;
    QLineEdit* m_seed = nullptr;
    QLineEdit* m_answer = nullptr;
    QPushButton* m_answerButton = nullptr;
    QLabel* m_progress = nullptr;
    QLabel* m_score = nullptr;
    QLabel* m_question = nullptr;
    QLabel* m_mark = nullptr;
    // The answer whose mark is in view (the box keeps it while marked), so a
    // change of language can say the mark again; none while the prompt shows.
    std::optional<QString> m_markedAnswer;
};

QWidget* createPracticeWindow(services::Dialogs& dialogs);

} // namespace practice
