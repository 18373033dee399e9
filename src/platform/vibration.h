/*
 * A backend implements this interface to vibrate for a number of milliseconds.
 */
#pragma once

namespace platform {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate(int milliseconds) = 0;
};

}  // namespace platform
