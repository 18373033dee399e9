// config.txt from any bytes: nullopt or a configuration, never a fault.
#include <cstdint>

#include "exchange/configcache.h"
#include "slowinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SlowInputCheck slow(size);
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto config = exchange::parseConfigText(text)) {
        for (const auto& entry : exchange::ConfigCache::entries())
            (void)((*config).*entry.field).value_or(QString()).size();
    }
    return 0;
}
