#pragma once

struct AppServices;
class ScreenRegistry;

namespace services {

class ServicesSession;

// Registers the client-services screens (profile, loyalty, pages, videos,
// earlier photos). Their state for the run is owned by the registry.
ServicesSession& registerServicesScreens(ScreenRegistry& registry, AppServices& services);

}  // namespace services
