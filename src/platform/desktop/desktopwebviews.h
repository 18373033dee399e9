#pragma once

#include <QPluginLoader>
#include <QString>

#include <memory>

class QNetworkProxy;

namespace platform {

class WebView;
class WebViewPlugin;

// Makes the web views from the browser plugin, loaded at the first one.
// Without the plugin every view is an empty one whose loads fail.
class DesktopWebViews {
public:
    std::unique_ptr<WebView> make(const QNetworkProxy& proxy);
    // Why the plugin did not load; empty when it did or was not tried yet.
    QString error() const { return error_; }

    // Where the plugin is looked for: beside the app, in its plugins
    // folder, and in the build's.
    static QStringList searchPaths();

private:
    WebViewPlugin* plugin();

    QPluginLoader loader_;
    WebViewPlugin* plugin_ = nullptr;
    bool tried_ = false;
    QString error_;
};

}  // namespace platform
