#pragma once

#include "app/screen.h"

class QLabel;
class QPushButton;

// Screen 57: the password mail went out.
class PasswordSentScreen : public Screen {
    Q_OBJECT
public:
    explicit PasswordSentScreen(MainView& view);
    void setUp() override;

    void retmenu();

    QLabel* email2 = nullptr;
    QLabel* primeironome = nullptr;
    QPushButton* btnvoltasenha = nullptr;
};
