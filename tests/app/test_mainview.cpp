// The stage: navigation, the options panel, life cycle, clips, fitting,
// message box and developer log.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/clip.h"
#include "app/designarea.h"
#include "app/devlog.h"
#include "app/messagebox.h"
#include "app/optionspanel.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using testsupport::BlankScreen;
using testsupport::TestApp;

namespace {
struct Counted {
    Counted()
        : app([this](ScreenRegistry& r, AppServices&) {
              r.add(2, "Blank2", [this] { return new BlankScreen(2, &setUps); });
          }) {}
    int setUps = 0;
    TestApp app;
};
}  // namespace

class TestMainView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void setUpRunsOnEveryEntryOnAFreshScreen() {
        Counted c;
        c.app.launch();
        c.app.v().goTo(2);
        QPointer<Screen> first = c.app.v().currentScreen();
        c.app.v().goTo(2);
        c.app.settle();
        QCOMPARE(c.setUps, 2);
        QVERIFY(first.isNull());
        QCOMPARE(c.app.v().currentNumber(), 2);
        QCOMPARE(c.app.v().findChildren<Screen*>().size(), 1);
    }

    void unknownScreenDoesNothing() {
        TestApp app;
        app.launch();
        Screen* before = app.v().currentScreen();
        QVERIFY(!app.v().hasScreen(99));
        app.v().goTo(99);
        QCOMPARE(app.v().currentNumber(), 1);
        QCOMPARE(app.v().currentScreen(), before);
    }

    void optionsKeyTogglesOnRelease_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("menu") << int(Qt::Key_Menu);
        QTest::newRow("code 95") << 95;
    }
    void optionsKeyTogglesOnRelease() {
        QFETCH(int, key);
        Counted c;
        c.app.launch();
        OptionsPanel& panel = c.app.v().options();
        QVERIFY(panel.isHidden());
        c.app.keyPress(key);
        QVERIFY(panel.isHidden());
        // Held down: repeats do not count, only the real release does.
        c.app.keyPress(key, true);
        c.app.keyRelease(key, true);
        QVERIFY(panel.isHidden());
        c.app.keyRelease(key);
        QVERIFY(!panel.isHidden());
        c.app.keyRelease(Qt::Key_A);
        QVERIFY(!panel.isHidden());
        // It stays shown across screens.
        c.app.v().goTo(2);
        QVERIFY(!panel.isHidden());
        c.app.render("00-options-panel");
        c.app.keyPress(key);
        c.app.keyRelease(key);
        QVERIFY(panel.isHidden());
        QVERIFY(c.app.platform.life.exitCodes.isEmpty());
    }

    // Every key release on any screen counts, also while a message box has the keys.
    void optionsKeyTogglesUnderAMessageBox() {
        Counted c;
        c.app.launch();
        c.app.v().showMessage("Aviso");
        QVERIFY(c.app.messageBox());
        c.app.keyPress(Qt::Key_Menu);
        c.app.keyRelease(Qt::Key_Menu);
        QVERIFY(!c.app.v().options().isHidden());
        QVERIFY(c.app.messageBox());
        c.app.keyRelease(95);
        QVERIFY(c.app.v().options().isHidden());
    }

    void optionsButtonEndsTheAppWhileShown() {
        Counted c;
        c.app.launch();
        c.app.keyRelease(Qt::Key_Menu);
        c.app.v().goTo(2);
        QTest::mouseClick(c.app.v().options().botao, Qt::LeftButton);
        QCOMPARE(c.app.platform.life.exitCodes, QList<int>{0});
        // Hidden again: the button is unwired.
        c.app.keyRelease(Qt::Key_Menu);
        QTest::mouseClick(c.app.v().options().botao, Qt::LeftButton);
        QCOMPARE(c.app.platform.life.exitCodes, QList<int>{0});
    }

    void registrationOnEveryEntryStillRunsOnce() {
        Counted c;
        c.app.launch();
        c.app.v().goTo(1);
        c.app.v().goTo(1);
        c.app.keyRelease(Qt::Key_Menu);
        QVERIFY(!c.app.v().options().isHidden());
        c.app.platform.life.activate();
        QCOMPARE(c.app.platform.awake.requests, 1);
        c.app.platform.life.deactivate();
        QCOMPARE(c.app.platform.life.exitCodes, QList<int>{0});
    }

    void deactivationEndsWithCodeZero() {
        TestApp app;
        app.launch();
        app.server.hold(TestApp::kDominio, "/sistema/php/loggin.php", "<root/>");
        app.platform.life.deactivate();
        QCOMPARE(app.platform.life.exitCodes, QList<int>{0});
    }

    void clipAdvancesOneStepPerFrameAndStops() {
        TestApp app;
        app.launch();
        Clip clip(app.v().ticker(), 10);
        QStringList ran;
        clip.setStopSteps({1, 5, 10});
        clip.setRoutine(5, [&] { ran << "open"; });
        clip.setRoutine(10, [&] { ran << "closed"; });
        app.step(3);
        QCOMPARE(clip.currentStep(), 1);
        clip.play();
        app.step(2);
        QCOMPARE(clip.currentStep(), 3);
        app.step(10);
        QCOMPARE(clip.currentStep(), 5);
        QCOMPARE(ran, QStringList{"open"});
        clip.play();
        app.step(5);
        QCOMPARE(clip.currentStep(), 10);
        QVERIFY(!clip.playing());
        QCOMPARE(ran, (QStringList{"open", "closed"}));
        clip.gotoAndStop(20);
        QCOMPARE(clip.currentStep(), 10);
    }

    void stageStretchesWidthAndHeightApart() {
        TestApp app;
        app.launch();
        QWidget* button = app.find("btnentrar");
        const QRect at800 = button->geometry();
        app.v().resize(1600, 960);
        app.settle();
        QCOMPARE(button->geometry().x(), at800.x() * 2);
        QCOMPARE(button->geometry().width(), at800.width() * 2);
        app.v().resize(800, 960);
        app.settle();
        QCOMPARE(button->geometry().width(), at800.width());
        QCOMPARE(button->geometry().height(), at800.height() * 2);
        QCOMPARE(app.find<QLineEdit>("txtlogin")->font().pixelSize(), 40);
        // The developer log: full width, 300 units high, over the DPI factor.
        QCOMPARE(app.v().devLog().geometry(), QRect(0, 0, 800, 600));
        app.platform.info.dpi = 2.0;
        app.v().resize(1600, 480);
        app.settle();
        QCOMPARE(app.v().devLog().geometry(), QRect(0, 0, 800, 150));
    }

    void messageBoxNeverBlocksAndReportsTheAnswer() {
        TestApp app;
        app.launch();
        QString answered;
        bool after = false;
        app.v().showMessage("Confirma?", {"Sim", "Não"}, [&](const QString& b) { answered = b; });
        after = true;
        QVERIFY(after);
        QCOMPARE(app.messageText(), QStringLiteral("Confirma?"));
        QCOMPARE(app.messageBox()->findChildren<QPushButton*>().size(), 2);
        app.answerMessage("Não");
        QCOMPARE(answered, QStringLiteral("Não"));
        QVERIFY(!app.messageBox());
        // One "OK" by default; Enter answers the box, not the screen under it.
        app.v().showMessage("Aviso");
        QCOMPARE(app.messageBox()->findChildren<QPushButton*>().first()->text(),
                 QStringLiteral("OK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        app.settle();
        QVERIFY(!app.messageBox());
        QVERIFY(app.platform.toasts.isEmpty());
    }

    void developerLogOpensWithItsKeySequence() {
        TestApp app;
        app.launch();
        // Nothing is made for the log until it is first wanted.
        QVERIFY(!app.v().findChild<DevLog*>());
        DevLog& log = app.v().devLog();
        QVERIFY(log.isHidden());
        QVERIFY(!log.lines().isEmpty());
        QWidget* focus = app.find("txtlogin");
        focus->setFocus();
        QTest::keyClicks(focus, QStringLiteral("#devlo"));
        QVERIFY(log.isHidden());
        QTest::keyClicks(focus, QStringLiteral("g"));
        QVERIFY(!log.isHidden());
        QTest::keyClicks(focus, QStringLiteral("#devlog"));
        QVERIFY(log.isHidden());
    }
};

QTEST_MAIN(TestMainView)
#include "test_mainview.moc"
