/*
 * Ties the platform service interface to the desktop backends. Services with one instance per
 * platform are members handed out by reference, so those references last as long as this object.
 * What is made per stage, probe or sender comes from the make functions as a pointer the caller
 * owns.
 */
#pragma once

#include <QStringList>

#include <memory>

#include "platform/desktop/desktopdevice.h"
#include "platform/desktop/desktoplifecycle.h"
#include "platform/desktop/desktopopener.h"
#include "platform/desktop/desktopwebviews.h"
#include "platform/desktop/keychainstore.h"
#include "platform/platformservices.h"

namespace platform {

// The backends this machine offers, chosen in one place.
class DesktopPlatform : public PlatformServices {
public:
    DesktopPlatform(const QString& keychainService, const QStringList& arguments);

    std::unique_ptr<ConnectivityMonitor> makeMonitor(const QUrl& probe,
                                                     QNetworkAccessManager& network) override;
    std::unique_ptr<Vibration> makeVibration(QWidget* stage) override;
    std::unique_ptr<ToastService> makeToast(QWidget* stage) override;
    std::unique_ptr<PushService> makePushService(const QString& senderId) override;
    std::unique_ptr<PlusOneButton> makePlusOne(QWidget* stage,
                                               const PlusOneSettings& settings) override;
    std::unique_ptr<PictureSource> makeCamera(QWidget* stage) override;
    std::unique_ptr<PictureSource> makePictureLibrary(QWidget* stage) override;
    SecureStore& secureStore() override { return store_; }
    DeviceInfo& deviceInfo() override { return info_; }
    DeviceClock& clock() override { return clock_; }
    KeepAwake& keepAwake() override { return awake_; }
    AppLifecycle& lifecycle() override { return lifecycle_; }
    QString storageRoot() override;
    std::unique_ptr<WebView> makeWebView(QNetworkAccessManager& network) override;
    AddressOpener& opener() override { return opener_; }

    // The same object as lifecycle(), under its desktop type, for callers that need more than the
    // common interface.
    DesktopLifecycle& desktopLifecycle() { return lifecycle_; }

private:
    KeychainStore store_;
    DesktopDeviceInfo info_;
    SystemClock clock_;
    DesktopKeepAwake awake_;
    DesktopLifecycle lifecycle_;
    DesktopOpener opener_;
    // One for the whole platform, so the plugin is searched for once and the outcome holds for
    // later views.
    DesktopWebViews webViews_;
    // Program and arguments without the "--push" part; set in the constructor and copied into the
    // push settings.
    QStringList launchCommand_;
};

}  // namespace platform
