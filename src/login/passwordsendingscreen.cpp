/*
 * Shows a waiting card with a spinner while the server is asked to mail the password. Set-up
 * starts the animation and posts the request, then returns; the answer arrives later through
 * handlers. An accepted address leads to screen 57, a refused one to a message and screen 55. A
 * read or transport failure is reported in a message.
 */
#include "login/passwordsendingscreen.h"

#include <QLabel>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "login/loginsession.h"

// The state and session are kept as references and read only when the request is made, so the
// e-mail must be in the session before setUp runs.
PasswordSendingScreen::PasswordSendingScreen(Stage& stage, FrameTicker& ticker,
                                             const AppState& state, exchange::XmlExchange& exchange,
                                             const LoginSession& session)
    : Screen(56), stage_(stage), state_(state), exchange_(exchange), session_(session) {
    controls::titleBand(this, QStringLiteral("Recuperar senha"));
    auto* card = controls::card(this, QStringLiteral("cartaoenviando"), QRect(160, 112, 480, 232));
    // The card is the spinner's parent and so owns it; the ticker is passed in from outside and
    // must stay alive with it.
    enviandoanima = new Spinner(ticker, card);
    enviandoanima->setObjectName(QStringLiteral("enviandoanima"));
    DesignArea::place(enviandoanima, QRect(200, 32, 80, 80));
    auto* caption = controls::label(card, QStringLiteral("textoenviando"),
                                    QStringLiteral("Enviando a sua senha por e-mail..."),
                                    QRect(24, 128, 432, 32), 20, Look::Heading);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(false);
    auto* hint = controls::label(card, QStringLiteral("aguardeenviando"),
                                 QStringLiteral("Aguarde um instante."), QRect(24, 168, 432, 28),
                                 16, Look::Caption);
    hint->setAlignment(Qt::AlignCenter);
}

// Each call posts a new request, so running the set-up twice asks for two mails.
void PasswordSendingScreen::setUp() {
    enviandoanima->play();
    recsenha();
}

void PasswordSendingScreen::recsenha() {
    // The handlers capture this local reference. Naming stage_ inside them would capture the
    // screen itself, which may be gone by then. The stage therefore has to outlive the exchange's
    // answers.
    Stage& v = stage_;
    const QUrl url = exchange::serverUrl(state_.config.dominio.value_or(QString()),
                                         QStringLiteral("/sistema/php/enviasenha.php"));
    exchange::Handlers handlers;
    // Only the stage is held: the answer may come after this screen is gone.
    handlers.onComplete = [&v](const exchange::Answer& answer) {
        const exchange::RecordAnswer rec = answer.record();
        // The match is exact and case-sensitive: a field reading "Aceito" or holding nothing takes
        // the refusal path below.
        if (rec.field(QStringLiteral("aceito")) == u"aceito") {
            v.goTo(57);
            return;
        }
        // The box never blocks: it stays over screen 55.
        v.showMessage(QStringLiteral("Não existe este E-MAIL no sistema"));
        v.goTo(55);
    };
    handlers.onReadFailure = [&v](const QString& description) {
        v.showMessage(QStringLiteral("Ocorreu um erro na consulta ao servidor: Rev 5556") + u'\n' +
                      description);
    };
    handlers.onIOError = [&v](const QString& failure) {
        v.showMessage(QStringLiteral("Ocoreu um erro na consulta ao banco de dados") + failure);
    };
    // The address is read from the session at this moment; a later change there does not alter
    // what the user is told about this request.
    exchange_.post(url, exchange::BodyStyle::Root, {{QStringLiteral("email"), session_.email}},
                   std::move(handlers));
}
