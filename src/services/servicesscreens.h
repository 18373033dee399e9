#pragma once

struct AppServices;
class ScreenRegistry;

namespace services {

// Registers the client-services screens (profile, loyalty, pages, videos,
// earlier photos). Their state for the run is owned by the registry's
// factories.
void registerServicesScreens(ScreenRegistry& registry, AppServices& services);

}  // namespace services
