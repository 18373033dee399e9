#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "booking/slots.h"

namespace booking {

// A value read from a row list: absent when the answer held fewer elements
// of its name than rows. Absent is neither "S" nor "False".
using Value = std::optional<QString>;

// A server date-time text: a real date YYYY-MM-DD, optionally followed by a
// blank and the time HH:MM (anything after the minute is not looked at).
bool isServerDateTime(const QString& text);

// The DayKey (YYYYMMDD) of a server date-time text "YYYY-MM-DD HH:MM...",
// read by character position.
QString dayKeyOf(const QString& serverDateTime);
using Column = QList<Value>;

// The professionals answer as parallel lists, entry i of each belonging to
// the i-th professional. Emptied on every entry of screen 3.
struct ProfessionalList {
    Column idf, nom;
    // segunda .. domingo: Monday first.
    std::array<Column, 7> weekdays;
    // hor6 .. hor23: the professional's own slot flags, by slot number - 1.
    std::array<Column, slot::kCount> professionalSlotFlags;
    Column mosfoto, nomfoto, form;

    void clear();
    int size() const { return int(idf.size()); }
};

// The professional picked last; lives until the next pick.
struct ChosenProfessional {
    Value funcionario;
    Value nomefuncionario;
    // segundafinal .. domingofinal: Monday first.
    std::array<Value, 7> weekdays;
    // hora6final .. hora23final, by slot number - 1; the day parameters
    // overwrite them.
    std::array<Value, slot::kCount> chosenSlotFlags;
    Value mostrafinal;
    Value nomefinal;
    Value formacao;
    // Weekdays without service, 0 = Sunday .. 6 = Saturday.
    QList<int> dias;
    QString nnomefuncionario;
    QString nfuncionario;
};

// The shown day, the clock and the grid's own state.
struct DayGridState {
    // The shown day as texts (year of 4, month and day of 2).
    QString ano, mess, diaa;
    QString horaservidor, minutoservidor;
    // The reference instant, whole minutes.
    QDateTime completo;
    // Weekday of completo, 0 = Sunday.
    int diasemana = 0;
    // true: the server's today (today mode); false: a chosen day.
    bool atualizaatual = true;
    // Booked times of the shown day (BookedTime texts), in answer order.
    QStringList hor;
    // The server's today, kept on entering screen 5.
    QString diaverdadeiro, mesverdadeiro, anoverdadeiro;

    // The builder's state.
    QString fator = QStringLiteral("S");
    int umavez = 1;
    int valorcoleta = 1;
    int chamaajuste = 1;
    // h1 .. h103, by slot number - 1.
    std::array<int, slot::kCount> scrollArmed{};
    // The row last touched; kept across visits to screen 5.
    std::optional<int> rowID;
    // The time of the row tapped last in the status column.
    QString escolhahora;
};

// The booking road's state for the whole run.
struct BookingState {
    ProfessionalList professionals;
    ChosenProfessional chosen;
    DayGridState grid;
};

}  // namespace booking
