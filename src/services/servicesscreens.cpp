#include "services/servicesscreens.h"

#include "app/appservices.h"
#include "app/screenregistry.h"

namespace services {

void registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    (void)registry;
    (void)s;
}

}  // namespace services
