#pragma once

struct AppServices;
class ScreenRegistry;

namespace booking {

class BookingSession;

// Registers screens 3, 4, 5, 15 and 16. The booking road's state, made here once
// for the run, is owned by the registry's factories.
BookingSession& registerBookingScreens(ScreenRegistry& registry, AppServices& services);

}  // namespace booking
