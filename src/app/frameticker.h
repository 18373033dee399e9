#pragma once

#include <QObject>
#include <QTimer>

// Drives every clip and per-frame handler: a timer at the frame rate in the
// app, stepped by hand in tests.
class FrameTicker : public QObject {
    Q_OBJECT
public:
    explicit FrameTicker(int framesPerSecond, bool manual, QObject* parent = nullptr);

    int framesPerSecond() const { return fps_; }
    bool manual() const { return manual_; }
    // Runs one display frame now.
    void step(int frames = 1);

signals:
    void frame();

private:
    int fps_;
    bool manual_;
    QTimer timer_;
};
