#pragma once

#include "services/pushnotifications.h"

struct AppServices;

namespace services {

// The client services' state and workers for the whole run.
class ServicesSession {
public:
    explicit ServicesSession(AppServices& services) : push(services) {}

    PushNotifications push;
};

}  // namespace services
