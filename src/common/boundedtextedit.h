#pragma once

#include <QPlainTextEdit>

namespace controls {

// A multi-line box that holds at most maxLength() characters, as a line edit
// does: typing stops at the bound and a paste or drop is cut to the room left,
// before anything is laid out, so a pasted megabyte never reaches the layout.
class BoundedTextEdit : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BoundedTextEdit)

public:
    BoundedTextEdit(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return m_maxLength; }

    // Shows a text from the program: a longer one is shown up to the bound,
    // ending in "…".
    void showText(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Characters that may still be inserted in place of the selection.
    qsizetype room() const;

    int m_maxLength;
};

} // namespace controls
