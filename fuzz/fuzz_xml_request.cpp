// The stand-in's reading of a request body, from any bytes.
#include <cstdint>
#include <cstdlib>

#include "slowinput.h"
#include "xmlrequest.h"

// A successful parse must leave error() empty and a failed one must set it; either mismatch
// aborts, so a rejection without a reason is reported just like a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SlowInputCheck slow(size);
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    XmlRequest request;
    if (request.parse(text)) {
        if (!request.error().isEmpty())
            std::abort();
        (void)request.missing({QStringLiteral("nomeusuario"), QStringLiteral("senhausuario")});
        (void)request.value(QStringLiteral("id"));
    } else if (request.error().isEmpty()) {
        std::abort();
    }
    return 0;
}
