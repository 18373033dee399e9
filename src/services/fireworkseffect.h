#pragma once

#include <QRandomGenerator>

#include <array>

#include "services/particlepool.h"
#include "services/sparkimage.h"

namespace services {

// The birthday fireworks without a widget: bursts of flares that shed
// sparks, the sparks' trails faded and blurred in the spark image. One
// onEnter() per displayed frame. The random source is seeded, so a seed
// gives the same frames every run.
class FireworksEffect {
public:
    static constexpr std::array<quint32, 16> colorList = {
        0x68FF04, 0xEFE26D, 0xFC4E50, 0xFFFAE7, 0xFFFFFF, 0xFFC100, 0xE02222, 0xFFA200,
        0xFF0000, 0x8AAAFD, 0x3473E5, 0xC157B7, 0x9B3C8A, 0xF9DC98, 0xDC9C45, 0xEE9338};

    explicit FireworksEffect(quint32 seed);

    // The settings, the empty pools and a clear spark image.
    void init();
    // One frame; true when a burst started in it.
    bool onEnter();
    quint32 randomColor();

    // The settings, as init() sets them.
    int displayWidth = 800;
    int displayHeight = 480;
    int waitCount = 100;
    int count = 99;
    int minWait = 10;
    int maxWait = 130;
    int maxNumFlares = 90;
    int maxNumSparksPerFlare = 2;
    int maxNumSparksAtNewFirework = 3000;
    double gravity = 0.03;
    double maxDragFactorFlare = 0.6;
    double maxDragFactorSpark = 0.6;
    int topMargin = 6;

    ParticlePool flareList;
    ParticlePool sparkList;
    SparkImage& image() { return image_; }
    const SparkImage& image() const { return image_; }

    // A burst at a given origin, size and colour; onEnter() draws them itself.
    void burst(double originX, double originY, double size, quint32 color);
    // The frame's steps, apart, for the benchmarks and tests: a burst when
    // it is due (true when one started), the flares, the trails, the sparks.
    bool burstIfDue();
    void stepFlares();
    void stepSparks();

private:
    double random() { return rng_.generateDouble(); }
    double u() { return 2.0 * rng_.generateDouble() - 1.0; }
    bool outside(const Particle& p) const;

    QRandomGenerator rng_;
    SparkImage image_;
};

}  // namespace services
