#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace platform {

// The device's push notification service for one sender number.
class PushService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setSounds(const QStringList& files) = 0;
    virtual void setIcons(const QStringList& files) = 0;
    virtual void setCountBadges(const QStringList& files) = 0;
    virtual void setVibrate(bool on) = 0;
    virtual void setShowWhileRunning(bool on) = 0;
    virtual bool check() = 0;
    virtual void updateResources() = 0;
    virtual void registerDevice() = 0;
    virtual void unregisterDevice() = 0;
    // Empty when no id is held; the id outlives the run.
    virtual QString registrationId() const = 0;

signals:
    void registered(const QString& registrationId);
    void unregistered();
    void messageReceived(const QVariantMap& message);
    void registrationError(const QString& description);
};

}  // namespace platform
