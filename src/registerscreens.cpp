#include "registerscreens.h"

#include "app/screenregistry.h"
#include "login/forgotpasswordscreen.h"
#include "login/loginscreen.h"
#include "login/mainmenuscreen.h"
#include "login/notauthorisedscreen.h"
#include "login/passwordsendingscreen.h"
#include "login/passwordsentscreen.h"

void registerAllScreens(ScreenRegistry& registry) {
    registry.add(1, QStringLiteral("LoginScreen"), [](MainView& v) { return new LoginScreen(v); });
    registry.add(2, QStringLiteral("MainMenuScreen"),
                 [](MainView& v) { return new MainMenuScreen(v); });
    registry.add(35, QStringLiteral("NotAuthorisedScreen"),
                 [](MainView& v) { return new NotAuthorisedScreen(v); });
    registry.add(55, QStringLiteral("ForgotPasswordScreen"),
                 [](MainView& v) { return new ForgotPasswordScreen(v); });
    registry.add(56, QStringLiteral("PasswordSendingScreen"),
                 [](MainView& v) { return new PasswordSendingScreen(v); });
    registry.add(57, QStringLiteral("PasswordSentScreen"),
                 [](MainView& v) { return new PasswordSentScreen(v); });
}
