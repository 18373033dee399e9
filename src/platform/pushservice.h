#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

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
    // Takes the resource files anew; a file it cannot take raises resourceError.
    virtual void updateResources() = 0;
    virtual void registerDevice() = 0;
    virtual void unregisterDevice() = 0;
    // Empty when no id is held; the id outlives the run.
    virtual QString registrationId() const = 0;
    // The message of a tapped notification from the app's first launch
    // argument; nothing when the text is not one.
    virtual std::optional<QVariantMap> readLaunchArgument(const QString& argument) const = 0;

signals:
    void registered(const QString& registrationId);
    void unregistered(const QString& registrationId);
    void messageReceived(const QVariantMap& message);
    void error(const QString& description);
    void recoverableError(const QString& description);
    void registrationError(const QString& description);
    // The name of a resource file the service failed to take.
    void resourceError(const QString& file);
};

}  // namespace platform
