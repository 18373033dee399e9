#include "platform/desktop/desktopplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "platform/desktop/desktopmonitor.h"
#include "platform/desktop/desktopplusone.h"
#include "platform/desktop/desktoppush.h"
#include "platform/desktop/desktoptoast.h"
#include "platform/desktop/desktopvibration.h"

namespace platform {

DesktopPlatform::DesktopPlatform(const QString& keychainService, const QStringList& arguments)
    : store_(keychainService), lifecycle_(arguments) {}

std::unique_ptr<ConnectivityMonitor> DesktopPlatform::makeMonitor(const QUrl& probe,
                                                                  QNetworkAccessManager& network) {
    return std::make_unique<DesktopMonitor>(probe, network);
}

std::unique_ptr<Vibration> DesktopPlatform::makeVibration(QWidget* stage) {
    return std::make_unique<DesktopVibration>(stage);
}

std::unique_ptr<ToastService> DesktopPlatform::makeToast(QWidget* stage) {
    return std::make_unique<DesktopToast>(stage);
}

std::unique_ptr<PushService> DesktopPlatform::makePushService(const QString& /*senderId*/) {
    // The notification resources are packaged beside the executable.
    return std::make_unique<DesktopPushService>(QCoreApplication::applicationDirPath());
}

std::unique_ptr<PlusOneButton> DesktopPlatform::makePlusOne(QWidget* stage,
                                                            const PlusOneSettings& settings) {
    return std::make_unique<DesktopPlusOne>(stage, settings);
}

QString DesktopPlatform::storageRoot() {
    QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(root);
    return root;
}

}  // namespace platform
