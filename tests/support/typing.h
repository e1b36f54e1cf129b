#pragma once

// Typing into a window's boxes the way a user does.

#include <QLineEdit>
#include <QTest>

namespace testsupport {

// Replaces a box's text: focus, select all, delete, type.
inline void typeInto(QLineEdit* target, const QString& text)
{
    QVERIFY(target);
    target->setFocus();
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
    QCOMPARE(target->text(), text);
}

} // namespace testsupport
