#pragma once

#include <QString>
#include <QTime>

// The day's 103 ten-minute slots, numbered 1 to 103: 06:00 to 22:50 six an
// hour, then 23:00. (Not `slots`: Qt keeps that word as a macro.)
namespace booking {
namespace slot {

inline constexpr int kCount = 103;

// The slot's start time.
QTime start(int n);
// "hora" + hour, + step within the hour unless it is 0: hora6, hora61, hora23.
QString name(int n);
// HH:MM, hour always two digits.
QString time(int n);

}  // namespace slot
}  // namespace booking
