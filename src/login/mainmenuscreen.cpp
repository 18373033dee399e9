/*
 * Builds the main menu and sends its taps to other screens. The constructor lays out title,
 * greeting and eight tiles, then lets the other subsystems add their parts. setUp runs the parts'
 * hooks step by step around the menu's own work and connects the tiles to one-line handlers;
 * onLeave gives the parts their call to stop. The greeting is read from the state once, at
 * construction.
 */
#include "login/mainmenuscreen.h"

#include <QLabel>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/deviceservices.h"
#include "app/stage.h"
#include "login/menutile.h"

namespace {

// The tiles' grid: four columns, two rows, on the 8-unit grid.
constexpr int kLeft = 32;
constexpr int kTop = 128;
constexpr int kTileWidth = 172;
constexpr int kTileHeight = 156;
constexpr int kGap = 16;

// Column and row count from zero. A step is tile plus gap, 188 across and 172 down, so cell(3, 1)
// starts at x 32 + 3 * 188 = 596 and y 128 + 172 = 300.
QRect cell(int column, int row) {
    return QRect(kLeft + column * (kTileWidth + kGap), kTop + row * (kTileHeight + kGap),
                 kTileWidth, kTileHeight);
}

// Empty sections are skipped, so "  Ana Maria" gives "Ana" despite the leading spaces; an empty or
// blank name gives an empty string.
QString firstName(const QString& nome) {
    return nome.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

}  // namespace

MainMenuScreen::MainMenuScreen(Stage& stage, AppState& state, DeviceServices& devices,
                               const MainMenuExtras& extras)
    : Screen(2), stage_(stage), state_(state), devices_(devices) {
    titulo = controls::titleBand(this, state.config.cliente.value_or(QString()));

    // An absent name becomes empty and gives the plain greeting without a stray comma.
    const QString name = firstName(state.identity.nome.value_or(QString()));
    const QString hello =
        name.isEmpty() ? QStringLiteral("Olá!") : QStringLiteral("Olá, %1!").arg(name);
    saudacao = controls::label(this, QStringLiteral("saudacao"),
                               hello + QStringLiteral(" O que você deseja fazer hoje?"),
                               QRect(kLeft, 80, 736, 36), 22, Look::Heading);
    saudacao->setWordWrap(false);

    const QString art = QStringLiteral(":/artwork/");
    btnwh1 = new MenuTile(this, QStringLiteral("btnwh1"), QStringLiteral("Agenda"),
                          art + QStringLiteral("icon-calendar.svg"), cell(0, 0));
    btnfidelidade =
        new MenuTile(this, QStringLiteral("btnfidelidade"), QStringLiteral("Fidelidade"),
                     art + QStringLiteral("icon-star.svg"), cell(1, 0));
    btnservico = new MenuTile(this, QStringLiteral("btnservico"), QStringLiteral("Serviços"),
                              art + QStringLiteral("icon-scissors.svg"), cell(2, 0));
    btn_promo = new MenuTile(this, QStringLiteral("btn_promo"), QStringLiteral("Promoções"),
                             art + QStringLiteral("icon-tag.svg"), cell(3, 0));
    btnravipe = new MenuTile(this, QStringLiteral("btnravipe"), QStringLiteral("Meu cadastro"),
                             art + QStringLiteral("icon-person.svg"), cell(0, 1));
    btngaleria =
        new MenuTile(this, QStringLiteral("btngaleria"), QStringLiteral("Fotos anteriores"),
                     art + QStringLiteral("icon-photos.svg"), cell(1, 1));
    btnmapa = new MenuTile(this, QStringLiteral("btnmapa"), QStringLiteral("Como chegar"),
                           art + QStringLiteral("icon-pin.svg"), cell(2, 1));
    // Exit sits last, where every screen keeps its way out.
    btnfinalapli = new MenuTile(this, QStringLiteral("btnfinalapli"), QStringLiteral("Sair"),
                                art + QStringLiteral("icon-exit.svg"), cell(3, 1));

    // Made last, so what the other subsystems add lies over the tiles.
    for (const MainMenuExtras::Part& part : extras.parts) {
        // The hooks are stored by value, so the extras are not needed after construction.
        extras_.push_back(part(*this));
    }
}

void MainMenuScreen::setUp() {
    // Runs one step across the parts, in the order they were added, before the next step begins.
    // Parts that left the hook unset are skipped, since calling an empty std::function throws.
    const auto each = [this](std::function<void()> MainMenuHooks::*hook) {
        for (const MainMenuHooks& hooks : extras_) {
            if (hooks.*hook) {
                (hooks.*hook)();
            }
        }
    };
    each(&MainMenuHooks::hideSocialCaption);
    devices_.removePlusOne();
    each(&MainMenuHooks::hideBirthdayBackdrop);
    each(&MainMenuHooks::clearSocialIcons);
    // The flag is cleared after the test, so later entries skip it until something arms it again.
    // It is cleared even if no part has a test.
    if (state_.analiseaberturaniver) {
        each(&MainMenuHooks::birthdayTest);
        state_.analiseaberturaniver = false;
    }
    // The screen is made anew on every entry, so each button gets one action.
    const auto wire = [this](QPushButton* button, void (MainMenuScreen::*handler)()) {
        // Unique connections work here because the handlers are member functions; Qt does not
        // support them for lambdas.
        connect(button, &QPushButton::clicked, this, handler, Qt::UniqueConnection);
    };
    wire(btnfidelidade, &MainMenuScreen::fidi);
    wire(btnravipe, &MainMenuScreen::toto);
    wire(btnservico, &MainMenuScreen::guiaservico);
    wire(btn_promo, &MainMenuScreen::pro_mo);
    wire(btnfinalapli, &MainMenuScreen::finalapli);
    wire(btngaleria, &MainMenuScreen::opengaleria);
    wire(btnmapa, &MainMenuScreen::abremapa);
    wire(btnwh1, &MainMenuScreen::avanca);
    // Comes last, when the icons have been cleared and the tiles are already connected.
    each(&MainMenuHooks::loadSocialLinks);
}

void MainMenuScreen::onLeave() {
    for (const MainMenuHooks& hooks : extras_) {
        if (hooks.leave) {
            hooks.leave();
        }
    }
}

void MainMenuScreen::fidi() {
    stage_.goTo(66);
}

void MainMenuScreen::toto() {
    stage_.goTo(10);
}

void MainMenuScreen::guiaservico() {
    stage_.goTo(50);
}

void MainMenuScreen::pro_mo() {
    stage_.goTo(20);
}

// The one tile that changes no screen: it asks the stage to end the app.
void MainMenuScreen::finalapli() {
    stage_.endApp();
}

void MainMenuScreen::opengaleria() {
    stage_.goTo(65);
}

void MainMenuScreen::abremapa() {
    stage_.goTo(26);
}

void MainMenuScreen::avanca() {
    stage_.goTo(15);
}
