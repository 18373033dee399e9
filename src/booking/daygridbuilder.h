#pragma once

#include <QList>
#include <QString>

#include "booking/bookingstate.h"

namespace booking {

inline const QString kAgendar = QStringLiteral("AGENDAR");
inline const QString kOcupado = QStringLiteral("OCUPADO");
inline const QString kIndisponivel = QStringLiteral("Indisponível");

// One row of the day grid: the slot's time ("Hora") and status ("Agendamento").
struct GridRow {
    QString hora;
    QString agendamento;
    bool operator==(const GridRow&) const = default;
};

// What one build shows: the shown date, the 103 rows and, in the order they
// are made, the scroll requests, each row already clamped to the rows the
// grid held at the moment of the request (never before row 0).
struct GridBuild {
    QString shownDate;  // diaa/mess/ano
    QList<GridRow> rows;
    QList<int> scrolls;
};

// The build (`begin`'s judging part): reads completo, diasemana, dias, the
// slot flags and hor; updates fator, umavez, valorcoleta, the scroll flags
// and chamaajuste (the first scroll, `ajustefino`, is the last request).
GridBuild buildDay(DayGridState& state, const ChosenProfessional& chosen);

// Arms all 103 scroll flags (`arranjo`).
void arranjo(DayGridState& state);

}  // namespace booking
