#pragma once

#include <QPointer>

#include "platform/webview.h"

class QWebEngineProfile;
class QWebEngineView;

namespace platform {

// A web view on QtWebEngine. Disposing deletes the browser widget and its
// page at once; a finished load reaches the handler as a later event, so a
// handler may dispose the view.
class WebEngineView : public WebView {
public:
    explicit WebEngineView(QWebEngineProfile* profile);
    ~WebEngineView() override;

    QWidget* widget() override;
    void load(const QUrl& url) override;
    bool canGoBack() const override;
    bool canGoForward() const override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void dispose() override;
    void onLoadFinished(LoadFinished handler) override;

private:
    QPointer<QWebEngineView> view_;
    LoadFinished handler_;
};

}  // namespace platform
