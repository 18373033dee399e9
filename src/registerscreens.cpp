#include "registerscreens.h"

#include "booking/bookingscreens.h"
#include "login/loginscreens.h"
#include "services/servicesscreens.h"

Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services) {
    Subsystems subsystems;
    subsystems.login = &registerLoginScreens(registry, services);
    subsystems.booking = &booking::registerBookingScreens(registry, services);
    services::registerServicesScreens(registry, services);
    return subsystems;
}
