/*
 * Answers HTTP requests by host name and keeps slow password hashing off the thread that serves
 * them. handleRequest() packs a request into a Pending, logs it and passes it to answer(), which
 * calls route() for the reply. If a digest is missing, route() is left by an exception, a worker
 * derives the digest, and a queued call brings the Pending back to answer(), which runs route()
 * again from the top. One request may thus be routed several times, but it is logged once and
 * written once.
 */
#include "standinserver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "connectiondeadline.h"
#include "multipartform.h"
#include "passwordhash.h"
#include "prepareddigests.h"
#include "pushendpoint.h"
#include "requestlog.h"
#include "standinoptions.h"
#include "webpages.h"

namespace {
// Counted in bytes, so the cut may split a UTF-8 character, which the log then shows as a
// replacement character.
constexpr qsizetype kMaxLoggedBody = 64 * 1024;
// A request needs at most two digests; past that many passes (its salts
// changing under it) it is answered on this thread.
constexpr int kMaxPasses = 4;
// Digests may use half the cores: the answering thread and the clients keep the rest.
constexpr int kDigestShare = 2;

// Returns the first header of that name in whatever case. An absent header and an empty one both
// give an empty array.
QByteArray header(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& pair : request.headers()) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return QByteArray();
}

// The host a request names, lower case and without its port.
QString hostOf(const QHttpServerRequest& request) {
    QString host = QString::fromLatin1(header(request, "host")).trimmed();
    if (host.isEmpty())
        host = request.url().host();
    // An IPv6 address holds colons of its own, so its port is cut at the bracket: "[::1]:8080"
    // gives "[::1]", where a cut at the first colon would leave "[".
    if (host.startsWith(QLatin1Char('[')))
        host = host.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']');
    else
        host = host.section(QLatin1Char(':'), 0, 0);
    return host.toLower();
}

QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
        case QHttpServerRequest::Method::Get:
            return QStringLiteral("GET");
        case QHttpServerRequest::Method::Post:
            return QStringLiteral("POST");
        case QHttpServerRequest::Method::Put:
            return QStringLiteral("PUT");
        case QHttpServerRequest::Method::Delete:
            return QStringLiteral("DELETE");
        case QHttpServerRequest::Method::Head:
            return QStringLiteral("HEAD");
        case QHttpServerRequest::Method::Options:
            return QStringLiteral("OPTIONS");
        case QHttpServerRequest::Method::Patch:
            return QStringLiteral("PATCH");
        default:
            return QStringLiteral("OTHER");
    }
}
}  // namespace

// The options, endpoints, pages and log are kept by reference, so they must outlive the server.
StandinServer::StandinServer(const StandinOptions& options, const Endpoints& endpoints,
                             const WebPages& pages, RequestLog& log, QObject* parent)
    : QAbstractHttpServer(parent),
      options_(options),
      endpoints_(endpoints),
      pages_(pages),
      log_(log) {
    // Eight cores give four workers; a single core gives 1 / 2 = 0, which is raised to one.
    digestPool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / kDigestShare));
}

// One request on its way to its answer, kept while a digest is derived.
struct StandinServer::Pending {
    // Takes over the responder, the means to answer later, after handleRequest() has returned.
    Pending(QHttpServerResponder&& r, QTcpSocket* s) : responder(std::move(r)), socket(s) {}
    QString host;
    QString path;
    Endpoints::Request call;
    // call.form points at this member, so a Pending must stay at one address; it is shared by
    // pointer and not copied.
    MultipartForm form;
    QHttpServerResponder responder;
    // Turns null when the socket is destroyed, which may happen while a worker is busy.
    QPointer<QTcpSocket> socket;
    // Grows by one digest per failed pass, so the next pass gets further.
    PreparedDigests digests;
    int passes = 0;
};

bool StandinServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // answering() here and answered() at the end of answer() enclose the time spent on the reply,
    // including any wait for a worker.
    if (ConnectionDeadline* deadline = ConnectionDeadline::of(socket))
        deadline->answering();
    auto pending = std::make_shared<Pending>(makeResponder(request, socket), socket);
    pending->host = hostOf(request);
    const QUrl url = request.url();
    // Routing compares decoded text, so an escaped character in the path matches its plain form.
    pending->path = url.path(QUrl::FullyDecoded);

    Endpoints::Request& call = pending->call;
    call.method = request.method();
    call.body = request.body();
    call.contentType = header(request, "content-type");
    call.query = QUrlQuery(url);
    call.remoteAddress = request.remoteAddress().toString();
    const bool multipart = call.contentType.trimmed().toLower().startsWith("multipart/form-data");
    // A form that can't be parsed leaves call.form unset, though the raw body and content type are
    // still passed on.
    if (multipart && pending->form.parse(call.contentType, call.body))
        call.form = &pending->form;

    // Logged before answering, so lines follow the order of arrival even when a login waits for
    // its digest.
    if (log_.isOpen()) {
        QJsonObject line{{QStringLiteral("method"), methodName(call.method)},
                         {QStringLiteral("host"), pending->host},
                         {QStringLiteral("path"), pending->path},
                         {QStringLiteral("query"), url.query(QUrl::FullyEncoded)},
                         {QStringLiteral("contentType"), QString::fromLatin1(call.contentType)}};
        // Uploads are logged by size and file name, not content; with no file part the size is 0
        // and the name empty.
        if (multipart) {
            const MultipartForm::Part* file = call.form ? call.form->firstFile() : nullptr;
            line.insert(
                QStringLiteral("body"),
                QJsonObject{{QStringLiteral("size"), file ? file->data.size() : 0},
                            {QStringLiteral("fileName"), file ? file->fileName : QString()}});
        } else {
            line.insert(QStringLiteral("body"), QString::fromUtf8(call.body.left(kMaxLoggedBody)));
            if (call.body.size() > kMaxLoggedBody)
                line.insert(QStringLiteral("truncated"), true);
        }
        log_.write(line);
    }
    answer(pending);
    // True tells Qt that the request is taken, even if the reply comes later; false would send it
    // to missingHandler() as well.
    return true;
}

