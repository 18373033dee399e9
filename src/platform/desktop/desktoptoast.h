#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/toastservice.h"

class QLabel;

namespace platform {

// A rounded notice centred over the stage for the long duration.
class DesktopToast : public ToastService {
public:
    explicit DesktopToast(QWidget* stage) : stage_(stage) {}
    void show(const QString& text, ToastKind kind, const QColor& textColor) override;

    static constexpr int kLongMs = 3500;

private:
    QPointer<QWidget> stage_;
    QPointer<QLabel> label_;
};

}  // namespace platform
