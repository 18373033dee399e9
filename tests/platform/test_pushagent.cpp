// The desktop push service for real: the push agent process, the stand-in's
// push endpoint and a notification server of the test's own, on a session
// bus and in a runtime folder of the test's own (with-session.sh).
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "platform/desktop/desktoppush.h"
#include "platform/desktop/pushagentpaths.h"
#include "platform/desktop/pushlaunchform.h"
#include "support/notificationrecorder.h"
#include "support/standinprocess.h"

using platform::DesktopPushService;
using platform::PushAgentPaths;
using platform::PushService;

namespace {

// The sender names both the agent's socket and its id file, so all cases here address the same
// agent.
const QString kSender = QStringLiteral("555000111222");

// Tells whether an agent is running by connecting to its socket for at most half a second. The
// probe is a local object, so its connection closes on return.
bool agentAnswers() {
    QLocalSocket probe;
    probe.connectToServer(PushAgentPaths::socketName(kSender));
    return probe.waitForConnected(500);
}

// Builds the fields common to every push in these tests; a case adds further ones, such as info,
// itself.
QUrlQuery fields(const QString& type, const QString& title, const QString& msg) {
    QUrlQuery q;
    q.addQueryItem("type", type);
    q.addQueryItem("title", title);
    q.addQueryItem("msg", msg);
    return q;
}

}  // namespace

class TestPushAgent : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopPushService> service(const QString& endpoint) {
        DesktopPushService::Settings s;
        s.resourceRoot = QStringLiteral(APP_PACKAGE_DIR);
        s.sender = kSender;
        s.agentProgram = QStringLiteral(APP_PACKAGE_DIR "/clientapp-pushagent");
        s.endpoint = QUrl(endpoint);
        // With sh -c, the first word after the script becomes $0, here the output file, and
        // whatever is appended becomes $@. The script writes one argument per line, so a start
        // with "--push" and a message leaves two lines to read back.
        s.launch = {"/bin/sh", "-c", "printf '%s\\n' \"$@\" > \"$0\"", launched()};
        auto push = std::make_unique<DesktopPushService>(std::move(s));
        // The order of each list matters: the cases expect the first sound and icon for
        // SimpleNotification and the second icon for BitmapNotification.
        push->setSounds({"gcm/sound01.mp3", "gcm/sound02.mp3", "gcm/sound03.mp3"});
        push->setIcons({"gcm/icon01.png", "gcm/icon02.png", "gcm/icon03.png"});
        push->setCountBadges({"gcm/0.png", "gcm/1.png", "gcm/2.png"});
        push->setShowWhileRunning(true);
        // Called after the lists are set, since it works on what they name.
        push->updateResources();
        return push;
    }
    QString launched() const { return QDir::temp().filePath("pushagent-launched.txt"); }

    testsupport::NotificationRecorder recorder_;
    testsupport::StandinProcess standin_{QStringLiteral(STANDIN_SERVER)};

