#pragma once

#include "app/clip.h"

// The login screen's connection indicator: resting on its first step while
// online, pulsing "Sem conexão" while it plays.
class ConnectionIndicator : public Clip {
    Q_OBJECT
public:
    ConnectionIndicator(FrameTicker& ticker, QWidget* parent = nullptr);

protected:
    void paintStep(QPainter& painter, int step) override;
};
