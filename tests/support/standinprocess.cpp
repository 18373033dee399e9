#include "support/standinprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace testsupport {

StandinProcess::StandinProcess(QString program) : program_(std::move(program)) {}

StandinProcess::~StandinProcess() {
    process_.kill();
    process_.waitForFinished(5000);
}

bool StandinProcess::start(const QStringList& moreArguments) {
    logPath_ = dir_.filePath(QStringLiteral("requests.jsonl"));
    process_.setProgram(program_);
    process_.setArguments(QStringList{"--port", "0", "--push-port", "0", "--data",
                                      dir_.filePath("data"), "--log", logPath_} +
                          moreArguments);
    process_.start();
    if (!process_.waitForStarted(10000)) {
        return false;
    }
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (out.count('\n') < 2 && t.elapsed() < 20000) {
        process_.waitForReadyRead(200);
        out += process_.readAllStandardOutput();
    }
    for (const QByteArray& raw : out.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("listening on ")) {
            port_ = line.mid(13).toUShort();
        } else if (line.startsWith("push on ")) {
            pushPort_ = line.mid(8).toUShort();
        }
    }
    return port_ != 0 && pushPort_ != 0;
}

QNetworkProxy StandinProcess::proxy() const {
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port_);
}

QString StandinProcess::pushEndpoint() const {
    return QStringLiteral("ws://127.0.0.1:%1/push").arg(pushPort_);
}

QList<QJsonObject> StandinProcess::records() const {
    QList<QJsonObject> all;
    QFile f(logPath_);
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (!o.isEmpty()) {
                all.append(o);
            }
        }
    }
    return all;
}

namespace {

QByteArray finish(QNetworkReply* reply) {
    QElapsedTimer waited;
    waited.start();
    while (!reply->isFinished() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const QByteArray answer = reply->readAll();
    delete reply;
    return answer;
}

QUrl onHost(const QString& host, const QString& path) {
    return QUrl(QStringLiteral("http://") + host + path);
}

}  // namespace

QByteArray StandinProcess::sendPush(const QUrlQuery& fields) const {
    QNetworkAccessManager nam;
    nam.setProxy(proxy());
    QNetworkRequest request(QUrl(QStringLiteral("http://push.espacobeleza.example/send")));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return finish(nam.post(request, fields.toString(QUrl::FullyEncoded).toUtf8()));
}

QByteArray StandinProcess::post(const QString& host, const QString& path,
                                const QByteArray& body) const {
    QNetworkAccessManager nam;
    nam.setProxy(proxy());
    QNetworkRequest request(onHost(host, path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    return finish(nam.post(request, body));
}

QByteArray StandinProcess::get(const QString& host, const QString& path) const {
    QNetworkAccessManager nam;
    nam.setProxy(proxy());
    return finish(nam.get(QNetworkRequest(onHost(host, path))));
}

}  // namespace testsupport
