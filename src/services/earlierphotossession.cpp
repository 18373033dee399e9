/*
 * Drifts the strip of screen 65 with the pointer and restarts that motion after a pause. Each
 * frame signal reaches fireRoutineFunction(), which passes the pointer's x to the strip only while
 * the flag is set, screen 65 is current and a strip is set.
 */
#include "services/earlierphotossession.h"

#include <QTimer>

#include "app/frameticker.h"
#include "app/inputrouter.h"
#include "app/stage.h"
#include "services/photostrip.h"

namespace services {

EarlierPhotosSession::EarlierPhotosSession(Stage& stage, FrameTicker& ticker,
                                           const InputRouter& input, QObject* parent)
    : QObject(parent), stage_(stage), ticker_(ticker), input_(input) {}

void EarlierPhotosSession::emptyLists() {
    nomf2.clear();
    dataf2.clear();
    nompro2.clear();
}

void EarlierPhotosSession::setStrip(PhotoStrip* strip) {
    recebe_ = strip;
}

void EarlierPhotosSession::registerDrift() {
    connect(&ticker_, &FrameTicker::frame, this, &EarlierPhotosSession::fireRoutineFunction,
            Qt::UniqueConnection);
}

void EarlierPhotosSession::fireRoutineFunction() {
    // `recebe_` is a QPointer, so it reads as null once the strip is destroyed and the tick does
    // nothing.
    if (!prego || stage_.currentNumber() != kScreen || !recebe_) {
        return;
    }
    recebe_->drift(input_.lastPointer().x());
}

void EarlierPhotosSession::resumeDriftLater() {
    // Each call gets its own timer, so a second call does not postpone the first.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("resumeDrift"));
    timer->setSingleShot(true);
    timer->setInterval(kResumeMs);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        prego = true;
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace services
