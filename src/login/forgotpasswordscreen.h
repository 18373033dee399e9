#pragma once

#include "app/screen.h"

class QLineEdit;
class QPushButton;

// Screen 55: the e-mail address for the password mail.
class ForgotPasswordScreen : public Screen {
    Q_OBJECT
public:
    explicit ForgotPasswordScreen(MainView& view);
    void setUp() override;

    void retri();
    void sendsenha();

    // The form rule, on the text exactly as typed.
    static bool acceptable(const QString& address);

    QLineEdit* campo = nullptr;
    QPushButton* btnsenha = nullptr;
    QPushButton* backtohome = nullptr;
};
