// The app's launch arguments from any bytes: the input is split at NUL into
// arguments after the program's name, and handed to the reader of a tapped
// notification's message.
#include <cstdint>

#include "platform/desktop/desktoplifecycle.h"
#include "slowinput.h"

namespace {
// The one call to the reader: when the launch carries its message otherwise
// (one percent-encoded argument, say), only this line changes.
QVariantMap read(const QStringList& arguments) {
    return platform::DesktopLifecycle::launchMessage(arguments);
}

QStringList arguments(const QByteArray& bytes) {
    QStringList list{QStringLiteral("clientapp")};
    for (const QByteArray& part : bytes.split('\0'))
        list.append(QString::fromLocal8Bit(part));
    return list;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SlowInputCheck slow(size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QVariantMap message = read(arguments(bytes));
    for (auto it = message.cbegin(); it != message.cend(); ++it)
        (void)it.value().toString().size();
    return 0;
}
