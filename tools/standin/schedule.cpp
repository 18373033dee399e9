/*
 * Reads professionals, blocked times and bookings from the store and turns them into lists of
 * SlotGrid::kCount flags, one per slot. openOn() takes the weekly hours and clears what is
 * blocked, while bookedOn() marks what is taken; neither consults the other, so a free slot is one
 * that is open in the first list and unmarked in the second. Ranges of minutes include their start
 * and exclude their end.
 */
#include "schedule.h"

#include "businessstore.h"
#include "slotgrid.h"

// Sunday comes first, at index 0, the same order as the day columns below and
// Professional::dayOff.
const char* const Schedule::kWeekdayColumns[7] = {"domingo", "segunda", "terca", "quarta",
                                                  "quinta",  "sexta",   "sabado"};

namespace {
// professionalFrom() reads these by position: 4 to 10 are the days, 11 to 14 the hours. A column
// added or moved here has to be matched there.
const QString kProfessionalColumns = QStringLiteral(
    "id, nome, formacao, foto, domingo, segunda, terca, quarta, quinta, sexta, sabado,"
    " abre, fecha, pausa_de, pausa_ate");

Schedule::Professional professionalFrom(const QSqlQuery& query) {
    Schedule::Professional p;
    p.id = query.value(0).toLongLong();
    p.nome = query.value(1).toString();
    p.formacao = query.value(2).toString();
    p.foto = query.value(3).toString();
    for (int day = 0; day < 7; ++day)
        p.dayOff[day] = query.value(4 + day).toString() == QLatin1String("S");
    p.opens = query.value(11).toInt();
    p.closes = query.value(12).toInt();
    // A NULL reads as 0, and a pause from 0 until 0 covers no minute, so it needs no special case.
    p.pauseFrom = query.value(13).toInt();
    p.pauseUntil = query.value(14).toInt();
    return p;
}
}  // namespace

Schedule::Schedule(const BusinessStore& store) : store_(store) {}

QList<Schedule::Professional> Schedule::professionals() const {
    QList<Professional> list;
    QSqlQuery query = store_.run(QStringLiteral("SELECT ") + kProfessionalColumns +
                                 QStringLiteral(" FROM profissional ORDER BY id"));
    while (query.next())
        list.append(professionalFrom(query));
    return list;
}

std::optional<Schedule::Professional> Schedule::professional(qint64 id) const {
    QSqlQuery query = store_.run(QStringLiteral("SELECT ") + kProfessionalColumns +
                                     QStringLiteral(" FROM profissional WHERE id = ?"),
                                 {id});
    if (!query.next())
        return std::nullopt;
    return professionalFrom(query);
}

QList<bool> Schedule::weeklyOpen(const Professional& professional) {
    QList<bool> open;
    open.reserve(SlotGrid::kCount);
    for (int slot = 0; slot < SlotGrid::kCount; ++slot) {
        const int minute = SlotGrid::minuteOf(slot);
        // With hours 540 to 1080 and a pause from 720 to 780, a slot at 720 is closed, one at 780
        // is open again, and one at 1080 is closed.
        const bool working = minute >= professional.opens && minute < professional.closes;
        const bool pausing = minute >= professional.pauseFrom && minute < professional.pauseUntil;
        open.append(working && !pausing);
    }
    return open;
}

QList<bool> Schedule::openOn(const Professional& professional, const QDate& date) const {
    // A day off closes every slot, so the blocked times needn't be read.
    if (!worksOn(professional, date))
        return QList<bool>(SlotGrid::kCount, false);
    QList<bool> open = weeklyOpen(professional);
    // A row counts by its exact date or by its weekday. The parentheses matter: AND binds tighter
    // than OR, so without them weekday blocks of other professionals would count too.
    QSqlQuery query =
        store_.run(QStringLiteral("SELECT de, ate FROM bloqueio WHERE idfuncionario = ?"
                                  " AND (data = ? OR diasemana = ?)"),
                   {professional.id, date.toString(Qt::ISODate), weekdayOf(date)});
    while (query.next()) {
        const int from = query.value(0).toInt();
        const int until = query.value(1).toInt();
        // Slots are only ever cleared here, so overlapping blocks and their order make no
        // difference.
        for (int slot = 0; slot < SlotGrid::kCount; ++slot) {
            const int minute = SlotGrid::minuteOf(slot);
            if (minute >= from && minute < until)
                open[slot] = false;
        }
    }
    return open;
}

// The condition is pasted into the SQL as it stands, so it must be fixed text with placeholders;
// anything variable belongs in values, in the same order.
QList<Schedule::Booking> Schedule::readBookings(const QString& where,
                                                const QVariantList& values) const {
    QList<Booking> list;
    QSqlQuery query = store_.run(
        QStringLiteral(
            "SELECT id, idcliente, idfuncionario, data, hora, slots FROM agenda WHERE ") +
            where + QStringLiteral(" ORDER BY hora, id"),
        values);
    while (query.next()) {
        Booking booking;
        booking.id = query.value(0).toLongLong();
        booking.clientId = query.value(1).toLongLong();
        booking.professionalId = query.value(2).toLongLong();
        booking.date = query.value(3).toString();
        booking.firstSlot = SlotGrid::slotOfTime(query.value(4).toString());
        // A missing or zero count becomes 1, so a booking takes up at least its own slot.
        booking.slotCount = qMax(1, query.value(5).toInt());
        // Leaves out bookings whose time gives a negative slot, which bookedOn() would otherwise
        // use as an index.
        if (booking.firstSlot >= 0)
            list.append(booking);
    }
    return list;
}

QList<Schedule::Booking> Schedule::bookingsOf(qint64 professionalId, const QDate& date) const {
    return readBookings(QStringLiteral("idfuncionario = ? AND data = ?"),
                        {professionalId, date.toString(Qt::ISODate)});
}

QList<Schedule::Booking> Schedule::bookingsOfClient(qint64 clientId, const QDate& date) const {
    return readBookings(QStringLiteral("idcliente = ? AND data = ?"),
                        {clientId, date.toString(Qt::ISODate)});
}

QList<bool> Schedule::bookedOn(qint64 professionalId, const QDate& date) const {
    QList<bool> booked(SlotGrid::kCount, false);
    for (const Booking& booking : bookingsOf(professionalId, date)) {
        for (int i = 0; i < booking.slotCount; ++i) {
            const int slot = booking.firstSlot + i;
            // A booking that runs past the last slot is cut off: four slots starting at kCount - 2
            // mark only the final two.
            if (slot < SlotGrid::kCount)
                booked[slot] = true;
        }
    }
    return booked;
}
