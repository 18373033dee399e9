#pragma once

#include "app/screen.h"
#include "login/loginscreenextras.h"

#include <vector>

class ConnectionIndicator;
class FrameTicker;
class LoginSession;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class Spinner;
class Stage;
class TextFormats;
struct DeviceServices;

// Screen 1: start-up and login.
class LoginScreen : public Screen {
    Q_OBJECT
public:
    LoginScreen(Stage& stage, FrameTicker& ticker, TextFormats& formats, DeviceServices& devices,
                LoginSession& session);
    void setUp() override;

    // Login handlers.
    void entrar();
    void teclado(QKeyEvent* event);
    void executa();
    void _selected();
    void esqueci();

    QLineEdit* txtlogin = nullptr;
    QLineEdit* txtsenha = nullptr;
    QCheckBox* myCb = nullptr;
    QPushButton* btnentrar = nullptr;
    QPushButton* btnesqueci = nullptr;
    QLabel* txtcliente = nullptr;
    QLabel* txtmais = nullptr;
    ConnectionIndicator* conexao = nullptr;
    Spinner* preparandoanima = nullptr;
    QLabel* textoanima = nullptr;
    // Opens the rate-the-app box; shown when a part provides the box.
    QPushButton* rateboton = nullptr;

    static constexpr int kFieldLimit = 10;

private:
    void listenToGate();

    Stage& stage_;
    TextFormats& formats_;
    DeviceServices& devices_;
    LoginSession& session_;
    // This entry's share of the parts other subsystems add.
    std::vector<LoginScreenHooks> extras_;
};
