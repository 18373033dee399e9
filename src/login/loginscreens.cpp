/*
 * Registers a factory for each login-road screen, so a screen is built when its factory is called
 * and not here. The factories that need it share one LoginSession, which carries the login flow's
 * state from one screen to the next.
 */
#include "login/loginscreens.h"

#include <memory>

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "login/forgotpasswordscreen.h"
#include "login/loginscreen.h"
#include "login/loginsession.h"
#include "login/mainmenuscreen.h"
#include "login/notauthorisedscreen.h"
#include "login/passwordsendingscreen.h"
#include "login/passwordsentscreen.h"

LoginSession& registerLoginScreens(ScreenRegistry& registry, AppServices& s,
                                   MainMenuExtras extras) {
    // Four factories hold this pointer, and the returned reference is good only while one of them
    // lives. The services are captured by reference and must outlive the registry.
    const auto session = std::make_shared<LoginSession>(s);
    registry.add(1, QStringLiteral("LoginScreen"), [&s, session] {
        return new LoginScreen(s.stage, s.ticker, s.formats, s.devices, *session);
    });
    // The shared pointer lets copies of the factory use one set of parts.
    registry.add(2, QStringLiteral("MainMenuScreen"),
                 [&s, extras = std::make_shared<const MainMenuExtras>(std::move(extras))] {
                     return new MainMenuScreen(s.stage, s.state, s.devices, *extras);
                 });
    registry.add(35, QStringLiteral("NotAuthorisedScreen"),
                 [&s] { return new NotAuthorisedScreen(s.stage, s.state); });
    registry.add(55, QStringLiteral("ForgotPasswordScreen"),
                 [&s, session] { return new ForgotPasswordScreen(s.stage, s.formats, *session); });
    registry.add(56, QStringLiteral("PasswordSendingScreen"), [&s, session] {
        return new PasswordSendingScreen(s.stage, s.ticker, s.state, s.exchange, *session);
    });
    registry.add(57, QStringLiteral("PasswordSentScreen"),
                 [&s, session] { return new PasswordSentScreen(s.stage, s.formats, *session); });
    return *session;
}
