#pragma once

#include <QString>

class BusinessStore;
class Schedule;
class ServerClock;

// Judges booking attempts and package checks the way the business's desk would.
class BookingRules {
public:
    // The values of a booking body that the rules read.
    struct Attempt {
        QString clientId;
        QString professionalId;
        QString date;  // YYYY-MM-DD
        QString time;  // HH:MM
        QString serviceId;
        QString price;
        QString kind;
    };
    struct PackageVerdict {
        QString saida;
        QString nomesessao;
        QString nomepacote;
        QString nomeservico;
    };

    static const QString kAccepted;

    BookingRules(const BusinessStore& store, const Schedule& schedule, const ServerClock& clock);

    // "aceito", or the reason for the refusal in words the customer reads.
    QString verdict(const Attempt& attempt) const;
    // Judges the attempt again and, when accepted, books it; *bookingId gets its id.
    QString save(const Attempt& attempt, qint64* bookingId) const;
    // "negado" (book as usual), "recomenda" (a package session would suit better) or
    // "sempacote" (a package session without a package to draw it from).
    PackageVerdict packageCheck(const QString& clientId, const QString& serviceId) const;

private:
    struct Package {
        QString name;
        QString sessionName;
        qint64 sessionServiceId = 0;
        int left = 0;
    };
    // The customer's packages that still have sessions left, that session's service first.
    QList<Package> packagesOf(qint64 clientId) const;

    const BusinessStore& store_;
    const Schedule& schedule_;
    const ServerClock& clock_;
};
