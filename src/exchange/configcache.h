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

    // Complete: all four copies are there. Incomplete: some folder is missing
    // (never written, or a start ended before writing it); what is there was
    // read. Broken: a folder without its file; the reading stopped there.
    enum class State { Complete, Incomplete, Broken };

    // Reads the copies in order into `config`, skipping missing folders.
    State read(BusinessConfig& config) const;
    // The same reading; false only when Broken.
    bool load(BusinessConfig& config) const { return read(config) != State::Broken; }
    // Writes each received value whose folder does not exist yet, dominio
    // last: its folder then means the others are written. When another value
    // could not be written, dominio is left out, so the next start fetches
    // again. Returns whether every received value is now in place.
    bool storeMissing(const BusinessConfig& received);

private:
    // Writes the entry's received value unless its copy exists; whether the
    // copy is there afterwards (true when nothing was received).
    bool writeOne(const Entry& entry, const BusinessConfig& received);

    PrivateStorage& storage_;
};

// config.txt: URL-encoded variables. nullopt when the text is not that.
std::optional<BusinessConfig> parseConfigText(const QByteArray& text);

}  // namespace exchange
