/*
 * Converts between slot numbers, minutes of the day, clock texts and element names by ten-minute
 * steps from kFirstMinute.
 */
#include "slotgrid.h"

#include <QRegularExpression>

QString SlotGrid::nameOf(int slot) {
    const int minute = minuteOf(slot);
    // Slot 31 starts at minute 670, so hour 11 and step 1 give hora111, while slot 30 gives
    // hora11.
    const int step = (minute % 60) / 10;
    QString name = QStringLiteral("hora") + QString::number(minute / 60);
    if (step != 0)
        name += QString::number(step);
    return name;
}

QString SlotGrid::timeOf(int slot) {
    const int minute = minuteOf(slot);
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

int SlotGrid::slotOfTime(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2}):(\\d{2})(:00)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour > 23 || minute > 59)
        return -1;
    return slotOfMinute(hour * 60 + minute);
}

int SlotGrid::slotOfMinute(int minute) {
    // Without the lower bound, minute 340 would come out as slot -2 instead of -1.
    if (minute < kFirstMinute || (minute - kFirstMinute) % 10 != 0)
        return -1;
    const int slot = (minute - kFirstMinute) / 10;
    // Minute 1380 is slot 102, the last one; 1390 gives 103 and so -1.
    return slot < kCount ? slot : -1;
}
