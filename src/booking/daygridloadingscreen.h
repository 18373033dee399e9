#pragma once

#include "app/screen.h"

class FrameTicker;
class Spinner;
class Stage;

namespace booking {

// Screen 4: the grid-loading animation for one display frame, then screen 5.
class DayGridLoadingScreen : public Screen {
    Q_OBJECT
public:
    DayGridLoadingScreen(Stage& stage, FrameTicker& ticker);
    void setUp() override;

    Spinner* animagrade = nullptr;

private:
    Stage& stage_;
    FrameTicker& ticker_;
};

}  // namespace booking
