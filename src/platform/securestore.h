#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The encrypted local store. Asynchronous: callbacks run as later events.
// `answered` is false when no store answered at all (nothing can be kept).
class SecureStore {
public:
    struct ReadResult {
        bool answered = false;
        std::optional<QString> value;  // no entry: nullopt
    };
    virtual ~SecureStore() = default;
    virtual void read(const QString& key, std::function<void(ReadResult)> done) = 0;
    virtual void write(const QString& key, const QString& value,
                       std::function<void(bool stored)> done) = 0;
};

}  // namespace platform
