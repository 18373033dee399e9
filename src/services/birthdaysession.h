#pragma once

#include <QtGlobal>

#include <optional>

#include "services/birthdaycheck.h"

class FrameTicker;
struct AppState;

namespace platform {
class DeviceClock;
}

namespace services {

// The birthday greeting's share of the run: what the test found, read by the
// card, and what each greeting needs.
class BirthdaySession {
public:
    BirthdaySession(AppState& state, const platform::DeviceClock& clock, FrameTicker& ticker);

    AppState& state;
    const platform::DeviceClock& clock;
    FrameTicker& ticker;
    BirthdayCheck check;
    // The fireworks' seed: fixed when set (tests), else a fresh one per greeting.
    std::optional<quint32> seed;
    // False: no sounds are made (machines without audio, benchmarks).
    bool sounds = true;

    quint32 nextSeed() const;
    // Runs the test on the device's today; true when the greeting is to start.
    bool runTest();
};

}  // namespace services
