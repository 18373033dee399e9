#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

namespace platform {

// The push agent's talk with the app over the local socket: one compact
// JSON object per line.
class JsonLines {
public:
    // A line longer than this ends the connection: nothing honest sends one.
    static constexpr qsizetype kMaxLine = 1 << 20;

    static QByteArray write(const QJsonObject& object);
    // Takes the complete lines out of `buffer`; a line that is not a JSON
    // object is skipped. False when the buffer holds an over-long line.
    static bool read(QByteArray& buffer, QList<QJsonObject>* objects);
};

}  // namespace platform
