/*
 * Plays one tune and up to three overlapping bangs, each on its own player, created up front and
 * owned by this object.
 */
#include "services/fireworkssounds.h"

#include <QSoundEffect>
#include <QUrl>

namespace services {

namespace {
constexpr int kBangs = 3;
}

FireworksSounds::FireworksSounds(QObject* parent) : QObject(parent) {
    tune_ = make(QStringLiteral("parabens.wav"));
    for (int i = 0; i < kBangs; ++i) {
        bangs_.push_back(make(QStringLiteral("estouro.wav")));
    }
}

QSoundEffect* FireworksSounds::make(const QString& file) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl(QStringLiteral("qrc:/sounds/") + file));
    effect->setVolume(0.6f);
    return effect;
}

void FireworksSounds::playTune() {
    tune_->play();
}

// Takes the players in turn, so the fourth bang returns to the first. Stopping it beforehand cuts
// off a bang still sounding there and starts the new one from its beginning.
void FireworksSounds::playBang() {
    QSoundEffect* bang = bangs_[nextBang_];
    nextBang_ = (nextBang_ + 1) % bangs_.size();
    bang->stop();
    bang->play();
}

void FireworksSounds::stopAll() {
    tune_->stop();
    for (QSoundEffect* bang : bangs_) {
        bang->stop();
    }
}

bool FireworksSounds::anyPlaying() const {
    if (tune_->isPlaying()) {
        return true;
    }
    for (const QSoundEffect* bang : bangs_) {
        if (bang->isPlaying()) {
            return true;
        }
    }
    return false;
}

}  // namespace services
