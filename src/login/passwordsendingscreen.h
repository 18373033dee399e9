#pragma once

#include "app/screen.h"

class Spinner;

// Screen 56: sends the password mail as soon as it is entered.
class PasswordSendingScreen : public Screen {
    Q_OBJECT
public:
    explicit PasswordSendingScreen(MainView& view);
    void setUp() override;

    // The password-mail exchange; its answer acts whatever screen is shown.
    void recsenha();

    Spinner* enviandoanima = nullptr;
};
