#pragma once

#include <QDBusInterface>

#include "platform/deviceclock.h"
#include "platform/deviceinfo.h"
#include "platform/keepawake.h"

namespace platform {

class DesktopDeviceInfo : public DeviceInfo {
public:
    double dpiFactor() const override;
    QString manufacturer() const override;
};

class SystemClock : public DeviceClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Asks the session's screen saver to hold off; a desktop without one simply
// keeps its own settings.
class DesktopKeepAwake : public KeepAwake {
public:
    void keepScreenOn() override;

private:
    bool inhibited_ = false;
};

}  // namespace platform
