#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/vibration.h"

namespace platform {

// No vibrator here: the stage shakes briefly instead.
class DesktopVibration : public Vibration {
public:
    explicit DesktopVibration(QWidget* stage) : stage_(stage) {}
    void vibrate(int milliseconds) override;

private:
    QPointer<QWidget> stage_;
};

}  // namespace platform
