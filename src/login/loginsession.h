#pragma once

#include <QString>

#include "app/screenref.h"
#include "exchange/rememberedlogin.h"
#include "login/connectivitygate.h"
#include "login/loginrequest.h"
#include "login/loginscreenextras.h"
#include "login/startup.h"

struct AppServices;
class LoginScreen;

// The login road's state and workers for the whole run: the remembered
// login, the gate, the start-up, the login request, the remember box's flag
// and the address of the password mail.
class LoginSession {
public:
    explicit LoginSession(AppServices& services);

    exchange::RememberedLogin remembered;
    ConnectivityGate gate;
    StartUp startUp;
    LoginRequest request;
    // The remember box is ticked (`bool`).
    bool rememberTicked = false;
    // The address accepted by the forgot-password screen (`email`); not the
    // customer's `emailcliente`.
    QString email;
    // The login screen while it is shown: the Enter key's handler, which
    // lasts for the run, acts on its fields only.
    ScreenRef<LoginScreen> loginScreen;
    // What other subsystems add to the login screen (the rate-the-app box).
    LoginScreenExtras screenExtras;
};
