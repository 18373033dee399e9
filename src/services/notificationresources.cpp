/*
 * Lists the paths of the packaged notification sounds, icons and count badges.
 */
#include "services/notificationresources.h"

namespace services {

QStringList NotificationResources::sounds() {
    return {QStringLiteral("gcm/sound01.mp3"), QStringLiteral("gcm/sound02.mp3"),
            QStringLiteral("gcm/sound03.mp3")};
}

QStringList NotificationResources::icons() {
    return {QStringLiteral("gcm/icon01.png"), QStringLiteral("gcm/icon02.png"),
            QStringLiteral("gcm/icon03.png")};
}

// Runs from "gcm/0.png" to "gcm/9.png", so a badge's index in the list is the count it stands for.
QStringList NotificationResources::countBadges() {
    QStringList badges;
    for (int count = 0; count <= 9; ++count) {
        badges.append(QStringLiteral("gcm/%1.png").arg(count));
    }
    return badges;
}

}  // namespace services
