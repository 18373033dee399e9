#include "registerscreens.h"

#include "booking/bookingscreens.h"
#include "login/loginscreens.h"

Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services) {
    Subsystems subsystems;
    subsystems.login = &registerLoginScreens(registry, services);
    subsystems.booking = &booking::registerBookingScreens(registry, services);
    return subsystems;
}
