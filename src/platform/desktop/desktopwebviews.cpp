#include "platform/desktop/desktopwebviews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include "platform/webview.h"
#include "platform/webviewplugin.h"

namespace platform {

namespace {

constexpr char kPluginFile[] = "clientapp_webengine.so";

// Stands in when there is no browser: shows nothing, and every load fails.
class AbsentWebView : public WebView {
public:
    AbsentWebView() : widget_(new QWidget) {}
    ~AbsentWebView() override { dispose(); }
    QWidget* widget() override { return widget_; }
    void load(const QUrl&) override {
        // Reported from the event loop, as a real load would be, so a handler set right after
        // load() is still called. The widget is the context: once it is deleted, the pending
        // report is dropped and the captured this is not touched.
        QTimer::singleShot(0, widget_.data(), [this] {
            if (handler_) {
                handler_(false);
            }
        });
    }
    bool canGoBack() const override { return false; }
    bool canGoForward() const override { return false; }
    void goBack() override {}
    void goForward() override {}
    void reload() override {}
    void dispose() override {
        handler_ = {};
        // The pointer is null if a parent widget has already deleted it or dispose() ran before;
        // deleting null does nothing.
        delete widget_.data();
    }
    void onLoadFinished(LoadFinished handler) override { handler_ = std::move(handler); }

private:
    QPointer<QWidget> widget_;
    LoadFinished handler_;
};

}  // namespace

QStringList DesktopWebViews::searchPaths() {
    const QString app = QCoreApplication::applicationDirPath();
    return {app, app + QStringLiteral("/plugins"), app + QStringLiteral("/../plugins"),
            QStringLiteral(APP_PLUGIN_BUILD_DIR)};
}

WebViewPlugin* DesktopWebViews::plugin() {
    if (tried_) {
        return plugin_;
    }
    // Set before the search, so a failure is remembered too: later views neither search the
    // folders nor log the warning again.
    tried_ = true;
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    for (const QString& dir : searchPaths()) {
        const QString file = QDir(dir).filePath(QString::fromLatin1(kPluginFile));
        if (!QFileInfo::exists(file)) {
            continue;
        }
        loader_.setFileName(file);
        if (QObject* instance = loader_.instance()) {
            // A library may load and still not offer this interface; the cast then gives null and
            // the search moves on.
            plugin_ = qobject_cast<WebViewPlugin*>(instance);
            if (plugin_) {
                return plugin_;
            }
        }
        error_ = loader_.errorString();
    }
    if (error_.isEmpty()) {
        error_ = QStringLiteral("%1 not found").arg(QString::fromLatin1(kPluginFile));
    }
    qWarning("web view: %s", qPrintable(error_));
    return nullptr;
}

std::unique_ptr<WebView> DesktopWebViews::make(const QNetworkProxy& proxy) {
    if (WebViewPlugin* p = plugin()) {
        return p->makeView(proxy);
    }
    return std::make_unique<AbsentWebView>();
}

}  // namespace platform
