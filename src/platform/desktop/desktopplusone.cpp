/*
 * Places a tool button on the stage and opens the configured address when it is clicked. The
 * settings are copied at construction, and refresh() applies that copy again and raises the button
 * above its siblings. The stage may delete the button first; button_ then reads null, so refresh()
 * and remove() do nothing.
 */
#include "platform/desktop/desktopplusone.h"

#include <QDesktopServices>

namespace platform {

DesktopPlusOne::DesktopPlusOne(QWidget* stage, const PlatformServices::PlusOneSettings& settings)
    : settings_(settings) {
    auto* button = new QToolButton(stage);
    button_ = button;
    button->setObjectName(QStringLiteral("plusone"));
    button->setText(QStringLiteral("+1"));
    button->setAccessibleName(QStringLiteral("+1"));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, button, [this] {
        if (settings_.url.isValid()) {
            QDesktopServices::openUrl(settings_.url);
        }
    });
    apply();
    button->show();
    button->raise();
}

DesktopPlusOne::~DesktopPlusOne() {
    remove();
}

// Uses button_ unchecked: callers make sure it is there.
void DesktopPlusOne::apply() {
    button_->setToolTip(settings_.url.toString());
    button_->setAccessibleDescription(settings_.url.toString());
    button_->setGeometry(settings_.position.x(), settings_.position.y(), settings_.small ? 38 : 50,
                         settings_.small ? 24 : 32);
}

void DesktopPlusOne::refresh() {
    if (button_) {
        apply();
        button_->raise();
    }
}

void DesktopPlusOne::remove() {
    if (button_) {
        button_->deleteLater();
        button_ = nullptr;
    }
}

}  // namespace platform
