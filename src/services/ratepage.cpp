/*
 * Builds a store address from the settings and hands it to the address opener. The device's
 * manufacturer text decides which store is used, and an address that does not parse opens nothing.
 */
#include "services/ratepage.h"

#include "app/appstate.h"
#include "platform/addressopener.h"
#include "platform/deviceinfo.h"

namespace services {

namespace {

// The ids follow their base address as one query value.
QString idValue(const QString& id) {
    // An id such as "a&b" becomes "a%26b", so it cannot break out of its query value. The encoded
    // bytes are plain ASCII, and the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}  // namespace

RatePage::RatePage(const AppSettings& settings, const platform::DeviceInfo& device,
                   platform::AddressOpener& opener)
    : settings_(settings), device_(device), opener_(opener) {}

bool RatePage::isAndroid(const QString& manufacturer) {
    return manufacturer.contains(QStringLiteral("Android"), Qt::CaseSensitive);
}

bool RatePage::isAndroid() const {
    return isAndroid(device_.manufacturer());
}

QUrl RatePage::address(const AppSettings& s, bool android) {
    if (android) {
        // Strict parsing leaves a malformed address invalid instead of repairing it, which is what
        // `openRatePage` tests for.
        return QUrl(s.PLAY_STORE_BASE_URI + idValue(s.PLAY_APP_ID) + s.PLAY_REVIEW,
                    QUrl::StrictMode);
    }
    return QUrl(s.APP_STORE_BASE_URI + idValue(s.APPLE_APP_ID), QUrl::StrictMode);
}

void RatePage::openRatePage() {
    const QUrl url = address(settings_, isAndroid());
    if (url.isValid()) {
        opener_.open(url);
    }
}

}  // namespace services
