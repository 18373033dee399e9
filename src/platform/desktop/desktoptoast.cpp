/*
 * Shows one notice at a time as a label on the stage. A new call discards the previous label, and
 * each label carries its own timer and fade, after which it deletes itself. label_ then turns null
 * by itself, so the next call has nothing to discard.
 */
#include "platform/desktop/desktoptoast.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace platform {

void DesktopToast::show(const QString& text, ToastKind kind, const QColor& textColor) {
    if (!stage_) {
        return;
    }
    if (label_) {
        label_->deleteLater();
    }
    auto* label = new QLabel(text, stage_);
    label_ = label;
    label->setObjectName(QStringLiteral("toast"));
    // A toast may carry the server's words: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setProperty("kind", kind == ToastKind::Failure ? "failure" : "information");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString border =
        kind == ToastKind::Failure ? QStringLiteral("#d32f2f") : QStringLiteral("#5c8fd6");
    label->setStyleSheet(QStringLiteral("QLabel#toast { background: rgba(255,255,255,235);"
                                        " color: %1; border: 2px solid %2; border-radius: 14px;"
                                        " padding: 12px 22px; font-weight: bold; }")
                             .arg(textColor.name(), border));
    QFont font = label->font();
    // A 26th of the stage's height but at least 12 pixels: 520 gives 20, while 260 gives 10 and is
    // raised to 12.
    font.setPixelSize(qMax(12, stage_->height() / 26));
    label->setFont(font);
    label->setMaximumWidth(stage_->width() * 3 / 4);
    // Needs the font and the maximum width set before it, and the centring below needs the size it
    // computes.
    label->adjustSize();
    label->move((stage_->width() - label->width()) / 2, (stage_->height() - label->height()) / 2);
    label->show();
    label->raise();

    auto* fade = new QGraphicsOpacityEffect(label);
    label->setGraphicsEffect(fade);
    // With the label as context, the timer dies with it, so a replaced notice never starts its
    // fade.
    QTimer::singleShot(kLongMs, label, [label, fade] {
        auto* out = new QPropertyAnimation(fade, "opacity", label);
        out->setDuration(300);
        out->setStartValue(1.0);
        out->setEndValue(0.0);
        QObject::connect(out, &QPropertyAnimation::finished, label, &QObject::deleteLater);
        out->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

}  // namespace platform
