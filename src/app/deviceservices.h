#pragma once

#include <QString>

#include <memory>

#include "platform/toastservice.h"

namespace platform {
class ConnectivityMonitor;
class PlusOneButton;
class PushService;
class Vibration;
}  // namespace platform

// The handles of the device services several subsystems use, made by the
// start-up; none at launch.
struct DeviceServices {
    DeviceServices();
    ~DeviceServices();

    std::unique_ptr<platform::ConnectivityMonitor> monitor;
    std::unique_ptr<platform::Vibration> vibe;
    std::unique_ptr<platform::ToastService> _to;
    std::unique_ptr<platform::PlusOneButton> google;
    std::unique_ptr<platform::PushService> _ex;

    void vibrate(int milliseconds);
    // Long duration, centred, black text.
    void toast(const QString& text, platform::ToastKind kind);
    void removePlusOne();
};
