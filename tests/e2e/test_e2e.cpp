// The app against the stand-in business server in its own process: the real
// stage and real HTTP through the proxy, fakes only for what this machine
// lacks (keychain, vibrator, toast, push).
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/mainview.h"
#include "app/messagebox.h"
#include "app/screenregistry.h"
#include "booking/daygrid.h"
#include "booking/slots.h"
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

    // A request of the test's own, through the same proxy.
    QByteArray post(const QString& host, const QString& path, const QByteArray& body) const {
        QNetworkAccessManager nam;
        nam.setProxy(proxy());
        QNetworkRequest request(QUrl(QStringLiteral("http://") + host + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
        QNetworkReply* reply = nam.post(request, body);
        QElapsedTimer waited;
        waited.start();
        while (!reply->isFinished() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        const QByteArray answer = reply->readAll();
        delete reply;
        return answer;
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

QStringList elementTexts(const QByteArray& xml, const QString& name) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            texts.append(reader.readElementText());
        }
    }
    return texts;
}

// The children of the professional row whose idfuncionario is `id`.
QMap<QString, QString> professionalRow(const QByteArray& xml, const QString& id) {
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();  // root
    while (reader.readNextStartElement()) {
        QMap<QString, QString> row;
        while (reader.readNextStartElement()) {
            row.insert(reader.name().toString(), reader.readElementText());
        }
        if (row.value("idfuncionario") == id) {
            return row;
        }
    }
    return {};
}

QString professionalValue(const QByteArray& xml, const QString& id, const QString& name) {
    return professionalRow(xml, id).value(name);
}

QStringList professionalFlags(const QByteArray& xml, const QString& id) {
    const QMap<QString, QString> row = professionalRow(xml, id);
    QStringList flags;
    for (int n = 1; n <= 103; ++n) {
        const QString name = booking::slot::name(n);
        if (row.contains(name)) {
            flags.append(row.value(name));
        }
    }
    return flags;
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

    // From the accepted login to the day grid of a demo professional, judged
    // against the stand-in's own bookings and its fixed clock (a Monday, 09:00).
    void loginToTheDayGrid() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
        view->findChild<QLineEdit*>("txtlogin")->setText("demo");
        view->findChild<QLineEdit*>("txtsenha")->setText("demo123");
        QTest::mouseClick(view->findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 2, 20000);
        // The agenda menu (screen 15) leads here once it exists.
        view->goTo(3);
        auto* combo = view->findChild<QComboBox*>("combofunc");
        QTRY_VERIFY_WITH_TIMEOUT(combo->isEnabled() && combo->count() > 0, 20000);
        // What the stand-in says, asked apart from the app: the first
        // professional with bookings on the stand-in's day.
        const QString dominio = view->state().config.dominio.value_or("");
        const QByteArray professionals =
            server.post(dominio, "/sistema/php/profissional.php", "<root><id>1</id></root>");
        const QStringList ids = elementTexts(professionals, "idfuncionario");
        QCOMPARE(combo->count(), ids.size());
        QString id;
        QStringList booked;
        int index = 0;
        for (; index < ids.size() && booked.isEmpty(); ++index) {
            id = ids.at(index);
            booked = elementTexts(
                server.post(dominio, "/sistema/php/horarios.php",
                            "<root><funcionario>" + id.toUtf8() +
                                "</funcionario><dataconsulta>20270104</dataconsulta></root>"),
                "hora");
        }
        QVERIFY2(!booked.isEmpty(), "the demo day has bookings");
        --index;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 5, 20000);
        auto* grid = view->findChild<booking::DayGrid*>("lista");
        QTRY_VERIFY_WITH_TIMEOUT(grid && grid->isEnabled() && grid->rowCount() == 103, 20000);
        QCOMPARE(view->findChild<QLabel*>("numerofuncionario")->text(), id);
        const QStringList flags = professionalFlags(professionals, id);
        QCOMPARE(flags.size(), 103);
        const bool mondayOff = professionalValue(professionals, id, "segunda") == u"S";
        QCOMPARE(view->findChild<QLabel*>("txtdataatual")->text(), QStringLiteral("04/01/2027"));
        int ocupados = 0;
        for (int n = 1; n <= 103; ++n) {
            const QTime start = booking::slot::start(n);
            QString expected = QStringLiteral("Indisponível");
            // Judged while 09:00 is before the slot's ninth minute.
            if (!mondayOff && QTime(9, 0) < start.addSecs(9 * 60)) {
                const bool taken = booked.contains(start.toString("HH:mm:00")) ||
                                   booked.contains(start.addSecs(9 * 60).toString("HH:mm:00"));
                expected = flags.at(n - 1) == u"False" && !taken ? QStringLiteral("AGENDAR")
                                                                 : QStringLiteral("OCUPADO");
            }
            ocupados += expected == u"OCUPADO" ? 1 : 0;
            QCOMPARE(grid->row(n - 1).agendamento, expected);
            QCOMPARE(grid->row(n - 1).hora, start.toString("HH:mm"));
        }
        QVERIFY(ocupados > 0);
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
