/*
 * Slides a panel in and out in step with its clip. Each step change reaches follow(), which takes
 * the fraction from shownAt() and sets visibility and position from it; paintStep() fades the veil
 * by the same fraction. The constructor calls follow(1) itself, so the clip starts hidden.
 */
#include "booking/panelclip.h"

#include <QPainter>

#include "app/designarea.h"
#include "app/look.h"

namespace booking {

PanelClip::PanelClip(FrameTicker& ticker, int openStep, int closingLast, int steps,
                     const QRect& area, const QRect& panelRect, QWidget* parent, Veil veil)
    : Clip(ticker, steps, parent),
      openStep_(openStep),
      closingLast_(closingLast),
      panelRect_(panelRect),
      veil_(veil) {
    setStopSteps({1, openStep});
    DesignArea::place(this, area);
    panel_ = new QWidget(this);
    setLook(panel_, Look::Card);
    DesignArea::place(panel_, panelRect);
    connect(this, &Clip::stepChanged, this, &PanelClip::follow);
    follow(1);
}

// With the open step at 8 and the closing run ending at 14, step 2 gives 1/7, step 8 gives 1, step
// 9 gives 6/7 and step 14 still 1/7; only step 1 gives 0. The open step must be above 1, or the
// first division has a zero divisor.
double PanelClip::shownAt(int step) const {
    if (step <= 1) {
        return 0;
    }
    if (step <= openStep_) {
        return double(step - 1) / (openStep_ - 1);
    }
    if (step <= closingLast_) {
        return 1.0 - double(step - openStep_) / (closingLast_ - openStep_ + 1);
    }
    return 1;
}

void PanelClip::follow(int step) {
    const double t = shownAt(step);
    setVisible(t > 0);
    // Eased: quick at first, settling into place.
    const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    // Halfway in, t = 0.5 is eased to 0.875, leaving the panel an eighth of the design height
    // below its place.
    const int drop = qRound((1.0 - eased) * DesignArea::kHeight);
    DesignArea::place(panel_, panelRect_.translated(0, drop));
}

void PanelClip::paintStep(QPainter& painter, int step) {
    if (veil_ == Veil::None) {
        return;
    }
    QColor veil(0x00, 0x1a, 0x40);
    veil.setAlphaF(0.55 * shownAt(step));
    painter.fillRect(rect(), veil);
}

}  // namespace booking
