#pragma once

#include <QList>
#include <QString>

namespace exchange {
class Answer;
}

namespace booking {

// One row of the cancelaagenda.php answer. Each field is the row's own
// child of that name; a child the row lacks reads as the empty text and is
// never taken from another row.
struct AppointmentRow {
    QString idagenda;
    QString nomeproduto;
    QString nomeprofissional;
    QString data1;
    QString hora;
    QString saida;
};

// One item of the grid `itensagendados`, keyed as its columns.
struct AppointmentItem {
    QString Idagenda;
    QString Servico;
    QString Profissional;
    QString Data;
    QString Hora;
    QString Cancelamento;

    bool operator==(const AppointmentItem&) const = default;
};

// What the customer taps to cancel an appointment.
inline const QString kCancelar = QStringLiteral("Cancelar");
// The first row's verdict that stands for an empty list.
inline const QString kNada = QStringLiteral("nada");

// DD-MM-YYYY from the first ten characters (YYYY-MM-DD) of `data1`;
// anything after them, such as a time, is ignored.
QString listDate(const QString& data1);

AppointmentItem itemOf(const AppointmentRow& row);

// The answer's rows in answer order, each read by its own children.
// Throws exchange::ReadFailure when the answer is unreadable.
QList<AppointmentRow> appointmentRows(const exchange::Answer& answer);

// The list answer as the screen uses it: either the empty-list notice or
// one item per row.
struct AppointmentList {
    bool nada = false;
    QList<AppointmentItem> items;

    static AppointmentList from(const QList<AppointmentRow>& rows);
};

}  // namespace booking
