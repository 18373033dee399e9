/*
 * Posts a login and turns its answer into app state and a change of screen. The handler first
 * copies the customer's fields into the shared state, then picks one of three outcomes: a failure
 * toast, screen 35, or the menu on screen 2.
 */
#include "login/loginanswer.h"

#include "app/mainview.h"
#include "exchange/xmlexchange.h"

void sendLogin(MainView& view, const QString& login, const QString& password) {
    const QString host = view.state().config.dominio.value_or(QString());
    const QUrl url = exchange::serverUrl(host, QStringLiteral("/sistema/php/loggin.php"));
    exchange::Handlers handlers;
    // The handler can run after this function has returned, so it holds its own copies of login
    // and password; view is held by reference and must outlive the exchange.
    handlers.onComplete = [&view, login, password](const exchange::Answer& answer) {
        const exchange::RecordAnswer rec = answer.record();
        ClientIdentity& id = view.state().identity;
        id.cod = rec.field(QStringLiteral("cod"));
        id.nome = rec.field(QStringLiteral("nome"));
        id.nascimento = rec.field(QStringLiteral("nascimento"));
        id.autorizado = rec.field(QStringLiteral("autorizado"));
        id.emailcliente = rec.field(QStringLiteral("email"));
        view.state().dataservidor = rec.field(QStringLiteral("data"));
        if (rec.verdict() != u"aceito") {
            view.toast(QStringLiteral("ESTE USUÁRIO OU SENHA NÃO EXISTEM"),
                       platform::ToastKind::Failure);
            return;
        }
        // An N ends here, so nothing is remembered.
        if (id.autorizado == u"N") {
            view.goTo(35);
            return;
        }
        if (view.state().rememberTicked) {
            view.rememberedLogin().remember(login, password);
        }
        view.vibrate(200);
        view.goTo(2);
    };
    view.exchange().post(
        url, exchange::BodyStyle::Root,
        {{QStringLiteral("nomeusuario"), login}, {QStringLiteral("senhausuario"), password}},
        std::move(handlers));
}
