#pragma once

#include "app/clip.h"

class FrameTicker;
class QLabel;
class QPushButton;

namespace services {

class PlusOneLife;
class RatePage;

// The rate-the-app box `voto` of the login screen: closed, an opening run
// that first removes the +1 button, open (its two buttons act), and a
// closing run back to closed.
class RateAppBox : public Clip {
    Q_OBJECT
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 10;
    static constexpr int kClosingFirst = 11;
    static constexpr int kSteps = 18;

    RateAppBox(FrameTicker& ticker, QWidget* parent, PlusOneLife& plusOne, RatePage& page);

    bool isClosed() const { return currentStep() == kClosed && !playing(); }
    bool isOpen() const { return currentStep() == kOpen && !playing(); }
    // How far in the box is at a step, from 0 (gone) to 1 (in place).
    static double shownAt(int step);

    // Plays the box on from where it stands: opens it when closed, closes
    // it when open, and changes nothing during a run.
    void rabu();
    void avalix();
    void nobo();

    QWidget* panel = nullptr;
    QLabel* pergunta = nullptr;
    QPushButton* avaliar = nullptr;
    QPushButton* nobotao = nullptr;

protected:
    void paintStep(QPainter& painter, int step) override;

private:
    void follow(int step);

    PlusOneLife& plusOne_;
    RatePage& page_;
};

}  // namespace services
