#include "services/servicesscreens.h"

#include <memory>

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "services/servicessession.h"

namespace services {

ServicesSession& registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    const auto session = std::make_shared<ServicesSession>(s);
    registry.keep(session);
    return *session;
}

}  // namespace services
