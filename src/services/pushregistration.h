#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class Stage;
struct AppState;
struct DeviceServices;

namespace exchange {
class XmlExchange;
}
namespace platform {
class PlatformServices;
class PushService;
}  // namespace platform

namespace services {

// The push service's set-up and the device's registration: a new service
// for the sender number on every start-up, its events, and the report of
// the registration id to the business's fixed web domain. The id never
// reaches the developer log.
class PushRegistration : public QObject {
    Q_OBJECT
public:
    static inline const QString kReportPath = QStringLiteral("/sistema/php/registraidgcm.php");

    PushRegistration(Stage& stage, AppState& state, DeviceServices& devices,
                     exchange::XmlExchange& exchange, platform::PlatformServices& platform);

    // The push set-up `init`: the service `_ex` anew, its seven handlers
    // (messages go to `onMessage`), the resources and the two settings.
    void init(std::function<void(const QVariantMap&)> onMessage);
    // The service made last (`_ex`), if any.
    platform::PushService* service() const;
    // Asks for a registration when the service holds no id.
    void registerWhenUnregistered();

    void onRegistered(const QString& registrationId);
    // Reports the id with `registraidgcm.php`; a failed transfer unregisters
    // on `service`, so the next start registers and reports again.
    void gravardevice(const QString& registrationId, platform::PushService* service);
    void onUnregistered(const QString& registrationId);
    // The server is not told.
    void desgravardevice(const QString& registrationId);
    void onError(const QString& description);
    void onRecoverableError(const QString& description);
    void onRegistrationError(const QString& description);
    void onResourceError(const QString& file);

private:
    Stage& stage_;
    AppState& state_;
    DeviceServices& devices_;
    exchange::XmlExchange& exchange_;
    platform::PlatformServices& platform_;
};

}  // namespace services
