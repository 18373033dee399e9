/*
 * Builds the login form, lets the connectivity gate drive it, and sends what is typed. The
 * constructor makes the controls and subscribes to the gate; setUp then hides the buttons,
 * prepares the fields and runs the start-up steps in a fixed order. Later the gate's signals fill
 * the fields and reveal the buttons. A tap reaches entrar and the Enter key teclado; both check
 * the fields and meet in executa, which hands over to the session's request.
 */
#include "login/loginscreen.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/deviceservices.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "login/connectionindicator.h"
#include "login/loginsession.h"

LoginScreen::LoginScreen(Stage& stage, FrameTicker& ticker, TextFormats& formats,
                         DeviceServices& devices, LoginSession& session)
    : Screen(1), stage_(stage), formats_(formats), devices_(devices), session_(session) {
    auto* side =
        controls::card(this, QStringLiteral("ladoarte"), QRect(0, 0, 372, 480), Look::Navy);
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/agenda.svg"), side);
    art->setObjectName(QStringLiteral("arte"));
    DesignArea::place(art, QRect(86, 48, 200, 200));
    txtmais =
        controls::label(side, QStringLiteral("txtmais"), QString(), QRect(24, 268, 324, 44), 26);
    setLook(txtmais, Look::OnNavyTitle);
    txtmais->setFont(QFont(QStringLiteral("Fonte1")));
    DesignArea::setFontSize(txtmais, 26);
    txtmais->setAlignment(Qt::AlignCenter);
    txtcliente =
        controls::label(side, QStringLiteral("txtcliente"), QString(), QRect(24, 316, 324, 72), 16);
    setLook(txtcliente, Look::OnNavy);
    txtcliente->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* card = controls::card(this, QStringLiteral("cartaologin"), QRect(404, 40, 364, 408));
    auto* heading =
        controls::label(card, QStringLiteral("titulologin"), QStringLiteral("Entre na sua conta"),
                        QRect(24, 18, 316, 36), 24, Look::Heading);
    heading->setFont(QFont(QStringLiteral("Fonte1")));
    DesignArea::setFontSize(heading, 24);
    QLabel* loginCaption =
        controls::label(card, QStringLiteral("rotulologin"), QStringLiteral("Login"),
                        QRect(24, 66, 316, 22), 16, Look::Caption);
    txtlogin = controls::lineEdit(card, QStringLiteral("txtlogin"), QRect(24, 90, 316, 46));
    loginCaption->setBuddy(txtlogin);
    QLabel* passwordCaption =
        controls::label(card, QStringLiteral("rotulosenha"), QStringLiteral("Senha"),
                        QRect(24, 144, 316, 22), 16, Look::Caption);
    txtsenha = controls::lineEdit(card, QStringLiteral("txtsenha"), QRect(24, 168, 316, 46));
    passwordCaption->setBuddy(txtsenha);
    txtsenha->setEchoMode(QLineEdit::Password);
    myCb = controls::checkBox(card, QStringLiteral("myCb"), QStringLiteral("Lembrar login e senha"),
                              QRect(24, 224, 250, 25));
    btnentrar = controls::button(card, QStringLiteral("btnentrar"), QStringLiteral("ENTRAR"),
                                 QRect(24, 264, 316, 54));
    btnesqueci =
        controls::button(card, QStringLiteral("btnesqueci"), QStringLiteral("Esqueci minha senha"),
                         QRect(24, 330, 316, 44), Look::Link, 18);
    // The spinner and its caption take the place of the two buttons: the log-in button covers y
    // 264 to 318 and the spinner 262 to 326, so showing both would overlap them.
    preparandoanima = new Spinner(ticker, card);
    preparandoanima->setObjectName(QStringLiteral("preparandoanima"));
    DesignArea::place(preparandoanima, QRect(150, 262, 64, 64));
    textoanima =
        controls::label(card, QStringLiteral("textoanima"),
                        QStringLiteral("Preparando o aplicativo..."), QRect(24, 330, 316, 30), 16);
    textoanima->setAlignment(Qt::AlignCenter);
    setLook(textoanima, Look::Caption);
    preparandoanima->hide();
    textoanima->hide();
    // It is started while hidden; preparingShown only switches its visibility later.
    preparandoanima->play();

    conexao = new ConnectionIndicator(ticker, this);
    DesignArea::place(conexao, QRect(524, 6, 268, 30));
    conexao->hide();
    rateboton =
        controls::button(this, QStringLiteral("rateboton"), QStringLiteral("Avalie o aplicativo"),
                         QRect(86, 424, 200, 44), Look::Secondary, 16);
    rateboton->hide();
    listenToGate();

    // Made last, so what the other subsystems add lies over the screen.
    for (const LoginScreenExtras::Part& part : session_.screenExtras.parts) {
        // Each part gets the screen with its own controls already made but setUp not yet run; its
        // hooks are kept for steps 26 and 28.
        extras_.push_back(part(*this));
    }
}

