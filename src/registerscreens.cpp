#include "registerscreens.h"

#include "login/loginscreens.h"

Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services) {
    Subsystems subsystems;
    subsystems.login = &registerLoginScreens(registry, services);
    return subsystems;
}
