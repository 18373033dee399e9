/*
 * Runs the birthday box through its states: closed, an opening animation, then the greeting with
 * backdrop, fireworks, card and close button. open() starts the steps, and the routine set on the
 * greeting step calls greet(), which builds the effect through init() and ties onEnter() to the
 * ticker's frames. The close button and end() both cut that tie before they free the layer and the
 * effect, which the frame step uses.
 */
#include "services/birthdayfireworks.h"

#include <QPainter>
#include <QPushButton>

#include "app/designarea.h"
#include "app/frameticker.h"
#include "app/look.h"
#include "services/birthdaycard.h"
#include "services/birthdaysession.h"
#include "services/fireworkseffect.h"
#include "services/fireworkslayer.h"
#include "services/fireworkssounds.h"

namespace services {

BirthdayFireworks::BirthdayFireworks(BirthdaySession& session, QWidget* backdrop, QWidget* parent)
    : Clip(session.ticker, kGreetingStep, parent), session_(session), backdrop_(backdrop) {
    setObjectName(QStringLiteral("animaaniversario"));
    DesignArea::place(this, QRect(0, 0, DesignArea::kWidth, DesignArea::kHeight));
    setStopSteps({kClosedStep, kGreetingStep});
    setRoutine(kGreetingStep, [this] { greet(); });

    saidatexto = new BirthdayCard(session, session.ticker, this);
    DesignArea::place(saidatexto, QRect(444, 112, 344, 344));
    // An explicit hide keeps the box's own show() from showing the card too. Its first show event,
    // which fills it, therefore waits for greet().
    saidatexto->hide();

    treco = new QPushButton(QStringLiteral("✕"), this);
    treco->setObjectName(QStringLiteral("treco"));
    treco->setAccessibleName(QStringLiteral("Fechar"));
    treco->setToolTip(QStringLiteral("Fechar"));
    setLook(treco, Look::Danger);
    treco->setCursor(Qt::PointingHandCursor);
    treco->setFocusPolicy(Qt::TabFocus);
    DesignArea::setFontSize(treco, 22);
    DesignArea::place(treco, QRect(740, 64, 48, 48));
    treco->hide();

    // Closed: nothing of the greeting shows or takes a tap.
    hide();
}

BirthdayFireworks::~BirthdayFireworks() {
    // The ticker belongs to the session, not to this box, so the frames are cut before the members
    // they use are destroyed.
    stopFrames();
}

void BirthdayFireworks::open() {
    // A call during the opening run or the greeting changes nothing, so neither is restarted.
    if (!isClosed()) {
        return;
    }
    show();
    raise();
    gotoAndPlay(kClosedStep + 1);
}

// The greeting state's entry: backdrop, effect, card over the fireworks and
// the close button over both, then the close button's handler.
void BirthdayFireworks::greet() {
    if (backdrop_) {
        backdrop_->show();
        // The box and the backdrop are siblings under the menu; the backdrop has to lie directly
        // below the box to cover the menu but not the greeting.
        backdrop_->stackUnder(this);
    }
    init();
    saidatexto->show();
    saidatexto->raise();
    treco->show();
    treco->raise();
    // greet() runs once per greeting on the same button, so the connection is unique to keep one
    // tap from closing twice.
    connect(treco, &QPushButton::clicked, this, &BirthdayFireworks::funcfechinho,
            Qt::UniqueConnection);
    treco->setFocus(Qt::OtherFocusReason);
    if (sounds_) {
        sounds_->playTune();
    }
}

void BirthdayFireworks::init() {
    stopFrames();
    // The layer was made from the old effect's image, so it goes before that effect is replaced.
    delete layer_;
    effect_ = std::make_unique<FireworksEffect>(session_.nextSeed());
    effect_->init();
    layer_ = new FireworksLayer(effect_->image(), this);
    DesignArea::place(layer_, QRect(0, 0, effect_->displayWidth, effect_->displayHeight));
    layer_->show();
    layer_->raise();
    // The sounds are made once and kept for later greetings; without them each use is skipped.
    if (session_.sounds && !sounds_) {
        sounds_ = new FireworksSounds(this);
    }
    frames_ = connect(&session_.ticker, &FrameTicker::frame, this, &BirthdayFireworks::onEnter);
}

void BirthdayFireworks::onEnter() {
    if (!effect_) {
        return;
    }
    const bool burst = effect_->onEnter();
    if (burst && sounds_) {
        sounds_->playBang();
    }
    layer_->refresh();
}

void BirthdayFireworks::funcfechinho(bool) {
    if (sounds_) {
        sounds_->stopAll();
    }
    // Frames stop first, so no step finds the layer or the effect gone.
    stopFrames();
    delete layer_;
    layer_ = nullptr;
    effect_.reset();
    saidatexto->hide();
    if (backdrop_) {
        backdrop_->hide();
    }
    // Back on the closed step and not playing, isClosed() holds again and open() can start another
    // run.
    gotoAndStop(kClosedStep);
    hide();
    treco->hide();
}

// Frees what the greeting runs on, but unlike the close button leaves step and visibility alone.
// With no greeting running it has nothing to free.
void BirthdayFireworks::end() {
    if (sounds_) {
        sounds_->stopAll();
    }
    stopFrames();
    delete layer_;
    layer_ = nullptr;
    effect_.reset();
}

void BirthdayFireworks::stopFrames() {
    // Disconnecting an empty handle does nothing, so this can be called at any time.
    disconnect(frames_);
    frames_ = {};
}

// The opening run: a golden ring that widens from the middle with the
// greeting's title fading in; the card takes over at the greeting.
void BirthdayFireworks::paintStep(QPainter& p, int step) {
    if (step == kClosedStep || step >= kGreetingStep) {
        return;
    }
    // t goes from 0 at the closed step to 1 at the greeting. At step 7 it is 6/13, about 0.46: the
    // ring's alpha is down to 137 while the title's is up to 117.
    const double t = double(step - kClosedStep) / (kGreetingStep - kClosedStep);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = t * std::max(width(), height()) * 0.45;
    p.setPen(QPen(QColor(255, 193, 0, int(255 * (1 - t))), height() * 0.02));
    p.setBrush(QColor(255, 250, 231, int(120 * t)));
    p.drawEllipse(centre, radius, radius * height() / width() * 1.4);
    QFont f(QStringLiteral("Fonte1"));
    f.setBold(true);
    f.setPixelSize(qMax(1, int(height() * 0.1)));
    p.setFont(f);
    p.setPen(QColor(0, 51, 102, int(255 * t)));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Feliz aniversário!"));
}

}  // namespace services
