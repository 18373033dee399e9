#pragma once

#include "app/clip.h"

struct DeviceServices;
class QLabel;

namespace booking {

// The hint `maozinha` of the booking box for a professional without a
// service to book: resting (nothing shown), or holding the hint. Entering
// the hint vibrates once; nothing brings it back to rest within one opening
// of the box, so a further press does not vibrate again.
class VibratingHint : public Clip {
    Q_OBJECT
public:
    static constexpr int kVibrationMs = 300;

    VibratingHint(FrameTicker& ticker, DeviceServices& devices, QWidget* parent);

    // To the second state, unless it is there already.
    void avisa();
    // Back to rest, for a new opening of the box.
    void repousa();
    bool showingHint() const { return currentStep() == 2; }

protected:
    void paintStep(QPainter& painter, int step) override;

private:
    DeviceServices& devices_;
    QLabel* texto_ = nullptr;
};

}  // namespace booking
