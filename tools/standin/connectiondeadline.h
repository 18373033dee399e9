#pragma once

#include <QObject>
#include <QTimer>

class QTcpSocket;

// Closes a connection that holds the server without using it: a request not
// whole within the request limit of its first byte (half sent, or stalled
// after a large Content-Length), or no request within the idle limit of the
// last answer. Lives as a child of its socket.
class ConnectionDeadline : public QObject {
    Q_OBJECT

public:
    ConnectionDeadline(QTcpSocket* socket, int requestLimitMs, int idleLimitMs);

    static ConnectionDeadline* of(QTcpSocket* socket);
    // A whole request arrived: no limit while it is answered.
    void answering();
    // Its answer is written: the connection is idle again.
    void answered();

private:
    enum class State { Idle, Receiving, Answering };
    void bytesArrived();
    void expire();

    QTcpSocket* socket_;
    int requestLimitMs_;
    int idleLimitMs_;
    State state_ = State::Idle;
    QTimer timer_;
};
