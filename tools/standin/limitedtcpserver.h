#pragma once

#include <QTcpServer>

// The listening socket of the HTTP server: every connection it accepts gets
// its ConnectionDeadline.
class LimitedTcpServer : public QTcpServer {
    Q_OBJECT

public:
    LimitedTcpServer(int requestLimitMs, int idleLimitMs, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int requestLimitMs_;
    int idleLimitMs_;
};
