#pragma once

#include <QDateTime>
#include <optional>

// The server's notion of now: the machine's local time, or a fixed local time
// given on the command line (it then stays fixed, so tests see one instant).
class ServerClock {
public:
    ServerClock() = default;
    explicit ServerClock(const QDateTime& fixed);

    QDateTime now() const;
    // The server's date-time as answers carry it: YYYY-MM-DD HH:MM:SS.
    QString stamp() const;

private:
    std::optional<QDateTime> fixed_;
};
