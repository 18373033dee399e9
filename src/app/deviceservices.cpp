/*
 * Forwards calls to device services that may not exist yet: with an empty handle, each call does
 * nothing.
 */
#include "app/deviceservices.h"

#include "platform/connectivitymonitor.h"
#include "platform/plusonebutton.h"
#include "platform/pushservice.h"
#include "platform/vibration.h"

// Defined here, where the service types are complete, as unique_ptr needs to delete them.
DeviceServices::DeviceServices() = default;
DeviceServices::~DeviceServices() = default;

void DeviceServices::vibrate(int milliseconds) {
    if (vibe) {
        vibe->vibrate(milliseconds);
    }
}

void DeviceServices::toast(const QString& text, platform::ToastKind kind) {
    if (_to) {
        _to->show(text, kind, Qt::black);
    }
}

void DeviceServices::removePlusOne() {
    if (google) {
        google->remove();
        google.reset();
    }
}
