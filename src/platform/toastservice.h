#pragma once

#include <QColor>
#include <QString>

namespace platform {

enum class ToastKind { Information, Failure };

class ToastService {
public:
    virtual ~ToastService() = default;
    // Shown for the long duration, centred.
    virtual void show(const QString& text, ToastKind kind, const QColor& textColor) = 0;
};

}  // namespace platform
