#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace pushagent {

// The one WebSocket to the push endpoint. Opens on demand, through the
// system's proxy settings (a loopback endpoint is reached directly, as
// browsers do); reports a failed opening so a registration waiting on it
// can fail rather than wait.
class EndpointLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kOpenTimeoutMs = 10000;

    explicit EndpointLink(QUrl endpoint, QObject* parent = nullptr);
    bool isOpen() const;
    void open();
    void close();
    void send(const QJsonObject& object);

signals:
    void opened();
    void openFailed(const QString& description);
    void closed();
    void received(const QJsonObject& object);

private:
    QUrl endpoint_;
    QWebSocket socket_;
    QTimer openTimer_;
    bool opening_ = false;
};

}  // namespace pushagent
