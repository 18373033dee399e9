#pragma once

#include <QObject>
#include <QUrl>

namespace platform {

// Probes an address and reports availability after its first probe and on
// every change.
class ConnectivityMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() = 0;
    virtual bool available() const = 0;

signals:
    void statusReported();
};

}  // namespace platform
