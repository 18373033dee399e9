#pragma once

// The stand-in business server in a process of its own for the end-to-end
// tests, on its fixed clock.
#include <QJsonObject>
#include <QList>
#include <QString>

#include "support/standinprocess.h"

struct LoggedRequest {
    QString method, host, path, body;
};

class StandIn : public testsupport::StandinProcess {
public:
    StandIn() : StandinProcess(QStringLiteral(STANDIN_SERVER)) {}
    bool start(const QString& clock = QStringLiteral("2027-01-04 09:00")) {
        return StandinProcess::start({QStringLiteral("--clock"), clock});
    }
    // Every request it logged, in order.
    QList<LoggedRequest> log() const {
        QList<LoggedRequest> all;
        for (const QJsonObject& o : records()) {
            all.append({o["method"].toString(), o["host"].toString(), o["path"].toString(),
                        o["body"].toString()});
        }
        return all;
    }
};
