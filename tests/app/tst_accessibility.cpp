#include "app/forms.h"
#include "app/windowkinds.h"
#include "support/recorders.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QWidget>

// Every control a user can reach by keyboard or mouse has a name that a screen
// reader announces, in every window of the program.
class TestAccessibility : public QObject {
    Q_OBJECT

    testsupport::RecordingServices m_recording;
    std::unique_ptr<app::Forms> m_forms;

private slots:
    void init()
    {
        m_forms = std::make_unique<app::Forms>();
        app::registerWindowKinds(*m_forms, m_recording.services());
    }
    void cleanup()
    {
        m_forms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<QString>("kind");
        app::Forms forms;
        app::registerWindowKinds(forms, m_recording.services());
        for (const QString& kind : forms.kindNames())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void everyFocusableControlHasAName()
    {
        QFETCH(QString, kind);
        QWidget* window = m_forms->show(kind);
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
