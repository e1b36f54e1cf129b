#pragma once

// The texts a window shows or gives assistive technology, control by control,
// and a switch of the program's language as View → Language makes it; for
// the tests that a window follows the language and comes back unchanged.

#include "app/forms.h"
#include "app/languagechoice.h"
#include "core/text/language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Every text of `window` and the controls in it, each prefixed by where it is.
inline QStringList windowTexts(const QWidget* window)
{
    QStringList texts;
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<const QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        const QString where = widget->objectName() + u'#' + widget->property("index").toString() + u' ';
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << where + QStringLiteral("text: ") + label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << where + QStringLiteral("text: ") + button->text();
        if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            texts << where + QStringLiteral("title: ") + frame->title();
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            texts << where + QStringLiteral("typed: ") + line->text();
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
            texts << where + QStringLiteral("typed: ") + edit->toPlainText();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << where + QStringLiteral("item: ") + combo->itemText(i) + u' '
                             + combo->itemData(i, Qt::ToolTipRole).toString();
            texts << where + QStringLiteral("chosen: ") + QString::number(combo->currentIndex());
        }
        texts << where + QStringLiteral("name: ") + widget->accessibleName();
        texts << where + QStringLiteral("description: ") + widget->accessibleDescription();
        texts << where + QStringLiteral("tip: ") + widget->toolTip();
    }
    return texts;
}

// Picks a language as View → Language does: the translators, the table texts
// and titles at once, then the windows' own texts as the event loop delivers
// the change. True when the language is now `code`.
inline bool switchLanguage(app::Forms& forms, const QString& code)
{
    const bool applied = language::apply(code) == code;
    app::retranslateOpenWindows(forms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return applied;
}

} // namespace testsupport
