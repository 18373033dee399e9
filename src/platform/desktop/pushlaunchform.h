#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace platform {

// The one launch argument that carries a tapped notification's message on
// this machine: "key=value" pairs joined by "&", every value percent-encoded
// as UTF-8 ("type=SimpleNotification&title=Ol%C3%A1&msg=..."). A "+" is a
// plus, never a blank.
class PushLaunchForm {
public:
    static QString write(const QVariantMap& message);
    // Nothing for any text that is not that form: no pair, a pair without
    // "=", a key of other characters than letters, digits and "_", a key
    // twice, a broken "%" escape, or bytes that are not UTF-8.
    static std::optional<QVariantMap> read(const QString& argument);
};

}  // namespace platform
