/*
 * Keeps a child server process, its files and its port together in one object, so that a test can
 * start it, point the app at it and then look at what was asked. start() fills logPath_ and port_;
 * log() depends on the first, proxy() and post() on the second. Destroying the object ends the
 * child and removes its folder.
 */
#pragma once

// The stand-in business server in its own process, on a free loopback port,
// with its own data folder and request log.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

// One line of the request log; a field that the line lacks, or that is not a string, comes out
// empty.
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
        // With no newline, indexOf gives -1 and left(-1) is empty, so "listening on 401" cut short
        // by the time limit is refused and not taken for port 401.
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (!line.startsWith("listening on ")) {
            return false;
        }
        port_ = line.mid(13).toUShort();
        return port_ != 0;
    }
    ~StandIn() {
        // The child must be gone before the members are destroyed, as its data and log lie in
        // dir_.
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
        // The host is a name for the server to see: the request goes to the proxy with its full
        // address, so the name needs no lookup here.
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
    // Declared first and so destroyed last, after process_.
    QTemporaryDir dir_;
    QString logPath_;
    QProcess process_;
    // Stays 0 until start() has read a port, so 0 also means not started.
    quint16 port_ = 0;
};
