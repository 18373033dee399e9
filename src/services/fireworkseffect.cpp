/*
 * Simulates firework flares and sparks in two particle pools and paints the sparks into a fading
 * image. onEnter() advances one frame in a fixed order: a burst if one is due, the flares, which
 * shed new sparks, the fade of the old picture, then the sparks on top at full strength. Chance
 * comes from one generator, so adding, removing or reordering a draw changes what follows for a
 * given seed.
 */
#include "services/fireworkseffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace services {

// The fields start as init() sets them.
FireworksEffect::FireworksEffect(quint32 seed) : rng_(seed), image_(800, 480) {}

// The generator is not seeded again, so a later init() continues its sequence instead of repeating
// the show.
void FireworksEffect::init() {
    displayWidth = 800;
    displayHeight = 480;
    waitCount = 100;
    // One short of the wait, so the first frame counts up to 100 and bursts at once.
    count = waitCount - 1;
    minWait = 10;
    maxWait = 130;
    maxNumFlares = 90;
    maxNumSparksPerFlare = 2;
    maxNumSparksAtNewFirework = 3000;
    gravity = 0.03;
    maxDragFactorFlare = 0.6;
    maxDragFactorSpark = 0.6;
    topMargin = 6;
    flareList.clear();
    sparkList.clear();
    image_ = SparkImage(displayWidth, displayHeight);
}

quint32 FireworksEffect::randomColor() {
    const auto n = int(colorList.size());
    return colorList[size_t(std::min(int(random() * n), n - 1))];
}

bool FireworksEffect::outside(const Particle& p) const {
    return p.x > displayWidth || p.x < 0 || p.y > displayHeight || p.y < -topMargin;
}

void FireworksEffect::burst(double originX, double originY, double s, quint32 color) {
    // With s = 1 and a draw of 0.5 this is 0.625 * 90 = 56.25, and the loop makes 57 flares.
    const double flares = (0.25 + 0.75 * random() * s) * maxNumFlares;
    const double speed = 8 + 10 * s * s;
    for (int i = 0; i < flares; ++i) {
        const double theta = 2 * std::numbers::pi * random();
        // The arc cosine spreads directions evenly over the sphere; a uniform angle would crowd
        // them at the poles.
        const double phi = std::acos(2 * random() - 1);
        Particle* f = flareList.add(originX, originY, 0, speed * std::sin(phi) * std::cos(theta),
                                    speed * std::sin(phi) * std::sin(theta), speed * std::cos(phi));
        f->airResistance = 0.015;
        f->lifetime = 45 + 60 * random();
        f->color = color;
    }
}

bool FireworksEffect::onEnter() {
    const bool burstStarted = burstIfDue();
    stepFlares();
    image_.fadeAndBlur(0.87);
    stepSparks();
    return burstStarted;
}

bool FireworksEffect::burstIfDue() {
    ++count;
    // While too many sparks live, `count` keeps growing, so a delayed burst starts in the first
    // frame that has room.
    if (count < waitCount || sparkList.liveCount() >= maxNumSparksAtNewFirework) {
        return false;
    }
    waitCount = int(minWait + random() * (maxWait - minWait));
    const quint32 color = randomColor();
    count = 0;
    const double x = 125 + random() * 300;
    const double y = 90 + random() * 90;
    const double s = 0.1 + random() * 0.9;
    burst(x, y, s, color);
    return true;
}

void FireworksEffect::stepFlares() {
    for (Particle* f = flareList.first(); f;) {
        // Read before `f` can be recycled, as its link may not hold afterwards.
        Particle* next = f->next;
        const double length = std::sqrt(f->vx * f->vx + f->vy * f->vy + f->vz * f->vz);
        // Drag grows with speed up to the cap: with a resistance of 0.015, speed 18 loses 27% in a
        // frame, and from speed 40 on the loss stays at 60%.
        const double drag = std::min(maxDragFactorFlare, f->airResistance * length);
        f->vx += 0.05 * u();
        f->vy += 0.05 * u() + gravity;
        f->vz += 0.05 * u();
        f->vx -= drag * f->vx;
        f->vy -= drag * f->vy;
        f->vz -= drag * f->vz;
        f->x += f->vx;
        f->y += f->vy;
        f->z += f->vz;
        ++f->age;
        f->dead = f->age > f->lifetime;
        if (f->dead || outside(*f)) {
            flareList.recycle(f);
        } else {
            // At most two sparks a frame, since random() stays below 1; the last factor makes an
            // ageing flare shed fewer.
            const int sparks =
                int(random() * (maxNumSparksPerFlare + 1) * (1 - f->age / f->lifetime));
            for (int i = 0; i < sparks; ++i) {
                const double d = random();
                Particle* s =
                    sparkList.add(f->x - d * f->vx, f->y - d * f->vy, 0, 0.2 * u(), 0.2 * u(), 0);
                s->lifetime = 10 + random() * 40;
                s->fadeEnd = s->lifetime + 6 + random() * 6;
                s->airResistance = 0.2;
                s->color = f->color;
            }
        }
        f = next;
    }
}

void FireworksEffect::stepSparks() {
    for (Particle* s = sparkList.first(); s;) {
        Particle* next = s->next;
        const double length = std::sqrt(s->vx * s->vx + s->vy * s->vy);
        const double drag = std::min(maxDragFactorSpark, s->airResistance * length);
        s->vx += 0.07 * u();
        s->vy += 0.07 * u() + gravity;
        s->vx -= drag * s->vx;
        s->vy -= drag * s->vy;
        s->x += s->vx;
        s->y += s->vy;
        ++s->age;
        double alpha = 255;
        if (s->age >= s->lifetime) {
            if (s->age < s->fadeEnd) {
                // With lifetime 20 and fadeEnd 30, age 20 gives 255 * 10 / 30 = 85, and later
                // frames sink towards 0.
                alpha = 255 * (s->fadeEnd - s->age) / s->fadeEnd;
            } else {
                s->dead = true;
            }
        }
        if (s->dead || outside(*s)) {
            sparkList.recycle(s);
        } else {
            image_.plot(int(s->x), int(s->y), s->color, int(alpha));
        }
        s = next;
    }
}

}  // namespace services
