#pragma once

#include "login/mainmenuextras.h"

struct AppServices;
class LoginSession;
class ScreenRegistry;

// Registers screens 1, 2, 35, 55, 56 and 57. The login road's state, made
// here once for the run, is owned by the registry's factories.
// `extras` are the parts other subsystems add to the main menu.
LoginSession& registerLoginScreens(ScreenRegistry& registry, AppServices& services,
                                   MainMenuExtras extras = {});
