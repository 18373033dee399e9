/*
 * Runs a chain of steps on each connectivity report: remembered name, remembered password, then
 * the business configuration from its copies or from the server. Each step starts the next, and a
 * broken read logs and ends the chain there, so later signals are not sent. Results go into the
 * shared application state first and reach the screen as signals. Callbacks hold this object, so
 * it must still exist when they run.
 */
#include "login/connectivitygate.h"

#include "app/appservices.h"
#include "app/appstate.h"
#include "app/stage.h"
#include "exchange/configcache.h"
#include "exchange/rememberedlogin.h"
#include "exchange/xmlexchange.h"

ConnectivityGate::ConnectivityGate(AppServices& services, exchange::RememberedLogin& remembered)
    : state_(services.state),
      stage_(services.stage),
      storage_(services.storage),
      exchange_(services.exchange),
      remembered_(remembered) {}

// The phone and address line, then the business's name.
void ConnectivityGate::showBusiness() {
    // The dash is always there: a phone without an address gives "123-", and neither gives "-".
    const BusinessConfig& config = state_.config;
    emit businessShown(
        config.telefone.value_or(QString()) + u'-' + config.endereco.value_or(QString()),
        config.cliente.value_or(QString()));
}

void ConnectivityGate::announceStatus(bool available) {
    if (!available) {
        emit indicatorPlaying();
        return;
    }
    emit indicatorIdle();
    const auto name = remembered_.name();
    // Broken ends the whole chain, so the configuration is not read either. A result that is
    // neither Broken nor Value just leaves the login field alone and goes on to the password.
    if (name.read == exchange::RememberedLogin::Read::Broken) {
        stage_.log(QStringLiteral("portão: marcavel sem nome.txt"));
        return;
    }
    if (name.read == exchange::RememberedLogin::Read::Value) {
        emit loginFilled(name.name);
    }
    remembered_.password([this](const exchange::RememberedLogin::PasswordResult& pw) {
        if (pw.read == exchange::RememberedLogin::Read::Broken) {
            stage_.log(QStringLiteral("portão: marcavel2 sem senha.txt"));
            return;
        }
        afterPassword(pw.read == exchange::RememberedLogin::Read::Value, pw.password);
    });
}

// A remembered password may be empty: filled is then true with an empty text, which is why the two
// are passed separately.
void ConnectivityGate::afterPassword(bool filled, const QString& password) {
    if (filled) {
        emit passwordFilled(password);
        if (password.isEmpty()) {
            emit rememberShown(true);
        }
    }
    using Cache = exchange::ConfigCache::State;
    const Cache cache = exchange::ConfigCache(storage_).read(state_.config);
    if (cache == Cache::Broken) {
        stage_.log(QStringLiteral("portão: pasta da configuração sem o seu arquivo"));
        return;
    }
    // The domain decides, not the state of the copies: with it the login buttons can appear at
    // once, even if other entries are missing. Without it the buttons wait for the server's
    // answer.
    if (state_.config.dominio) {
        showBusiness();
        emit loginButtonsShown();
        emit preparingShown(false);
        if (cache == Cache::Incomplete) {
            // A start cut short left copies missing: fetch them in the background.
            fillMissing();
        }
    } else {
        fetchConfig();
    }
    emit rememberFollowsPassword();
}

void ConnectivityGate::fillMissing() {
    getConfig([this](const BusinessConfig& received) {
        // The copies are never refreshed: only what is missing is taken, so
        // the screen and the copies agree.
        for (const auto& entry : exchange::ConfigCache::entries()) {
            // Each entry holds a pointer to a member of the configuration, so one loop serves all
            // fields. With a phone present and no address, the phone stays and the received
            // address is taken.
            if (!(state_.config.*entry.field)) {
                state_.config.*entry.field = received.*entry.field;
            }
        }
        exchange::ConfigCache(storage_).storeMissing(received);
        showBusiness();
    });
}

void ConnectivityGate::fetchConfig() {
    emit preparingShown(true);
    getConfig([this](const BusinessConfig& received) {
        for (const auto& entry : exchange::ConfigCache::entries()) {
            // Here received values win over those already held, unlike in fillMissing; a field
            // absent from the answer keeps its old value.
            if (received.*entry.field) {
                state_.config.*entry.field = received.*entry.field;
            }
        }
        showBusiness();
        // Runs before the domain check, so an answer without a domain is still handed over for
        // storing.
        exchange::ConfigCache(storage_).storeMissing(received);
        if (!state_.config.dominio) {
            stage_.log(QStringLiteral("config.txt sem dominio"));
            return;
        }
        emit loginButtonsShown();
        emit preparingShown(false);
    });
}

// An answer that can't be parsed is logged and never reaches the callback, so state and copies
// stay as they were. The callback is moved into the handler because it has to outlast this call.
void ConnectivityGate::getConfig(std::function<void(const BusinessConfig&)> use) {
    const QUrl url =
        exchange::serverUrl(state_.settings.webHost(), QStringLiteral("/sistema/config.txt"));
    exchange::Handlers handlers;
    handlers.onComplete = [this, use = std::move(use)](const exchange::Answer& answer) {
        const std::optional<BusinessConfig> received = exchange::parseConfigText(answer.text());
        if (!received) {
            stage_.log(QStringLiteral("config.txt ilegível"));
            return;
        }
        use(*received);
    };
    exchange_.get(url, std::move(handlers));
}
