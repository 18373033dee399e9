/*
 * Ties the day's schedule to the state held beside it.
 */
#include "booking/bookingsession.h"

#include "app/appservices.h"

namespace booking {

BookingSession::BookingSession(AppServices& services)
    : schedule(services.state, state, services.exchange, services.stage) {}

}  // namespace booking
