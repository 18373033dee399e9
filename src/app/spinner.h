#pragma once

#include "app/clip.h"

// The shared loading animation: a ring of dots turning one step per frame.
class Spinner : public Clip {
    Q_OBJECT
public:
    Spinner(FrameTicker& ticker, QWidget* parent = nullptr);

protected:
    void paintStep(QPainter& painter, int step) override;
};
