#pragma once

#include <QtPlugin>

#include <memory>

class QNetworkProxy;

namespace platform {

class WebView;

// What the browser plugin offers. It is loaded only when the first web view
// is asked for, so the app's start does not pay for the browser.
class WebViewPlugin {
public:
    virtual ~WebViewPlugin() = default;
    // Pages load through `proxy` (the app's own), unless it is the default.
    virtual std::unique_ptr<WebView> makeView(const QNetworkProxy& proxy) = 0;
};

}  // namespace platform

#define PLATFORM_WEBVIEWPLUGIN_IID "example.clientapp.WebViewPlugin/1.0"
Q_DECLARE_INTERFACE(platform::WebViewPlugin, PLATFORM_WEBVIEWPLUGIN_IID)
