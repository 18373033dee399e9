#include "app/screenregistry.h"
#include "login/loginscreen.h"

void registerAllScreens(ScreenRegistry& registry) {
    registry.add(1, QStringLiteral("LoginScreen"), [](MainView& v) { return new LoginScreen(v); });
}
