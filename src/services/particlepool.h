#pragma once

#include <QtGlobal>

#include <deque>

namespace services {

// One particle of the fireworks. Every field the effect reads is set when the
// particle is added, so a reused one carries nothing over.
struct Particle {
    double x = 0, y = 0, z = 0;
    double vx = 0, vy = 0, vz = 0;
    int age = 0;
    bool dead = false;
    quint32 color = 0;  // 0xRRGGBB
    double airResistance = 0;
    // A flare's lifetime; a spark's end of glow and end of fade, in frames.
    double lifetime = 0;
    double fadeEnd = 0;

    // The next live particle of a walk (the one added before this one).
    Particle* next = nullptr;

private:
    friend class ParticlePool;
    Particle* prev_ = nullptr;
};

// A pool of particles: live ones in a list from the last added, recycled ones
// kept for reuse, so that nothing is allocated once the pool is warm.
class ParticlePool {
public:
    ParticlePool() = default;
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    // A live particle at age 0, first among the live ones.
    Particle* add(double x, double y, double z, double vx, double vy, double vz);
    // The last added live particle; follow `next` for the others.
    Particle* first() const { return head_; }
    // Takes a live particle out of the walk and keeps it for reuse; its
    // `next` stays readable until the next add.
    void recycle(Particle* particle);
    // Recycles every live particle.
    void clear();

    int liveCount() const { return live_; }
    // Particles ever made: stops growing once the pool is warm.
    int made() const { return int(store_.size()); }

private:
    std::deque<Particle> store_;  // stable addresses
    Particle* head_ = nullptr;
    Particle* free_ = nullptr;
    int live_ = 0;
};

}  // namespace services
