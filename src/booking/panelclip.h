#pragma once

#include <QRect>

#include "app/clip.h"

namespace booking {

// A clip of the booking screens that shows a panel over its owner: hidden
// while closed (step 1), the panel sliding in over the opening run, resting
// at the open step and sliding out over the closing run. Its area takes the
// taps meant for what lies under it, behind a veil unless told otherwise.
// Steps after the closing run (direct jumps) show the panel in place.
class PanelClip : public Clip {
    Q_OBJECT
public:
    enum class Veil { Shown, None };
    // `area` is the clip's place in its parent, `panelRect` the panel's place
    // in the clip, both in design units. The closing run ends at `closingLast`.
    PanelClip(FrameTicker& ticker, int openStep, int closingLast, int steps, const QRect& area,
              const QRect& panelRect, QWidget* parent, Veil veil = Veil::Shown);

    int openStep() const { return openStep_; }
    // Resting closed; a clip just started plays on from step 1.
    bool isClosed() const { return currentStep() == 1 && !playing(); }
    // Resting in the open state.
    bool isOpen() const { return currentStep() == openStep_ && !playing(); }
    QWidget* panel() const { return panel_; }

    // How far in the panel is at a step, from 0 (out) to 1 (in place).
    double shownAt(int step) const;

protected:
    void paintStep(QPainter& painter, int step) override;

private:
    void follow(int step);

    int openStep_;
    int closingLast_;
    QRect panelRect_;
    Veil veil_;
    QWidget* panel_ = nullptr;
};

}  // namespace booking
