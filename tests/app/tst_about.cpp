#include "appfixture.h"
#include "common/fonts.h"
#include "common/pictures.h"
#include "support/testmain.h"

#include <deployment.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

// The About window and its two links, opened from the main window's menu.
class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<apptest::Program> m_program;
    QWidget* m_about = nullptr;

    QString mailAddress() const { return QString::fromUtf8(deployment::kContactMail); }

private slots:
    void init()
    {
        m_program = std::make_unique<apptest::Program>();
        m_program->menuAction("mnuAbout")->trigger();
        m_about = m_program->forms.instance("About");
    }
    void cleanup()
    {
        m_about = nullptr;
        m_program.reset();
    }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<double>("points"); // 0: not a text control
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QRgb>("colour");
        const QRgb black = 0x000000, blue = 0x0000FF;
        QTest::newRow("Image1") << "Image1" << "" << QRect(8, 0, 32, 32) << 0.0 << false << black;
        QTest::newRow("Label1") << "Label1" << "Vorelle" << QRect(64, 8, 321, 17) << 11.25 << true << black;
        QTest::newRow("Label2") << "Label2" << QStringLiteral("Version: ") + QString::fromUtf8(deployment::kVersion) << QRect(8, 40, 89, 17) << 9.75 << false << black;
        QTest::newRow("Label6") << "Label6" << mailAddress() << QRect(96, 40, 161, 17) << 8.25 << true << blue;
        QTest::newRow("Label5") << "Label5" << "Home Page" << QRect(264, 40, 65, 17) << 8.25 << true << blue;
        QTest::newRow("Label4") << "Label4" << "The author of this program takes no reponsiblity for any usage of this program."
                                << QRect(40, 96, 401, 33) << 8.25 << true << black;
        QTest::newRow("Frame1") << "Frame1" << "" << QRect(8, 128, 457, 9) << 0.0 << false << black;
        QTest::newRow("Text1") << "Text1" << "" << QRect(8, 144, 449, 137) << 9.0 << false << black;
        QTest::newRow("Command1") << "Command1" << "Close" << QRect(368, 288, 89, 25) << 9.0 << false << black;
    }
    void controlsSitAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QRgb, colour);
        auto* control = m_about->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), text);
        if (points > 0) {
            QCOMPARE(control->font().family(), fonts::installedFamily(QStringLiteral("Arial")));
            QCOMPARE(control->font().pointSizeF(), points);
            QCOMPARE(control->font().bold(), bold);
            QCOMPARE(control->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, colour);
        }
    }

    void windowFontIsBoldArial()
    {
        QCOMPARE(m_about->font().family(), fonts::installedFamily(QStringLiteral("Arial")));
        QCOMPARE(m_about->font().pointSizeF(), 11.25);
        QVERIFY(m_about->font().bold());
    }

    void disclaimerHoldsFourLines()
    {
        auto* text = m_about->findChild<QPlainTextEdit*>("Text1");
        QVERIFY(text);
        QStringList lines = text->toPlainText().remove(u'\r').split(u'\n');
        QCOMPARE(lines.size(), 5); // four lines, each ended by a line break
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines[0], QStringLiteral("This program is intended to serve as a reference and guide to solving chemical "));
        QCOMPARE(lines[1], QStringLiteral("problems, but it is not intended to be used as replacement for actual studying. "));
        QVERIFY(lines[2].endsWith(u' ') && lines[2].size() > 1); // our own line that leads into the last one
        QCOMPARE(lines[3], QStringLiteral("information contained or generated with this program."));
        QVERIFY(text->isReadOnly());
        QVERIFY(!text->accessibleName().isEmpty());
    }

    void iconIsDrawn()
    {
        QVERIFY(!pictures::programIcon().pixmap(32, 32).isNull());
        auto* icon = m_about->findChild<QWidget*>("Image1");
        QVERIFY(icon);
        QVERIFY(!icon->accessibleName().isEmpty());
        // The icon's blue square fills most of the picture.
        const QImage image = icon->grab().toImage();
        const QColor middle = image.pixelColor(image.width() / 8, image.height() / 2);
        QVERIFY2(middle.blue() > 150 && middle.red() < 80, qPrintable(middle.name()));
    }

    void linkOpensItsAddress_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::addColumn<QString>("address");
        const QString home = QString::fromUtf8(deployment::kHomePageUrl);
        const QString mail = QStringLiteral("mailto:") + mailAddress();
        QTest::newRow("Home Page by mouse") << "Label5" << 0 << home;
        QTest::newRow("Home Page by Space") << "Label5" << int(Qt::Key_Space) << home;
        QTest::newRow("Home Page by Enter") << "Label5" << int(Qt::Key_Return) << home;
        QTest::newRow("mail by mouse") << "Label6" << 0 << mail;
        QTest::newRow("mail by Space") << "Label6" << int(Qt::Key_Space) << mail;
        QTest::newRow("mail by keypad Enter") << "Label6" << int(Qt::Key_Enter) << mail;
    }
    void linkOpensItsAddress()
    {
        QFETCH(QString, label);
        QFETCH(int, key);
        QFETCH(QString, address);
        auto* link = m_about->findChild<QLabel*>(label);
        QVERIFY(link);
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        if (key == 0) {
            QTest::mouseClick(link, Qt::LeftButton);
        } else {
            link->setFocus();
            QTest::keyClick(link, Qt::Key(key));
        }
        // The recording shell stands for a desktop with no browser: nothing is reported.
        QCOMPARE(m_program->services.shell.addresses, QStringList{address});
        QVERIFY(m_program->services.dialogs.messages.isEmpty());
        QVERIFY(m_program->forms.isShown("About"));
    }

    void otherKeysOnALinkOpenNothing()
    {
        auto* link = m_about->findChild<QLabel*>("Label5");
        link->setFocus();
        QTest::keyClick(link, Qt::Key_A);
        QTest::keyClick(link, Qt::Key_Escape);
        QVERIFY(m_program->services.shell.addresses.isEmpty());
    }

    void linksAreReachedWithTab()
    {
        auto* mail = m_about->findChild<QLabel*>("Label6");
        auto* home = m_about->findChild<QLabel*>("Label5");
        QCOMPARE(mail->nextInFocusChain(), home);
        QVERIFY(!mail->accessibleName().isEmpty());
        QCOMPARE(home->accessibleName(), QStringLiteral("Home Page"));
    }

    void closeUnloadsAndTheNextAboutIsNew()
    {
        QPointer<QWidget> about = m_about;
        QTest::mouseClick(m_about->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!m_program->forms.isLoaded("About"));
        QVERIFY(m_program->main->isVisible());
        testsupport::runDeferredDeletes();
        QVERIFY(about.isNull());
        m_program->menuAction("mnuAbout")->trigger();
        QVERIFY(m_program->forms.isShown("About"));
    }

    void closeBoxUnloads()
    {
        QPointer<QWidget> about = m_about;
        m_about->close();
        QVERIFY(!m_program->forms.isLoaded("About"));
        testsupport::runDeferredDeletes();
        QVERIFY(about.isNull());
        QVERIFY(m_program->main->isVisible());
    }
};

VORELLE_TEST_CLASS(TestAbout)
#include "tst_about.moc"
