#include "platform/desktop/webengine/webenginepage.h"

namespace platform {

WebEnginePage::WebEnginePage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool WebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QWebEnginePage* WebEnginePage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace platform
