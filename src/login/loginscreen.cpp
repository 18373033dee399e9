#include "login/loginscreen.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/devlog.h"
#include "app/mainview.h"
#include "app/optionspanel.h"
#include "app/spinner.h"
#include "exchange/xmlexchange.h"
#include "login/connectionindicator.h"
#include "login/loginanswer.h"

LoginScreen::LoginScreen(MainView& view) : Screen(view, 1) {
    auto* side = controls::card(this, QStringLiteral("ladoarte"), QRect(0, 0, 372, 480));
    side->setProperty("look", "navy");
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/agenda.svg"), side);
    art->setObjectName(QStringLiteral("arte"));
    DesignArea::place(art, QRect(86, 48, 200, 200));
    txtmais =
        controls::label(side, QStringLiteral("txtmais"), QString(), QRect(24, 268, 324, 44), 26);
    txtmais->setProperty("look", "onnavy-title");
    txtmais->setFont(QFont(QStringLiteral("Fonte1")));
    DesignArea::setFontSize(txtmais, 26);
    txtmais->setAlignment(Qt::AlignCenter);
    txtcliente =
        controls::label(side, QStringLiteral("txtcliente"), QString(), QRect(24, 316, 324, 72), 16);
    txtcliente->setProperty("look", "onnavy");
    txtcliente->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* card = controls::card(this, QStringLiteral("cartaologin"), QRect(404, 40, 364, 408));
    auto* heading =
        controls::label(card, QStringLiteral("titulologin"), QStringLiteral("Entre na sua conta"),
                        QRect(24, 18, 316, 36), 24);
    heading->setProperty("look", "heading");
    heading->setFont(QFont(QStringLiteral("Fonte1")));
    DesignArea::setFontSize(heading, 24);
    controls::label(card, QStringLiteral("rotulologin"), QStringLiteral("Login"),
                    QRect(24, 66, 316, 22), 16)
        ->setProperty("look", "caption");
    txtlogin = controls::lineEdit(card, QStringLiteral("txtlogin"), QRect(24, 90, 316, 46));
    controls::label(card, QStringLiteral("rotulosenha"), QStringLiteral("Senha"),
                    QRect(24, 144, 316, 22), 16)
        ->setProperty("look", "caption");
    txtsenha = controls::lineEdit(card, QStringLiteral("txtsenha"), QRect(24, 168, 316, 46));
    txtsenha->setEchoMode(QLineEdit::Password);
    myCb = controls::checkBox(card, QStringLiteral("myCb"), QStringLiteral("Lembrar login e senha"),
                              QRect(24, 224, 250, 25));
    btnentrar = controls::button(card, QStringLiteral("btnentrar"), QStringLiteral("ENTRAR"),
                                 QRect(24, 264, 316, 54));
    btnesqueci =
        controls::button(card, QStringLiteral("btnesqueci"), QStringLiteral("Esqueci minha senha"),
                         QRect(24, 330, 316, 44), "link", 18);
    preparandoanima = new Spinner(view.ticker(), card);
    preparandoanima->setObjectName(QStringLiteral("preparandoanima"));
    DesignArea::place(preparandoanima, QRect(150, 262, 64, 64));
    textoanima =
        controls::label(card, QStringLiteral("textoanima"),
                        QStringLiteral("Preparando o aplicativo..."), QRect(24, 330, 316, 30), 16);
    textoanima->setAlignment(Qt::AlignCenter);
    textoanima->setProperty("look", "caption");
    preparandoanima->hide();
    textoanima->hide();
    preparandoanima->play();

    conexao = new ConnectionIndicator(view.ticker(), this);
    DesignArea::place(conexao, QRect(524, 6, 268, 30));
    conexao->hide();
}

void LoginScreen::makeFormats() {
    MainView::Formats& f = view().formats();
    f.tf = TextFormat{};
    f.tf.size = 20;
    f.tf.color = QColor(0x003366);
    f.tf.bold = true;
    f.teste = TextFormat{};
    f.teste.font = QStringLiteral("_sans");
    f.teste.size = 16;
    f.teste.color = QColor(0x003366);
    f.teste.bold = true;
}

