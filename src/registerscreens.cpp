#include "registerscreens.h"

#include <QPointer>

#include <memory>

#include "app/appservices.h"
#include "app/screen.h"
#include "booking/bookingscreens.h"
#include "login/loginscreens.h"
#include "login/loginsession.h"
#include "login/mainmenuextras.h"
#include "platform/platformservices.h"
#include "services/birthdaygreeting.h"
#include "services/birthdaysession.h"
#include "services/servicesscreens.h"
#include "services/servicessession.h"

namespace {

// The birthday greeting on every entry of the main menu; its session lasts
// the run.
MainMenuExtras::Part birthdayPart(AppServices& s, Subsystems& subsystems) {
    auto session =
        std::make_shared<services::BirthdaySession>(s.state, s.platform.clock(), s.ticker);
    subsystems.birthday = session.get();
    return [session](Screen& menu) {
        QPointer<services::BirthdayGreeting> g = new services::BirthdayGreeting(menu, *session);
        MainMenuHooks hooks;
        hooks.hideBirthdayBackdrop = [g] {
            if (g) {
                g->hideBackdrop();
            }
        };
        hooks.birthdayTest = [g] {
            if (g) {
                g->runTest();
            }
        };
        hooks.leave = [g] {
            if (g) {
                g->leave();
            }
        };
        return hooks;
    };
}

}  // namespace

Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services) {
    Subsystems subsystems;
    MainMenuExtras menuExtras;
    menuExtras.parts.push_back(birthdayPart(services, subsystems));
    subsystems.login = &registerLoginScreens(registry, services, std::move(menuExtras));
    subsystems.booking = &booking::registerBookingScreens(registry, services);
    subsystems.services = &services::registerServicesScreens(registry, services);
    // The start-up (login) runs the push set-up of the client services.
    subsystems.login->startUp.setPushSetUp(
        [push = &subsystems.services->push] { push->startUp(); });
    return subsystems;
}
