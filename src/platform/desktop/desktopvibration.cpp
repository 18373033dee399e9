/*
 * Swings the stage sideways around its current position and ends exactly where it began.
 */
#include "platform/desktop/desktopvibration.h"

#include <QPropertyAnimation>

namespace platform {

void DesktopVibration::vibrate(int milliseconds) {
    if (!stage_ || milliseconds <= 0) {
        return;
    }
    const QPoint rest = stage_->pos();
    auto* shake = new QPropertyAnimation(stage_, "pos", stage_);
    shake->setDuration(milliseconds);
    // One step per 40 ms, at least two: 200 ms gives 5, with offsets +3, -3, +3, -3 between the
    // two resting ends.
    const int steps = qMax(2, milliseconds / 40);
    for (int i = 1; i < steps; ++i) {
        shake->setKeyValueAt(double(i) / steps, rest + QPoint(i % 2 ? 3 : -3, 0));
    }
    shake->setStartValue(rest);
    shake->setEndValue(rest);
    shake->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace platform
