#pragma once

namespace platform {

// Keeps the screen from dimming or locking while the app is in front.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;
    virtual void keepScreenOn() = 0;
};

}  // namespace platform
