#pragma once

#include <QString>

#include <optional>

#include "exchange/configcache.h"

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

// What the whole app shares for one run. Each subsystem keeps its own state
// in its own folder.
struct AppState {
    BusinessConfig config;
    ClientIdentity identity;
    std::optional<QString> dataservidor;
    AppSettings settings;
    // The birthday check is armed by the login screen, run by the main menu.
    bool analiseaberturaniver = false;
};
