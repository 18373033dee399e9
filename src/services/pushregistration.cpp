/*
 * Makes the push service, ties its signals to this object and carries the registration id to the
 * server. `init` puts the service into the shared `DeviceServices`, and only then can
 * `registerWhenUnregistered` ask for an id. The `registered` signal leads through `onRegistered`
 * to `gravardevice`, which posts the id and gives the registration up if the transfer fails. The
 * error handlers only write to the stage's log.
 */
#include "services/pushregistration.h"

#include <QPointer>

#include "app/appstate.h"
#include "app/deviceservices.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "platform/platformservices.h"
#include "platform/pushservice.h"
#include "services/notificationresources.h"

namespace services {

PushRegistration::PushRegistration(Stage& stage, AppState& state, DeviceServices& devices,
                                   exchange::XmlExchange& exchange,
                                   platform::PlatformServices& platform)
    : stage_(stage), state_(state), devices_(devices), exchange_(exchange), platform_(platform) {}

void PushRegistration::init(std::function<void(const QVariantMap&)> onMessage) {
    // The earlier run's service goes with its handlers: no message twice.
    devices_._ex = platform_.makePushService(state_.settings.idprojeto);  // 1
    platform::PushService* ex = devices_._ex.get();
    using S = platform::PushService;
    // All handlers are connected before `check` and `updateResources` run, so a signal raised
    // inside those calls still finds its receiver. With `this` as the context, the message
    // callback is dropped when this object goes.
    connect(ex, &S::messageReceived, this, std::move(onMessage));  // 2
    connect(ex, &S::error, this, &PushRegistration::onError);
    connect(ex, &S::registered, this, &PushRegistration::onRegistered);
    connect(ex, &S::unregistered, this, &PushRegistration::onUnregistered);
    connect(ex, &S::recoverableError, this, &PushRegistration::onRecoverableError);
    connect(ex, &S::registrationError, this, &PushRegistration::onRegistrationError);
    connect(ex, &S::resourceError, this, &PushRegistration::onResourceError);
    ex->setSounds(NotificationResources::sounds());  // 3
    ex->setIcons(NotificationResources::icons());
    ex->setCountBadges(NotificationResources::countBadges());
    ex->setVibrate(true);
    ex->setShowWhileRunning(true);
    ex->check();  // 4: the answer is not used
    ex->updateResources();
}

// The pointer is borrowed: it is null before the first `init`, and the next `init` replaces the
// service behind it. Callers ask again at each use rather than keep it.
platform::PushService* PushRegistration::service() const {
    return devices_._ex.get();
}

void PushRegistration::registerWhenUnregistered() {
    // The first test covers a call before `init`, when no service is held yet. A service that
    // already has an id is left alone, so a start on a registered device asks for nothing.
    if (devices_._ex && devices_._ex->registrationId().isEmpty()) {
        devices_._ex->registerDevice();
    }
}

void PushRegistration::onRegistered(const QString& registrationId) {
    stage_.log(QStringLiteral("push: aparelho registrado"));
    // `sender()` is the service that raised the signal, which may no longer be the current one by
    // the time the post ends. In a direct call it is null, and `gravardevice` then falls back on
    // `_ex`.
    gravardevice(registrationId, qobject_cast<platform::PushService*>(sender()));
}

void PushRegistration::gravardevice(const QString& registrationId, platform::PushService* service) {
    const QUrl url = exchange::serverUrl(state_.settings.dominiopa, kReportPath);
    exchange::Handlers handlers;
    handlers.onComplete = [](const exchange::Answer& answer) {
        // Whatever the server answers, nothing more happens.
        (void)answer.rows();
    };
    // The answer may come after another `init` has replaced the service. The `QPointer` turns null
    // when its service is deleted, so the handler never calls a dead object: it takes the current
    // `_ex` instead, and does nothing more than log when there is none.
    handlers.onIOError =
        [this, service = QPointer<platform::PushService>(service)](const QString& description) {
            stage_.log(QStringLiteral("push: falha ao gravar o aparelho: ") + description);
            platform::PushService* target = service ? service.data() : devices_._ex.get();
            if (target) {
                target->unregisterDevice();
            }
        };
    exchange_.post(url, exchange::BodyStyle::Root, {{QStringLiteral("deviceid"), registrationId}},
                   std::move(handlers));
}

void PushRegistration::onUnregistered(const QString& registrationId) {
    stage_.log(QStringLiteral("push: registro removido"));
    desgravardevice(registrationId);
}

void PushRegistration::desgravardevice(const QString& /*registrationId*/) {}

void PushRegistration::onError(const QString& description) {
    stage_.log(QStringLiteral("push: erro: ") + description);
}

void PushRegistration::onRecoverableError(const QString& description) {
    stage_.log(QStringLiteral("push: erro recuperável: ") + description);
}

void PushRegistration::onRegistrationError(const QString& description) {
    stage_.log(QStringLiteral("push: erro de registro: ") + description);
}

void PushRegistration::onResourceError(const QString& file) {
    stage_.log(QStringLiteral("push: recurso não carregado: ") + file);
}

}  // namespace services