void StandinServer::answer(const std::shared_ptr<Pending>& pending) {
    if (!pending->socket || !pending->socket->isOpen())
        return;  // the client left while its digest was derived
    std::optional<HttpReply> reply;
    // Passes one to four may stop for a digest. The fifth runs outside the try block and without a
    // Use, so it has to finish here.
    if (++pending->passes > kMaxPasses) {
        reply = route(pending->host, pending->path, pending->call);
    } else {
        try {
            // Lives just as long as this route() call, and ends with it when the call throws too.
            const PreparedDigests::Use use(pending->digests);
            reply = route(pending->host, pending->path, pending->call);
        } catch (const PreparedDigests::Missing& missing) {
            // The pool is a member, so its destructor waits for running workers before the QObject
            // part of the server goes. A call still queued then is dropped with the server.
            QPointer<StandinServer> self(this);
            // The request is handed back whole, so it always ends on this thread.
            digestPool_.start([self, pending, missing]() mutable {
                const QByteArray digest = PasswordHash::derive(missing.password, missing.salt);
                // Moving pending into the queued call leaves the worker without a reference, so
                // the last one isn't released there.
                QMetaObject::invokeMethod(
                    self,
                    [self, pending = std::move(pending), missing, digest] {
                        // The digest must be added before the new pass, or that pass would stop at
                        // the same place.
                        pending->digests.add(missing, digest);
                        self->answer(pending);
                    },
                    Qt::QueuedConnection);
            });
            return;
        }
    }
    pending->responder.write(reply->body, reply->contentType, reply->status);
    if (ConnectionDeadline* deadline = ConnectionDeadline::of(pending->socket))
        deadline->answered();
}

void StandinServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    const HttpReply reply = HttpReply::notFound();
    makeResponder(request, socket).write(reply.body, reply.contentType, reply.status);
}

// The order of the tests decides when two options name the same host: the first match wins. Each
// known host ends in its own 404, so a mistyped path there doesn't get the "ok" meant for other
// hosts.
HttpReply StandinServer::route(const QString& host, const QString& path,
                               const Endpoints::Request& request) const {
    // Applies to the pages only: a POST to a page path gets 404, while the endpoints receive the
    // whole request and config.txt is given for any method.
    const bool reading = request.method == QHttpServerRequest::Method::Get;
    if (host == options_.webHost()) {
        if (path == QLatin1String("/sistema/config.txt"))
            return endpoints_.configText();
        if (const auto page = pages_.webHost(path); page && reading)
            return HttpReply::html(*page);
        return HttpReply::notFound();
    }
    if (host == options_.dominiopa) {
        if (const auto reply = endpoints_.fixedDomain(path, request))
            return *reply;
        return HttpReply::notFound();
    }
    if (host == options_.dominioHost()) {
        const QString prefix = options_.dominioPrefix();
        // The added slash keeps similar names apart: with prefix "/loja", "/loja/mapa.php" passes
        // and becomes "/mapa.php", while "/lojas/mapa.php" gets 404.
        if (!prefix.isEmpty() && !path.startsWith(prefix + QLatin1Char('/')))
            return HttpReply::notFound();
        const QString local = path.mid(prefix.size());
        // Endpoints are asked first, so they win over a page with the same path.
        if (const auto reply = endpoints_.business(local, request))
            return *reply;
        if (const auto page = pages_.businessPage(local, request.query); page && reading)
            return HttpReply::html(*page);
        return HttpReply::notFound();
    }
    if (host == options_.videoHost)
        return videoSite(path, request);
    // Without a push endpoint this host is treated like an unknown one and gets "ok".
    if (push_ && host == options_.pushHost())
        return push_->sendCall(path, request);
    // Any other host: the connectivity probe, which only needs an answer.
    return HttpReply::text("ok");
}

HttpReply StandinServer::videoSite(const QString& path, const Endpoints::Request& request) const {
    // The app appends the id to the watch address: as the query key v, or glued
    // to the path when the address ends in "v=" or a slash.
    QString id = request.query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    const QString watch = QStringLiteral("/watch");
    if (path == WebPages::kVideoPath)
        return pages_.videoFile();
    // "/watch/abc" leaves "/abc", whose last section is "abc". An id in the query takes
    // precedence.
    if (id.isEmpty() && path.startsWith(watch))
        id = path.mid(watch.size()).section(QLatin1Char('/'), -1);
    if (!path.startsWith(watch))
        return HttpReply::notFound();
    if (const auto page = pages_.watchPage(id))
        return HttpReply::html(*page);
    // An unknown id gets a readable page, but with status 404.
    return HttpReply::html(pages_.missingVideoPage(id), QHttpServerResponder::StatusCode::NotFound);
}
