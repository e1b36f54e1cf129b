#include "common/boundedtextedit.h"

#include "core/text/quoting.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace controls {
namespace {

// The first `room` UTF-16 units of `text`, never splitting a surrogate pair.
QString fitted(const QString& text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    if (room > 0 && text[room - 1].isHighSurrogate())
        --room;
    return text.left(qMax(qsizetype(0), room));
}

} // namespace

BoundedTextEdit::BoundedTextEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_maxLength(maxLength)
{
}

void BoundedTextEdit::showText(const QString& text)
{
    setPlainText(text.size() <= m_maxLength ? text : quoting::excerpt(text, 0, m_maxLength - 1));
}

qsizetype BoundedTextEdit::room() const
{
    const QTextCursor cursor = textCursor();
    // characterCount() counts the document's closing paragraph separator.
    const qsizetype held = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return qMax(qsizetype(0), m_maxLength - held);
}

void BoundedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return QPlainTextEdit::insertFromMimeData(source);
    textCursor().insertText(fitted(source->text(), room()));
    ensureCursorVisible();
}

void BoundedTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed.front().isPrint() || typed == u"\r" || typed == u"\n");
    if (inserts && !isReadOnly() && typed.size() > room()) {
        event->accept(); // the box is full: the key does nothing, as in a full line edit
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BoundedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (!isReadOnly() && committed.size() > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitted(committed, room()), event->replacementStart(), event->replacementLength());
        return QPlainTextEdit::inputMethodEvent(&cut);
    }
    QPlainTextEdit::inputMethodEvent(event);
}

} // namespace controls
