#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <utility>

#include "exchange/answers.h"

class QNetworkAccessManager;
class QNetworkReply;
class QHttpMultiPart;
class QNetworkRequest;

namespace exchange {

enum class BodyStyle {
    Root,   // <root> with the XML declaration in front
    Geral,  // <geral> without one
};

using Values = QList<std::pair<QString, QString>>;

// Writes a request body: the root element and one child per value, in order,
// each value as escaped text.
QByteArray writeBody(BodyStyle style, const Values& values);

// "http://" + host (joined unchanged, so it may carry a port or a folder in
// front of the path) + path, with the query values percent-encoded.
QUrl serverUrl(const QString& host, const QString& path, const QUrlQuery& query = {});

// Answer handed to a completion handler: the raw text, read on demand.
// Reading throws ReadFailure; the guard catches it.
class Answer {
public:
    explicit Answer(QByteArray text) : text_(std::move(text)) {}
    const QByteArray& text() const { return text_; }
    RecordAnswer record() const;
    RowListAnswer rows() const;
    RowListAnswer rowsRowWise() const;

private:
    QByteArray text_;
};

struct Handlers {
    // Runs once the whole answer has arrived, under the guard.
    std::function<void(const Answer&)> onComplete;
    // Runs instead when the transfer fails, with the platform's description:
    // no connection, host not found, cut off, and also an HTTP error status
    // (4xx/5xx) even when a body came with it, since such a body is the web
    // server's error page, not the script's answer.
    std::function<void(const QString&)> onIOError;
    // Runs when the guard ends onComplete on a ReadFailure, with its description.
    std::function<void(const QString&)> onReadFailure;
    // Upload progress (bytes sent, total), for the file upload only.
    std::function<void(qint64, qint64)> onProgress;
};

// One request object per send, with its own handlers. Nothing waits: the
// send returns at once and the handlers run as later events. A POST leaves
// at most once: a connection closed before its answer is a failed
// transfer, never a second send. A transfer with no byte moving for the
// time limit fails too.
class XmlExchange : public QObject {
    Q_OBJECT
public:
    explicit XmlExchange(QNetworkAccessManager* nam, QObject* parent = nullptr);

    // POST of an XML body (content type "text/xml").
    void post(const QUrl& url, BodyStyle style, const Values& values, Handlers handlers);
    // POST of an empty body with the content type "text/xml".
    void postEmpty(const QUrl& url, Handlers handlers);
    // Plain GET.
    void get(const QUrl& url, Handlers handlers);
    // Multipart POST of one file under the form field `fieldName`, named
    // `sentName` in the form (empty: the file's own name).
    void upload(const QUrl& url, const QString& fieldName, const QString& filePath,
                Handlers handlers, const QString& sentName = QString());

    QNetworkAccessManager* network() const { return nam_; }

    // Milliseconds without a byte moving before a transfer fails; 0 for none.
    void setTransferTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    int transferTimeout() const { return timeoutMs_; }

signals:
    // Every request's method and address, for the developer log. Never the
    // body: passwords travel in bodies.
    void requestSent(const QString& method, const QUrl& url);

private:
    QNetworkRequest request(const QUrl& url) const;
    QNetworkReply* postOnce(QNetworkRequest request, QByteArray body);
    void watch(QNetworkReply* reply, Handlers handlers);
    QNetworkAccessManager* nam_;
    int timeoutMs_ = kDefaultTimeoutMs;

public:
    static constexpr int kDefaultTimeoutMs = 30000;
};

// The guard every completion handler runs under: ReadFailure (or any
// std::exception) ends the handler where it happened and is reported to
// onReadFailure. Returns false when the handler was ended early.
bool runGuarded(const std::function<void()>& body,
                const std::function<void(const QString&)>& onReadFailure);

}  // namespace exchange
