/*
 * Places a spinner and a captioned card on the given screen and switches the two together.
 */
#include "services/loadingclips.h"

#include <QLabel>
#include <QWidget>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/spinner.h"

namespace services {

LoadingClips::LoadingClips(QWidget* screen, FrameTicker& ticker, const QString& animationName,
                           const QString& signName) {
    animation = new Spinner(ticker, screen);
    animation->setObjectName(animationName);
    DesignArea::place(animation, QRect(360, 132, 80, 80));
    sign = controls::card(screen, signName, QRect(290, 224, 220, 48));
    controls::label(sign, signName + QStringLiteral("texto"), QStringLiteral("Carregando..."),
                    QRect(0, 0, 220, 48), 20, Look::Heading)
        ->setAlignment(Qt::AlignCenter);
}

// Raised at each call, so that widgets stacked above since the last one do not cover the clips.
void LoadingClips::show() {
    animation->show();
    animation->raise();
    animation->play();
    sign->show();
    sign->raise();
}

void LoadingClips::hide() {
    animation->stop();
    animation->hide();
    sign->hide();
}

bool LoadingClips::shown() const {
    // isHidden() looks at each widget's own state, so the answer holds even while the screen
    // around them is not visible, where isVisible() would say false.
    return !animation->isHidden() && !sign->isHidden();
}

}  // namespace services
