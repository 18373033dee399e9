#pragma once

#include <QString>

#include <array>
#include <optional>

#include "exchange/privatestorage.h"

namespace exchange {

// The business configuration: host of the server, name, address, phone.
struct BusinessConfig {
    std::optional<QString> dominio;
    std::optional<QString> cliente;
    std::optional<QString> endereco;
    std::optional<QString> telefone;
};

// The device's copies of the business configuration, one folder and file per
// value, written once and never refreshed.
class ConfigCache {
public:
    struct Entry {
        const char* folder;
        const char* file;
        std::optional<QString> BusinessConfig::*field;
    };
    static const std::array<Entry, 4>& entries();

    explicit ConfigCache(PrivateStorage& storage) : storage_(storage) {}

    // Reads the copies in order into `config`. A folder without its file stops
    // the reading there; returns false then.
    bool load(BusinessConfig& config) const;
    // Writes each received value whose folder does not exist yet.
    void storeMissing(const BusinessConfig& received);

private:
    PrivateStorage& storage_;
};

// config.txt: URL-encoded variables. nullopt when the text is not that.
std::optional<BusinessConfig> parseConfigText(const QByteArray& text);

}  // namespace exchange
