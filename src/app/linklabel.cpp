#include "app/linklabel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace app {

LinkActivation::LinkActivation(QLabel* label)
    : QObject(label)
    , m_label(label)
{
    label->setFocusPolicy(Qt::StrongFocus);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
}

void LinkActivation::setUnderlined(bool underlined)
{
    QFont font = m_label->font();
    font.setUnderline(underlined);
    m_label->setFont(font);
}

bool LinkActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_label)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // As with a button: the release must happen over the label.
        if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint())) {
            emit activated();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit activated();
            return true;
        }
        break;
    }
    case QEvent::Enter:
        m_hovered = true;
        setUnderlined(true);
        break;
    case QEvent::Leave:
        m_hovered = false;
        setUnderlined(m_label->hasFocus());
        break;
    case QEvent::FocusIn:
        setUnderlined(true);
        break;
    case QEvent::FocusOut:
        setUnderlined(m_hovered);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
