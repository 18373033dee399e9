#include "services/servicesscreens.h"

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "services/loyaltyscreen.h"
#include "services/profilescreen.h"

namespace services {

void registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    registry.add(10, QStringLiteral("ProfileScreen"), [&s] {
        return new ProfileScreen(s.stage, s.stageWidget, s.state, s.formats, s.exchange,
                                 s.platform);
    });
    registry.add(66, QStringLiteral("LoyaltyScreen"),
                 [&s] { return new LoyaltyScreen(s.stage, s.ticker, s.state, s.exchange); });
}

}  // namespace services
