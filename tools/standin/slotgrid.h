#pragma once

#include <QString>

// The day's 103 ten-minute slots from 06:00 to 23:00, counted from 0.
class SlotGrid {
public:
    static constexpr int kCount = 103;
    static constexpr int kFirstMinute = 6 * 60;

    // Minute of the day at which slot i starts.
    static int minuteOf(int slot) { return kFirstMinute + 10 * slot; }
    // Element name of slot i: hora6, hora61 .. hora225, hora23.
    static QString nameOf(int slot);
    // HH:MM of slot i.
    static QString timeOf(int slot);
    // The slot that starts at "HH:MM" (or "HH:MM:00"); -1 when none does.
    static int slotOfTime(const QString& text);
    // The slot that starts at a minute of the day; -1 when none does.
    static int slotOfMinute(int minute);
};
