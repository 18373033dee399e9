#include "services/servicesscreens.h"

#include <memory>

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "services/earlierphotosscreen.h"
#include "services/earlierphotossession.h"
#include "services/loyaltyscreen.h"
#include "services/profilescreen.h"

namespace services {

void registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    const auto photos = std::make_shared<EarlierPhotosSession>(s.stage, s.ticker, s.input);
    registry.add(65, QStringLiteral("EarlierPhotosScreen"), [&s, photos] {
        return new EarlierPhotosScreen(s.stage, s.ticker, s.state, s.exchange, *photos);
    });
    registry.add(10, QStringLiteral("ProfileScreen"), [&s] {
        return new ProfileScreen(s.stage, s.stageWidget, s.state, s.formats, s.exchange,
                                 s.platform);
    });
    registry.add(66, QStringLiteral("LoyaltyScreen"),
                 [&s] { return new LoyaltyScreen(s.stage, s.ticker, s.state, s.exchange); });
}

}  // namespace services
