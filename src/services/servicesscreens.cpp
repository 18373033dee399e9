/*
 * Makes the state the client services keep for the run and registers a factory for each of their
 * screens under its number. No screen is built here: that happens when a factory is called. The
 * factories hold the app services by reference, so those services must outlive the registry's use
 * of them.
 */
#include "services/servicesscreens.h"

#include <memory>

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "exchange/xmlexchange.h"
#include "platform/platformservices.h"
#include "platform/webview.h"
#include "services/earlierphotosscreen.h"
#include "services/earlierphotossession.h"
#include "services/loyaltyscreen.h"
#include "services/mapscreen.h"
#include "services/profilescreen.h"
#include "services/promotionsscreen.h"
#include "services/servicespagescreen.h"
#include "services/videosscreen.h"

#include "services/servicessession.h"

namespace services {

ServicesSession& registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    const auto session = std::make_shared<ServicesSession>(s);
    // The registry's share keeps the session alive after the local pointer is gone. The reference
    // returned at the end stays valid only because of it.
    registry.keep(session);
    const auto photos = std::make_shared<EarlierPhotosSession>(s.stage, s.ticker, s.input);
    // The factory's own copy of the pointer keeps this session alive, so each earlier-photos
    // screen it makes works on the same one. The screen gets a plain reference and must not
    // outlive the factory.
    registry.add(65, QStringLiteral("EarlierPhotosScreen"), [&s, photos] {
        return new EarlierPhotosScreen(s.stage, s.ticker, s.state, s.exchange, *photos);
    });
    registry.add(10, QStringLiteral("ProfileScreen"), [&s] {
        return new ProfileScreen(s.stage, s.stageWidget, s.state, s.formats, s.exchange,
                                 s.platform);
    });
    registry.add(66, QStringLiteral("LoyaltyScreen"),
                 [&s] { return new LoyaltyScreen(s.stage, s.ticker, s.state, s.exchange); });
    // Web pages and videos: every view loads through the app's own proxy.
    const MakeWebView makeView = [&s] { return s.platform.makeWebView(*s.exchange.network()); };
    // Called once for each screen made, because the page screens move the bundle into their base
    // class. The view maker is copied into the closure, so it remains usable after this function
    // returns.
    const auto pages = [&s, makeView] {
        return PageServices{s.stage, s.ticker, s.input, s.state, makeView};
    };
    registry.add(20, QStringLiteral("PromotionsScreen"),
                 [pages] { return new PromotionsScreen(pages()); });
    registry.add(26, QStringLiteral("MapScreen"),
                 [&s, pages] { return new MapScreen(pages(), s.platform.opener()); });
    registry.add(50, QStringLiteral("ServicesScreen"),
                 [pages] { return new ServicesScreen(pages()); });
    registry.add(60, QStringLiteral("VideosScreen"), [&s, makeView] {
        return new VideosScreen(s.stage, s.ticker, s.state, s.formats, s.exchange, makeView);
    });
    return *session;
}

}  // namespace services
