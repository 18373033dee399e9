#pragma once

#include "booking/bookingstate.h"
#include "booking/dayschedule.h"

struct AppServices;

namespace booking {

// The booking road for the whole run: its state and the day's schedule.
class BookingSession {
public:
    explicit BookingSession(AppServices& services);

    BookingState state;
    DaySchedule schedule;
};

}  // namespace booking
