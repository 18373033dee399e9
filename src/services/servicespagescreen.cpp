/*
 * Shows the services page in the inherited web view, with one button to close it and one to go on
 * to booking. `setUp` makes the view before `vorteca` opens the page in it, and `muxiba` receives
 * the load's result. Both ways out collapse the page first and then change screens: `nukeda` to 2,
 * `paagenda` to 3.
 */
#include "services/servicespagescreen.h"

#include <QPushButton>

#include "app/controls.h"
#include "app/stage.h"

namespace services {

ServicesScreen::ServicesScreen(PageServices services)
    : PageScreen(50, std::move(services), QStringLiteral("animaservico"),
                 QStringLiteral("carregandoservico")) {
    miracle =
        controls::bottomButton(this, QStringLiteral("miracle"), QStringLiteral("Fechar"), 160);
    miracle->setAccessibleName(QStringLiteral("Fechar"));
    btnparaagendar = controls::button(this, QStringLiteral("btnparaagendar"),
                                      QStringLiteral("Agendar"), QRect(576, 408, 200, 48));
    btnparaagendar->setAccessibleName(QStringLiteral("Agendar"));
}

void ServicesScreen::setUp() {
    // Hidden again at each set-up, so the way to booking waits for this load and does not linger
    // from an earlier one.
    btnparaagendar->hide();  // 1
    makeView();              // 2
    vorteca();               // 3
    // Both connections are unique, so a repeated set-up does not make one tap change screens
    // twice.
    connect(miracle, &QPushButton::clicked, this, &ServicesScreen::nukeda,
            Qt::UniqueConnection);  // 4
    connect(btnparaagendar, &QPushButton::clicked, this, &ServicesScreen::paagenda,
            Qt::UniqueConnection);
}

void ServicesScreen::vorteca() {
    openPage(
        QStringLiteral("/servicos.php"), QStringLiteral("micoco"),
        [this](QKeyEvent* e) { micoco(e); }, [this](bool ok) { muxiba(ok); });
}

void ServicesScreen::micoco(QKeyEvent* event) {
    stepHistory(event);
}

void ServicesScreen::muxiba(bool ok) {
    if (loadSucceeded(ok)) {
        btnparaagendar->show();
    }
}

void ServicesScreen::nukeda() {
    collapse();
    stage_.goTo(2);
}

void ServicesScreen::paagenda() {
    collapse();
    stage_.goTo(3);
}

}  // namespace services
