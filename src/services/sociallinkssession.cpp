/*
 * Fetches the social links for the bar of the menu now shown and opens the tapped ones. outroroda
 * remembers the bar and asks `site.php`; the answer goes to the bar current when it arrives. A
 * tapped link passes externalAddress before it reaches the opener.
 */
#include "services/sociallinkssession.h"

#include "app/appstate.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "platform/addressopener.h"
#include "services/socialbar.h"
#include "services/sociallinks.h"

namespace services {

SocialLinksSession::SocialLinksSession(Stage& stage, AppState& state,
                                       exchange::XmlExchange& exchange,
                                       platform::AddressOpener& opener)
    : stage_(stage), state_(state), exchange_(exchange), opener_(opener) {}

void SocialLinksSession::outroroda(SocialBar* bar) {
    current_ = bar;
    exchange::Handlers handlers;
    handlers.onComplete = [this](const exchange::Answer& answer) {
        const SocialLinks links = SocialLinks::read(answer);
        // The QPointer reads null once the bar is destroyed, and the answer is then dropped.
        if (current_) {
            current_->show(links);
        }
    };
    exchange_.get(exchange::serverUrl(state_.config.dominio.value_or(QString()),
                                      QStringLiteral("/php/site.php")),
                  std::move(handlers));
}

void SocialLinksSession::goToVideos() {
    stage_.goTo(60);
}

// Outer spaces are trimmed first. A link without a scheme, such as "example.com", parses as a path
// with an empty host and is refused.
QUrl SocialLinksSession::externalAddress(const QString& link) {
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        return {};
    }
    return url;
}

void SocialLinksSession::openExternal(const QString& link) {
    const QUrl url = externalAddress(link);
    if (!url.isValid()) {
        stage_.log(QStringLiteral("link recusado: não é um endereço da web"));
        return;
    }
    opener_.open(url);
}

}  // namespace services
