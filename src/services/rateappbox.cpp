/*
 * Fades a card and a dark veil in and out over the whole design area, driven by the steps of a
 * clip. `rabu` starts the opening or the closing run, `nobo` the closing run only, and `avalix`
 * opens the rate page without closing the box. Each step change reaches `follow`, and both it and
 * `paintStep` take their strength from `shownAt`, so card and veil stay together. The opening run
 * removes the +1 button, and `nobo` has it made again.
 */
#include "services/rateappbox.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/controls.h"
#include "app/designarea.h"
#include "services/plusonelife.h"
#include "services/ratepage.h"

namespace services {

namespace {
const QRect kPanel{190, 110, 420, 260};
}  // namespace

RateAppBox::RateAppBox(FrameTicker& ticker, QWidget* parent, PlusOneLife& plusOne, RatePage& page)
    : Clip(ticker, kSteps, parent), plusOne_(plusOne), page_(page) {
    setObjectName(QStringLiteral("voto"));
    setAccessibleName(QStringLiteral("Avalie o aplicativo"));
    // A run has to come to rest at these steps: `isClosed` and `isOpen` ask for a clip that is not
    // playing, and every action of the box depends on one of them.
    setStopSteps({kClosed, kOpen});
    DesignArea::place(this, QRect(0, 0, DesignArea::kWidth, DesignArea::kHeight));

    panel = controls::card(this, QStringLiteral("cartaovoto"), kPanel);
    panel->setGraphicsEffect(new QGraphicsOpacityEffect(panel));
    auto* heading = controls::label(panel, QStringLiteral("titulovoto"),
                                    QStringLiteral("Gostou do aplicativo?"), QRect(24, 20, 372, 36),
                                    24, Look::Heading);
    heading->setFont(QFont(QStringLiteral("Fonte1")));
    DesignArea::setFontSize(heading, 24);
    heading->setAlignment(Qt::AlignCenter);
    pergunta = controls::label(panel, QStringLiteral("pergunta"),
                               QStringLiteral("Conte o que achou: a sua avaliação na loja "
                                              "ajuda outros clientes a nos conhecer."),
                               QRect(24, 64, 372, 72), 17);
    pergunta->setAlignment(Qt::AlignCenter);
    avaliar = controls::button(panel, QStringLiteral("avaliar"), QStringLiteral("Avaliar"),
                               QRect(24, 156, 372, 48));
    nobotao = controls::button(panel, QStringLiteral("nobotao"), QStringLiteral("Agora não"),
                               QRect(24, 208, 372, 40), Look::Link, 18);

    // The opening run starts by taking the +1 button off the screen.
    setRoutine(2, [this] { plusOne_.remove(); });
    // The open state wires the buttons, once for the box's life.
    setRoutine(kOpen, [this] {
        connect(avaliar, &QPushButton::clicked, this, &RateAppBox::avalix, Qt::UniqueConnection);
        connect(nobotao, &QPushButton::clicked, this, &RateAppBox::nobo, Qt::UniqueConnection);
    });
    connect(this, &Clip::stepChanged, this, &RateAppBox::follow);
    // The starting step is applied by hand, so the box begins hidden with its buttons disabled,
    // without waiting for a first step change.
    follow(kClosed);
}

double RateAppBox::shownAt(int step) {
    if (step <= kClosed) {
        return 0;
    }
    if (step <= kOpen) {
        // Step 4 gives (4 - 1) / 9, about 0.33, and step 10 gives exactly 1.
        return double(step - kClosed) / (kOpen - kClosed);
    }
    // The extra 1 in the divisor keeps the last closing step above zero: step 11 gives 1 - 1/9,
    // about 0.89, and step 18 gives 1 - 8/9, about 0.11. The box therefore stays visible until the
    // clip is back at the closed step.
    return 1.0 - double(step - kOpen) / (kSteps - kOpen + 1);
}

void RateAppBox::follow(int step) {
    const double t = shownAt(step);
    setVisible(t > 0);
    // The cast is unchecked and relies on the constructor having given the panel this very kind of
    // effect.
    static_cast<QGraphicsOpacityEffect*>(panel->graphicsEffect())->setOpacity(t);
    // The buttons act only while the box stands open.
    const bool open = step == kOpen;
    avaliar->setEnabled(open);
    nobotao->setEnabled(open);
    if (open) {
        // Focus comes after the enabling above, because a disabled button does not take it.
        avaliar->setFocus();
    }
}

void RateAppBox::paintStep(QPainter& painter, int step) {
    QColor veil(0x00, 0x1a, 0x40);
    // The open box has a veil of 0.55 opacity; at step 4 it is a third of that, about 0.18.
    veil.setAlphaF(0.55 * shownAt(step));
    painter.fillRect(rect(), veil);
}

void RateAppBox::rabu() {
    if (isClosed()) {
        // Opening must enter at step 2, since the routine that removes the +1 button sits on that
        // step.
        gotoAndPlay(kClosed + 1);
    } else if (isOpen()) {
        gotoAndPlay(kClosingFirst);
    }
}

void RateAppBox::avalix() {
    if (isOpen()) {
        page_.openRatePage();
    }
}

void RateAppBox::nobo() {
    // Without this test a call during a run would make the +1 button again and throw the clip back
    // to the first closing step.
    if (!isOpen()) {
        return;
    }
    plusOne_.makeAgain();
    gotoAndPlay(kClosingFirst);
}

}  // namespace services
