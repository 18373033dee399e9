// Desktop backends that run without a device: the monitor's probing, the
// launch message, the toast and the keychain with no Secret Service.
#include <QLabel>
#include <QNetworkAccessManager>
#include <QtTest>

#include "platform/desktop/desktoplifecycle.h"
#include "platform/desktop/desktopmonitor.h"
#include "platform/desktop/desktoptoast.h"
#include "platform/desktop/keychainstore.h"
#include "support/scriptedserver.h"

class TestDesktopPlatform : public QObject {
    Q_OBJECT
private slots:
    void monitorReportsFirstProbeThenOnlyChanges() {
        ScriptedServer server;
        server.start();
        QNetworkAccessManager nam;
        nam.setProxy(server.proxy());
        server.answer("probe.example", "/", "ok", 200, "text/plain");
        platform::DesktopMonitor monitor(QUrl("http://probe.example/"), nam);
        QSignalSpy reports(&monitor, &platform::ConnectivityMonitor::statusReported);
        monitor.start();
        QTRY_COMPARE(reports.size(), 1);
        QVERIFY(monitor.available());
        QTest::qWait(platform::DesktopMonitor::kIntervalMs + 500);
        QCOMPARE(reports.size(), 1);  // still available: no report
        QVERIFY(server.count("/") >= 2);
    }

    void monitorCountsAnyHttpAnswerAndNoAnswerAsOffline() {
        QNetworkAccessManager nam;
        // Nothing listens there: the probe fails.
        nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", 1));
        platform::DesktopMonitor monitor(QUrl("http://probe.example/"), nam);
        QSignalSpy reports(&monitor, &platform::ConnectivityMonitor::statusReported);
        monitor.start();
        QTRY_COMPARE(reports.size(), 1);
        QVERIFY(!monitor.available());
    }

    void launchMessageReadsKeyValuePairs() {
        const QVariantMap m = platform::DesktopLifecycle::launchMessage(
            {"clientapp", "--push", "type=SimpleNotification", "title=Oi", "msg=a=b", "--other"});
        QCOMPARE(m.value("type").toString(), QStringLiteral("SimpleNotification"));
        QCOMPARE(m.value("title").toString(), QStringLiteral("Oi"));
        QCOMPARE(m.value("msg").toString(), QStringLiteral("a=b"));
        QCOMPARE(m.size(), 3);
        QVERIFY(platform::DesktopLifecycle::launchMessage({"clientapp"}).isEmpty());
    }

    void minimisingSendsTheAppToTheBackground() {
        QWidget window;
        window.show();
        platform::DesktopLifecycle life({});
        QSignalSpy off(&life, &platform::AppLifecycle::deactivated);
        life.watch(&window);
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
        auto* label = stage.findChild<QLabel*>("toast");
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QVERIFY(qAbs(label->geometry().center().x() - 400) <= 1);
        QTRY_VERIFY_WITH_TIMEOUT(!stage.findChild<QLabel*>("toast"),
                                 platform::DesktopToast::kLongMs + 2000);
    }

    void keychainWithoutSecretServiceKeepsNothing() {
        if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("a session bus is present; the real keychain is tested by test_keychain");
        }
        platform::KeychainStore store("clientapp-test");
        bool done = false, stored = true;
        store.write("senhalembrada", "x", [&](bool ok) {
            stored = ok;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(!stored);
        bool readDone = false;
        platform::SecureStore::ReadResult r;
        r.answered = true;
        store.read("senhalembrada", [&](auto res) {
            r = res;
            readDone = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(readDone, 20000);
        QVERIFY(!r.answered);
        QVERIFY(!r.value);
    }
};

QTEST_MAIN(TestDesktopPlatform)
#include "test_desktopplatform.moc"
