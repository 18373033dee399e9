#pragma once

#include <QString>
#include <QUrl>

struct AppSettings;

namespace platform {
class AddressOpener;
class DeviceInfo;
}  // namespace platform

namespace services {

// The store's review page for the app: the Android store's address on an
// Android device, the iOS store's review page on any other.
class RatePage {
public:
    RatePage(const AppSettings& settings, const platform::DeviceInfo& device,
             platform::AddressOpener& opener);

    // True when the manufacturer text holds "Android", in that case exactly.
    static bool isAndroid(const QString& manufacturer);
    bool isAndroid() const;
    static QUrl address(const AppSettings& settings, bool android);
    void openRatePage();

private:
    const AppSettings& settings_;
    const platform::DeviceInfo& device_;
    platform::AddressOpener& opener_;
};

}  // namespace services
