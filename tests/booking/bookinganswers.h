/*
 * Builds the XML answers that a scripted server gives to the booking screens, and names the
 * request paths they belong to. A test fills Professional values; professionalsAnswer turns each
 * into an ordered list of fields through fieldsOf and leaves the writing to ScriptedServer::rows.
 * bookingsAnswer writes its XML directly, because the clock stands outside the rows. Everything is
 * inline, so several test sources can include it.
 */
#pragma once

// The server's answers the booking screens' tests script: professionals and
// bookings, in the stand-in's forms.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "booking/slots.h"
#include "support/scriptedserver.h"

namespace bookingtests {

inline const QString kProfessionals = QStringLiteral("/sistema/php/profissional.php");
inline const QString kBookings = QStringLiteral("/sistema/php/horarios.php");
inline const QString kClock = QStringLiteral("/sistema/php/horaatual.php");
inline const QString kParameters = QStringLiteral("/sistema/php/parametrosdia.php");
inline const QString kServices = QStringLiteral("/sistema/php/listaservicos.php");
inline const QString kCheck = QStringLiteral("/sistema/php/verificasessao.php");
inline const QString kVerify = QStringLiteral("/sistema/php/verificaaagendamento.php");
inline const QString kSave = QStringLiteral("/sistema/php/gravaagendamento.php");

struct Professional {
    Professional(QString i, QString n) : id(std::move(i)), nome(std::move(n)) {}
    QString id;
    QString nome;
    // Must keep seven entries, since fieldsOf reads indexes 0 to 6 and pairs index 0 with
    // "segunda".
    QStringList weekdays = {"N", "N", "N", "N", "N", "N", "N"};  // Monday first
    // Slot flags by slot number - 1; an empty list: every slot "False".
    QStringList flags;
    QString mostrafoto = QStringLiteral("True");
    // Without a value the element is left out altogether; an empty string still sends it, but
    // empty.
    std::optional<QString> nomefoto = QStringLiteral("foto.jpg");
    QString formacao = QStringLiteral("Cabeleireira");
};

inline ScriptedServer::Fields fieldsOf(const Professional& p) {
    static const QStringList days = {"segunda", "terca",  "quarta", "quinta",
                                     "sexta",   "sabado", "domingo"};
    ScriptedServer::Fields f{{"idfuncionario", p.id}, {"nome", p.nome}};
    for (int d = 0; d < 7; ++d) {
        f.append({days[d], p.weekdays[d]});
    }
    for (int n = 1; n <= booking::slot::kCount; ++n) {
        // A list that is not empty needs an entry for every slot up to kCount: slot 1 reads index
        // 0, and a shorter list runs past its end.
        f.append({booking::slot::name(n),
                  p.flags.isEmpty() ? QStringLiteral("False") : p.flags.at(n - 1)});
    }
    f.append({"mostrafoto", p.mostrafoto});
    if (p.nomefoto) {
        f.append({"nomefoto", *p.nomefoto});
    }
    f.append({"formacao", p.formacao});
    return f;
}

inline QByteArray professionalsAnswer(const QList<Professional>& list) {
    QList<ScriptedServer::Fields> rows;
    for (const Professional& p : list) {
        rows.append(fieldsOf(p));
    }
    return ScriptedServer::rows(rows, QStringLiteral("profissional"));
}

// The bookings answer: the clock first, then one row per booked time.
inline QByteArray bookingsAnswer(const QString& clock, const QStringList& booked = {}) {
    // The texts go in unescaped, so callers must pass none with markup characters.
    QByteArray out = "<root><dataservidor>" + clock.toUtf8() + "</dataservidor>";
    int id = 1;
    for (const QString& hora : booked) {
        out += "<agenda><idagenda>" + QByteArray::number(id++) + "</idagenda><hora>" +
               hora.toUtf8() + "</hora></agenda>";
    }
    return out + "</root>";
}

}  // namespace bookingtests
