/*
 * Emits frame() from a repeating timer, or, in manual mode, just when step() is called.
 */
#include "app/frameticker.h"

FrameTicker::FrameTicker(int framesPerSecond, bool manual, QObject* parent)
    : QObject(parent), fps_(qMax(1, framesPerSecond)), manual_(manual) {
    timer_.setTimerType(Qt::PreciseTimer);
    // Whole milliseconds: 30 frames per second gives 33.
    timer_.setInterval(1000 / fps_);
    connect(&timer_, &QTimer::timeout, this, &FrameTicker::frame);
    if (!manual_) {
        timer_.start();
    }
}

void FrameTicker::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        emit frame();
    }
}
