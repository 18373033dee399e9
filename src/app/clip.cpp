/*
 * Moves a panel through its steps as the ticker's frames arrive. Frame advances and direct jumps
 * both go through enter, which clamps the step, requests a repaint, emits the signal and runs the
 * routine last.
 */
#include "app/clip.h"

#include <QPainter>

#include "app/frameticker.h"

Clip::Clip(FrameTicker& ticker, int steps, QWidget* parent)
    : QWidget(parent), steps_(qMax(1, steps)) {
    connect(&ticker, &FrameTicker::frame, this, &Clip::advance);
}

void Clip::setRoutine(int step, std::function<void()> routine) {
    routines_[step] = std::move(routine);
}

void Clip::play() {
    playing_ = true;
}

void Clip::gotoAndStop(int step) {
    playing_ = false;
    enter(step);
}

void Clip::gotoAndPlay(int step) {
    enter(step);
    // Set after the routine has run, so it overrides a play or stop made there; in gotoAndStop the
    // routine has the last word.
    playing_ = !stops_.contains(step_);
}

void Clip::advance() {
    if (!playing_) {
        return;
    }
    enter(step_ >= steps_ ? 1 : step_ + 1);
    if (stops_.contains(step_)) {
        playing_ = false;
    }
}

void Clip::enter(int step) {
    step_ = qBound(1, step, steps_);
    update();
    emit stepChanged(step_);
    const auto it = routines_.find(step_);
    if (it != routines_.end()) {
        it->second();
    }
}

void Clip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintStep(painter, step_);
}

void Clip::paintStep(QPainter&, int) {}
