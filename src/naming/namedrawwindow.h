#pragma once

#include "core/drawing/drawing.h"
#include "core/namecard/namecard.h"
#include "common/controls.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace namedraw {

// Where a drawing is saved: the path the user chose, or empty when cancelled.
// The window asks through this seam; tests pass their own.
using SavePath = std::function<QString(QWidget* owner, const QString& suggested, const QString& filter)>;

// "Name and Draw": one box takes a condensed formula, a SMILES string or a
// name; the window answers with the systematic and retained names, the
// molecular and condensed formulas (as a book prints them), the molar mass,
// the InChIKey, the skeletal drawing (saved as SVG or PNG) and the steps,
// each with a copy button. The drawing module is opened on the first drawing.
class NameDrawWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDrawWindow)

public:
    explicit NameDrawWindow(SavePath savePath = {}, QWidget* parent = nullptr);
    ~NameDrawWindow() override;

    static constexpr const char* kKind = "NameDraw";

    // Answers `text` as if typed and Enter pressed.
    void ask(const QString& text);
    const namecard::Answer& answer() const { return m_answer; }
    const drawing::Drawing& currentDrawing() const { return m_drawing; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text the window shows, in the language now installed: the
    // captions and names of its controls, and the answer shown (worked
    // again from what was asked) or the empty card. The typing stays.
    void retranslate();
    void answerClicked();
    // `typed`: the user asked now (the box takes the focus at a fault);
    // else the answer is only shown again.
    void showAnswer(const namecard::Answer& answer, bool typed = true);
    void showSaveReport();
    void clearAnswer();
    void redraw();
    void saveDrawing(bool png);
    // The systematic name, or the compound tables' name marked where the rules give none.
    QString shownName() const;
    void setValue(QLabel* label, const QString& caption, const QString& plain, bool formula);

    SavePath m_savePath;
    controls::ControlSet m_set;
    std::optional<QString> m_asked; // the text the answer shown was worked from
    namecard::Answer m_answer;
    struct SaveReport {
        bool written;
        QString path;
        QString reason; // why it was not written
    };
    std::optional<SaveReport> m_saveReport; // while the message line tells of a save
    drawing::Drawing m_drawing;

    QLineEdit* m_input = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_systematic = nullptr;
    QLabel* m_retained = nullptr;
    QLabel* m_molecular = nullptr;
    QLabel* m_condensed = nullptr;
    QLabel* m_mass = nullptr;
    QLabel* m_inchiKey = nullptr;
    QLabel* m_picture = nullptr;
    QCheckBox* m_locants = nullptr;
    QPlainTextEdit* m_steps = nullptr;
    QList<QPushButton*> m_answerButtons; // copy and save: enabled with an answer
};

QWidget* createNameDrawWindow();

} // namespace namedraw
