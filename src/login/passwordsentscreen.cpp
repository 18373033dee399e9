#include "login/passwordsentscreen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/mainview.h"
#include "app/textformat.h"

PasswordSentScreen::PasswordSentScreen(MainView& view) : Screen(view, 57) {
    controls::titleBand(this, QStringLiteral("Recuperar senha"));
    auto* card = controls::card(this, QStringLiteral("cartaoenviada"), QRect(144, 88, 512, 296));
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/icon-mailsent.svg"), card);
    art->setObjectName(QStringLiteral("arteenviada"));
    DesignArea::place(art, QRect(32, 24, 72, 72));
    controls::label(card, QStringLiteral("tituloenviada"), QStringLiteral("Senha enviada!"),
                    QRect(120, 24, 360, 36), 24)
        ->setProperty("look", "heading");
    auto* ola = controls::label(card, QStringLiteral("ola"), QStringLiteral("Olá,"),
                                QRect(120, 64, 48, 28), 18);
    ola->setProperty("look", "caption");
    // The name follows the greeting at a word's distance, whatever the font.
    QFont designFont = ola->font();
    designFont.setPixelSize(18);
    const int nameX = 120 + QFontMetrics(designFont).horizontalAdvance(QStringLiteral("Olá, "));
    primeironome = controls::label(card, QStringLiteral("primeironome"), QString(),
                                   QRect(nameX, 64, 480 - nameX, 28), 18);
    primeironome->setProperty("look", "heading");
    primeironome->setWordWrap(false);
    controls::label(card, QStringLiteral("enviadapara"),
                    QStringLiteral("Enviamos a sua senha para o e-mail:"), QRect(32, 120, 448, 24),
                    16)
        ->setProperty("look", "caption");
    email2 =
        controls::label(card, QStringLiteral("email2"), QString(), QRect(32, 148, 448, 40), 20);
    email2->setWordWrap(false);
    TextFormat address;
    address.size = 20;
    address.color = QColor(0x003399);
    address.bold = true;
    address.applyTo(email2);
    controls::label(card, QStringLiteral("confira"),
                    QStringLiteral("Confira a sua caixa de entrada. Se não a encontrar, veja "
                                   "também a pasta de spam."),
                    QRect(32, 200, 448, 48), 16)
        ->setProperty("look", "caption");
    btnvoltasenha =
        controls::button(this, QStringLiteral("btnvoltasenha"), QStringLiteral("Voltar ao login"),
                         QRect(24, 408, 208, 48), "secondary", 16);
}

void PasswordSentScreen::setUp() {
    const QString& email = view().state().email;
    email2->setText(email);
    primeironome->setText(email.left(email.indexOf(u'@')));
    view().formats().teste.applyTo(btnvoltasenha);
    connect(btnvoltasenha, &QPushButton::clicked, this, &PasswordSentScreen::retmenu,
            Qt::UniqueConnection);
}

void PasswordSentScreen::retmenu() {
    view().goTo(1);
}
