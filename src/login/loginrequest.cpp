/*
 * Sends a login through the services and session it was built with, and acts on the answer.
 * Identity and server date are stored before the verdict is tested, so a refusal replaces them
 * too; only an accepted customer not marked N can be remembered and reach screen 2.
 */
#include "login/loginrequest.h"

#include "app/appservices.h"
#include "app/appstate.h"
#include "app/deviceservices.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "login/loginsession.h"

LoginRequest::LoginRequest(AppServices& services, LoginSession& session)
    : stage_(services.stage),
      state_(services.state),
      devices_(services.devices),
      exchange_(services.exchange),
      session_(session) {}

void LoginRequest::send(const QString& login, const QString& password) {
    const QString host = state_.config.dominio.value_or(QString());
    const QUrl url = exchange::serverUrl(host, QStringLiteral("/sistema/php/loggin.php"));
    exchange::Handlers handlers;
    // The lambda keeps this, so the object has to live until the answer comes; as a member of
    // LoginSession it lasts as long as the session.
    handlers.onComplete = [this, login, password](const exchange::Answer& answer) {
        const exchange::RecordAnswer rec = answer.record();
        ClientIdentity& id = state_.identity;
        id.cod = rec.field(QStringLiteral("cod"));
        id.nome = rec.field(QStringLiteral("nome"));
        id.nascimento = rec.field(QStringLiteral("nascimento"));
        id.autorizado = rec.field(QStringLiteral("autorizado"));
        id.emailcliente = rec.field(QStringLiteral("email"));
        state_.dataservidor = rec.field(QStringLiteral("data"));
        if (rec.verdict() != u"aceito") {
            devices_.toast(QStringLiteral("ESTE USUÁRIO OU SENHA NÃO EXISTEM"),
                           platform::ToastKind::Failure);
            return;
        }
        if (id.autorizado == u"N") {
            stage_.goTo(35);
            return;
        }
        // The flag is read when the answer arrives, so a change of the box made while waiting
        // still counts.
        if (session_.rememberTicked) {
            session_.remembered.remember(login, password);
        }
        devices_.vibrate(200);
        stage_.goTo(2);
    };
    exchange_.post(
        url, exchange::BodyStyle::Root,
        {{QStringLiteral("nomeusuario"), login}, {QStringLiteral("senhausuario"), password}},
        std::move(handlers));
}
