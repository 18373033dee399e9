#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWebSocketServer>

#include "endpoints.h"
#include "httpreply.h"

class QWebSocket;

// The push endpoint the app's push agent keeps open (a WebSocket on
// loopback), playing the push service's servers: it hands out registration
// ids (kept in a file, so they outlive a restart), delivers a message to a
// registered id at once or as soon as its agent attaches, and forgets an id
// when asked. The send call is an HTTP POST to the push host's /send with
// the form fields id (none: every registered id), type, title, msg, info.
class PushEndpoint : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxQueued = 100;

    explicit PushEndpoint(QString idFile, QObject* parent = nullptr);
    // Listens on 127.0.0.1; returns the port, 0 on failure.
    quint16 listen(quint16 port);
    HttpReply sendCall(const QString& path, const Endpoints::Request& request);
    // Returns how many ids the message went to.
    int send(const QString& id, const QJsonObject& message);

private:
    void accept();
    void received(QWebSocket* socket, const QString& text);
    void deliver(const QString& id);
    void save() const;

    QString idFile_;
    QWebSocketServer server_;
    QSet<QString> ids_;
    QHash<QString, QWebSocket*> attached_;
    QHash<QString, QList<QJsonObject>> queued_;
};
