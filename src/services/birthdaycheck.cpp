#include "services/birthdaycheck.h"

#include <optional>

namespace services {

namespace {

// A cut compared as a decimal number: digits only, a leading zero allowed,
// the empty text counting as 0; anything else is no number.
std::optional<int> decimal(const QString& text) {
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}  // namespace

BirthdayCheck BirthdayCheck::run(const QString& nascimento, const QDate& today) {
    BirthdayCheck check;
    check.dianiver = nascimento.mid(8, 2);
    check.mesniver = nascimento.mid(5, 2);
    if (!today.isValid()) {
        return check;
    }
    check.diaatual = today.day();
    check.mesatual = today.month();
    const std::optional<int> month = decimal(check.mesniver);
    if (!month || *month != check.mesatual) {
        return check;
    }
    const std::optional<int> day = decimal(check.dianiver);
    if (!day) {
        return check;
    }
    check.faltam = *day > check.diaatual ? QString::number(*day - check.diaatual) : QString();
    check.greets = true;
    return check;
}

}  // namespace services
