/*
 * Wraps each accepted descriptor in a socket with time limits before queueing it for the server.
 */
#include "limitedtcpserver.h"

#include <QTcpSocket>

#include "connectiondeadline.h"

LimitedTcpServer::LimitedTcpServer(int requestLimitMs, int idleLimitMs, QObject* parent)
    : QTcpServer(parent), requestLimitMs_(requestLimitMs), idleLimitMs_(idleLimitMs) {}

void LimitedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    new ConnectionDeadline(socket, requestLimitMs_, idleLimitMs_);
    // This override replaces the default queueing, so without this call nextPendingConnection()
    // would never return the socket.
    addPendingConnection(socket);
}
