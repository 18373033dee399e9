/*
 * Shows a spinner with a caption and, on the ticker's next frame, moves the stage on to screen 5,
 * which builds the grid during its own entry.
 */
#include "booking/daygridloadingscreen.h"

#include <QLabel>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/frameticker.h"
#include "app/spinner.h"
#include "app/stage.h"

namespace booking {

DayGridLoadingScreen::DayGridLoadingScreen(Stage& stage, FrameTicker& ticker)
    : Screen(4), stage_(stage), ticker_(ticker) {
    controls::titleBand(this, QStringLiteral("Agenda do dia"));
    animagrade = new Spinner(ticker, this);
    animagrade->setObjectName(QStringLiteral("animagrade"));
    DesignArea::place(animagrade, QRect(360, 176, 80, 80));
    controls::label(this, QStringLiteral("textoanimagrade"),
                    QStringLiteral("Carregando a agenda..."), QRect(200, 272, 400, 32), 20,
                    Look::Heading)
        ->setAlignment(Qt::AlignCenter);
}

// Loads nothing itself: chamafuncionario has stored the booked times before it switches to this
// screen. Each entry connects afresh, since a single-shot connection ends with its first frame.
void DayGridLoadingScreen::setUp() {
    animagrade->show();
    animagrade->play();
    // On at the next display frame; the leave step cuts this connection.
    connect(
        &ticker_, &FrameTicker::frame, this, [this] { stage_.goTo(5); }, Qt::SingleShotConnection);
}

}  // namespace booking
