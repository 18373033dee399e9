#pragma once

struct AppServices;
class LoginSession;
class ScreenRegistry;

namespace booking {
class BookingSession;
}
namespace services {
class BirthdaySession;
class ServicesSession;
}  // namespace services

// What each subsystem keeps for the run, owned by the registry's factories.
struct Subsystems {
    LoginSession* login = nullptr;
    booking::BookingSession* booking = nullptr;
    services::BirthdaySession* birthday = nullptr;
    services::ServicesSession* services = nullptr;
};

// Registers every screen the app has.
Subsystems registerAllScreens(ScreenRegistry& registry, AppServices& services);
