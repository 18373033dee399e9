/*
 * Checks and slices the server's date texts and empties the professionals' parallel lists
 * together.
 */
#include "booking/bookingstate.h"

#include <QRegularExpression>

namespace booking {

bool isServerDateTime(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})( \\d{2}:\\d{2}.*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(text);
    // The pattern fixes the digits' places; QDate then rejects impossible days such as 2023-02-30.
    return m.hasMatch() &&
           QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

QString dayKeyOf(const QString& serverDateTime) {
    // Takes positions 0-3, 5-6 and 8-9, so 2024-03-25 10:30 gives 20240325.
    return serverDateTime.mid(0, 4) + serverDateTime.mid(5, 2) + serverDateTime.mid(8, 2);
}

void ProfessionalList::clear() {
    idf.clear();
    nom.clear();
    for (Column& c : weekdays) {
        c.clear();
    }
    for (Column& c : professionalSlotFlags) {
        c.clear();
    }
    mosfoto.clear();
    nomfoto.clear();
    form.clear();
}

}  // namespace booking
