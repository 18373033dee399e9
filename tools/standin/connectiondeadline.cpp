#include "connectiondeadline.h"

#include <QTcpSocket>

ConnectionDeadline::ConnectionDeadline(QTcpSocket* socket, int requestLimitMs, int idleLimitMs)
    : QObject(socket), socket_(socket), requestLimitMs_(requestLimitMs), idleLimitMs_(idleLimitMs) {
    setObjectName(QStringLiteral("connectionDeadline"));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ConnectionDeadline::expire);
    // Connected before the HTTP server's own reader, so a request's first byte
    // starts its limit before the request is read.
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionDeadline::bytesArrived);
    timer_.start(idleLimitMs_);
}

ConnectionDeadline* ConnectionDeadline::of(QTcpSocket* socket) {
    return socket ? socket->findChild<ConnectionDeadline*>(QStringLiteral("connectionDeadline"),
                                                           Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void ConnectionDeadline::bytesArrived() {
    if (state_ == State::Answering)
        return;
    if (state_ == State::Idle) {
        state_ = State::Receiving;
        received_ = 0;
        timer_.start(requestLimitMs_);
    }
    // The server's reader takes everything buffered each time, so what is
    // buffered now is what arrived since.
    received_ += socket_->bytesAvailable();
    if (received_ > kMaxRequestBytes)
        socket_->abort();
}

void ConnectionDeadline::answering() {
    state_ = State::Answering;
    timer_.stop();
}

void ConnectionDeadline::answered() {
    state_ = State::Idle;
    timer_.start(idleLimitMs_);
    // The next request may be on its way already.
    if (socket_->bytesAvailable() > 0)
        bytesArrived();
}

void ConnectionDeadline::expire() {
    if (state_ != State::Answering)
        socket_->abort();
}
