/*
 * Yields the fixed time or the machine's local time, cut to whole seconds so that now() and
 * stamp() agree.
 */
#include "serverclock.h"

ServerClock::ServerClock(const QDateTime& fixed) : fixed_(fixed) {}

QDateTime ServerClock::now() const {
    QDateTime value = fixed_ ? *fixed_ : QDateTime::currentDateTime();
    value.setTime(QTime(value.time().hour(), value.time().minute(), value.time().second()));
    return value;
}

QString ServerClock::stamp() const {
    return now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
