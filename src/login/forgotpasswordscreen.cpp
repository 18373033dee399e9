/*
 * Takes the e-mail address for recovering a password and hands it on through the login session.
 * The constructor builds the widgets, and setUp formats the field and connects the buttons, so
 * clicks do nothing before it runs. Sending checks the shape of the address, stores it in the
 * session and changes screen; this code makes no request itself.
 */
#include "login/forgotpasswordscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/controls.h"
#include "app/messagebox.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "login/loginsession.h"

ForgotPasswordScreen::ForgotPasswordScreen(Stage& stage, TextFormats& formats,
                                           LoginSession& session)
    : Screen(55), stage_(stage), formats_(formats), session_(session) {
    controls::titleBand(this, QStringLiteral("Recuperar senha"));
    QWidget* card =
        controls::artCard(this,
                          {QStringLiteral("cartaosenha"), QStringLiteral("artesenha"),
                           QStringLiteral("titulosenha")},
                          QRect(144, 88, 512, 296), QStringLiteral(":/artwork/icon-mail.svg"),
                          QStringLiteral("Esqueceu sua senha?"))
            .card;
    controls::label(card, QStringLiteral("explicasenha"),
                    QStringLiteral("Enviaremos a sua senha para o e-mail do seu cadastro."),
                    QRect(120, 60, 360, 44), 16, Look::Caption);
    QLabel* caption = controls::label(card, QStringLiteral("rotuloemail"), QStringLiteral("E-mail"),
                                      QRect(32, 120, 448, 24), 16, Look::Caption);
    campo = controls::lineEdit(card, QStringLiteral("campo"), QRect(32, 144, 448, 48));
    // Ties the caption to the field, so assistive tools can name the field by it.
    caption->setBuddy(campo);
    btnsenha = controls::button(card, QStringLiteral("btnsenha"), QStringLiteral("Enviar senha"),
                                QRect(32, 216, 448, 56));
    backtohome =
        controls::bottomButton(this, QStringLiteral("backtohome"), QStringLiteral("Voltar"), 160);
}

void ForgotPasswordScreen::setUp() {
    TextFormat format;
    format.font = QStringLiteral("Fonte1");
    format.bold = true;
    format.size = 18;
    format.color = QColor(0x666666);
    format.applyTo(campo);
    formats_.setDefault(format);
    // setUp may run more than once on the same widgets; without UniqueConnection one click would
    // then call the slot several times. That flag needs a member function as the slot and doesn't
    // work with a lambda.
    connect(backtohome, &QPushButton::clicked, this, &ForgotPasswordScreen::retri,
            Qt::UniqueConnection);
    connect(btnsenha, &QPushButton::clicked, this, &ForgotPasswordScreen::sendsenha,
            Qt::UniqueConnection);
}

void ForgotPasswordScreen::retri() {
    stage_.goTo(1);
}

// Checks positions only, not which characters are used. With "@" at 2 and the last "." at 6 the
// difference is 4 and the address is refused; with the "." at 7 it passes. If there is no ".",
// lastIndexOf gives -1, the difference is negative and the address is refused too.
bool ForgotPasswordScreen::acceptable(const QString& address) {
    const qsizetype at = address.indexOf(u'@');
    if (at < 2) {
        return false;  // no "@", or at position 0 or 1
    }
    // At least four characters between the first "@" and the last ".".
    if (address.lastIndexOf(u'.') - at <= 4) {
        return false;
    }
    return address.size() >= 8;
}

void ForgotPasswordScreen::sendsenha() {
    const QString address = campo->text();
    if (!acceptable(address)) {
        // The box has the keys while it is up; the field gets them back after.
        stage_.showMessage(QStringLiteral("Insira um e-mail válido"))->setFocusAfter(campo);
        // The session keeps its earlier address and the screen stays, so the user can correct the
        // text.
        return;
    }
    // Stored before the change of screen, so the address is already in the session when screen 56
    // opens. It is kept exactly as typed, spaces included.
    session_.email = address;
    stage_.goTo(56);
}
