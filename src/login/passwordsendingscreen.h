#pragma once

#include "app/screen.h"

class FrameTicker;
class LoginSession;
class Spinner;
class Stage;
struct AppState;

namespace exchange {
class XmlExchange;
}

// Screen 56: sends the password mail as soon as it is entered.
class PasswordSendingScreen : public Screen {
    Q_OBJECT
public:
    PasswordSendingScreen(Stage& stage, FrameTicker& ticker, const AppState& state,
                          exchange::XmlExchange& exchange, const LoginSession& session);
    void setUp() override;

    // The password-mail exchange; its answer acts whatever screen is shown.
    void recsenha();

    Spinner* enviandoanima = nullptr;

private:
    Stage& stage_;
    const AppState& state_;
    exchange::XmlExchange& exchange_;
    const LoginSession& session_;
};
