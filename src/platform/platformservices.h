#pragma once

#include <QPoint>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QWidget;

namespace platform {

class AddressOpener;
class AppLifecycle;
class ConnectivityMonitor;
class DeviceClock;
class DeviceInfo;
class KeepAwake;
class PictureSource;
class PlusOneButton;
class PushService;
class SecureStore;
class ToastService;
class Vibration;
class WebView;

// The one place a backend set is chosen: main.cpp builds the desktop set,
// tests build fakes.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    virtual std::unique_ptr<ConnectivityMonitor> makeMonitor(const QUrl& probe,
                                                             QNetworkAccessManager& network) = 0;
    virtual std::unique_ptr<Vibration> makeVibration(QWidget* stage) = 0;
    virtual std::unique_ptr<ToastService> makeToast(QWidget* stage) = 0;
    virtual std::unique_ptr<PushService> makePushService(const QString& senderId) = 0;
    struct PlusOneSettings {
        QUrl url;
        int requestCode = 0;
        QPoint position;
        bool inlineAnnotation = true;
        bool small = true;
    };
    virtual std::unique_ptr<PlusOneButton> makePlusOne(QWidget* stage,
                                                       const PlusOneSettings& settings) = 0;

    // The camera's still-picture capture and the picture library's picker,
    // each over `stage`.
    virtual std::unique_ptr<PictureSource> makeCamera(QWidget* stage) = 0;
    virtual std::unique_ptr<PictureSource> makePictureLibrary(QWidget* stage) = 0;

    virtual SecureStore& secureStore() = 0;
    virtual DeviceInfo& deviceInfo() = 0;
    virtual DeviceClock& clock() = 0;
    virtual KeepAwake& keepAwake() = 0;
    virtual AppLifecycle& lifecycle() = 0;
    // The app's private storage root folder.
    virtual QString storageRoot() = 0;

    // A new web view whose pages load through `network`'s proxy.
    virtual std::unique_ptr<WebView> makeWebView(QNetworkAccessManager& network) = 0;
    virtual AddressOpener& opener() = 0;
};

}  // namespace platform
