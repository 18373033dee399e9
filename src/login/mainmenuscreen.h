/*
 * Declares the hub screen: a title, a greeting and eight tiles, each tied by setUp to a handler
 * that leaves for another screen or ends the app.
 */
#pragma once

#include "app/screen.h"
#include "login/mainmenuextras.h"

#include <vector>

struct AppState;
struct DeviceServices;
class Stage;

class QLabel;
class QPushButton;

// Screen 2: the hub.
class MainMenuScreen : public Screen {
    Q_OBJECT
public:
    // extras is read only during construction, so binding it to the default temporary leaves
    // nothing dangling.
    MainMenuScreen(Stage& stage, AppState& state, DeviceServices& devices,
                   const MainMenuExtras& extras = {});
    void setUp() override;

    // Tap handlers of the eight buttons.
    void fidi();
    void toto();
    void guiaservico();
    void pro_mo();
    void finalapli();
    void opengaleria();
    void abremapa();
    void avanca();

    QLabel* titulo = nullptr;
    QLabel* saudacao = nullptr;
    // The buttons are MenuTile objects, created in the constructor as children of the menu, which
    // deletes them.
    QPushButton* btnfidelidade = nullptr;
    QPushButton* btnravipe = nullptr;
    QPushButton* btnservico = nullptr;
    QPushButton* btn_promo = nullptr;
    QPushButton* btnfinalapli = nullptr;
    QPushButton* btngaleria = nullptr;
    QPushButton* btnmapa = nullptr;
    QPushButton* btnwh1 = nullptr;

protected:
    void onLeave() override;

private:
    Stage& stage_;
    AppState& state_;
    DeviceServices& devices_;
    // This entry's share of the parts other subsystems add.
    std::vector<MainMenuHooks> extras_;
};
