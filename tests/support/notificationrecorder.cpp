#include "support/notificationrecorder.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace testsupport {

namespace {
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
}  // namespace

bool NotificationRecorder::start() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
           bus.registerService(kInterface);
}

uint NotificationRecorder::Notify(const QString& appName, uint, const QString& appIcon,
                                  const QString& summary, const QString& body,
                                  const QStringList& actions, const QVariantMap& hints, int) {
    const uint id = uint(shown.size()) + 1;
    shown.append({id, appName, appIcon, summary, body, actions, hints});
    return id;
}

QStringList NotificationRecorder::GetCapabilities() {
    return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup"),
            QStringLiteral("sound")};
}

void NotificationRecorder::CloseNotification(uint) {}

QString NotificationRecorder::GetServerInformation(QString& vendor, QString& version,
                                                   QString& specVersion) {
    vendor = QStringLiteral("tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("recorder");
}

void NotificationRecorder::activate(uint id) {
    QDBusMessage invoked =
        QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
    invoked << id << QStringLiteral("default");
    QDBusConnection::sessionBus().send(invoked);
    QDBusMessage closed =
        QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("NotificationClosed"));
    closed << id << uint(2);
    QDBusConnection::sessionBus().send(closed);
}

}  // namespace testsupport