// The gate's signals die with this screen; an earlier login screen's gate
// runs reach only the state.
void LoginScreen::listenToGate() {
    ConnectivityGate& gate = session_.gate;
    // Passing this as context makes Qt drop the connection when the screen is destroyed, so the
    // lambda cannot touch deleted controls.
    connect(&gate, &ConnectivityGate::indicatorIdle, this, [this] {
        conexao->show();
        conexao->gotoAndStop(1);
    });
    connect(&gate, &ConnectivityGate::indicatorPlaying, this, [this] {
        conexao->show();
        conexao->gotoAndPlay(1);
    });
    connect(&gate, &ConnectivityGate::loginFilled, txtlogin, &QLineEdit::setText);
    connect(&gate, &ConnectivityGate::passwordFilled, txtsenha, &QLineEdit::setText);
    connect(&gate, &ConnectivityGate::rememberShown, myCb, &QWidget::setVisible);
    // The box shows only if the password field is empty at the moment of the signal; later typing
    // does not change it here.
    connect(&gate, &ConnectivityGate::rememberFollowsPassword, this,
            [this] { myCb->setVisible(txtsenha->text().isEmpty()); });
    connect(&gate, &ConnectivityGate::businessShown, this,
            [this](const QString& phoneAndAddress, const QString& name) {
                txtcliente->setText(phoneAndAddress);
                txtmais->setText(name);
            });
    connect(&gate, &ConnectivityGate::loginButtonsShown, this, [this] {
        btnentrar->show();
        btnesqueci->show();
    });
    connect(&gate, &ConnectivityGate::preparingShown, this, [this](bool shown) {
        preparandoanima->setVisible(shown);
        textoanima->setVisible(shown);
    });
}

