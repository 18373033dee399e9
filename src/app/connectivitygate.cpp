/*
 * Takes the login screen from the connectivity result to its login buttons: remembered name,
 * remembered password, stored configuration, then config.txt from the server if no dominio is
 * stored. The steps are chained through callbacks, and each looks the screen up again from a
 * QPointer, so a destroyed screen is skipped while the shared AppState is still filled. A broken
 * remembered value or a failed cache load logs a line and ends the chain.
 */
#include "app/connectivitygate.h"

#include "app/gateview.h"
#include "app/mainview.h"
#include "exchange/configcache.h"
#include "exchange/rememberedlogin.h"
#include "exchange/xmlexchange.h"

namespace {
QString valueOf(const std::optional<QString>& v) {
    return v.value_or(QString());
}

// The phone and address line, then the business's name.
void showBusiness(GateView& gate, const BusinessConfig& config) {
    // The hyphen is added even when a side is missing: telefone "1234" without endereco gives
    // "1234-".
    gate.setBusinessLines(valueOf(config.telefone) + u'-' + valueOf(config.endereco),
                          valueOf(config.cliente));
}
}  // namespace

// Null both when the screen has been destroyed and when it is not a GateView, so callers need one
// test.
GateView* ConnectivityGate::viewOf(const QPointer<QObject>& screen) {
    return screen ? dynamic_cast<GateView*>(screen.data()) : nullptr;
}

void ConnectivityGate::announceStatus(bool available, QObject* screenObject) {
    const QPointer<QObject> screen(screenObject);
    GateView* gate = viewOf(screen);
    if (!available) {
        if (gate) {
            gate->playIndicator();
        }
        return;
    }
    if (gate) {
        gate->setIndicatorIdle();
    }
    exchange::RememberedLogin& remembered = view_.rememberedLogin();
    const auto name = remembered.name();
    if (name.read == exchange::RememberedLogin::Read::Broken) {
        view_.log(QStringLiteral("portão: marcavel sem nome.txt"));
        return;
    }
    if (name.read == exchange::RememberedLogin::Read::Value && gate) {
        gate->setLoginText(name.name);
    }
    remembered.password([this, screen](const exchange::RememberedLogin::PasswordResult& pw) {
        if (pw.read == exchange::RememberedLogin::Read::Broken) {
            view_.log(QStringLiteral("portão: marcavel2 sem senha.txt"));
            return;
        }
        const bool filled = pw.read == exchange::RememberedLogin::Read::Value;
        if (filled) {
            if (GateView* g = viewOf(screen)) {
                g->setPasswordText(pw.password);
            }
        }
        afterPassword(screen, filled);
    });
}

void ConnectivityGate::afterPassword(const QPointer<QObject>& screen, bool filled) {
    // Matters when the cache load below fails, since that return skips the final setRememberShown.
    if (GateView* g = viewOf(screen); g && filled && g->passwordText().isEmpty()) {
        g->setRememberShown(true);
    }
    AppState& state = view_.state();
    if (!exchange::ConfigCache(view_.storage()).load(state.config)) {
        view_.log(QStringLiteral("portão: pasta da configuração sem o seu arquivo"));
        return;
    }
    if (state.config.dominio) {
        if (GateView* g = viewOf(screen)) {
            showBusiness(*g, state.config);
            g->showLoginButtons();
            g->setPreparingShown(false);
        }
    } else {
        fetchConfig(screen);
    }
    if (GateView* g = viewOf(screen)) {
        g->setRememberShown(g->passwordText().isEmpty());
    }
}

void ConnectivityGate::fetchConfig(const QPointer<QObject>& screen) {
    if (GateView* g = viewOf(screen)) {
        g->setPreparingShown(true);
    }
    const QUrl url = exchange::serverUrl(view_.state().settings.webHost(),
                                         QStringLiteral("/sistema/config.txt"));
    exchange::Handlers handlers;
    handlers.onComplete = [this, screen](const exchange::Answer& answer) {
        const std::optional<BusinessConfig> received = exchange::parseConfigText(answer.text());
        if (!received) {
            view_.log(QStringLiteral("config.txt ilegível"));
            return;
        }
        AppState& state = view_.state();
        // Merges field by field: an answer with telefone but no endereco replaces the first and
        // keeps the endereco already loaded.
        for (const auto& entry : exchange::ConfigCache::entries()) {
            if (received.value().*entry.field) {
                state.config.*entry.field = received.value().*entry.field;
            }
        }
        if (GateView* g = viewOf(screen)) {
            showBusiness(*g, state.config);
        }
        exchange::ConfigCache(view_.storage()).storeMissing(*received);
        // Tests the merged configuration, not the answer alone. Without dominio the login buttons
        // are not shown here and the preparing notice stays up, as it does after unreadable text.
        if (!state.config.dominio) {
            view_.log(QStringLiteral("config.txt sem dominio"));
            return;
        }
        if (GateView* g = viewOf(screen)) {
            g->showLoginButtons();
            g->setPreparingShown(false);
        }
    };
    view_.exchange().get(url, std::move(handlers));
}
