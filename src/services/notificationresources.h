#pragma once

#include <QStringList>

namespace services {

// The files packaged with the app (assets/gcm/) that the push service uses
// for the notifications it shows, in the order the service expects.
struct NotificationResources {
    static QStringList sounds();
    static QStringList icons();
    // For the counts 0 to 9.
    static QStringList countBadges();
};

}  // namespace services
