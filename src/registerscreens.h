#pragma once

struct AppServices;
class LoginSession;
class ScreenRegistry;

// What each subsystem keeps for the run, owned by the registry's factories.
struct Subsystems {
    LoginSession* login = nullptr;
};

// Registers every screen the app has.
Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services);