// The start-up: every step in order; a later entry repeats them all.
void LoginScreen::setUp() {
    MainView& v = view();
    v.registerOptionsKey();  // 1
    myCb->hide();            // 2
    btnentrar->hide();
    btnesqueci->hide();
    // 3: the storage folders are reached through the view's private storage.
    v.makeMonitor(this);  // 4
    v.makeVibration();    // 5
    // 6: the display fitting is the stage's own (exact fit).
    v.state().analiseaberturaniver = true;  // 7
    txtlogin->setFocus();                   // 8
    // 9: the message box is the stage's (MainView::showMessage).
    v.options().hide();  // 10
    makeFormats();       // 11, 12
    txtlogin->setMaxLength(kFieldLimit);
    v.formats().tf.applyTo(txtlogin);
    v.formats().tf.applyTo(txtsenha);
    txtsenha->setMaxLength(kFieldLimit);
    connect(btnesqueci, &QPushButton::clicked, this, &LoginScreen::esqueci,  // 13
            Qt::UniqueConnection);
    connect(btnentrar, &QPushButton::clicked, this, &LoginScreen::entrar, Qt::UniqueConnection);
    v.onKeyPress(QStringLiteral("teclado"), [&v](QKeyEvent* e) {
        // The login fields live on screen 1 only; elsewhere Enter does nothing.
        if (auto* login = qobject_cast<LoginScreen*>(v.currentScreen())) {
            login->teclado(e);
        }
    });
    connect(myCb, &QCheckBox::clicked, this, &LoginScreen::_selected, Qt::UniqueConnection);
    v.state().rememberTicked = false;
    TextFormat myTf;  // 14
    myTf.font = QStringLiteral("Fonte1");
    myTf.size = 17;
    myTf.color = QColor(0xFF0000);
    myTf.bold = false;
    v.formats().myTf = myTf;
    myTf.applyTo(myCb);
    DesignArea::place(myCb, QRect(DesignArea::designRect(myCb).topLeft(), QSize(250, 25)));
    v.setDefaultFormat(myTf);
    v.notificationBox().hide();       // 15
    v.applyBuildSettings();           // 16
    v.grabGesture(Qt::SwipeGesture);  // 17
    v.registerLifecycle();            // 18
    v.registerResize();
    v.startDevLog();  // 19
    // 20, 22, 23: push set-up and the notification picture loader come with push.
    v.onResize();     // 21
    v.makeToast();    // 24
    v.makePlusOne();  // 25
    // 26, 28: the rate-the-app box comes with the social links.
    v.applyStoreSettings();  // 27
}

void LoginScreen::entrar() {
    if (txtlogin->text().isEmpty()) {
        view().toast(QStringLiteral("VOCÊ DEVE PREENCHER O LOGIN"),
                     platform::ToastKind::Information);
    } else if (txtsenha->text().isEmpty()) {
        view().toast(QStringLiteral("VOCÊ DEVE PREENCHER A SENHA"),
                     platform::ToastKind::Information);
    } else {
        executa();
    }
}

void LoginScreen::teclado(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return;
    }
    if (txtlogin->text().isEmpty()) {
        view().showMessage(QStringLiteral("Você deve preencher o Login"));
    } else if (txtsenha->text().isEmpty()) {
        view().showMessage(QStringLiteral("Você deve preencher a Senha"));
    } else {
        executa();
    }
}

void LoginScreen::executa() {
    sendLogin(view(), txtlogin->text(), txtsenha->text());
}

void LoginScreen::_selected() {
    view().state().rememberTicked = myCb->isChecked();
}

void LoginScreen::esqueci() {
    view().removePlusOne();
    view().goTo(55);
}

void LoginScreen::setIndicatorIdle() {
    conexao->show();
    conexao->gotoAndStop(1);
}

void LoginScreen::playIndicator() {
    conexao->show();
    conexao->gotoAndPlay(1);
}

void LoginScreen::setLoginText(const QString& text) {
    txtlogin->setText(text);
}

void LoginScreen::setPasswordText(const QString& text) {
    txtsenha->setText(text);
}

QString LoginScreen::passwordText() const {
    return txtsenha->text();
}

void LoginScreen::setRememberShown(bool shown) {
    myCb->setVisible(shown);
}

void LoginScreen::setBusinessLines(const QString& phoneAndAddress, const QString& name) {
    txtcliente->setText(phoneAndAddress);
    txtmais->setText(name);
}

void LoginScreen::showLoginButtons() {
    btnentrar->show();
    btnesqueci->show();
}

void LoginScreen::setPreparingShown(bool shown) {
    preparandoanima->setVisible(shown);
    textoanima->setVisible(shown);
}
