#pragma once

#include <QRect>

class QWidget;

namespace platform {
class WebView;
}

namespace services {

// The page's rectangle: the top 800 x 400 of the screen.
inline constexpr QRect kWebViewRect(0, 0, 800, 400);

// Attaches the view's widget to `screen` and gives it `design`.
void attachView(platform::WebView& view, QWidget* screen, const QRect& design);
// A zero size: the view stays attached, with its history, showing nothing.
void collapseView(platform::WebView& view);

}  // namespace services
