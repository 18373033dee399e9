#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "exchange/configcache.h"

struct AppServices;
struct AppState;
using exchange::BusinessConfig;
class Stage;

namespace exchange {
class PrivateStorage;
class RememberedLogin;
class XmlExchange;
}  // namespace exchange

// The login screen's gate: on each connectivity report, fills the login
// fields from the remembered login and the business configuration from its
// copies, or fetches config.txt while the copies are not whole. It tells the
// login screen what to show through its signals, which die with the screen;
// late steps still set the state.
class ConnectivityGate : public QObject {
    Q_OBJECT
public:
    ConnectivityGate(AppServices& services, exchange::RememberedLogin& remembered);

    void announceStatus(bool available);

signals:
    void indicatorIdle();
    void indicatorPlaying();
    void loginFilled(const QString& text);
    void passwordFilled(const QString& text);
    void rememberShown(bool shown);
    // Show the remember box if the password field is empty, hide it otherwise.
    void rememberFollowsPassword();
    void businessShown(const QString& phoneAndAddress, const QString& name);
    void loginButtonsShown();
    void preparingShown(bool shown);

private:
    void afterPassword(bool filled, const QString& password);
    void fetchConfig();
    void fillMissing();
    // GET of config.txt; `use` gets its variables when the answer is readable.
    void getConfig(std::function<void(const BusinessConfig&)> use);
    void showBusiness();

    AppState& state_;
    Stage& stage_;
    exchange::PrivateStorage& storage_;
    exchange::XmlExchange& exchange_;
    exchange::RememberedLogin& remembered_;
};
