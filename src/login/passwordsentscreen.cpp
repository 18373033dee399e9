/*
 * Confirms that the password was mailed and leads back to the login. The constructor lays out the
 * card with empty labels for the name and address, and set-up fills them from the session's
 * e-mail. The greeting uses the part of the address before the at sign as the name. The button
 * goes through retmenu to screen 1.
 */
#include "login/passwordsentscreen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "app/controls.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "login/loginsession.h"

PasswordSentScreen::PasswordSentScreen(Stage& stage, const TextFormats& formats,
                                       const LoginSession& session)
    : Screen(57), stage_(stage), formats_(formats), session_(session) {
    controls::titleBand(this, QStringLiteral("Recuperar senha"));
    QWidget* card =
        controls::artCard(this,
                          {QStringLiteral("cartaoenviada"), QStringLiteral("arteenviada"),
                           QStringLiteral("tituloenviada")},
                          QRect(144, 88, 512, 296), QStringLiteral(":/artwork/icon-mailsent.svg"),
                          QStringLiteral("Senha enviada!"))
            .card;
    auto* ola = controls::label(card, QStringLiteral("ola"), QStringLiteral("Olá,"),
                                QRect(120, 64, 48, 28), 18, Look::Caption);
    // The name follows the greeting at a word's distance, whatever the font.
    QFont designFont = ola->font();
    // The size is fixed on a copy of the font, so the measurement is made at the greeting's 18
    // pixels without touching the label.
    designFont.setPixelSize(18);
    // If "Olá, " measured 45 pixels, the name would start at 165 and be 315 wide. Its right edge
    // stays at 480 whatever the measurement, since the width is taken from the same number.
    const int nameX = 120 + QFontMetrics(designFont).horizontalAdvance(QStringLiteral("Olá, "));
    primeironome = controls::label(card, QStringLiteral("primeironome"), QString(),
                                   QRect(nameX, 64, 480 - nameX, 28), 18, Look::Heading);
    primeironome->setWordWrap(false);
    controls::label(card, QStringLiteral("enviadapara"),
                    QStringLiteral("Enviamos a sua senha para o e-mail:"), QRect(32, 120, 448, 24),
                    16, Look::Caption);
    email2 =
        controls::label(card, QStringLiteral("email2"), QString(), QRect(32, 148, 448, 40), 20);
    // Without wrapping, a long address stays on one line.
    email2->setWordWrap(false);
    TextFormat address;
    address.size = 20;
    address.color = QColor(0x003399);
    address.bold = true;
    address.applyTo(email2);
    controls::label(card, QStringLiteral("confira"),
                    QStringLiteral("Confira a sua caixa de entrada. Se não a encontrar, veja "
                                   "também a pasta de spam."),
                    QRect(32, 200, 448, 48), 16, Look::Caption);
    btnvoltasenha =
        controls::bottomButton(this, QStringLiteral("btnvoltasenha"),
                               QStringLiteral("Voltar ao login"), 208, Look::Secondary, 16);
}

void PasswordSentScreen::setUp() {
    const QString& email = session_.email;
    email2->setText(email);
    // "ana@exemplo" gives "ana". Without an at sign indexOf returns -1, and left with a negative
    // length returns the whole text, so the name is then the full entry.
    primeironome->setText(email.left(email.indexOf(u'@')));
    // Applied here and not in the constructor, so the button takes the values StartUp::makeFormats
    // has put in the shared format by the time the screen is entered.
    formats_.teste.applyTo(btnvoltasenha);
    // A repeated setUp adds no second connection, so one click calls retmenu once.
    connect(btnvoltasenha, &QPushButton::clicked, this, &PasswordSentScreen::retmenu,
            Qt::UniqueConnection);
}

void PasswordSentScreen::retmenu() {
    stage_.goTo(1);
}
