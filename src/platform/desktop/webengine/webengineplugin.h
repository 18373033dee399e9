#pragma once

#include <QObject>

#include "platform/webviewplugin.h"

class QWebEngineProfile;

namespace platform {

// The QtWebEngine backend of the web view: one private (off-the-record)
// profile for the run, with downloads and new windows refused and videos
// free to start without a tap.
class WebEnginePlugin : public QObject, public WebViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_WEBVIEWPLUGIN_IID)
    Q_INTERFACES(platform::WebViewPlugin)
public:
    std::unique_ptr<WebView> makeView(const QNetworkProxy& proxy) override;

private:
    QWebEngineProfile* profile();

    QWebEngineProfile* profile_ = nullptr;
};

}  // namespace platform
