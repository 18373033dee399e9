#pragma once

#include <QObject>
#include <QTimer>

class QTcpSocket;

// Closes a connection that holds the server without using it: a request not
// whole within the request limit of its first byte (half sent, or stalled
// after a large Content-Length), or no request within the idle limit of the
// last answer. A request larger than any the app sends (a photo and its
// form) is cut off as it arrives, so a body claimed in gigabytes is never
// held in memory. Lives as a child of its socket.
class ConnectionDeadline : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxRequestBytes = 8 * 1024 * 1024;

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
    qint64 received_ = 0;
    QTimer timer_;
};
