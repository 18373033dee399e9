#pragma once

#include <QString>

namespace platform {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual double dpiFactor() const = 0;
    // The manufacturer text; tells Android from other systems.
    virtual QString manufacturer() const = 0;
};

}  // namespace platform
