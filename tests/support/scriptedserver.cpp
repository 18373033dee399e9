#include "support/scriptedserver.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QXmlStreamWriter>

ScriptedServer::ScriptedServer(QObject* parent) : QAbstractHttpServer(parent) {}

ScriptedServer::~ScriptedServer() = default;

quint16 ScriptedServer::start() {
    port_ = listen(QHostAddress::LocalHost, 0);
    return port_;
}

QNetworkProxy ScriptedServer::proxy() const {
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port_);
}

void ScriptedServer::script(const QString& host, const QString& path, Reply reply) {
    script_[{host, path}].append(std::move(reply));
}

void ScriptedServer::answer(const QString& host, const QString& path, const QByteArray& body,
                            int status, const QByteArray& contentType) {
    script(host, path, {Kind::Answer, body, status, contentType});
}

void ScriptedServer::answerUnreadable(const QString& host, const QString& path) {
    answer(host, path, unreadableBody());
}

void ScriptedServer::answerEmpty(const QString& host, const QString& path) {
    answer(host, path, QByteArray());
}

void ScriptedServer::fail(const QString& host, const QString& path) {
    script(host, path, {Kind::Fail, {}, 0, {}});
}

void ScriptedServer::hold(const QString& host, const QString& path, const QByteArray& body) {
    script(host, path, {Kind::Hold, body, 200, QByteArrayLiteral("text/xml")});
}

void ScriptedServer::forget(const QString& host, const QString& path) {
    script_.remove({host, path});
}

void ScriptedServer::release(const QString& path) {
    // Take them out first: writing may run the client's handlers, which may
    // send (and hold) new requests.
    std::vector<std::unique_ptr<Held>> due;
    for (auto it = held_.begin(); it != held_.end();) {
        if ((*it)->path == path) {
            due.push_back(std::move(*it));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& held : due) {
        if (held->socket) {
            held->reply.kind = Kind::Answer;
            send(held->responder, held->reply);
        }
    }
}

int ScriptedServer::heldCount(const QString& path) const {
    int n = 0;
    for (const auto& held : held_) {
        n += held->path == path ? 1 : 0;
    }
    return n;
}

QList<ScriptedServer::Request> ScriptedServer::requestsTo(const QString& path) const {
    QList<Request> found;
    for (const Request& request : requests_) {
        if (request.path == path) {
            found.append(request);
        }
    }
    return found;
}

int ScriptedServer::count(const QString& path) const {
    return int(requestsTo(path).size());
}

bool ScriptedServer::nextReply(const QString& host, const QString& path, Reply* reply) {
    auto it = script_.find({host, path});
    if (it == script_.end()) {
        it = script_.find({QString(), path});
    }
    if (it == script_.end() || it->isEmpty()) {
        return false;
    }
    *reply = it->size() > 1 ? it->takeFirst() : it->first();
    return true;
}

void ScriptedServer::send(QHttpServerResponder& responder, const Reply& reply) {
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    if (reply.contentType.isEmpty()) {
        responder.write(reply.body, QHttpServerResponder::HeaderList{}, status);
    } else {
        responder.write(reply.body, reply.contentType, status);
    }
}

bool ScriptedServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    static const QHash<QHttpServerRequest::Method, QByteArray> methods = {
        {QHttpServerRequest::Method::Get, "GET"},
        {QHttpServerRequest::Method::Put, "PUT"},
        {QHttpServerRequest::Method::Delete, "DELETE"},
        {QHttpServerRequest::Method::Post, "POST"},
        {QHttpServerRequest::Method::Head, "HEAD"},
        {QHttpServerRequest::Method::Options, "OPTIONS"},
        {QHttpServerRequest::Method::Patch, "PATCH"},
    };
    Request seen;
    seen.method = methods.value(request.method(), "OTHER");
    seen.host = QString::fromUtf8(request.value("Host"));
    seen.path = request.url().path(QUrl::FullyDecoded);
    seen.query = request.url().query(QUrl::FullyEncoded);
    seen.contentType = request.value("Content-Type");
    seen.body = request.body();
    requests_.append(seen);
    emit requestArrived(seen.path);

    Reply reply;
    if (!nextReply(seen.host, seen.path, &reply)) {
        reply = {Kind::Answer, {}, 404, {}};
    }
    switch (reply.kind) {
        case Kind::Answer: {
            QHttpServerResponder responder = makeResponder(request, socket);
            send(responder, reply);
            break;
        }
        case Kind::Fail:
            // Dropped after the server is done with the request's bytes.
            QTimer::singleShot(0, socket, [socket] { socket->abort(); });
            break;
        case Kind::Hold:
            held_.push_back(std::unique_ptr<Held>(
                new Held{seen.path, socket, makeResponder(request, socket), reply}));
            break;
    }
    return true;
}

void ScriptedServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

namespace {

void writeFields(QXmlStreamWriter& writer, const ScriptedServer::Fields& fields) {
    for (const auto& [name, text] : fields) {
        writer.writeTextElement(name, text);
    }
}

}  // namespace

QByteArray ScriptedServer::record(const Fields& fields) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartElement(QStringLiteral("root"));
    writer.writeStartElement(QStringLiteral("data"));
    writeFields(writer, fields);
    writer.writeEndDocument();
    return out;
}

QByteArray ScriptedServer::rows(const QList<Fields>& rows, const QString& rowName) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartElement(QStringLiteral("root"));
    for (const Fields& row : rows) {
        writer.writeStartElement(rowName);
        writeFields(writer, row);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return out;
}

QByteArray ScriptedServer::unreadableBody() {
    return QByteArrayLiteral("<root>\n<data>\n<saida>aceito</data>\n</root>\n");
}
