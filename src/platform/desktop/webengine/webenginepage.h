#pragma once

#include <QWebEnginePage>

namespace platform {

// A page that goes only to web addresses: any other scheme (tel:, file:,
// data:, javascript:) is refused, and it opens no new windows.
class WebEnginePage : public QWebEnginePage {
    Q_OBJECT
public:
    WebEnginePage(QWebEngineProfile* profile, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace platform
