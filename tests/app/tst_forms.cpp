#include "app/forms.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A small window kind whose box shows whether contents survived.
QWidget* makeBoxWindow()
{
    auto* window = new QWidget;
    auto* box = new QLineEdit(window);
    box->setObjectName(QStringLiteral("box"));
    return window;
}

QLineEdit* boxOf(QWidget* window)
{
    return window->findChild<QLineEdit*>(QStringLiteral("box"));
}

} // namespace

// The window model on its own, with window kinds made for the test.
class TestForms : public QObject {
    Q_OBJECT

    std::unique_ptr<app::Forms> m_forms;

private slots:
    void init()
    {
        m_forms = std::make_unique<app::Forms>();
        for (const char* name : {"first", "second", "third"})
            m_forms->registerKind({name, QString::fromLatin1(name) + " ", {1500, 750}, app::Border::FixedSingle,
                                   app::Placement::SystemDefault, makeBoxWindow});
        m_forms->registerKind({"tool", "Tool ", {3000, 1500}, app::Border::FixedToolWindow, app::Placement::CentreScreen, makeBoxWindow});
    }
    void cleanup()
    {
        m_forms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void referenceCreatesHidden()
    {
        QVERIFY(!m_forms->isLoaded("first"));
        QWidget* window = m_forms->instance("first");
        QVERIFY(window);
        QVERIFY(m_forms->isLoaded("first"));
        QVERIFY(!window->isVisible());
        QCOMPARE(m_forms->instance("first"), window);
    }

    void showTwiceGivesOneWindowWithItsContents()
    {
        QWidget* window = m_forms->show("first");
        boxOf(window)->setText("kept");
        QCOMPARE(m_forms->show("first"), window);
        QCOMPARE(boxOf(window)->text(), QStringLiteral("kept"));
        QCOMPARE(m_forms->loaded(), QStringList{"first"});
    }

    void hideKeepsContents()
    {
        QWidget* window = m_forms->show("second");
        boxOf(window)->setText("typed");
        m_forms->hide("second");
        QVERIFY(!window->isVisible());
        QVERIFY(m_forms->isLoaded("second"));
        QWidget* again = m_forms->show("second");
        QCOMPARE(again, window);
        QCOMPARE(boxOf(again)->text(), QStringLiteral("typed"));
    }

    void closeBoxUnloadsAndNextShowIsFresh()
    {
        QPointer<QWidget> window = m_forms->show("first");
        boxOf(window)->setText("lost");
        window->close(); // what the close box does
        QVERIFY(!m_forms->isLoaded("first"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QWidget* fresh = m_forms->show("first");
        QVERIFY(boxOf(fresh)->text().isEmpty());
    }

    void unloadOfHiddenWindowDiscardsIt()
    {
        QPointer<QWidget> window = m_forms->instance("third");
        m_forms->unload("third");
        QVERIFY(!m_forms->isLoaded("third"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    void closingOneWindowLeavesTheOthers()
    {
        QWidget* first = m_forms->show("first");
        m_forms->show("second");
        m_forms->unload("second");
        QVERIFY(first->isVisible());
        QCOMPARE(m_forms->loaded(), QStringList{"first"});
    }

    void unloadAllUnloadsShownAndHiddenThenTheGivenOneLast()
    {
        m_forms->show("first");
        m_forms->instance("second"); // hidden
        m_forms->show("third");
        m_forms->hide("third");
        QSignalSpy unloaded(m_forms.get(), &app::Forms::windowUnloaded);
        m_forms->unloadAll("first");
        QVERIFY(m_forms->loaded().isEmpty());
        QCOMPARE(unloaded.size(), 3);
        QCOMPARE(unloaded.last().at(0).toString(), QStringLiteral("first"));
    }

    void frameFollowsTheKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("tool");
        QTest::newRow("single border") << "first" << QSize(100, 50) << false;
        QTest::newRow("tool window") << "tool" << QSize(200, 100) << true;
    }
    void frameFollowsTheKind()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, client);
        QFETCH(bool, tool);
        QWidget* window = m_forms->instance(kind);
        QCOMPARE(window->windowTitle(), m_forms->kind(kind)->caption);
        QCOMPARE(window->size(), client);
        QCOMPARE(window->minimumSize(), client);
        QCOMPARE(window->maximumSize(), client);
        QCOMPARE((window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool, tool);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

VORELLE_TEST_CLASS(TestForms)
#include "tst_forms.moc"
