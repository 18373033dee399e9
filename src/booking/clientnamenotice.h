#pragma once

#include "app/clip.h"

class QLabel;
struct ClientIdentity;

namespace booking {

// `animavazio`: the notice that the customer has no appointment, greeting
// them by name. Closed (hidden) → opening run → open, where `nomcliente`
// takes the customer's name. It has no close of its own: it goes with the
// screen.
class ClientNameNotice : public Clip {
    Q_OBJECT
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 10;

    ClientNameNotice(FrameTicker& ticker, const ClientIdentity& identity,
                     QWidget* parent = nullptr);

    // Starts the opening run; a notice already opening or open goes on as it is.
    void open();
    bool isOpen() const { return currentStep() == kOpen; }

    QLabel* nomcliente = nullptr;

private:
    void showStep(int step);

    const ClientIdentity& identity_;
    QWidget* card_ = nullptr;
};

}  // namespace booking
