#include "services/particlepool.h"

namespace services {

Particle* ParticlePool::add(double x, double y, double z, double vx, double vy, double vz) {
    Particle* p = free_;
    if (p) {
        free_ = p->prev_;
    } else {
        p = &store_.emplace_back();
    }
    *p = Particle{};
    p->x = x;
    p->y = y;
    p->z = z;
    p->vx = vx;
    p->vy = vy;
    p->vz = vz;
    p->next = head_;
    if (head_) {
        head_->prev_ = p;
    }
    head_ = p;
    ++live_;
    return p;
}

void ParticlePool::recycle(Particle* p) {
    if (p->prev_) {
        p->prev_->next = p->next;
    } else {
        head_ = p->next;
    }
    if (p->next) {
        p->next->prev_ = p->prev_;
    }
    // `next` is left as it was, for a walk that recycles as it goes; the
    // free list runs through prev_.
    p->prev_ = free_;
    free_ = p;
    --live_;
}

void ParticlePool::clear() {
    while (head_) {
        recycle(head_);
    }
}

}  // namespace services
