#pragma once

#include <QPointer>
#include <QToolButton>

#include "platform/platformservices.h"
#include "platform/plusonebutton.h"

namespace platform {

// A small "+1" button over the stage that opens the address in the browser.
class DesktopPlusOne : public PlusOneButton {
public:
    DesktopPlusOne(QWidget* stage, const PlatformServices::PlusOneSettings& settings);
    ~DesktopPlusOne() override;
    void refresh() override;
    void remove() override;
    bool shown() const override { return button_ != nullptr; }

private:
    void apply();

    PlatformServices::PlusOneSettings settings_;
    QPointer<QToolButton> button_;
};

}  // namespace platform
