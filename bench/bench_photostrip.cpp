// One drift tick of the earlier photos' strip with 10 and with 1,000 photos
// whose boxes have fanned out, in a shown window offscreen. The tick moves
// the strip as one piece, so the two should be equal within noise; the goal
// is under 50 us median. The frame (tick and repaint) is shown beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QPropertyAnimation>
#include <QWidget>

#include <vector>

#include "app/appearance.h"
#include "app/designarea.h"
#include "median.h"
#include "offscreenmain.h"
#include "services/photobox.h"
#include "services/photostrip.h"

namespace {

using services::PhotoBox;
using services::PhotoStrip;

// A tick alone, or a tick and the repaint of the stage it asks for.
void drift(benchmark::State& state, bool paint) {
    const int photos = int(state.range(0));
    QWidget window;
    window.resize(DesignArea::kWidth, DesignArea::kHeight);
    DesignArea::apply(&window, QSizeF(1, 1));
    QNetworkAccessManager network;
    auto* strip = new PhotoStrip(&window);
    for (int i = 0; i < photos; ++i) {
        auto* box = new PhotoBox(network, i);
        strip->add(box);
        box->setOffset(PhotoBox::kStep * i);
    }
    window.show();
    QCoreApplication::processEvents();
    const double lowest = PhotoStrip::kStage - strip->stripWidth();

    // The pointer at either edge, turned round at each bound, so every tick
    // moves the strip.
    double pointer = 800;
    std::vector<double> samples;
    double before = strip->stripX();
    bool moved = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        strip->drift(pointer);
        if (paint) {
            window.repaint();
        }
        samples.push_back(timer.nsecsElapsed() / 1e3);
        moved = moved && strip->stripX() != before;
        before = strip->stripX();
        if (before <= lowest) {
            pointer = 0;
        } else if (before >= 1) {
            pointer = 800;
        }
    }
    if (!moved) {
        state.SkipWithError("a tick left the strip where it was");
        return;
    }
    state.counters["median_us"] = median(samples);
}

void BM_DriftTick(benchmark::State& state) {
    drift(state, false);
}
void BM_DriftFrame(benchmark::State& state) {
    drift(state, true);
}

BENCHMARK(BM_DriftTick)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriftFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv);
}
