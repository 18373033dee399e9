#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "booking/bookingstate.h"

struct AppState;
class Stage;

namespace exchange {
class Answer;
class RowListAnswer;
class XmlExchange;
}  // namespace exchange

namespace booking {

// Every `hora` among the rows, in answer order (the column rule).
QStringList bookedTimes(const exchange::RowListAnswer& rows);
// The day parameters over the slot flags; an answer without rows changes nothing.
void takeDayParameters(const exchange::RowListAnswer& rows, ChosenProfessional& chosen);

// The day's schedule data and its refresh: the bookings of the shown day,
// the server's clock and the day parameters, and the clock fields of
// DayGridState. Lives for the run. Each refresh (and each pick) has a
// number: answers of a superseded one change nothing.
class DaySchedule : public QObject {
    Q_OBJECT
public:
    DaySchedule(AppState& app, BookingState& booking, exchange::XmlExchange& exchange, Stage& stage,
                QObject* parent = nullptr);

    // The DayKey (YYYYMMDD) of dataservidor.
    QString pegadata() const;
    // The bookings of the server's day on a pick; on the answer, on to screen 4.
    void chamafuncionario();
    // Keeps the server's today (diaverdadeiro, mesverdadeiro, anoverdadeiro).
    void uno();
    // Cuts ano, mess, diaa, horaservidor, minutoservidor, completo and
    // diasemana from dataservidor (screen 5's entry, today mode's clock).
    void cutClock();
    // One refresh in the mode of atualizaatual; chosen-day mode reads the
    // shown date (DD/MM/YYYY, as txtdataatual shows it).
    void revela(const QString& shownDate);
    void plimbuatualiza(const QString& dayKey, const QStringList& dayMonthYear);
    void quediaehj(const QString& professional, const QString& dayKey);

signals:
    // The grid is disabled while a refresh loads.
    void gridDisabled();
    // A bookings answer of the current refresh: rebuild the grid (`begin`).
    void rebuildWanted();

private:
    using Handle = std::function<void(const exchange::Answer&)>;

    QString professional() const;
    QUrl url(const QString& path) const;
    // `handle`, run only while `refresh` is the current refresh.
    Handle guarded(int refresh, Handle handle);
    // Empties `hor` and asks for the day's bookings.
    void sendBookings(int refresh, const QString& dayKey, Handle handle);

    AppState& app_;
    BookingState& booking_;
    exchange::XmlExchange& exchange_;
    Stage& stage_;
    int refresh_ = 0;
};

}  // namespace booking
