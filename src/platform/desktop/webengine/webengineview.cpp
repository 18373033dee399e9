#include "platform/desktop/webengine/webengineview.h"

#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "platform/desktop/webengine/webenginepage.h"

namespace platform {

WebEngineView::WebEngineView(QWebEngineProfile* profile) : view_(new QWebEngineView) {
    view_->setPage(new WebEnginePage(profile, view_));
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setAccessibleName(QStringLiteral("Página"));
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool ok) {
        QTimer::singleShot(0, view_, [this, ok] {
            if (handler_) {
                handler_(ok);
            }
        });
    });
}

WebEngineView::~WebEngineView() {
    dispose();
}

QWidget* WebEngineView::widget() {
    return view_;
}

void WebEngineView::load(const QUrl& url) {
    if (view_) {
        view_->load(url);
    }
}

bool WebEngineView::canGoBack() const {
    return view_ && view_->history()->canGoBack();
}

bool WebEngineView::canGoForward() const {
    return view_ && view_->history()->canGoForward();
}

void WebEngineView::goBack() {
    if (view_) {
        view_->back();
    }
}

void WebEngineView::goForward() {
    if (view_) {
        view_->forward();
    }
}

void WebEngineView::reload() {
    if (view_) {
        view_->reload();
    }
}

void WebEngineView::dispose() {
    handler_ = {};
    delete view_.data();
}

void WebEngineView::onLoadFinished(LoadFinished handler) {
    handler_ = std::move(handler);
}

}  // namespace platform
