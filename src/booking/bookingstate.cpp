#include "booking/bookingstate.h"

namespace booking {

QString dayKeyOf(const QString& serverDateTime) {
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
