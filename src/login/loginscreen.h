#pragma once

#include "app/screen.h"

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

    static constexpr int kFieldLimit = 10;

private:
    void listenToGate();

    Stage& stage_;
    TextFormats& formats_;
    DeviceServices& devices_;
    LoginSession& session_;
};
