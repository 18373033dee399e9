// A record answer and its verdict, read from any bytes: reading either fails
// with ReadFailure or yields fields, and agrees with checkReadable.
#include <cstdint>
#include <cstdlib>

#include "exchange/answers.h"
#include "slowinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SlowInputCheck slow(size);
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool readable = exchange::checkReadable(text).readable;
    try {
        const exchange::RecordAnswer answer = exchange::RecordAnswer::parse(text);
        if (!readable)
            std::abort();
        // The fields the app reads most, and the verdict.
        for (const char* name : {"saida", "cod", "nome", "data", "email", ""}) {
            const QString value = answer.field(QString::fromLatin1(name));
            if (!answer.has(QString::fromLatin1(name)) && !value.isEmpty())
                std::abort();
        }
        (void)answer.verdict();
    } catch (const exchange::ReadFailure& failure) {
        if (readable || failure.description().isEmpty())
            std::abort();
    }
    return 0;
}
