#include "registerscreens.h"

#include <QPointer>

#include <memory>

#include "app/appservices.h"
#include "app/appstate.h"
#include "app/screen.h"
#include "booking/bookingscreens.h"
#include "login/loginscreens.h"
#include "login/loginsession.h"
#include "login/mainmenuextras.h"
#include "platform/platformservices.h"
#include "services/birthdaygreeting.h"
#include "services/birthdaysession.h"
#include "services/plusonelife.h"
#include "services/rateappbox.h"
#include "services/ratepage.h"
#include "services/servicesscreens.h"
#include "services/servicessession.h"
#include "services/socialbar.h"
#include "services/sociallinkssession.h"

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

// The social bar on every entry of the main menu; the links' session lasts
// the run.
MainMenuExtras::Part socialPart(AppServices& s) {
    auto session = std::make_shared<services::SocialLinksSession>(s.stage, s.state, s.exchange,
                                                                  s.platform.opener());
    return [session](Screen& menu) {
        QPointer<services::SocialBar> bar = new services::SocialBar(&menu, *session);
        MainMenuHooks hooks;
        hooks.hideSocialCaption = [bar] {
            if (bar) {
                bar->hideCaption();
            }
        };
        hooks.clearSocialIcons = [bar] {
            if (bar) {
                bar->clearIcons();
            }
        };
        hooks.loadSocialLinks = [bar, session] {
            if (bar) {
                session->outroroda(bar);
            }
        };
        return hooks;
    };
}

// The rate-the-app box on the login screen, with the +1 button's life: the
// start-up makes the button, the box's no button makes it again.
LoginScreenExtras::Part ratePart(AppServices& s, LoginSession& login,
                                 services::NotificationBox* notificationBox) {
    auto plusOne = std::make_shared<services::PlusOneLife>(
        s.devices, s.platform.lifecycle(), notificationBox,
        [startUp = &login.startUp] { startUp->makePlusOne(); });
    auto page = std::make_shared<services::RatePage>(s.state.settings, s.platform.deviceInfo(),
                                                     s.platform.opener());
    return [&s, plusOne, page](Screen& screen) {
        QPointer<services::RateAppBox> voto =
            new services::RateAppBox(s.ticker, &screen, *plusOne, *page);
        // The rate button stays over the box's veil: pressed while the box
        // is open, it closes it.
        if (auto* rateboton = screen.findChild<QWidget*>(QStringLiteral("rateboton"),
                                                         Qt::FindDirectChildrenOnly)) {
            voto->stackUnder(rateboton);
        }
        LoginScreenHooks hooks;
        hooks.armActivation = [plusOne] { plusOne->armActivation(); };
        hooks.rabu = [voto] {
            if (voto) {
                voto->rabu();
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
    menuExtras.parts.push_back(socialPart(services));
    subsystems.login = &registerLoginScreens(registry, services, std::move(menuExtras));
    subsystems.booking = &booking::registerBookingScreens(registry, services);
    subsystems.services = &services::registerServicesScreens(registry, services);
    // The start-up (login) runs the push set-up of the client services.
    subsystems.login->startUp.setPushSetUp(
        [push = &subsystems.services->push] { push->startUp(); });
    subsystems.login->screenExtras.parts.push_back(
        ratePart(services, *subsystems.login, subsystems.services->push.box()));
    return subsystems;
}
