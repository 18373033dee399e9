#pragma once

#include <QDateTime>

namespace platform {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual QDateTime now() const = 0;
};

}  // namespace platform
