#include "services/servicesscreens.h"

#include <memory>

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "services/earlierphotosscreen.h"
#include "services/earlierphotossession.h"

namespace services {

void registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    const auto photos = std::make_shared<EarlierPhotosSession>(s.stage, s.ticker, s.input);
    registry.add(65, QStringLiteral("EarlierPhotosScreen"), [&s, photos] {
        return new EarlierPhotosScreen(s.stage, s.ticker, s.state, s.exchange, *photos);
    });
}

}  // namespace services
