/*
 * Declares the confirmation screen, which reads the e-mail from the session and uses the stage to
 * leave.
 */
#pragma once

#include "app/screen.h"

class LoginSession;
class QLabel;
class QPushButton;
class Stage;
class TextFormats;

// Screen 57: the password mail went out.
class PasswordSentScreen : public Screen {
    Q_OBJECT
public:
    PasswordSentScreen(Stage& stage, const TextFormats& formats, const LoginSession& session);
    void setUp() override;

    void retmenu();

    QLabel* email2 = nullptr;
    QLabel* primeironome = nullptr;
    QPushButton* btnvoltasenha = nullptr;

private:
    // Held by reference, so all three must outlive the screen.
    Stage& stage_;
    const TextFormats& formats_;
    const LoginSession& session_;
};
