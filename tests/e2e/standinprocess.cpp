/*
 * Starts the server program on a clock the test chooses and exchanges requests with it through its
 * own port as an HTTP proxy. start() has to succeed first, since it sets the port and the log path
 * the other methods use. post() and get() differ in the request they build and share finish(),
 * which waits for the answer and disposes of the reply. log() gives back the whole JSON objects,
 * and logInThrough() works on the app's view alone.
 */
#include "standinprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTest>

#include "app/mainview.h"
#include "exchange/xmlexchange.h"

StandInProcess::~StandInProcess() {
    // Waiting after the kill lets the process end before the members it uses go away.
    process_.kill();
    process_.waitForFinished(5000);
}

bool StandInProcess::start(const QString& clock) {
    logPath_ = dir_.path() + QStringLiteral("/requests.jsonl");
    process_.setProgram(QStringLiteral(STANDIN_SERVER));
    // Port 0 asks the system for any free port, so several servers can run side by side; the
    // number is read back from the output below.
    process_.setArguments(
        {"--port", "0", "--data", dir_.path() + "/data", "--clock", clock, "--log", logPath_});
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
    // Skips the 13 characters of "listening on ", so "listening on 40123" gives 40123; text that
    // is not a number up to 65535 gives 0 and start() fails.
    port_ = line.mid(13).toUShort();
    return port_ != 0;
}

QNetworkProxy StandInProcess::proxy() const {
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port_);
}

QList<QJsonObject> StandInProcess::log() const {
    QList<QJsonObject> all;
    QFile f(logPath_);
    if (!f.open(QIODevice::ReadOnly)) {
        return all;
    }
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty()) {
            all.append(o);
        }
    }
    return all;
}

namespace {

// Takes ownership of the reply and deletes it, so callers must not touch it afterwards. Their
// access manager has to live until this returns.
QByteArray finish(QNetworkReply* reply) {
    QElapsedTimer waited;
    waited.start();
    while (!reply->isFinished() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // An error, an HTTP status such as 404 included, gives an empty answer, so a test cannot tell
    // it from an empty body. After a timeout without an error, what has arrived so far is
    // returned.
    const QByteArray answer = reply->error() == QNetworkReply::NoError ? reply->readAll() : "";
    delete reply;
    return answer;
}

}  // namespace

QByteArray StandInProcess::post(const QString& host, const QString& path,
                                const QByteArray& body) const {
    QNetworkAccessManager nam;
    nam.setProxy(proxy());
    QNetworkRequest request(exchange::serverUrl(host, path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    return finish(nam.post(request, body));
}

QByteArray StandInProcess::get(const QString& host, const QString& path) const {
    QNetworkAccessManager nam;
    nam.setProxy(proxy());
    return finish(nam.get(QNetworkRequest(exchange::serverUrl(host, path))));
}

void logInThrough(MainView& view, const QString& login, const QString& password) {
    // On failure these macros return from this function, not from the test that called it.
    QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
    view.findChild<QLineEdit*>("txtlogin")->setText(login);
    view.findChild<QLineEdit*>("txtsenha")->setText(password);
    const int before = view.currentNumber();
    QTest::mouseClick(view.findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view.currentNumber() != before, 20000);
}
