#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QHttpServerResponder>
#include <QList>
#include <QNetworkProxy>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QTcpSocket;

// A scripted HTTP server on loopback, set as the app's proxy so that it sees
// every host name. It answers per (host, path) as the test says and records
// every request. Unscripted requests get 404 with an empty body.
class ScriptedServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString host;   // the Host header, with its port if any
        QString path;   // decoded
        QString query;  // as sent, percent-encoded
        QByteArray contentType;
        QByteArray body;
    };
    using Fields = QList<std::pair<QString, QString>>;

    explicit ScriptedServer(QObject* parent = nullptr);
    ~ScriptedServer() override;

    // Listens on 127.0.0.1 on a free port; returns the port (0 on failure).
    quint16 start();
    QNetworkProxy proxy() const;

    // Scripted replies per (host, path); an empty host matches any host.
    // Replies queue per key; the last one stays and repeats.
    void answer(const QString& host, const QString& path, const QByteArray& body, int status = 200,
                const QByteArray& contentType = "text/xml");
    void answerUnreadable(const QString& host, const QString& path);
    void answerEmpty(const QString& host, const QString& path);
    // A transfer failure: the connection is dropped unanswered. The client
    // never sends a POST again; a GET may be sent again a few times before
    // the failure is reported, so one GET may be recorded more than once.
    void fail(const QString& host, const QString& path);
    // Drops what is scripted for (host, path), the repeating last reply too.
    void forget(const QString& host, const QString& path);
    // The request is kept unanswered until release(path).
    void hold(const QString& host, const QString& path, const QByteArray& body);
    // Answers every held request for path.
    void release(const QString& path);
    int heldCount(const QString& path) const;

    QList<Request> requests() const { return requests_; }
    QList<Request> requestsTo(const QString& path) const;
    int count(const QString& path) const;
    void clearRequests() { requests_.clear(); }

    // <root><data><name>text</name>...</data></root>
    static QByteArray record(const Fields& fields);
    // <root><row>fields</row>...</root>, one row per entry.
    static QByteArray rows(const QList<Fields>& rows,
                           const QString& rowName = QStringLiteral("row"));
    static QByteArray unreadableBody();

signals:
    // After the request was recorded, before it is answered.
    void requestArrived(const QString& path);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    enum class Kind { Answer, Fail, Hold };
    struct Reply {
        Kind kind = Kind::Answer;
        QByteArray body;
        int status = 200;
        QByteArray contentType;
    };
    struct Held {
        QString path;
        QPointer<QTcpSocket> socket;
        QHttpServerResponder responder;
        Reply reply;
    };

    void script(const QString& host, const QString& path, Reply reply);
    bool nextReply(const QString& host, const QString& path, Reply* reply);
    static void send(QHttpServerResponder& responder, const Reply& reply);

    QHash<std::pair<QString, QString>, QList<Reply>> script_;
    std::vector<std::unique_ptr<Held>> held_;
    QList<Request> requests_;
    quint16 port_ = 0;
};
