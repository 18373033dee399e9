#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "exchange/configcache.h"

namespace platform {
class ConnectivityMonitor;
class PlusOneButton;
class PushService;
class ToastService;
class Vibration;
}  // namespace platform

using exchange::BusinessConfig;

struct ClientIdentity {
    std::optional<QString> cod;
    std::optional<QString> nome;
    std::optional<QString> nascimento;
    std::optional<QString> emailcliente;
    std::optional<QString> autorizado;
};

// Values built into the app; set again by every entry into the login screen.
struct AppSettings {
    QString dominiopa;
    QString idprojeto;
    QString nomepacote;
    QString probeUrl;
    QString APP_STORE_BASE_URI;
    QString APPLE_APP_ID;
    QString PLAY_STORE_BASE_URI;
    QString PLAY_APP_ID;
    QString PLAY_REVIEW;
    std::optional<QString> complementoUrl;

    // The business's web host: "www." + dominiopa.
    QString webHost() const { return QStringLiteral("www.") + dominiopa; }
};

struct DeviceServices {
    std::unique_ptr<platform::ConnectivityMonitor> monitor;
    std::unique_ptr<platform::Vibration> vibe;
    std::unique_ptr<platform::ToastService> _to;
    std::unique_ptr<platform::PlusOneButton> google;
    std::unique_ptr<platform::PushService> _ex;
};

// The state of one run, owned by the main view.
struct AppState {
    BusinessConfig config;
    ClientIdentity identity;
    std::optional<QString> dataservidor;
    AppSettings settings;
    DeviceServices devices;
    bool analiseaberturaniver = false;
    // The login screen's remember box, ticked (`bool`).
    bool rememberTicked = false;
    // The address accepted by the forgot-password screen (`email`); not the
    // customer's `emailcliente`.
    QString email;
};
