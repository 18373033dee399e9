/*
 * Carries a web view through one visit for the screens built on it. A subclass calls makeView and
 * then openPage, its load handler passes the result to loadSucceeded, and onLeave disposes the
 * view.
 */
#include "services/pagescreen.h"

#include <QKeyEvent>

#include "app/appstate.h"
#include "app/inputrouter.h"
#include "app/screenref.h"
#include "exchange/xmlexchange.h"
#include "platform/webview.h"
#include "services/webviewplacing.h"

namespace services {

PageScreen::PageScreen(int number, PageServices services, const QString& animationName,
                       const QString& signName)
    : Screen(number),
      clips(this, services.ticker, animationName, signName),
      stage_(services.stage),
      app_(services.app),
      input_(services.input),
      makeView_(std::move(services.makeView)) {}

void PageScreen::makeView() {
    // Assigning destroys the view of the visit before, which onLeave had disposed but not
    // released.
    view_ = makeView_();
}

void PageScreen::openPage(const QString& path, const QString& keyName,
                          std::function<void(QKeyEvent*)> keyHandler,
                          std::function<void(bool)> loadHandler) {
    // The factory may give no view; then no clips show and no key handler is registered.
    if (!view_) {
        return;
    }
    attachView(*view_, this, kWebViewRect);  // 1
    clips.show();
    view_->load(exchange::serverUrl(app_.config.dominio.value_or(QString()), path));  // 2
    input_.onKeyPress(this, keyName, std::move(keyHandler));                          // 3
    // 4: a load of a view this screen no longer holds changes nothing.
    view_->onLoadFinished([self = ScreenRef<PageScreen>(this), view = view_.get(),
                           loadHandler = std::move(loadHandler)](bool ok) {
        // `view` is only compared, never dereferenced, since that object may be gone by now.
        if (self && self->view_.get() == view) {
            loadHandler(ok);
        }
    });
}

void PageScreen::stepHistory(QKeyEvent* event) {
    if (!view_) {
        return;
    }
    if (event->key() == kBackKey) {
        // On the first page Back is left unaccepted.
        if (view_->canGoBack()) {
            view_->goBack();
            event->accept();
        }
    } else if (event->key() == kSearchKey) {
        if (view_->canGoForward()) {
            view_->goForward();
        }
    }
}

bool PageScreen::loadSucceeded(bool ok) {
    if (!ok) {
        return false;  // the page stays loading
    }
    clips.hide();
    return true;
}

void PageScreen::collapse() {
    if (view_) {
        collapseView(*view_);
    }
}

void PageScreen::onLeave() {
    if (view_) {
        view_->dispose();
    }
}

}  // namespace services
