// Desktop backends that run without a device: the monitor's probing, the
// launch arguments, the toast and the keychain with no Secret Service.
#include <QLabel>
#include <QNetworkAccessManager>
#include <QtTest>

#include "platform/desktop/desktoplifecycle.h"
#include "platform/desktop/desktopmonitor.h"
#include "platform/desktop/desktoppush.h"
#include "platform/desktop/desktoptoast.h"
#include "platform/desktop/keychainstore.h"
#include "platform/desktop/pushlaunchform.h"
#include "support/scriptedserver.h"

// The class has no members: each case builds its own backends and can run alone.
class TestDesktopPlatform : public QObject {
    Q_OBJECT
private slots:
    void monitorReportsFirstProbeThenOnlyChanges() {
        ScriptedServer server;
        server.start();
        QNetworkAccessManager nam;
        // Requests go through the scripted server as HTTP proxy, so the made-up host name needs no
        // DNS lookup.
        nam.setProxy(server.proxy());
        server.answer("probe.example", "/", "ok", 200, "text/plain");
        platform::DesktopMonitor monitor(QUrl("http://probe.example/"), nam);
        QSignalSpy reports(&monitor, &platform::ConnectivityMonitor::statusReported);
        monitor.start();
        QTRY_COMPARE(reports.size(), 1);
        QVERIFY(monitor.available());
        // Waits one full interval plus half a second, long enough for a second probe to go out.
        QTest::qWait(platform::DesktopMonitor::kIntervalMs + 500);
        QCOMPARE(reports.size(), 1);  // still available: no report
        // Without this, a monitor that stopped after its first probe would also show a single
        // report.
        QVERIFY(server.count("/") >= 2);
    }

    void monitorCountsAnyHttpAnswerAndNoAnswerAsOffline() {
        QNetworkAccessManager nam;
        // Nothing listens there: the probe fails.
        nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", 1));
        platform::DesktopMonitor monitor(QUrl("http://probe.example/"), nam);
        QSignalSpy reports(&monitor, &platform::ConnectivityMonitor::statusReported);
        monitor.start();
        // The first result is reported even when it is negative. Waiting for it matters, since
        // available() alone could not tell a failed probe from one still under way.
        QTRY_COMPARE(reports.size(), 1);
        QVERIFY(!monitor.available());
    }

    void launchArgumentsFollowPush() {
        using platform::DesktopLifecycle;
        // What follows --push is kept, and the program name and the other options are dropped.
        QCOMPARE(DesktopLifecycle::launchArguments(
                     {"clientapp", "--profile", "demo", "--push", "type=SimpleNotification&msg=a"}),
                 QStringList{"type=SimpleNotification&msg=a"});
        QVERIFY(DesktopLifecycle::launchArguments({"clientapp"}).isEmpty());
        // A trailing --push with no value yields an empty list, not a list with an empty entry.
        QVERIFY(DesktopLifecycle::launchArguments({"clientapp", "--push"}).isEmpty());
    }

    // The values hold the characters that the form itself uses (&, =, %), plus accents, a line
    // break and blanks, so any gap in the escaping breaks the round trip.
    void launchFormRoundTrips() {
        const QVariantMap m{{"type", "BitmapNotification"},
                            {"title", "Olá & até já = 100%+"},
                            {"msg", "linha 1\nlinha 2"},
                            {"info", "http://fotos.example/a b.png?x=1&y=2"}};
        const QString text = platform::PushLaunchForm::write(m);
        QVERIFY(!text.contains(u' '));
        QCOMPARE(platform::PushLaunchForm::read(text), std::optional<QVariantMap>(m));
        // A plus sign stands for itself here, unlike in HTML form encoding, where it means a
        // blank.
        QCOMPARE(platform::PushLaunchForm::read("msg=a+b")->value("msg").toString(),
                 QStringLiteral("a+b"));
        // An empty value is valid: the text is read and the key is present with nothing in it.
        QCOMPARE(platform::PushLaunchForm::read("msg=")->value("msg").toString(), QString());
    }

