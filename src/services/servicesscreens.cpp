#include "services/servicesscreens.h"

#include "app/appservices.h"
#include "app/screenregistry.h"
#include "exchange/xmlexchange.h"
#include "platform/platformservices.h"
#include "platform/webview.h"
#include "services/mapscreen.h"
#include "services/promotionsscreen.h"
#include "services/servicespagescreen.h"
#include "services/videosscreen.h"

namespace services {

void registerServicesScreens(ScreenRegistry& registry, AppServices& s) {
    // Web pages and videos: every view loads through the app's own proxy.
    const MakeWebView makeView = [&s] { return s.platform.makeWebView(*s.exchange.network()); };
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
}

}  // namespace services
