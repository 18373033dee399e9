#include "services/plusonelife.h"

#include "app/deviceservices.h"
#include "platform/applifecycle.h"
#include "platform/plusonebutton.h"
#include "services/notificationbox.h"

namespace services {

PlusOneLife::PlusOneLife(DeviceServices& devices, platform::AppLifecycle& lifecycle,
                         NotificationBox* box, std::function<void()> make)
    : devices_(devices), lifecycle_(lifecycle), make_(std::move(make)) {
    if (box) {
        // The customer's edit only: the app's own filling of the title
        // comes with every message and must leave the button alone.
        connect(box, &NotificationBox::textEdited, this, &PlusOneLife::remove);
    }
}

void PlusOneLife::armActivation() {
    if (!activation_) {
        activation_ =
            connect(&lifecycle_, &platform::AppLifecycle::activated, this, &PlusOneLife::bica);
    }
}

void PlusOneLife::bica() {
    // A removed button is gone from the handles, so a refresh never brings
    // it back.
    if (devices_.google) {
        devices_.google->refresh();
    }
}

void PlusOneLife::remove() {
    devices_.removePlusOne();
}

void PlusOneLife::makeAgain() {
    if (make_) {
        make_();
    }
}

}  // namespace services
