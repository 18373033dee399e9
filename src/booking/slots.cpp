/*
 * Derives a slot's name and its displayed time from its start time alone.
 */
#include "booking/slots.h"

namespace booking {
namespace slot {

QTime start(int n) {
    // Slot 8 starts 70 minutes after 06:00, at 07:10.
    return QTime(6, 0).addSecs(60 * 10 * (n - 1));
}

QString name(int n) {
    const QTime t = start(n);
    const int step = t.minute() / 10;
    return step == 0 ? QStringLiteral("hora%1").arg(t.hour())
                     : QStringLiteral("hora%1%2").arg(t.hour()).arg(step);
}

QString time(int n) {
    return start(n).toString(QStringLiteral("HH:mm"));
}

}  // namespace slot
}  // namespace booking
