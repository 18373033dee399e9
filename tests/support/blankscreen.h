#pragma once

#include "app/screen.h"

namespace testsupport {

// A screen that only counts its set-ups: stands in for a screen a test
// passes through but does not look at.
class BlankScreen : public Screen {
    Q_OBJECT
public:
    BlankScreen(int number, int* setUps) : Screen(number), setUps_(setUps) {}
    void setUp() override {
        if (setUps_) {
            ++*setUps_;
        }
    }

private:
    int* setUps_;
};

}  // namespace testsupport
