#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class BusinessStore;

// The professionals' working time and the bookings that fill it.
class Schedule {
public:
    struct Professional {
        qint64 id = 0;
        QString nome;
        QString formacao;
        QString foto;
        // Weekday flags, Sunday first (0 = Sunday .. 6 = Saturday): true = no service.
        bool dayOff[7] = {};
        int opens = 0;   // minute of the day
        int closes = 0;  // exclusive
        int pauseFrom = 0;
        int pauseUntil = 0;  // exclusive
    };
    struct Booking {
        qint64 id = 0;
        qint64 clientId = 0;
        qint64 professionalId = 0;
        QString date;  // YYYY-MM-DD
        int firstSlot = 0;
        int slotCount = 1;
    };

    explicit Schedule(const BusinessStore& store);

    static const char* const kWeekdayColumns[7];  // Sunday first

    QList<Professional> professionals() const;
    std::optional<Professional> professional(qint64 id) const;

    // 0 = Sunday .. 6 = Saturday.
    static int weekdayOf(const QDate& date) { return date.dayOfWeek() % 7; }
    static bool worksOn(const Professional& professional, const QDate& date) {
        return !professional.dayOff[weekdayOf(date)];
    }
    // The weekly slot flags (true = open), as the professionals list gives them.
    static QList<bool> weeklyOpen(const Professional& professional);
    // The flags in force on one date: weekly hours, days without service and blocks.
    QList<bool> openOn(const Professional& professional, const QDate& date) const;

    QList<Booking> bookingsOf(qint64 professionalId, const QDate& date) const;
    QList<Booking> bookingsOfClient(qint64 clientId, const QDate& date) const;
    // Slot i is true when some booking of that professional covers it.
    QList<bool> bookedOn(qint64 professionalId, const QDate& date) const;

    // Ten-minute slots that a service of that many minutes takes (at least one).
    static int slotsFor(int minutes) { return minutes <= 10 ? 1 : (minutes + 9) / 10; }

private:
    QList<Booking> readBookings(const QString& where, const QVariantList& values) const;
    const BusinessStore& store_;
};
