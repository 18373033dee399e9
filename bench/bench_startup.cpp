// From constructing the stage to the login button shown from a cached
// business configuration, with a real connectivity probe over loopback; and
// the resident memory of the app at that point.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include "app/appearance.h"
#include "app/mainview.h"
#include "app/screenregistry.h"
#include "median.h"
#include "offscreenmain.h"
#include "support/probingplatform.h"
#include "support/residentmemory.h"
#include "support/scriptedserver.h"
#include "support/testapp.h"

namespace {

void BM_StartToLoginButton(benchmark::State& state) {
    ScriptedServer server;
    server.start();
    server.answer({}, QStringLiteral("/"), "ok", 200, "text/plain");
    double rss = 0;
    // Manual time: only construction to the shown button counts.
    for (auto _ : state) {
        // A new platform for each start; the view is declared later and so destroyed before it.
        ProbingPlatform platform;
        {
            // This scope ends the storage object before the clock starts and before the view is
            // made from the same platform.
            exchange::PrivateStorage storage(platform.storageRoot());
            testsupport::writeConfigCache(storage, "agenda.espacobeleza.example",
                                          "Espaço Bela Vida", "Rua das Acácias, 120",
                                          "(11) 4002-8922");
        }

        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<MainView> stage =
            testsupport::makeView(platform, server.proxy(), false);
        MainView& view = *stage;
        testsupport::showAndStart(view);
        QPushButton* button = nullptr;
        // Ends as soon as the button is visible, or after 5 s. The lookup is repeated because the
        // button may not exist yet on the first passes.
        while (!(button && button->isVisible()) && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            button = view.findChild<QPushButton*>(QStringLiteral("btnentrar"));
        }
        if (!button || !button->isVisible()) {
            state.SkipWithError("the login button never showed");
            break;
        }
        // The library expects seconds, so 250,000,000 ns is reported as 0.25.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        // Keeps the highest reading of all iterations, taken after the time is set so that it
        // costs the measurement nothing.
        rss = qMax(rss, testsupport::residentMegabytes());
    }
    state.counters["rss_MB"] = rss;
}
// Each repetition yields the mean of its 20 starts, and the median is taken over the five
// repetitions, not over 100 single starts.
BENCHMARK(BM_StartToLoginButton)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("median", [](const std::vector<double>& v) { return median(v); });

}  // namespace

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv);
}
