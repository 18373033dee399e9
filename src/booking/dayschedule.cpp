#include "booking/dayschedule.h"

#include <QDate>
#include <QPointer>
#include <QTime>

#include <functional>
#include <utility>

#include "app/appstate.h"
#include "app/stage.h"
#include "exchange/answers.h"
#include "exchange/xmlexchange.h"

namespace booking {

namespace {

const QString kBookings = QStringLiteral("/sistema/php/horarios.php");
const QString kClock = QStringLiteral("/sistema/php/horaatual.php");
const QString kParameters = QStringLiteral("/sistema/php/parametrosdia.php");

// A number's text made a number; an empty or non-numeric text counts as 0.
int number(const QString& text) {
    return text.toInt();
}

// 00:00 of the day, or null for a day that does not exist.
QDateTime midnight(int year, int month, int day) {
    const QDate date(year, month, day);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

// Weekday with 0 = Sunday; Qt counts 1 = Monday .. 7 = Sunday (0 when null).
int weekday(const QDateTime& instant) {
    return instant.date().dayOfWeek() % 7;
}

}  // namespace

QStringList bookedTimes(const exchange::RowListAnswer& rows) {
    QStringList times;
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (std::optional<QString> hora = rows.field(i, QStringLiteral("hora"))) {
            times.append(*std::move(hora));
        }
    }
    return times;
}

void takeDayParameters(const exchange::RowListAnswer& rows, ChosenProfessional& chosen) {
    if (rows.rowCount() == 0) {
        return;
    }
    // Each row overwrites all flags in turn, so the last row's values are
    // the ones left.
    const int last = rows.rowCount() - 1;
    for (int n = 1; n <= slot::kCount; ++n) {
        chosen.chosenSlotFlags[std::size_t(n - 1)] = rows.field(last, slot::name(n));
    }
}

DaySchedule::DaySchedule(AppState& app, BookingState& booking, exchange::XmlExchange& exchange,
                         Stage& stage, QObject* parent)
    : QObject(parent), app_(app), booking_(booking), exchange_(exchange), stage_(stage) {}

QString DaySchedule::pegadata() const {
    return dayKeyOf(app_.dataservidor.value_or(QString()));
}

void DaySchedule::chamafuncionario() {
    const int refresh = ++refresh_;
    sendBookings(refresh, pegadata(), [this](const exchange::Answer& answer) {
        const exchange::RowListAnswer rows = answer.rows();
        // Without a first child there is no clock to take: the pick stops.
        if (!rows.firstRowText()) {
            return;
        }
        // A first child that is no date-time is read as no answer at all.
        const QString& clock = *rows.firstRowText();
        if (!isServerDateTime(clock)) {
            throw exchange::ReadFailure(QStringLiteral("The first element holds no date: ") +
                                        clock.left(40));
        }
        app_.dataservidor = clock;
        booking_.grid.hor.append(bookedTimes(rows));
        stage_.goTo(4);
    });
}

void DaySchedule::uno() {
    const QString clock = app_.dataservidor.value_or(QString());
    DayGridState& grid = booking_.grid;
    grid.diaverdadeiro = clock.mid(8, 2);
    grid.mesverdadeiro = clock.mid(5, 2);
    grid.anoverdadeiro = clock.mid(0, 4);
}

void DaySchedule::cutClock() {
    const QString clock = app_.dataservidor.value_or(QString());
    DayGridState& grid = booking_.grid;
    grid.ano = clock.mid(0, 4);
    grid.mess = clock.mid(5, 2);
    grid.diaa = clock.mid(8, 2);
    grid.horaservidor = clock.mid(11, 2);
    grid.minutoservidor = clock.mid(14, 2);
    const QTime time(number(grid.horaservidor), number(grid.minutoservidor));
    const QDateTime day = midnight(number(grid.ano), number(grid.mess), number(grid.diaa));
    grid.completo = day.isValid() && time.isValid() ? QDateTime(day.date(), time) : QDateTime();
    grid.diasemana = weekday(grid.completo);
}

void DaySchedule::revela(const QString& shownDate) {
    ++refresh_;
    DayGridState& grid = booking_.grid;
    if (!grid.atualizaatual) {
        emit gridDisabled();
        const QStringList parts = shownDate.split(u'/');
        grid.diaa = parts.value(0);
        grid.mess = parts.value(1);
        grid.ano = parts.value(2);
        plimbuatualiza(grid.ano + grid.mess + grid.diaa, {grid.diaa, grid.mess, grid.ano});
        return;
    }
    // The parameters go with the day known before the clock answers.
    quediaehj(professional(), pegadata());
    emit gridDisabled();
    const int refresh = refresh_;
    exchange::Handlers handlers;
    handlers.onComplete = guarded(refresh, [this, refresh](const exchange::Answer& answer) {
        const std::optional<QString> clock = answer.rows().first(QStringLiteral("dataservidor"));
        if (!clock) {
            return;
        }
        app_.dataservidor = *clock;
        cutClock();
        sendBookings(refresh, pegadata(), [this](const exchange::Answer& bookings) {
            booking_.grid.hor.append(bookedTimes(bookings.rows()));
            emit rebuildWanted();
        });
    });
    exchange_.postEmpty(url(kClock), std::move(handlers));
}

void DaySchedule::plimbuatualiza(const QString& dayKey, const QStringList& dayMonthYear) {
    quediaehj(professional(), dayKey);
    DayGridState& grid = booking_.grid;
    grid.completo = midnight(number(dayMonthYear.value(2)), number(dayMonthYear.value(1)),
                             number(dayMonthYear.value(0)));
    grid.diasemana = weekday(grid.completo);
    sendBookings(refresh_, dayKey, [this](const exchange::Answer& answer) {
        booking_.grid.hor.append(bookedTimes(answer.rows()));
        emit rebuildWanted();
    });
}

void DaySchedule::quediaehj(const QString& professional, const QString& dayKey) {
    // No onIOError: a lost answer leaves the flags as they were.
    exchange::Handlers handlers;
    handlers.onComplete = guarded(refresh_, [this](const exchange::Answer& answer) {
        takeDayParameters(answer.rows(), booking_.chosen);
    });
    exchange_.post(
        url(kParameters), exchange::BodyStyle::Root,
        {{QStringLiteral("idfuncionario"), professional}, {QStringLiteral("dataconsulta"), dayKey}},
        std::move(handlers));
}

QString DaySchedule::professional() const {
    return booking_.chosen.funcionario.value_or(QString());
}

QUrl DaySchedule::url(const QString& path) const {
    return exchange::serverUrl(app_.config.dominio.value_or(QString()), path);
}

DaySchedule::Handle DaySchedule::guarded(int refresh, Handle handle) {
    // A handler may outlive the schedule; a superseded refresh's answer is
    // dropped whole.
    return [self = QPointer<DaySchedule>(this), refresh,
            handle = std::move(handle)](const exchange::Answer& answer) {
        if (self && self->refresh_ == refresh) {
            handle(answer);
        }
    };
}

void DaySchedule::sendBookings(int refresh, const QString& dayKey, Handle handle) {
    // The day's list starts anew when its request leaves, not on the answer.
    booking_.grid.hor.clear();
    exchange::Handlers handlers;
    handlers.onComplete = guarded(refresh, std::move(handle));
    exchange_.post(
        url(kBookings), exchange::BodyStyle::Root,
        {{QStringLiteral("funcionario"), professional()}, {QStringLiteral("dataconsulta"), dayKey}},
        std::move(handlers));
}

}  // namespace booking