// The start-up: every step in order; a later entry repeats them all.
void LoginScreen::setUp() {
    StartUp& startUp = session_.startUp;
    session_.loginScreen = ScreenRef<LoginScreen>(this);
    // 1, 18, 19, 21: the stage's own handlers (options key, activation,
    // resize, developer log) register once per run and the log is laid out;
    // nothing reads them before this set-up ends.
    startUp.armAppHandlers();
    // The box and the buttons stay hidden until the gate's signals show them.
    myCb->hide();  // 2
    btnentrar->hide();
    btnesqueci->hide();
    // 3: the storage folders are reached through the app's private storage.
    startUp.makeMonitor();    // 4
    startUp.makeVibration();  // 5
    // 6: the display fitting is the stage's own (exact fit).
    startUp.armBirthdayCheck();  // 7
    txtlogin->setFocus();        // 8
    // 9: the message box is the stage's.
    startUp.makeFormats();  // 11, 12, 14: tf, teste and myTf
    // QLineEdit cuts longer text to the limit, also text set by the gate: twelve characters end up
    // as the first ten.
    txtlogin->setMaxLength(kFieldLimit);
    formats_.tf.applyTo(txtlogin);
    formats_.tf.applyTo(txtsenha);
    txtsenha->setMaxLength(kFieldLimit);
    // The unique connection keeps a repeated call on the same screen from running the slot twice
    // per click.
    connect(btnesqueci, &QPushButton::clicked, this, &LoginScreen::esqueci,  // 13
            Qt::UniqueConnection);
    connect(btnentrar, &QPushButton::clicked, this, &LoginScreen::entrar, Qt::UniqueConnection);
    // The capture refers to the session, not to this screen, so the handler stays valid after the
    // screen is gone. It looks up the login screen at each key press and does nothing if there is
    // none.
    startUp.registerEnterKey([&session = session_](QKeyEvent* e) {
        // The login fields live on screen 1 only; elsewhere Enter does nothing.
        if (LoginScreen* login = session.loginScreen.get()) {
            login->teclado(e);
        }
    });
    // clicked fires for the user's action, not for setChecked, so ticking the box from code leaves
    // the flag alone.
    connect(myCb, &QCheckBox::clicked, this, &LoginScreen::_selected, Qt::UniqueConnection);
    // The session outlives the screen, so a tick left from an earlier entry is cleared here.
    session_.rememberTicked = false;
    formats_.myTf.applyTo(myCb);  // 14
    DesignArea::place(myCb, QRect(DesignArea::designRect(myCb).topLeft(), QSize(250, 25)));
    formats_.setDefault(formats_.myTf);
    startUp.hideOverlays();        // 10, 15
    startUp.applyBuildSettings();  // 16
    startUp.enableSwipes();        // 17
    startUp.runPushSetUp();        // 20, 22, 23; with 15's bar and 18's launch handler
    startUp.makeToast();           // 24
    startUp.makePlusOne();         // 25
    for (const LoginScreenHooks& hooks : extras_) {
        if (hooks.armActivation) {
            hooks.armActivation();  // 26
        }
    }
    startUp.applyStoreSettings();                    // 27
    for (const LoginScreenHooks& hooks : extras_) {  // 28
        // The rate button appears only if some part supplies a handler; with two, one click runs
        // both.
        if (hooks.rabu) {
            rateboton->show();
            connect(rateboton, &QPushButton::clicked, this, hooks.rabu);
        }
    }
}

// Checks the login first, so two empty fields give only the login message. Spaces count as filled,
// since the text is not trimmed.
void LoginScreen::entrar() {
    if (txtlogin->text().isEmpty()) {
        devices_.toast(QStringLiteral("VOCÊ DEVE PREENCHER O LOGIN"),
                       platform::ToastKind::Information);
    } else if (txtsenha->text().isEmpty()) {
        devices_.toast(QStringLiteral("VOCÊ DEVE PREENCHER A SENHA"),
                       platform::ToastKind::Information);
    } else {
        executa();
    }
}

// Handles the main Return key and the keypad Enter alike. It makes the same checks as entrar but
// reports through the stage's message box instead of a toast.
void LoginScreen::teclado(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return;
    }
    // No login before the gate has shown the log-in button.
    if (!btnentrar->isVisibleTo(this)) {
        return;
    }
    if (txtlogin->text().isEmpty()) {
        stage_.showMessage(QStringLiteral("Você deve preencher o Login"));
    } else if (txtsenha->text().isEmpty()) {
        stage_.showMessage(QStringLiteral("Você deve preencher a Senha"));
    } else {
        executa();
    }
}

// Button and key both send from here, after their callers have ruled out empty fields. The screen
// may be gone when the answer comes, so the request, not the screen, handles it.
void LoginScreen::executa() {
    session_.request.send(txtlogin->text(), txtsenha->text());
}

// Copies the box's state to the session, where the request reads it once the answer arrives.
void LoginScreen::_selected() {
    session_.rememberTicked = myCb->isChecked();
}

void LoginScreen::esqueci() {
    devices_.removePlusOne();
    stage_.goTo(55);
}
