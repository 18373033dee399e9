/*
 * Holds the birthday test's result for the card and hands each fireworks effect its seed, fixed or
 * random.
 */
#include "services/birthdaysession.h"

#include <QRandomGenerator>

#include "app/appstate.h"
#include "platform/deviceclock.h"

namespace services {

BirthdaySession::BirthdaySession(AppState& state, const platform::DeviceClock& clock,
                                 FrameTicker& ticker)
    : state(state), clock(clock), ticker(ticker) {}

quint32 BirthdaySession::nextSeed() const {
    return seed ? *seed : QRandomGenerator::global()->generate();
}

bool BirthdaySession::runTest() {
    const QDate today = clock.now().toLocalTime().date();
    // The result replaces the last one. A missing birth date yields month 0, so nothing greets.
    check = BirthdayCheck::run(state.identity.nascimento.value_or(QString()), today);
    return check.greets;
}

}  // namespace services
