// Push end to end: the app against the stand-in in its own process, with the
// real push agent and the stand-in's push endpoint, and a notification
// server of the test's own on a session bus of its own (with-session.sh).
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QtTest>

#include "app/deviceservices.h"
#include "app/mainview.h"
#include "platform/desktop/desktoplifecycle.h"
#include "platform/desktop/desktoppush.h"
#include "platform/desktop/pushagentpaths.h"
#include "services/notificationbox.h"
#include "services/pushnotifications.h"
#include "services/servicessession.h"
#include "support/accessibility.h"
#include "support/notificationrecorder.h"
#include "support/probingplatform.h"
#include "support/standinprocess.h"
#include "support/testapp.h"

using services::NotificationBox;

namespace {

const QString kSender = QStringLiteral("123456789012");
const QString kPicture =
    QStringLiteral("http://agenda.espacobeleza.example/sistema/imgclientes/ana-ribeiro.jpg");

QString launchedFile() {
    return QDir::temp().filePath(QStringLiteral("e2epush-launched.txt"));
}

// The fakes, but the desktop's push service and connectivity monitor.
class PushPlatform : public ProbingPlatform {
public:
    explicit PushPlatform(QString endpoint) : endpoint_(std::move(endpoint)) {}
    std::unique_ptr<platform::PushService> makePushService(const QString& sender) override {
        platform::DesktopPushService::Settings s;
        s.resourceRoot = QStringLiteral(APP_PACKAGE_DIR);
        s.sender = sender;
        s.agentProgram = QStringLiteral(APP_PACKAGE_DIR "/clientapp-pushagent");
        s.endpoint = QUrl(endpoint_);
        // The app's start from a tapped notification is recorded.
        s.launch = {"/bin/sh", "-c", "printf '%s\\n' \"$@\" > \"$0\"", launchedFile()};
        return std::make_unique<platform::DesktopPushService>(std::move(s));
    }

private:
    QString endpoint_;
};

bool agentAnswers() {
    QLocalSocket probe;
    probe.connectToServer(platform::PushAgentPaths::socketName(kSender));
    return probe.waitForConnected(500);
}

QUrlQuery push(const QString& type, const QString& title, const QString& msg,
               const QString& info = {}) {
    QUrlQuery q;
    q.addQueryItem("type", type);
    q.addQueryItem("title", title);
    q.addQueryItem("msg", msg);
    if (!info.isEmpty()) {
        q.addQueryItem("info", info);
    }
    return q;
}

}  // namespace

class TestE2ePush : public QObject {
    Q_OBJECT

    testsupport::NotificationRecorder recorder_;
    testsupport::StandinProcess standin_{QStringLiteral(STANDIN_SERVER)};

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run under dbus-run-session and with-session.sh");
        testsupport::initTestEnvironment();
        QVERIFY(recorder_.start());
        QVERIFY(standin_.start({"--clock", "2027-01-04 09:00"}));
        QFile::remove(launchedFile());
    }

    void cleanupTestCase() { QFile::remove(launchedFile()); }

    void pushReachesTheAppRunningOrNot() {
        PushPlatform platform(standin_.pushEndpoint());
        Subsystems subsystems;
        auto view = testsupport::makeView(platform, standin_.proxy(), true, {}, &subsystems);
        testsupport::showAndStart(*view);

        // The id the endpoint gave is reported on the bare fixed domain.
        QString id;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                id = view->services().devices._ex->registrationId();
                if (id.isEmpty()) {
                    return false;
                }
                for (const QJsonObject& r : standin_.records()) {
                    if (r["path"].toString() == "/sistema/php/registraidgcm.php" &&
                        r["method"].toString() == "POST" &&
                        r["host"].toString() == "espacobeleza.example" &&
                        r["body"].toString().contains("<deviceid>" + id + "</deviceid>")) {
                        return true;
                    }
                }
                return false;
            }(),
            20000);
        QVERIFY(id.startsWith("standin-"));

        // A picture message while the app runs: the box with the picture.
        const int shownBefore = int(recorder_.shown.size());
        QCOMPARE(standin_.sendPush(push("BitmapNotification", "Conheça a Ana",
                                        "Colorista da casa, agora às terças", kPicture)),
                 QByteArray("sent to 1 device(s)\n"));
        NotificationBox* box = subsystems.services->push.box();
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisibleTo(view.get()) && box->holdsPicture(), 20000);
        QCOMPARE(box->titulo->text(), QStringLiteral("Conheça a Ana"));
        QTRY_COMPARE(recorder_.shown.size(), shownBefore + 1);
        QCOMPARE(testsupport::unnamedControls(box), QStringList());
        {
            QImage shot(view->size(), QImage::Format_ARGB32);
            view->render(&shot);
            QVERIFY(shot.save(QStringLiteral(APP_SCREENS_DIR "/push-e2e-picture.png")));
        }

        // The app ends; the agent keeps the id and shows the next message.
        view.reset();
        QTest::qWait(300);
        QVERIFY(agentAnswers());
        const int before = int(recorder_.shown.size());
        standin_.sendPush(push("SimpleNotification", "Lembrete", "Seu horário é amanhã às 10:00"));
        QTRY_COMPARE_WITH_TIMEOUT(recorder_.shown.size(), before + 1, 20000);
        QCOMPARE(recorder_.shown.last().summary, QStringLiteral("Lembrete"));
        recorder_.activate(recorder_.shown.last().id);
        QTRY_VERIFY_WITH_TIMEOUT(QFile(launchedFile()).size() > 0, 20000);
        QFile file(launchedFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList arguments =
            QStringList{"clientapp"} +
            QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);

        // The app started with those arguments shows the message.
        PushPlatform second(standin_.pushEndpoint());
        // The stage goes before the platform it uses, also when a check fails.
        const auto dropView = qScopeGuard([&view] { view.reset(); });
        Subsystems again;
        view = testsupport::makeView(second, standin_.proxy(), true, {}, &again);
        testsupport::showAndStart(*view);
        second.life.launch(platform::DesktopLifecycle::launchArguments(arguments));
        box = again.services->push.box();
        QVERIFY(box->isVisibleTo(view.get()));
        QCOMPARE(box->titulo->text(), QStringLiteral("Lembrete"));
        QCOMPARE(box->mensagemsimples->text(), QStringLiteral("Seu horário é amanhã às 10:00"));

        // Unregistering ends the agent: nothing is left behind.
        view->services().devices._ex->unregisterDevice();
        QTRY_VERIFY_WITH_TIMEOUT(!agentAnswers(), 10000);
        view.reset();
    }
};

QTEST_MAIN(TestE2ePush)
#include "test_e2epush.moc"
