#include "booking/bookingstate.h"

namespace booking {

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
