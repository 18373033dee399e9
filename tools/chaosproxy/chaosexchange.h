#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include "faultplan.h"

// One client connection: reads one request, then forwards it to the upstream
// server or spoils the exchange as its fault says, and closes. Deletes
// itself when the client is gone.
class ChaosExchange : public QObject {
    Q_OBJECT
public:
    ChaosExchange(QTcpSocket* client, quint16 upstreamPort, std::uint64_t number,
                  const FaultPlan& plan);

private:
    void readRequest();
    bool requestComplete();
    void act();
    void forward();
    void relay();
    void answer(int status, const QByteArray& body, qsizetype claimedLength = -1);
    void finish();

    QTcpSocket* client_;
    QPointer<QTcpSocket> upstream_;
    quint16 upstreamPort_;
    std::uint64_t number_;
    FaultChoice choice_;
    QByteArray request_;
    QByteArray reply_;
    bool acting_ = false;
    bool relayed_ = false;
};
