#include "platform/desktop/desktoppush.h"

#include <QTimer>

namespace platform {

void DesktopPushService::registerDevice() {
    QTimer::singleShot(0, this,
                       [this] { emit registrationError(QStringLiteral("SERVICE_NOT_AVAILABLE")); });
}

void DesktopPushService::unregisterDevice() {
    QTimer::singleShot(0, this, [this] { emit unregistered(); });
}

}  // namespace platform
