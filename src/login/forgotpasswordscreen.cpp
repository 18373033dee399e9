#include "login/forgotpasswordscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/mainview.h"
#include "app/textformat.h"

ForgotPasswordScreen::ForgotPasswordScreen(MainView& view) : Screen(view, 55) {
    controls::titleBand(this, QStringLiteral("Recuperar senha"));
    auto* card = controls::card(this, QStringLiteral("cartaosenha"), QRect(144, 88, 512, 296));
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/icon-mail.svg"), card);
    art->setObjectName(QStringLiteral("artesenha"));
    DesignArea::place(art, QRect(32, 24, 72, 72));
    controls::label(card, QStringLiteral("titulosenha"), QStringLiteral("Esqueceu sua senha?"),
                    QRect(120, 24, 360, 36), 24)
        ->setProperty("look", "heading");
    controls::label(card, QStringLiteral("explicasenha"),
                    QStringLiteral("Enviaremos a sua senha para o e-mail do seu cadastro."),
                    QRect(120, 60, 360, 44), 16)
        ->setProperty("look", "caption");
    controls::label(card, QStringLiteral("rotuloemail"), QStringLiteral("E-mail"),
                    QRect(32, 120, 448, 24), 16)
        ->setProperty("look", "caption");
    campo = controls::lineEdit(card, QStringLiteral("campo"), QRect(32, 144, 448, 48));
    btnsenha = controls::button(card, QStringLiteral("btnsenha"), QStringLiteral("Enviar senha"),
                                QRect(32, 216, 448, 56));
    backtohome = controls::button(this, QStringLiteral("backtohome"), QStringLiteral("Voltar"),
                                  QRect(24, 408, 160, 48), "secondary", 18);
}

void ForgotPasswordScreen::setUp() {
    MainView& v = view();
    TextFormat format;
    format.font = QStringLiteral("Fonte1");
    format.bold = true;
    format.size = 18;
    format.color = QColor(0x666666);
    format.applyTo(campo);
    v.setDefaultFormat(format);
    connect(backtohome, &QPushButton::clicked, this, &ForgotPasswordScreen::retri,
            Qt::UniqueConnection);
    connect(btnsenha, &QPushButton::clicked, this, &ForgotPasswordScreen::sendsenha,
            Qt::UniqueConnection);
}

void ForgotPasswordScreen::retri() {
    view().goTo(1);
}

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
        view().showMessage(QStringLiteral("Insira um e-mail válido"));
        campo->setFocus();
        return;
    }
    view().state().email = address;
    view().goTo(56);
}
