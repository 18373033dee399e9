#pragma once

#include <QString>

class FrameTicker;
class QWidget;
class Spinner;

namespace services {

// A page's two loading clips: the turning animation and the loading sign,
// in the middle of the web view's rectangle, in front of it.
class LoadingClips {
public:
    LoadingClips(QWidget* screen, FrameTicker& ticker, const QString& animationName,
                 const QString& signName);
    void show();
    void hide();
    bool shown() const;

    Spinner* animation = nullptr;
    QWidget* sign = nullptr;
};

}  // namespace services
