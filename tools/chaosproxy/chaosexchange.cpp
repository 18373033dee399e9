#include "chaosexchange.h"

#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {
constexpr qsizetype kHugeBody = 20 * 1024 * 1024;
constexpr qsizetype kMaxRequest = 64 * 1024 * 1024;

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 503:
            return "Service Unavailable";
        default:
            return "Internal Server Error";
    }
}
// Whether `message` holds a whole HTTP message by its own framing. A reply
// with no length ends with its connection.
bool messageComplete(const QByteArray& message, bool request) {
    const qsizetype headEnd = message.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return false;
    }
    const QByteArray head = message.left(headEnd).toLower();
    const qsizetype bodyStart = headEnd + 4;
    static const QRegularExpression length(QStringLiteral("\r\ncontent-length:\\s*(\\d+)"));
    const QRegularExpressionMatch m = length.match(QString::fromLatin1(head));
    if (m.hasMatch()) {
        return message.size() - bodyStart >= m.captured(1).toLongLong();
    }
    if (head.contains("\r\ntransfer-encoding: chunked")) {
        return message.indexOf("\r\n0\r\n\r\n", bodyStart - 2) >= 0;
    }
    return request;
}

}  // namespace

ChaosExchange::ChaosExchange(QTcpSocket* client, quint16 upstreamPort, std::uint64_t number,
                             const FaultPlan& plan)
    : QObject(client),
      client_(client),
      upstreamPort_(upstreamPort),
      number_(number),
      choice_(plan.choose(number)) {
    connect(client_, &QTcpSocket::readyRead, this, &ChaosExchange::readRequest);
    connect(client_, &QTcpSocket::disconnected, client_, &QObject::deleteLater);
    readRequest();
}

void ChaosExchange::readRequest() {
    if (acting_) {
        client_->readAll();  // one exchange per connection
        return;
    }
    request_ += client_->readAll();
    if (request_.size() > kMaxRequest) {
        client_->abort();
        return;
    }
    if (requestComplete()) {
        acting_ = true;
        act();
    }
}

bool ChaosExchange::requestComplete() {
    return messageComplete(request_, true);
}

void ChaosExchange::act() {
    const QByteArray line = request_.left(request_.indexOf("\r\n"));
    std::fprintf(stderr, "chaos %llu %s %s\n", static_cast<unsigned long long>(number_),
                 qPrintable(faultName(choice_.fault)), line.constData());
    switch (choice_.fault) {
        case Fault::Pass:
        case Fault::Truncated:
            forward();
            return;
        case Fault::Delay:
            QTimer::singleShot(choice_.delayMs, this, &ChaosExchange::forward);
            return;
        case Fault::Garbage:
            answer(200, noise(choice_.noise, 64 + qsizetype(choice_.noise % 4096)));
            return;
        case Fault::Empty:
            answer(200, {});
            return;
        case Fault::Huge: {
            QByteArray body = "<?xml version=\"1.0\"?><root><data>";
            body += QByteArray(kHugeBody - body.size() - 14, 'x');
            body += "</data></root>";
            answer(200, body);
            return;
        }
        case Fault::HttpError:
            answer(choice_.status, "<html>erro</html>");
            return;
        case Fault::Cut:
            client_->abort();
            return;
    }
}

void ChaosExchange::forward() {
    // One exchange per upstream connection, closed by either side.
    QByteArray request = request_;
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    QByteArray head = request.left(headEnd);
    static const QRegularExpression connection(QStringLiteral("\r\n(proxy-)?connection:[^\r]*"),
                                               QRegularExpression::CaseInsensitiveOption);
    head = QString::fromLatin1(head).remove(connection).toLatin1();
    head += "\r\nConnection: close";
    request = head + request.mid(headEnd);

    upstream_ = new QTcpSocket(this);
    connect(upstream_, &QTcpSocket::connected, this,
            [this, request] { upstream_->write(request); });
    connect(upstream_, &QTcpSocket::readyRead, this, [this] {
        reply_ += upstream_->readAll();
        if (messageComplete(reply_, false)) {
            relay();
        }
    });
    connect(upstream_, &QTcpSocket::disconnected, this, &ChaosExchange::relay);
    connect(upstream_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError) {
            client_->abort();
        }
    });
    upstream_->connectToHost(QStringLiteral("127.0.0.1"), upstreamPort_);
}

void ChaosExchange::relay() {
    if (relayed_) {
        return;
    }
    relayed_ = true;
    reply_ += upstream_->readAll();
    upstream_->disconnect(this);
    upstream_->abort();
    if (choice_.fault == Fault::Truncated) {
        // The head as it came (its Content-Length whole), half the body.
        const qsizetype headEnd = reply_.indexOf("\r\n\r\n");
        const qsizetype bodyStart = headEnd < 0 ? 0 : headEnd + 4;
        client_->write(reply_.left(bodyStart + (reply_.size() - bodyStart) / 2));
        client_->flush();
        client_->disconnectFromHost();
        return;
    }
    client_->write(reply_);
    finish();
}

void ChaosExchange::answer(int status, const QByteArray& body, qsizetype claimedLength) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    out += "Content-Type: text/xml; charset=utf-8\r\n";
    out +=
        "Content-Length: " + QByteArray::number(claimedLength < 0 ? body.size() : claimedLength) +
        "\r\n";
    out += "Connection: close\r\n\r\n";
    client_->write(out);
    client_->write(body);
    finish();
}

void ChaosExchange::finish() {
    client_->disconnectFromHost();
}
