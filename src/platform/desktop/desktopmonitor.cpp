/*
 * Finds out whether the network is there by sending a HEAD request at once and then on a timer.
 * The outcome goes through settle(), which emits only for the first result and for changes.
 */
#include "platform/desktop/desktopmonitor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

DesktopMonitor::DesktopMonitor(const QUrl& probe, QNetworkAccessManager& network, QObject* parent)
    : ConnectivityMonitor(parent), probe_(probe), network_(network) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DesktopMonitor::probe);
}

void DesktopMonitor::start() {
    timer_.start();
    probe();
}

void DesktopMonitor::probe() {
    // One probe at a time. pending_ is a QPointer and becomes null by itself when the finished
    // reply is deleted.
    if (pending_) {
        return;
    }
    QNetworkRequest request(probe_);
    request.setTransferTimeout(kTimeoutMs);
    // A cached answer would hide a lost connection.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = network_.head(request);
    pending_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // A 404 or 500 still proves the server was reached; a refused connection carries no
        // status.
        const bool httpAnswered =
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        settle(httpAnswered);
    });
}

void DesktopMonitor::settle(bool available) {
    // available_ starts false, so without reported_ a first result of "unavailable" would look
    // unchanged and go unreported.
    if (reported_ && available == available_) {
        return;
    }
    reported_ = true;
    available_ = available;
    emit statusReported();
}

}  // namespace platform