private slots:
    void initTestCase() {
        // Stops early without a session bus, which the recorder needs to receive notifications.
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run under dbus-run-session and with-session.sh");
        QVERIFY(recorder_.start());
        QVERIFY(standin_.start());
    }

    void cleanup() {
        // A file left behind would satisfy the next wait for a started app before anything had
        // been started.
        QFile::remove(launched());
        // No case leaves an agent for the next.
        QTRY_VERIFY_WITH_TIMEOUT(!agentAnswers(), 10000);
    }

    void registersDeliversAndUnregisters() {
        auto push = service(standin_.pushEndpoint());
        QSignalSpy registered(push.get(), &PushService::registered);
        QSignalSpy messages(push.get(), &PushService::messageReceived);
        QSignalSpy unregistered(push.get(), &PushService::unregistered);
        // No id may be known before registration, which cleanup() prepares by waiting for the
        // previous agent to go.
        QVERIFY(push->registrationId().isEmpty());
        push->registerDevice();
        QTRY_COMPARE_WITH_TIMEOUT(registered.size(), 1, 10000);
        const QString id = registered.at(0).at(0).toString();
        QVERIFY(id.startsWith("standin-"));
        QCOMPARE(push->registrationId(), id);

        // Taken before the push goes out, so that the notification it causes is counted as new.
        const int before = int(recorder_.shown.size());
        // The count in the reply shows that this agent is the sole registered device.
        QCOMPARE(standin_.sendPush(fields("SimpleNotification", "Olá", "<b>Promoção</b> hoje")),
                 QByteArray("sent to 1 device(s)\n"));
        QTRY_COMPARE(messages.size(), 1);
        const QVariantMap m = messages.at(0).at(0).toMap();
        QCOMPARE(m.value("type").toString(), QStringLiteral("SimpleNotification"));
        QCOMPARE(m.value("title").toString(), QStringLiteral("Olá"));
        // Shown while the app runs too, with its sound, icon and badge.
        QTRY_COMPARE(recorder_.shown.size(), before + 1);
        const auto& shown = recorder_.shown.last();
        QCOMPARE(shown.summary, QStringLiteral("Olá"));
        // Notification bodies may carry markup, so the message is escaped and its tags appear as
        // plain text.
        QCOMPARE(shown.body, QStringLiteral("&lt;b&gt;Promoção&lt;/b&gt; hoje"));
        QVERIFY(shown.icon.endsWith("gcm/icon01.png"));
        QVERIFY(shown.hints.value("sound-file").toString().endsWith("gcm/sound01.mp3"));
        QVERIFY(QFile::exists(shown.hints.value("image-path").toString()));
        // By convention "default" is the action sent when the notification itself is clicked;
        // without it a tap would start nothing.
        QVERIFY(shown.actions.contains("default"));

        push->unregisterDevice();
        QTRY_COMPARE(unregistered.size(), 1);
        QCOMPARE(unregistered.at(0).at(0).toString(), id);
        // Unregistering clears the id both in the service object and in the file on disk. An agent
        // without an id or an app then exits, which cleanup() waits for.
        QVERIFY(push->registrationId().isEmpty());
        QVERIFY(!QFile::exists(PushAgentPaths::idFile(kSender)));
    }

    void aTappedNotificationStartsTheAppWithTheMessage() {
        QString id;
        {
            // The inner scope destroys the service and so plays the part of the app being closed;
            // the id is copied out first for the comparison further down.
            auto push = service(standin_.pushEndpoint());
            QSignalSpy registered(push.get(), &PushService::registered);
            push->registerDevice();
            QTRY_COMPARE_WITH_TIMEOUT(registered.size(), 1, 10000);
            id = push->registrationId();
        }
        // The app is gone; the agent holding the id stays.
        QTest::qWait(300);
        QVERIFY(agentAnswers());
        const int before = int(recorder_.shown.size());
        QUrlQuery q = fields("BitmapNotification", "Nova sala", "Venha conhecer & agendar");
        q.addQueryItem("info", "http://www.espacobeleza.example/a.png");
        standin_.sendPush(q);
        QTRY_COMPARE_WITH_TIMEOUT(recorder_.shown.size(), before + 1, 10000);
        QVERIFY(recorder_.shown.last().icon.endsWith("gcm/icon02.png"));
        recorder_.activate(recorder_.shown.last().id);
        // QFile::size() is 0 for a file that does not exist yet, so this waits for the launch and
        // for its first output.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(launched()).size() > 0, 10000);
        QFile file(launched());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The output ends in a line break, and skipping empty parts drops the piece after it,
        // leaving exactly the arguments.
        const QStringList args = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(args.size(), 2);
        QCOMPARE(args.at(0), QStringLiteral("--push"));
        // The message text contains an &, which also separates pairs in the launch form, so it
        // must come through escaped.
        const auto message = platform::PushLaunchForm::read(args.at(1));
        QVERIFY(message);
        QCOMPARE(message->value("title").toString(), QStringLiteral("Nova sala"));
        QCOMPARE(message->value("msg").toString(), QStringLiteral("Venha conhecer & agendar"));
        QCOMPARE(message->value("info").toString(),
                 QStringLiteral("http://www.espacobeleza.example/a.png"));

        // A new service object (the start-up ran again) finds the same agent
        // and id; each message reaches it once.
        auto again = service(standin_.pushEndpoint());
        // The id is there without registerDevice() being called on this object.
        QCOMPARE(again->registrationId(), id);
        QSignalSpy messages(again.get(), &PushService::messageReceived);
        QTest::qWait(300);
        standin_.sendPush(fields("SimpleNotification", "Uma", "vez"));
        QTRY_COMPARE(messages.size(), 1);
        // A duplicate would arrive after the first message, so the count is checked again after a
        // pause.
        QTest::qWait(300);
        QCOMPARE(messages.size(), 1);
        QSignalSpy unregistered(again.get(), &PushService::unregistered);
        // Gives up the id so that the agent can end; it would otherwise stay, as shown above, and
        // fail cleanup().
        again->unregisterDevice();
        QTRY_COMPARE(unregistered.size(), 1);
    }

    void noEndpointIsARegistrationError() {
        // Nothing listens on port 1.
        auto push = service(QStringLiteral("ws://127.0.0.1:1/push"));
        QSignalSpy failed(push.get(), &PushService::registrationError);
        QSignalSpy registered(push.get(), &PushService::registered);
        push->registerDevice();
        // The failure comes through the agent process, so the wait covers its start as well as the
        // refused connection.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 15000);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("SERVICE_NOT_AVAILABLE"));
        QCOMPARE(registered.size(), 0);
        QVERIFY(push->registrationId().isEmpty());
        // With no id and no app, the agent does not stay.
        push.reset();
    }
};

QTEST_MAIN(TestPushAgent)
#include "test_pushagent.moc"
