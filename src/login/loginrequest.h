#pragma once

#include <QString>

struct AppServices;
struct AppState;
struct DeviceServices;
class LoginSession;
class Stage;

namespace exchange {
class XmlExchange;
}

// Posts loggin.php with the typed login and password. The answer acts
// whatever screen is current when it arrives.
class LoginRequest {
public:
    LoginRequest(AppServices& services, LoginSession& session);
    void send(const QString& login, const QString& password);

private:
    Stage& stage_;
    AppState& state_;
    DeviceServices& devices_;
    exchange::XmlExchange& exchange_;
    LoginSession& session_;
};
