/*
 * Passes the address to QDesktopServices and returns its result unchanged.
 */
#include "platform/desktop/desktopopener.h"

#include <QDesktopServices>

namespace platform {

bool DesktopOpener::open(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

}  // namespace platform
