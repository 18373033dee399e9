#pragma once

#include <QUrl>

#include <functional>

class QWidget;

namespace platform {

// An embedded web view. The screen attaches and places its widget; the view
// loads pages, steps its history and reports each finished load.
class WebView {
public:
    using LoadFinished = std::function<void(bool ok)>;

    virtual ~WebView() = default;
    // The view's widget, without a parent until a screen attaches it; none
    // once disposed.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    // Frees the browser at once; the handle stays, inert.
    virtual void dispose() = 0;
    // One handler: a second call replaces the first.
    virtual void onLoadFinished(LoadFinished handler) = 0;
};

}  // namespace platform
