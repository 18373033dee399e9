#include "registerscreens.h"

#include "booking/bookingscreens.h"
#include "login/loginscreens.h"
#include "login/loginsession.h"
#include "services/servicesscreens.h"
#include "services/servicessession.h"

Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services) {
    Subsystems subsystems;
    subsystems.login = &registerLoginScreens(registry, services);
    subsystems.booking = &booking::registerBookingScreens(registry, services);
    subsystems.services = &services::registerServicesScreens(registry, services);
    // The start-up (login) runs the push set-up of the client services.
    subsystems.login->startUp.setPushSetUp(
        [push = &subsystems.services->push] { push->startUp(); });
    return subsystems;
}
