// The app's launch arguments from any bytes: the input is split at NUL into
// arguments after the program's name, and handed to the reader of a tapped
// notification's message.
#include <cstdint>

#include "platform/desktop/desktoplifecycle.h"
#include "platform/desktop/pushlaunchform.h"
#include "slowinput.h"

namespace {
// What follows "--push" is read as the one percent-encoded argument that
// carries a tapped notification's message; a message read back is written
// and read again to the same message.
QVariantMap read(const QStringList& arguments) {
    const QStringList after = platform::DesktopLifecycle::launchArguments(arguments);
    if (after.isEmpty()) {
        return {};
    }
    const std::optional<QVariantMap> message = platform::PushLaunchForm::read(after.first());
    if (!message) {
        return {};
    }
    if (platform::PushLaunchForm::read(platform::PushLaunchForm::write(*message)) != message) {
        __builtin_trap();
    }
    return *message;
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
