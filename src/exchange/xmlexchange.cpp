#include "exchange/xmlexchange.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamWriter>

#include "exchange/oneshotbody.h"

namespace exchange {

QByteArray writeBody(BodyStyle style, const Values& values) {
    QByteArray body;
    QXmlStreamWriter writer(&body);
    if (style == BodyStyle::Root) {
        writer.writeStartDocument();
    }
    writer.writeStartElement(style == BodyStyle::Root ? QStringLiteral("root")
                                                      : QStringLiteral("geral"));
    for (const auto& [name, value] : values) {
        writer.writeTextElement(name, value);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return body;
}

QUrl serverUrl(const QString& host, const QString& path, const QUrlQuery& query) {
    // `dominio` may be "host", "host:port" or "host/folder": the folder goes
    // in front of the path.
    const qsizetype slash = host.indexOf(u'/');
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(slash < 0 ? host : host.left(slash));
    url.setPath(slash < 0 ? path : host.mid(slash) + path);
    if (!query.isEmpty()) {
        // QUrlQuery leaves "+" (a space to PHP) and "/" as they are: encode
        // every reserved character of each key and value ourselves.
        QByteArray encoded;
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (!encoded.isEmpty()) {
                encoded += '&';
            }
            encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        }
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    }
    return url;
}

RecordAnswer Answer::record() const {
    return RecordAnswer::parse(text_);
}

RowListAnswer Answer::rows() const {
    return RowListAnswer::parse(text_);
}

RowListAnswer Answer::rowsRowWise() const {
    return RowListAnswer::parse(text_, RowListAnswer::Reading::RowWise);
}

XmlExchange::XmlExchange(QNetworkAccessManager* nam, QObject* parent)
    : QObject(parent), nam_(nam) {}

QNetworkRequest XmlExchange::request(const QUrl& url) const {
    QNetworkRequest request(url);
    if (timeoutMs_ > 0) {
        request.setTransferTimeout(timeoutMs_);
    }
    return request;
}

QNetworkReply* XmlExchange::postOnce(QNetworkRequest request, QByteArray body) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto* device = new OneShotBody(std::move(body));
    QNetworkReply* reply = nam_->post(request, device);
    device->setParent(reply);
    return reply;
}

void XmlExchange::post(const QUrl& url, BodyStyle style, const Values& values, Handlers handlers) {
    watch(postOnce(request(url), writeBody(style, values)), std::move(handlers));
    emit requestSent(QStringLiteral("POST"), url);
}

void XmlExchange::postEmpty(const QUrl& url, Handlers handlers) {
    watch(postOnce(request(url), QByteArray()), std::move(handlers));
    emit requestSent(QStringLiteral("POST"), url);
}

void XmlExchange::get(const QUrl& url, Handlers handlers) {
    watch(nam_->get(request(url)), std::move(handlers));
    emit requestSent(QStringLiteral("GET"), url);
}

void XmlExchange::upload(const QUrl& url, const QString& fieldName, const QString& filePath,
                         Handlers handlers, const QString& sentName) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Reported as a failed transfer, later, like any other: the caller
        // has returned before its handlers run.
        const QString why = file.errorString();
        QTimer::singleShot(0, this, [onIOError = std::move(handlers.onIOError), why] {
            if (onIOError) {
                onIOError(why);
            }
        });
        return;
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    QString fileName = sentName.isEmpty() ? QFileInfo(filePath).fileName() : sentName;
    fileName.replace(u'"', u'_');
    part.setRawHeader("Content-Disposition",
                      QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                          .arg(fieldName, fileName)
                          .toUtf8());
    part.setRawHeader("Content-Type", QMimeDatabase().mimeTypeForFile(filePath).name().toLatin1());
    // The picture is sent from memory through a body that cannot be sent twice.
    auto* body = new OneShotBody(file.readAll(), multiPart);
    part.setBodyDevice(body);
    multiPart->append(part);
    QNetworkReply* reply = nam_->post(request(url), multiPart);
    multiPart->setParent(reply);
    watch(reply, std::move(handlers));
    emit requestSent(QStringLiteral("POST"), url);
}

namespace {

// Two failures of our own making get words of our own: the resend the body
// refused, and the time limit (the only reason a reply is ever aborted).
QString failureDescription(const QNetworkReply* reply) {
    switch (reply->error()) {
        case QNetworkReply::ContentReSendError:
            return QStringLiteral("a conexão foi encerrada antes da resposta do servidor");
        case QNetworkReply::OperationCanceledError:
            return QStringLiteral("o servidor não respondeu a tempo");
        default:
            return reply->errorString();
    }
}

}  // namespace

void XmlExchange::watch(QNetworkReply* reply, Handlers handlers) {
    if (handlers.onProgress) {
        // The reply reports (0, 0) once the upload is over: not progress.
        connect(reply, &QNetworkReply::uploadProgress, reply,
                [onProgress = handlers.onProgress](qint64 sent, qint64 total) {
                    if (sent != 0 || total != 0) {
                        onProgress(sent, total);
                    }
                });
    }
    connect(reply, &QNetworkReply::finished, reply, [reply, handlers = std::move(handlers)] {
        reply->deleteLater();
        // QNetworkReply sets an error for HTTP 4xx/5xx too: an error page is
        // a failed transfer, never an answer to read.
        if (reply->error() != QNetworkReply::NoError) {
            if (handlers.onIOError) {
                handlers.onIOError(failureDescription(reply));
            }
            return;
        }
        if (!handlers.onComplete) {
            return;
        }
        const Answer answer(reply->readAll());
        runGuarded([&] { handlers.onComplete(answer); }, handlers.onReadFailure);
    });
}

bool runGuarded(const std::function<void()>& body,
                const std::function<void(const QString&)>& onReadFailure) {
    try {
        body();
        return true;
    } catch (const ReadFailure& failure) {
        if (onReadFailure) {
            onReadFailure(failure.description());
        }
    } catch (const std::exception& failure) {
        if (onReadFailure) {
            onReadFailure(QString::fromUtf8(failure.what()));
        }
    }
    return false;
}

}  // namespace exchange
