#include "support/programwindows.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QWidget>

// Every control a user can reach by keyboard or mouse has a name that a screen
// reader announces, in every window of the program.
class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramWindows> m_program;

private slots:
    void init() { m_program = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { m_program.reset(); }

    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<QString>("kind");
        const testsupport::ProgramWindows program;
        for (const QString& kind : program.forms.kindNames())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void everyFocusableControlHasAName()
    {
        QFETCH(QString, kind);
        QWidget* window = m_program->forms.show(kind);
        QVERIFY(window);
        QStringList unnamed;
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window) || widget->focusProxy())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
};

VORELLE_TEST_CLASS(TestAccessibility)
#include "tst_accessibility.moc"
