#pragma once

#include "app/screen.h"

class QPushButton;
class Stage;

namespace booking {

// Screen 15: the agenda menu, between the main menu and the booking road.
class AgendaMenuScreen : public Screen {
    Q_OBJECT
public:
    explicit AgendaMenuScreen(Stage& stage);
    void setUp() override;

    void addagenda();
    void consagenda();
    void maisvolta();

    QPushButton* btnaddagenda = nullptr;
    QPushButton* btnconsultaagenda = nullptr;
    QPushButton* maisumvolta = nullptr;

private:
    Stage& stage_;
};

}  // namespace booking
