// Drawing one month of the date picker where the calendar panel puts it,
// offscreen, effects included: a page turn (the month rebuilt and painted
// over the background with its glow and shadow), a new picker's first draw,
// and one whose background and effects must be made first. At design size
// (argument 1) and twice it (2). The goal is under 1 ms median.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/appearance.h"
#include "app/designarea.h"
#include "booking/datepicker.h"
#include "median.h"
#include "offscreenmain.h"
#include "platform/deviceclock.h"

namespace {

using booking::DatePicker;

struct FixedClock : platform::DeviceClock {
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 10), QTime(14, 30)); }
};

// A shown window at the given window scale, the picker stretched over
// 400 x 300 design units as the panel has it.
struct Stage {
    explicit Stage(const QSizeF& scale) : scale(scale) {
        window.resize(qRound(DesignArea::kWidth * scale.width()),
                      qRound(DesignArea::kHeight * scale.height()));
        DesignArea::apply(&window, scale);
        window.show();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<DatePicker> makePicker(const QString& skin = QStringLiteral("blue")) {
        auto picker = std::make_unique<DatePicker>(clock, &window);
        picker->setDatum(20, 3, 2026);
        picker->setSkin(skin);
        picker->placeStretched(QPointF(210, 15), QSizeF(400, 300));
        return picker;
    }
    QSizeF scale;
    FixedClock clock;
    QWidget window;
};

void tap(QWidget* widget, const QPointF& at) {
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

QSizeF scaleOf(const benchmark::State& state) {
    return state.range(0) == 1 ? QSizeF(1, 1) : QSizeF(2, 2);
}

// A tap on the next arrow and the repaint it asks for.
void BM_PageTurn(benchmark::State& state) {
    Stage stage(scaleOf(state));
    const std::unique_ptr<DatePicker> picker = stage.makePicker();
    picker->show();
    picker->repaint();
    const QPointF next = picker->toWidget(picker->nextArrowBox().center());
    std::vector<double> samples;
    int taps = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        tap(picker.get(), next);
        picker->repaint();
        samples.push_back(timer.nsecsElapsed() / 1e3);
        ++taps;
    }
    const QDate shown = QDate(2026, 3, 1).addMonths(taps);
    if (picker->cells().isEmpty() ||
        picker->cells().first().name !=
            QStringLiteral("1/%1/%2").arg(shown.month()).arg(shown.year())) {
        state.SkipWithError("the next arrow did not turn every page");
        return;
    }
    state.counters["median_us"] = median(samples);
}

// A new picker shown and painted. With `newLook`, in the other skin than
// the picker before, so its background and effects are made anew; else in
// the same, as the panel opens each time, so they are the last picker's.
void firstDraw(benchmark::State& state, bool newLook) {
    Stage stage(scaleOf(state));
    std::vector<double> samples;
    int days = 0;
    bool white = false;
    for (auto _ : state) {
        if (newLook) {
            white = !white;
        }
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<DatePicker> picker =
            stage.makePicker(white ? QStringLiteral("white") : QStringLiteral("blue"));
        picker->show();
        picker->repaint();
        samples.push_back(timer.nsecsElapsed() / 1e3);
        days = int(picker->cells().size());
        state.PauseTiming();
        picker.reset();
        state.ResumeTiming();
    }
    if (days != 31) {
        state.SkipWithError("the preset month was not drawn");
        return;
    }
    state.counters["median_us"] = median(samples);
}

void BM_FirstDraw(benchmark::State& state) {
    firstDraw(state, false);
}
void BM_FirstDrawNewLook(benchmark::State& state) {
    firstDraw(state, true);
}

BENCHMARK(BM_PageTurn)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstDraw)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstDrawNewLook)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv);
}
