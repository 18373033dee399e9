#pragma once

#include <QString>

#include "platform/securestore.h"

namespace platform {

// The system keychain (Secret Service on Linux). Never falls back to a
// clear-text file: when no keychain answers, nothing is kept.
class KeychainStore : public SecureStore {
public:
    explicit KeychainStore(QString service) : service_(std::move(service)) {}
    void read(const QString& key, std::function<void(ReadResult)> done) override;
    void write(const QString& key, const QString& value,
               std::function<void(bool stored)> done) override;

private:
    QString service_;
};

}  // namespace platform