    // One bad pair refuses the whole text, even when another is fine, as in
    // "type=SimpleNotification&msg". No partial message comes back.
    void launchFormRefusesOtherText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("a word") << "--verbose";
        QTest::newRow("a path") << "/home/cliente/foto.png";
        QTest::newRow("pair without =") << "type=SimpleNotification&msg";
        QTest::newRow("empty key") << "=x";
        QTest::newRow("odd key") << "ty pe=x";
        QTest::newRow("key twice") << "type=a&type=b";
        QTest::newRow("broken escape") << "msg=100%";
        QTest::newRow("short escape") << "msg=%4";
        QTest::newRow("raw blank") << "msg=a b";
        // Both escapes are well formed, but the bytes they give are not valid UTF-8.
        QTest::newRow("not utf-8") << "msg=%FF%FE";
        // The final & opens a further pair that is empty, and so has no key.
        QTest::newRow("trailing &") << "type=a&";
    }
    void launchFormRefusesOtherText() {
        QFETCH(QString, text);
        QVERIFY(!platform::PushLaunchForm::read(text).has_value());
    }

    void missingResourcesAreReported() {
        QTemporaryDir root;
        QDir(root.path()).mkpath("gcm");
        QFile present(root.filePath("gcm/sound01.mp3"));
        QVERIFY(present.open(QIODevice::WriteOnly));
        present.write("ID3");
        present.close();
        platform::DesktopPushService push(root.path());
        QSignalSpy errors(&push, &platform::PushService::resourceError);
        // One listed sound exists and one does not, so a report must name the missing file and
        // stay silent on the other.
        push.setSounds({"gcm/sound01.mp3", "gcm/sound02.mp3"});
        push.setIcons({"gcm/icon01.png"});
        push.updateResources();
        QTRY_COMPARE(errors.size(), 2);
        // Errors arrive with sounds before icons, and carry the path as it was listed, without the
        // root folder.
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("gcm/sound02.mp3"));
        QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("gcm/icon01.png"));
    }

    void minimisingSendsTheAppToTheBackground() {
        QWidget window;
        window.show();
        platform::DesktopLifecycle life({});
        QSignalSpy off(&life, &platform::AppLifecycle::deactivated);
        life.watch(&window);
        // Giving up keyboard focus inside the window is not a move to the background; minimising
        // is.
        window.clearFocus();
        QCOMPARE(off.size(), 0);
        window.showMinimized();
        QTRY_COMPARE(off.size(), 1);
    }

    void toastShowsCentredAndGoes() {
        QWidget stage;
        stage.resize(800, 480);
        stage.show();
        platform::DesktopToast toast(&stage);
        toast.show("ESTE USUÁRIO OU SENHA NÃO EXISTEM", platform::ToastKind::Failure, Qt::black);
        // The label is found by its object name, which the toast has to keep.
        auto* label = stage.findChild<QLabel*>("toast");
        QVERIFY(label);
        QVERIFY(label->isVisible());
        // The stage is 800 wide, so its middle is 400. QRect::center() rounds to whole pixels: a
        // label 200 wide at x 300 ends at 499 and reports 399, hence the tolerance of one.
        QVERIFY(qAbs(label->geometry().center().x() - 400) <= 1);
        // Looks for the label to be gone from the stage, not just hidden, with two seconds of
        // slack over the long duration.
        QTRY_VERIFY_WITH_TIMEOUT(!stage.findChild<QLabel*>("toast"),
                                 platform::DesktopToast::kLongMs + 2000);
    }

    void keychainWithoutSecretServiceKeepsNothing() {
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("a session bus is present; the real keychain is tested by test_keychain");
        }
        platform::KeychainStore store("clientapp-test");
        // Starts as true so that the final check can pass only if the callback really delivered
        // false.
        bool done = false, stored = true;
        // The callback writes to locals by reference, so the test waits for done before going on.
        store.write("senhalembrada", "x", [&](bool ok) {
            stored = ok;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(!stored);
        bool readDone = false;
        platform::SecureStore::ReadResult r;
        // Preset to the opposite of the expected result, for the same reason as stored above.
        r.answered = true;
        store.read("senhalembrada", [&](auto res) {
            r = res;
            readDone = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(readDone, 20000);
        // An unanswered read differs from an answered one without a value, which would mean that
        // nothing is stored.
        QVERIFY(!r.answered);
        QVERIFY(!r.value);
    }
};

QTEST_MAIN(TestDesktopPlatform)
#include "test_desktopplatform.moc"
