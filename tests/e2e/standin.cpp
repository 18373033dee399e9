/*
 * Runs the server program as a child process and lets a test talk to it through a proxy on the
 * loopback address. start() launches the child and learns its port, which proxy() hands out and
 * both post() and startedStage() go through, so start() must have returned true first. The child
 * appends its requests to the file at logPath_, and log() reads that file afresh on each call. The
 * two functions at the end bring up the app's view on the proxy and take it past the login.
 */
#include "standin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QtTest>

#include "app/mainview.h"
#include "support/probingplatform.h"
#include "support/testapp.h"

bool StandIn::start() {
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
    // Output can arrive in pieces, so it is gathered until it holds a newline; the short waits let
    // the 20 second limit be checked in between.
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

StandIn::~StandIn() {
    process_.kill();
    process_.waitForFinished(5000);
}

QNetworkProxy StandIn::proxy() const {
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port_);
}

QList<LoggedRequest> StandIn::log() const {
    QList<LoggedRequest> all;
    QFile f(logPath_);
    if (!f.open(QIODevice::ReadOnly)) {
        return all;
    }
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // The piece after the last newline, or a line not yet wholly written, parses to an empty
        // object and is skipped.
        if (!o.isEmpty()) {
            all.append({o["method"].toString(), o["host"].toString(), o["path"].toString(),
                        o["body"].toString()});
        }
    }
    return all;
}

QByteArray StandIn::post(const QString& host, const QString& path, const QByteArray& body) const {
    QNetworkAccessManager nam;
    nam.setProxy(proxy());
    QNetworkRequest request(QUrl(QStringLiteral("http://") + host + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    QNetworkReply* reply = nam.post(request, body);
    QElapsedTimer waited;
    waited.start();
    while (!reply->isFinished() && waited.elapsed() < 20000) {
        // The reply advances only while this thread's event loop runs, so a plain sleep here would
        // wait out the full 20 seconds.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const QByteArray answer = reply->readAll();
    delete reply;
    return answer;
}

std::unique_ptr<MainView> startedStage(ProbingPlatform& platform, const StandIn& server) {
    std::unique_ptr<MainView> view = testsupport::makeView(platform, server.proxy(), false);
    testsupport::showAndStart(*view);
    return view;
}

void logIn(MainView& view, const QString& login) {
    QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
    view.findChild<QLineEdit*>("txtlogin")->setText(login);
    view.findChild<QLineEdit*>("txtsenha")->setText("demo123");
    // Read before the click, since the click may already change the screen; a login that leaves
    // the same screen up fails after 20 seconds.
    const int before = view.currentNumber();
    QTest::mouseClick(view.findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view.currentNumber() != before, 20000);
}
