#include "platform/desktop/desktopplusone.h"

#include <QDesktopServices>

namespace platform {

DesktopPlusOne::DesktopPlusOne(QWidget* stage, const PlatformServices::PlusOneSettings& settings) {
    auto* button = new QToolButton(stage);
    button_ = button;
    button->setObjectName(QStringLiteral("plusone"));
    button->setText(QStringLiteral("+1"));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(settings.url.toString());
    button->setGeometry(settings.position.x(), settings.position.y(), settings.small ? 38 : 50,
                        settings.small ? 24 : 32);
    const QUrl url = settings.url;
    QObject::connect(button, &QToolButton::clicked, [url] { QDesktopServices::openUrl(url); });
    button->show();
    button->raise();
}

DesktopPlusOne::~DesktopPlusOne() {
    remove();
}

void DesktopPlusOne::remove() {
    if (button_) {
        button_->deleteLater();
        button_ = nullptr;
    }
}

}  // namespace platform
