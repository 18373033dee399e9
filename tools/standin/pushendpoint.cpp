/*
 * Links two sides: agents connected by WebSocket and senders that come in through sendCall(). ids_
 * holds the registered ids and is mirrored in the id file, attached_ maps an id to the socket that
 * last claimed it, and queued_ holds messages in memory only, so a restart loses those still
 * waiting. send() queues a message first and then calls deliver(), so there is one way out whether
 * the agent is attached now or attaches later.
 */
#include "pushendpoint.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>
#include <QWebSocket>

namespace {
QString reply(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
}  // namespace

PushEndpoint::PushEndpoint(QString idFile, QObject* parent)
    : QObject(parent),
      idFile_(std::move(idFile)),
      server_(QStringLiteral("standin-push"), QWebSocketServer::NonSecureMode) {
    QFile file(idFile_);
    // A file that can't be opened, as on a first start, simply leaves ids_ empty.
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                ids_.insert(QString::fromUtf8(line.trimmed()));
        }
    }
    connect(&server_, &QWebSocketServer::newConnection, this, &PushEndpoint::accept);
}

quint16 PushEndpoint::listen(quint16 port) {
    if (!server_.listen(QHostAddress::LocalHost, port))
        return 0;
    return server_.serverPort();
}

void PushEndpoint::accept() {
    while (QWebSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(64 * 1024);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { received(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // One socket may have claimed several ids, so the whole map is searched. Comparing the
            // socket spares an id that a newer connection has taken over, and erase() already
            // returns the next position.
            for (auto it = attached_.begin(); it != attached_.end();) {
                it = it.value() == socket ? attached_.erase(it) : std::next(it);
            }
            // Deferred because this runs inside a signal of the very socket being deleted.
            socket->deleteLater();
        });
    }
}

void PushEndpoint::received(QWebSocket* socket, const QString& text) {
    // Text that isn't a JSON object yields an empty object, whose op matches no branch, so it is
    // ignored without a reply.
    const QJsonObject op = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString name = op.value(QStringLiteral("op")).toString();
    const QString id = op.value(QStringLiteral("id")).toString();
    if (name == QLatin1String("register")) {
        const QString fresh =
            QStringLiteral("standin-") + QUuid::createUuid().toString(QUuid::Id128);
        ids_.insert(fresh);
        // Written out before the agent is told its id.
        save();
        attached_.insert(fresh, socket);
        socket->sendTextMessage(reply(
            {{QStringLiteral("ev"), QStringLiteral("registered")}, {QStringLiteral("id"), fresh}}));
    } else if (name == QLatin1String("attach")) {
        if (!ids_.contains(id)) {
            socket->sendTextMessage(
                reply({{QStringLiteral("ev"), QStringLiteral("error")},
                       {QStringLiteral("text"), QStringLiteral("NOT_REGISTERED")}}));
            return;
        }
        // Replaces an earlier socket for the same id; messages that waited for the id go to this
        // one.
        attached_.insert(id, socket);
        deliver(id);
    } else if (name == QLatin1String("unregister")) {
        ids_.remove(id);
        attached_.remove(id);
        queued_.remove(id);
        save();
    }
}

int PushEndpoint::send(const QString& id, const QJsonObject& message) {
    const QList<QString> targets = id.isEmpty() ? ids_.values() : QList<QString>{id};
    int sent = 0;
    for (const QString& target : targets) {
        // Tested before queued_[target], which creates an entry for whatever key it is given.
        if (!ids_.contains(target))
            continue;
        QList<QJsonObject>& queue = queued_[target];
        // A full queue keeps its older messages and drops the new one.
        if (queue.size() < kMaxQueued)
            queue.append(message);
        deliver(target);
        ++sent;
    }
    return sent;
}

void PushEndpoint::deliver(const QString& id) {
    QWebSocket* socket = attached_.value(id);
    if (!socket)
        return;
    // take() removes the queue as it reads it, so the messages aren't sent again on the next
    // attach.
    for (const QJsonObject& message : queued_.take(id)) {
        socket->sendTextMessage(reply({{QStringLiteral("ev"), QStringLiteral("message")},
                                       {QStringLiteral("message"), message}}));
    }
}

HttpReply PushEndpoint::sendCall(const QString& path, const Endpoints::Request& request) {
    if (path != QLatin1String("/send") || request.method != QHttpServerRequest::Method::Post)
        return HttpReply::notFound();
    // Form fields in the body (application/x-www-form-urlencoded) or the query.
    QUrlQuery form(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
    const auto field = [&](const QString& key) {
        // The body wins over the query, and a field left empty in the body counts as absent.
        const QString value = form.queryItemValue(key, QUrl::FullyDecoded);
        return value.isEmpty() ? request.query.queryItemValue(key, QUrl::FullyDecoded) : value;
    };
    QJsonObject message;
    for (const QString& key : {QStringLiteral("type"), QStringLiteral("title"),
                               QStringLiteral("msg"), QStringLiteral("info")}) {
        const QString value = field(key);
        if (!value.isEmpty())
            message.insert(key, value);
    }
    if (message.isEmpty())
        return HttpReply::text("nothing to send: give type, title, msg or info\n",
                               QHttpServerResponder::StatusCode::BadRequest);
    const int sent = send(field(QStringLiteral("id")), message);
    return HttpReply::text(QByteArray("sent to ") + QByteArray::number(sent) + " device(s)\n");
}

void PushEndpoint::save() const {
    QSaveFile file(idFile_);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // One id per line, the form the constructor reads back. The set has no fixed order, so the
    // lines may move between saves.
    for (const QString& id : ids_)
        file.write(id.toUtf8() + '\n');
    file.commit();
}
