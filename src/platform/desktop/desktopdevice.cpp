/*
 * Answers device questions from Qt and asks the desktop's screen saver over D-Bus to hold off. The
 * request is asynchronous, and one flag covers both a request under way and one granted.
 */
#include "platform/desktop/desktopdevice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {

double DesktopDeviceInfo::dpiFactor() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the factor is 1.0, which leaves sizes unscaled.
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString DesktopDeviceInfo::manufacturer() const {
    // This is the operating system's product name, not a hardware maker's.
    return QSysInfo::prettyProductName();
}

void DesktopKeepAwake::keepScreenOn() {
    if (inhibited_) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the flag stays false, so a later call tries again.
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
    call << QGuiApplication::applicationDisplayName() << QStringLiteral("agenda aberta");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, watcher] {
        // An error reply clears the flag, and the next call may ask anew.
        inhibited_ = !watcher->isError();
        watcher->deleteLater();
    });
    inhibited_ = true;  // one request at a time; reset if it fails
}

}  // namespace platform
