// The app against the stand-in business server in its own process: the real
// stage and real HTTP through the proxy, fakes only for what this machine
// lacks (keychain, vibrator, toast, push).
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainview.h"
#include "app/messagebox.h"
#include "app/screenregistry.h"
#include "support/probingplatform.h"
#include "support/testapp.h"

namespace {

struct LoggedRequest {
    QString method, host, path, body;
};

class StandIn {
public:
    bool start() {
        logPath_ = dir_.path() + QStringLiteral("/requests.jsonl");
        process_.setProgram(QStringLiteral(STANDIN_SERVER));
        process_.setArguments({"--port", "0", "--data", dir_.path() + "/data", "--clock",
                               "2027-01-04 09:00", "--log", logPath_});
        process_.start();
        if (!process_.waitForStarted(10000)) {
            return false;
        }
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains('\n') && t.elapsed() < 20000) {
            process_.waitForReadyRead(200);
            out += process_.readAllStandardOutput();
        }
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (!line.startsWith("listening on ")) {
            return false;
        }
        port_ = line.mid(13).toUShort();
        return port_ != 0;
    }
    ~StandIn() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    QNetworkProxy proxy() const {
        return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port_);
    }
    QList<LoggedRequest> log() const {
        QList<LoggedRequest> all;
        QFile f(logPath_);
        if (!f.open(QIODevice::ReadOnly)) {
            return all;
        }
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (!o.isEmpty()) {
                all.append({o["method"].toString(), o["host"].toString(), o["path"].toString(),
                            o["body"].toString()});
            }
        }
        return all;
    }

private:
    QTemporaryDir dir_;
    QString logPath_;
    QProcess process_;
    quint16 port_ = 0;
};

QString hostOnly(const QString& host) {
    return host.section(u':', 0, 0);
}

}  // namespace

using testsupport::TestApp;

class TestEndToEnd : public QObject {
    Q_OBJECT

    static std::unique_ptr<MainView> startedStage(ProbingPlatform& platform,
                                                  const StandIn& server) {
        std::unique_ptr<MainView> view = testsupport::makeView(platform, server.proxy(), false);
        testsupport::showAndStart(*view);
        return view;
    }

private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void startUpToAcceptedLogin() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> stage = startedStage(platform, server);
        MainView& view = *stage;

        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
        QVERIFY(!view.state().config.cliente.value_or("").isEmpty());
        view.findChild<QLineEdit*>("txtlogin")->setText("demo");
        view.findChild<QLineEdit*>("txtsenha")->setText("demo123");
        QTest::mouseClick(view.findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view.currentNumber(), 2, 20000);
        QVERIFY(!view.state().identity.cod.value_or("").isEmpty());
        QCOMPARE(platform.vibrations, QList<int>{200});
        QVERIFY(view.state().dataservidor.value_or("").startsWith("2027-01-04"));

        const QList<LoggedRequest> log = server.log();
        int configs = 0;
        const LoggedRequest* login = nullptr;
        for (const LoggedRequest& r : log) {
            if (r.path == "/sistema/config.txt") {
                ++configs;
                QCOMPARE(r.method, QStringLiteral("GET"));
                QCOMPARE(hostOnly(r.host), TestApp::kWebHost);
            }
            if (r.path == "/sistema/php/loggin.php") {
                login = &r;
            }
        }
        QCOMPARE(configs, 1);
        QVERIFY(login);
        QCOMPARE(login->method, QStringLiteral("POST"));
        QCOMPARE(hostOnly(login->host), view.state().config.dominio.value_or("?"));
        QVERIFY(login->body.contains("<nomeusuario>demo</nomeusuario>"));
        QVERIFY(login->body.contains("<senhausuario>demo123</senhausuario>"));
    }

    void unauthorisedCustomerReachesTheNotice() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
        view->findChild<QLineEdit*>("txtlogin")->setText("pendente");
        view->findChild<QLineEdit*>("txtsenha")->setText("demo123");
        QTest::mouseClick(view->findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 35, 20000);
        QVERIFY(platform.vibrations.isEmpty());
    }

    void passwordMailRoad() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QPushButton*>("btnesqueci")->isVisible(), 20000);
        QTest::mouseClick(view->findChild<QPushButton*>("btnesqueci"), Qt::LeftButton);
        QCOMPARE(view->currentNumber(), 55);
        view->findChild<QLineEdit*>("campo")->setText("mariana@espacobeleza.example");
        QTest::mouseClick(view->findChild<QPushButton*>("btnsenha"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 57, 20000);
        // An address the business does not know comes back to screen 55.
        QTest::mouseClick(view->findChild<QPushButton*>("btnvoltasenha"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QPushButton*>("btnesqueci")->isVisible(), 20000);
        QTest::mouseClick(view->findChild<QPushButton*>("btnesqueci"), Qt::LeftButton);
        view->findChild<QLineEdit*>("campo")->setText("ninguem@exemplo.com");
        QTest::mouseClick(view->findChild<QPushButton*>("btnsenha"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<MessageBox*>(), 20000);
        QCOMPARE(view->currentNumber(), 55);
        QCOMPARE(view->findChild<MessageBox*>()->text(),
                 QStringLiteral("Não existe este E-MAIL no sistema"));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "test_e2e.moc"
