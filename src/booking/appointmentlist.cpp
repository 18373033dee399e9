/*
 * Turns the server's answer into grid items in two steps: rows are read as plain texts, then
 * mapped to items unless the first row stands for an empty list.
 */
#include "booking/appointmentlist.h"

#include "exchange/xmlexchange.h"

namespace booking {

QString listDate(const QString& data1) {
    // Cut by position, not parsed: ABCD-EF-GH gives GH-EF-ABCD, and an empty text gives two bare
    // hyphens.
    return data1.mid(8, 2) + u'-' + data1.mid(5, 2) + u'-' + data1.mid(0, 4);
}

AppointmentItem itemOf(const AppointmentRow& row) {
    return {row.idagenda,        row.nomeproduto, row.nomeprofissional,
            listDate(row.data1), row.hora,        kCancelar};
}

QList<AppointmentRow> appointmentRows(const exchange::Answer& answer) {
    const exchange::RowListAnswer rows = answer.rowsRowWise();
    QList<AppointmentRow> list;
    list.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i) {
        const auto own = [&rows, i](const char* name) {
            return rows.field(i, QString::fromLatin1(name)).value_or(QString());
        };
        list.append({own("idagenda"), own("nomeproduto"), own("nomeprofissional"), own("data1"),
                     own("hora"), own("saida")});
    }
    return list;
}

AppointmentList AppointmentList::from(const QList<AppointmentRow>& rows) {
    AppointmentList list;
    // Only the first row's saida is looked at; with it the list has nada set and no items.
    if (!rows.isEmpty() && rows.first().saida == kNada) {
        list.nada = true;
        return list;
    }
    list.items.reserve(rows.size());
    for (const AppointmentRow& row : rows) {
        list.items.append(itemOf(row));
    }
    return list;
}

}  // namespace booking
