#pragma once

#include <QSet>
#include <QWidget>

#include <functional>
#include <map>

class FrameTicker;

// A panel or animation with numbered steps (from 1). While playing it
// advances one step per display frame, runs the routine of each step it
// enters and stops at its stop steps; after the last step it goes on at 1.
class Clip : public QWidget {
    Q_OBJECT
public:
    Clip(FrameTicker& ticker, int steps, QWidget* parent = nullptr);

    int steps() const { return steps_; }
    int currentStep() const { return step_; }
    bool playing() const { return playing_; }

    void setStopSteps(QSet<int> steps) { stops_ = std::move(steps); }
    void setRoutine(int step, std::function<void()> routine);

    void play();
    void stop() { playing_ = false; }
    void gotoAndStop(int step);
    void gotoAndPlay(int step);

signals:
    void stepChanged(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the current step; the default draws nothing.
    virtual void paintStep(QPainter& painter, int step);

private:
    void advance();
    void enter(int step);

    int steps_;
    int step_ = 1;
    bool playing_ = false;
    QSet<int> stops_;
    std::map<int, std::function<void()>> routines_;
};
