#include "endpointlink.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkProxyFactory>

namespace pushagent {

EndpointLink::EndpointLink(QUrl endpoint, QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)) {
    openTimer_.setSingleShot(true);
    openTimer_.setInterval(kOpenTimeoutMs);
    socket_.setMaxAllowedIncomingMessageSize(1 << 20);
    connect(&openTimer_, &QTimer::timeout, this, [this] { socket_.abort(); });
    connect(&socket_, &QWebSocket::connected, this, [this] {
        opening_ = false;
        openTimer_.stop();
        emit opened();
    });
    connect(&socket_, &QWebSocket::disconnected, this, [this] {
        openTimer_.stop();
        if (opening_) {
            opening_ = false;
            emit openFailed(socket_.errorString());
        } else {
            emit closed();
        }
    });
    connect(&socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (doc.isObject()) {
            emit received(doc.object());
        }
    });
}

bool EndpointLink::isOpen() const {
    return socket_.state() == QAbstractSocket::ConnectedState;
}

void EndpointLink::open() {
    if (opening_ || isOpen()) {
        return;
    }
    QHostAddress host;
    const bool loopback =
        host.setAddress(endpoint_.host()) ? host.isLoopback() : endpoint_.host() == u"localhost";
    if (loopback) {
        socket_.setProxy(QNetworkProxy::NoProxy);
    } else {
        const QList<QNetworkProxy> proxies =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(endpoint_));
        socket_.setProxy(proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy)
                                           : proxies.first());
    }
    opening_ = true;
    openTimer_.start();
    socket_.open(endpoint_);
}

void EndpointLink::close() {
    opening_ = false;
    openTimer_.stop();
    socket_.close();
}

void EndpointLink::send(const QJsonObject& object) {
    socket_.sendTextMessage(
        QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

}  // namespace pushagent
