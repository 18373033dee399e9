/*
 * Places a web view's widget on a screen, or shrinks it to nothing; a view without a widget is
 * left alone.
 */
#include "services/webviewplacing.h"

#include <QWidget>

#include "app/designarea.h"
#include "platform/webview.h"

namespace services {

void attachView(platform::WebView& view, QWidget* screen, const QRect& design) {
    QWidget* w = view.widget();
    if (!w) {
        return;
    }
    w->setParent(screen);
    DesignArea::place(w, design);
    // setParent hides a widget, so show follows it.
    w->show();
}

void collapseView(platform::WebView& view) {
    if (QWidget* w = view.widget()) {
        DesignArea::place(w, QRect(0, 0, 0, 0));
    }
}

}  // namespace services
