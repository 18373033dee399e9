#pragma once

#include "app/screen.h"

class LoginSession;
class QLineEdit;
class QPushButton;
class Stage;
class TextFormats;

// Screen 55: the e-mail address for the password mail.
class ForgotPasswordScreen : public Screen {
    Q_OBJECT
public:
    ForgotPasswordScreen(Stage& stage, TextFormats& formats, LoginSession& session);
    void setUp() override;

    void retri();
    void sendsenha();

    // The form rule, on the text exactly as typed.
    static bool acceptable(const QString& address);

    QLineEdit* campo = nullptr;
    QPushButton* btnsenha = nullptr;
    QPushButton* backtohome = nullptr;

private:
    Stage& stage_;
    TextFormats& formats_;
    LoginSession& session_;
};
