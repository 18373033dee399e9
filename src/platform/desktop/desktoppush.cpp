#include "platform/desktop/desktoppush.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "platform/desktop/pushlaunchform.h"

namespace platform {

DesktopPushService::DesktopPushService(QString resourceRoot, QObject* parent)
    : PushService(parent), resourceRoot_(std::move(resourceRoot)) {}

void DesktopPushService::updateResources() {
    QStringList missing;
    for (const QStringList* files : {&sounds_, &icons_, &badges_}) {
        for (const QString& file : *files) {
            if (!QFileInfo(QDir(resourceRoot_).filePath(file)).isFile()) {
                missing.append(file);
            }
        }
    }
    QTimer::singleShot(0, this, [this, missing] {
        for (const QString& file : missing) {
            emit resourceError(file);
        }
    });
}

void DesktopPushService::registerDevice() {
    QTimer::singleShot(0, this,
                       [this] { emit registrationError(QStringLiteral("SERVICE_NOT_AVAILABLE")); });
}

void DesktopPushService::unregisterDevice() {
    QTimer::singleShot(0, this, [this] { emit unregistered(QString()); });
}

std::optional<QVariantMap> DesktopPushService::readLaunchArgument(const QString& argument) const {
    return PushLaunchForm::read(argument);
}

}  // namespace platform
