#pragma once

#include <QPointer>
#include <QTimer>

#include "platform/connectivitymonitor.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// Probes the address over HTTP every few seconds; any HTTP answer counts as
// available, a transfer failure as unavailable.
class DesktopMonitor : public ConnectivityMonitor {
    Q_OBJECT
public:
    DesktopMonitor(const QUrl& probe, QNetworkAccessManager& network, QObject* parent = nullptr);
    void start() override;
    bool available() const override { return available_; }

    static constexpr int kIntervalMs = 5000;
    static constexpr int kTimeoutMs = 4000;

private:
    void probe();
    void settle(bool available);

    QUrl probe_;
    QNetworkAccessManager& network_;
    QTimer timer_;
    QPointer<QNetworkReply> pending_;
    bool available_ = false;
    bool reported_ = false;
};

}  // namespace platform
