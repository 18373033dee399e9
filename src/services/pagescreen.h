#pragma once

#include <functional>
#include <memory>

#include "app/screen.h"
#include "platform/webview.h"
#include "services/loadingclips.h"

class FrameTicker;
class InputRouter;
class QKeyEvent;
class Stage;
struct AppState;

namespace services {

using MakeWebView = std::function<std::unique_ptr<platform::WebView>()>;

// What a page screen uses of the run.
struct PageServices {
    Stage& stage;
    FrameTicker& ticker;
    InputRouter& input;
    const AppState& app;
    MakeWebView makeView;
};

// The family of the promotions, map and services screens: a page of the
// business's server in a web view made anew on every visit, its loading
// clips until the page has loaded, the device's Back and Search keys
// stepping its history. Leaving the screen disposes the view and drops its
// key handler, so a hidden page never takes a key on a later screen.
class PageScreen : public Screen {
    Q_OBJECT
public:
    // The keys that step the view's history.
    static constexpr Qt::Key kBackKey = Qt::Key_Back;
    static constexpr Qt::Key kSearchKey = Qt::Key_Search;

    LoadingClips clips;

protected:
    PageScreen(int number, PageServices services, const QString& animationName,
               const QString& signName);

    // A new view for this visit (the earlier one's is gone with its screen).
    void makeView();
    // Attaches and loads the page `path` on the business's server, and
    // registers the screen's key handler and the view's load-complete
    // handler once each.
    void openPage(const QString& path, const QString& keyName,
                  std::function<void(QKeyEvent*)> keyHandler,
                  std::function<void(bool)> loadHandler);
    // Back steps back (and is consumed) when there is an earlier page;
    // Search steps forward and is never consumed.
    void stepHistory(QKeyEvent* event);
    // The load-complete step's common part: true when this load counts
    // (it succeeded); the loading clips are then hidden.
    bool loadSucceeded(bool ok);
    void collapse();
    platform::WebView* view() const { return view_.get(); }

    void onLeave() override;

    Stage& stage_;
    const AppState& app_;

private:
    InputRouter& input_;
    MakeWebView makeView_;
    std::unique_ptr<platform::WebView> view_;
};

}  // namespace services
