#pragma once

#include <QObject>

#include <vector>

class QSoundEffect;

namespace services {

// The greeting's sounds: a short tune as it opens and a bang per burst, a
// few bangs at once at most.
class FireworksSounds : public QObject {
    Q_OBJECT
public:
    explicit FireworksSounds(QObject* parent);

    void playTune();
    void playBang();
    // Stops every sound that is playing.
    void stopAll();
    bool anyPlaying() const;

private:
    QSoundEffect* make(const QString& file);

    QSoundEffect* tune_ = nullptr;
    std::vector<QSoundEffect*> bangs_;
    size_t nextBang_ = 0;
};

}  // namespace services
