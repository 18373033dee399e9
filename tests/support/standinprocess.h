#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkProxy>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace testsupport {

// The stand-in business server in its own process, with a data folder and a
// request log of its own, on free loopback ports (HTTP proxy and push
// endpoint).
class StandinProcess {
public:
    explicit StandinProcess(QString program);
    ~StandinProcess();
    bool start(const QStringList& moreArguments = {});
    QNetworkProxy proxy() const;
    quint16 port() const { return port_; }
    quint16 pushPort() const { return pushPort_; }
    QString pushEndpoint() const;
    // The request log, one object per request.
    QList<QJsonObject> records() const;
    // Requests of the test's own, through the same proxy; the answer's text.
    QByteArray post(const QString& host, const QString& path, const QByteArray& body) const;
    QByteArray get(const QString& host, const QString& path) const;
    // Asks the push endpoint to send a message (no id: to every device);
    // returns the answer's text.
    QByteArray sendPush(const QUrlQuery& fields) const;

private:
    QString program_;
    QTemporaryDir dir_;
    QString logPath_;
    QProcess process_;
    quint16 port_ = 0;
    quint16 pushPort_ = 0;
};

}  // namespace testsupport
