#pragma once

#include <QPointer>

#include "app/gateview.h"
#include "app/screen.h"

class ConnectionIndicator;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class Spinner;

// Screen 1: start-up and login.
class LoginScreen : public Screen, public GateView {
    Q_OBJECT
public:
    explicit LoginScreen(MainView& view);
    void setUp() override;

    // Login handlers.
    void entrar();
    void teclado(QKeyEvent* event);
    void executa();
    void _selected();
    void esqueci();

    // GateView
    void setIndicatorIdle() override;
    void playIndicator() override;
    void setLoginText(const QString& text) override;
    void setPasswordText(const QString& text) override;
    QString passwordText() const override;
    void setRememberShown(bool shown) override;
    void setBusinessLines(const QString& phoneAndAddress, const QString& name) override;
    void showLoginButtons() override;
    void setPreparingShown(bool shown) override;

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
    void makeFormats();
};
