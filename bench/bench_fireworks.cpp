// The birthday fireworks' frame on one core: one onEnter() with 3,000 live
// sparks (and a burst's flares) under 2 ms median, and the trails' fade and
// blur of the 800 x 480 spark image under 1.5 ms median.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <vector>

#include "median.h"
#include "services/fireworkseffect.h"

namespace {

using services::FireworksEffect;
using services::Particle;

// Sparks all over the area, glowing for good, until there are `n`.
void topUpSparks(FireworksEffect& fx, QRandomGenerator& rng, int n) {
    while (fx.sparkList.liveCount() < n) {
        Particle* s = fx.sparkList.add(rng.bounded(800.0), rng.bounded(480.0), 0,
                                       rng.bounded(0.4) - 0.2, rng.bounded(0.4) - 0.2, 0);
        s->lifetime = 1e9;
        s->fadeEnd = 2e9;
        s->airResistance = 0.2;
        s->color = FireworksEffect::colorList[rng.bounded(16)];
    }
}

void topUpFlares(FireworksEffect& fx) {
    if (fx.flareList.liveCount() < 45) {
        fx.burst(275, 135, 1.0, 0xFFC100);
    }
}

void BM_FrameWith3000Sparks(benchmark::State& state) {
    FireworksEffect fx(42);
    QRandomGenerator rng(7);
    // No burst of its own: the bench keeps the counts where it wants them.
    fx.waitCount = 1 << 30;
    // Warm trails first, as in a running greeting.
    for (int i = 0; i < 30; ++i) {
        topUpSparks(fx, rng, 3000);
        topUpFlares(fx);
        fx.onEnter();
    }
    std::vector<double> samples;
    int lowest = 3000;
    for (auto _ : state) {
        state.PauseTiming();
        topUpSparks(fx, rng, 3000);
        topUpFlares(fx);
        lowest = std::min(lowest, fx.sparkList.liveCount());
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        fx.onEnter();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (lowest < 3000) {
        state.SkipWithError("fewer than 3000 sparks were live");
        return;
    }
    state.counters["median_ms"] = median(samples);
}

void BM_FadeAndBlur(benchmark::State& state) {
    FireworksEffect fx(42);
    QRandomGenerator rng(9);
    fx.waitCount = 1 << 30;
    topUpSparks(fx, rng, 3000);
    for (int i = 0; i < 10; ++i) {
        fx.onEnter();
    }
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        fx.image().fadeAndBlur(0.87);
        samples.push_back(timer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(fx.image().image().constBits());
    }
    state.counters["median_ms"] = median(samples);
}

BENCHMARK(BM_FrameWith3000Sparks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FadeAndBlur)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
