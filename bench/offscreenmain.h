#pragma once

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include "app/appearance.h"

// The main of a benchmark of widgets: offscreen, with the app's look.
inline int runOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appearance::install(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
