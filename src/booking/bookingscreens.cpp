/*
 * Makes the booking state one time and hands it to the factories of the professional choice and
 * day grid screens, so a pick made in one is there in the other. The remaining factories build
 * their screens without it.
 */
#include "booking/bookingscreens.h"

#include <memory>

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "booking/agendamenuscreen.h"
#include "booking/bookingsession.h"
#include "booking/daygridloadingscreen.h"
#include "booking/daygridscreen.h"
#include "booking/myappointmentsscreen.h"
#include "booking/professionalchoicescreen.h"
#include "platform/platformservices.h"

namespace booking {

BookingSession& registerBookingScreens(ScreenRegistry& registry, AppServices& s) {
    // The lambdas of screens 3 and 5 hold copies of this pointer, which keep the session alive;
    // the services they capture by reference must outlive them.
    const auto session = std::make_shared<BookingSession>(s);
    registry.add(3, QStringLiteral("ProfessionalChoiceScreen"), [&s, session] {
        return new ProfessionalChoiceScreen(s.stage, s.ticker, s.state, s.exchange, *session);
    });
    registry.add(4, QStringLiteral("DayGridLoadingScreen"),
                 [&s] { return new DayGridLoadingScreen(s.stage, s.ticker); });
    registry.add(5, QStringLiteral("DayGridScreen"), [&s, session] {
        return new DayGridScreen(s.stage, s.ticker, s.input, s.state, s.exchange, s.devices,
                                 *session, s.platform.clock());
    });
    registry.add(15, QStringLiteral("AgendaMenuScreen"),
                 [&s] { return new AgendaMenuScreen(s.stage); });
    registry.add(16, QStringLiteral("MyAppointmentsScreen"), [&s] {
        return new MyAppointmentsScreen(s.stage, s.ticker, s.input, s.state, s.devices, s.formats,
                                        s.exchange);
    });
    // Stays valid while one of those two factories exists.
    return *session;
}

}  // namespace booking
