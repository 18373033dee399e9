#include "platform/desktop/webengine/webengineplugin.h"

#include <QNetworkProxy>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "platform/desktop/webengine/webengineview.h"

namespace platform {

std::unique_ptr<WebView> WebEnginePlugin::makeView(const QNetworkProxy& proxy) {
    // QtWebEngine takes the application's proxy; the default one leaves it
    // to the environment (http_proxy), as the app's own requests do.
    if (proxy.type() != QNetworkProxy::DefaultProxy) {
        QNetworkProxy::setApplicationProxy(proxy);
    }
    return std::make_unique<WebEngineView>(profile());
}

QWebEngineProfile* WebEnginePlugin::profile() {
    if (!profile_) {
        profile_ = new QWebEngineProfile(this);
        profile_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        connect(profile_, &QWebEngineProfile::downloadRequested, this,
                [](QWebEngineDownloadRequest* download) { download->cancel(); });
    }
    return profile_;
}

}  // namespace platform
