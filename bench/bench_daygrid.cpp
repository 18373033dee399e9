// Building the day grid and showing it in `lista`, as screen 5 does on
// entry and on each minute's refresh: under 2 ms a build, under 5 ms a
// whole minute's tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "app/appearance.h"
#include "app/designarea.h"
#include "booking/daygrid.h"
#include "booking/daygridbuilder.h"
#include "booking/dayschedule.h"
#include "exchange/xmlexchange.h"
#include "median.h"
#include "offscreenmain.h"

namespace {

using namespace booking;

// A Tuesday at noon: 36 slots past, a busy professional.
DayGridState noon() {
    DayGridState s;
    s.ano = QStringLiteral("2026");
    s.mess = QStringLiteral("03");
    s.diaa = QStringLiteral("10");
    s.completo = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    s.diasemana = 2;
    for (int n = 1; n <= slot::kCount; n += 4) {
        s.hor << slot::start(n).toString(QStringLiteral("HH:mm:ss"));
    }
    return s;
}

ChosenProfessional busyProfessional() {
    ChosenProfessional p;
    p.dias = {0};
    for (int n = 1; n <= slot::kCount; ++n) {
        p.chosenSlotFlags[n - 1] = n % 9 == 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    return p;
}

// The grid where the screen puts it, on a shown window.
struct Stage {
    Stage() {
        window.resize(DesignArea::kWidth, DesignArea::kHeight);
        grid = new DayGrid(&window);
        DesignArea::place(grid, QRect(24, 80, 496, 312));
        DesignArea::apply(&window, QSizeF(1, 1));
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    DayGrid* grid = nullptr;
};

enum class Moment { Entry, Refresh };

// One build and its show; with `paint`, the grid's repaint too.
void runBuilds(benchmark::State& state, Moment moment, bool paint) {
    Stage stage;
    const ChosenProfessional p = busyProfessional();
    DayGridState s = noon();
    std::vector<double> samples;
    int bookingSlot = 40;
    for (auto _ : state) {
        state.PauseTiming();
        if (moment == Moment::Entry) {
            // As screen 5 leaves the state on entry, over an empty grid.
            s.umavez = 1;
            s.valorcoleta = 1;
            s.chamaajuste = 1;
            arranjo(s);
            stage.grid->clearRows();
        } else {
            // A new booking each minute, so every show changes a row.
            s.hor.last() = slot::start(bookingSlot).toString(QStringLiteral("HH:mm:ss"));
            bookingSlot = bookingSlot == 100 ? 40 : bookingSlot + 1;
        }
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        const GridBuild build = buildDay(s, p);
        stage.grid->show(build);
        if (paint) {
            stage.grid->viewport()->repaint();
        }
        samples.push_back(clock.nsecsElapsed() / 1e3);
        benchmark::DoNotOptimize(build.rows.constData());
    }
    if (stage.grid->rowCount() != slot::kCount) {
        state.SkipWithError("the grid does not hold 103 rows");
        return;
    }
    state.counters["median_us"] = median(samples);
}

void BM_EntryBuildAndShow(benchmark::State& state) {
    runBuilds(state, Moment::Entry, false);
}
void BM_RefreshBuildAndShow(benchmark::State& state) {
    runBuilds(state, Moment::Refresh, false);
}
void BM_EntryBuildShowAndPaint(benchmark::State& state) {
    runBuilds(state, Moment::Entry, true);
}
void BM_RefreshBuildShowAndPaint(benchmark::State& state) {
    runBuilds(state, Moment::Refresh, true);
}
BENCHMARK(BM_EntryBuildAndShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshBuildAndShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntryBuildShowAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshBuildShowAndPaint)->Unit(benchmark::kMicrosecond);

// One minute's tick as it lands: the clock, bookings and day parameters
// answers read, then the grid rebuilt and shown. The goal is under 5 ms.
QByteArray rowsOf(const QString& row, const QList<std::pair<QString, QString>>& fields, int count) {
    QByteArray out = "<root>";
    for (int i = 0; i < count; ++i) {
        out += "<" + row.toUtf8() + ">";
        for (const auto& [name, value] : fields) {
            out += "<" + name.toUtf8() + ">" + value.toUtf8() + "</" + name.toUtf8() + ">";
        }
        out += "</" + row.toUtf8() + ">";
    }
    return out + "</root>";
}

void BM_MinuteTick(benchmark::State& state) {
    Stage stage;
    ChosenProfessional p = busyProfessional();
    DayGridState s = noon();
    stage.grid->show(buildDay(s, p));
    const QByteArray clock =
        rowsOf(QStringLiteral("hora"),
               {{QStringLiteral("dataservidor"), QStringLiteral("2026-03-10 12:01:00")}}, 1);
    QByteArray bookings = "<root><dataservidor>2026-03-10 12:01:00</dataservidor>";
    for (int n = 1; n <= slot::kCount; n += 4) {
        bookings += "<agenda><idagenda>" + QByteArray::number(n) + "</idagenda><hora>" +
                    slot::start(n).toString(QStringLiteral("HH:mm:ss")).toUtf8() +
                    "</hora></agenda>";
    }
    bookings += "</root>";
    QList<std::pair<QString, QString>> flags;
    for (int n = 1; n <= slot::kCount; ++n) {
        flags.append(
            {slot::name(n), n % 7 == 0 ? QStringLiteral("True") : QStringLiteral("False")});
    }
    const QByteArray parameters = rowsOf(QStringLiteral("parametros"), flags, 1);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        takeDayParameters(exchange::Answer(parameters).rows(), p);
        const std::optional<QString> now =
            exchange::Answer(clock).rows().first(QStringLiteral("dataservidor"));
        s.hor = bookedTimes(exchange::Answer(bookings).rows());
        const GridBuild build = buildDay(s, p);
        stage.grid->show(build);
        samples.push_back(timer.nsecsElapsed() / 1e3);
        benchmark::DoNotOptimize(now);
    }
    state.counters["median_us"] = median(samples);
}
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMicrosecond);

// The build alone, the floor under the above.
void BM_BuildOnly(benchmark::State& state) {
    const ChosenProfessional p = busyProfessional();
    DayGridState s = noon();
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildDay(s, p).rows.constData());
    }
}
BENCHMARK(BM_BuildOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv);
}
