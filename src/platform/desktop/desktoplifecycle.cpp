#include "platform/desktop/desktoplifecycle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace platform {

DesktopLifecycle::DesktopLifecycle(QStringList arguments, QObject* parent)
    : AppLifecycle(parent), arguments_(std::move(arguments)) {}

QVariantMap DesktopLifecycle::launchMessage(const QStringList& arguments) {
    QVariantMap message;
    const qsizetype start = arguments.indexOf(QStringLiteral("--push"));
    if (start < 0) {
        return message;
    }
    for (qsizetype i = start + 1; i < arguments.size(); ++i) {
        const QString& pair = arguments.at(i);
        const qsizetype eq = pair.indexOf(u'=');
        if (pair.startsWith(QStringLiteral("--")) || eq <= 0) {
            break;
        }
        message.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return message;
}

void DesktopLifecycle::watch(QWidget* window) {
    window_ = window;
    window->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) {
            emit activated();
        }
    });
    const QVariantMap message = launchMessage(arguments_);
    if (!message.isEmpty()) {
        QTimer::singleShot(0, this, [this, message] { emit invoked(message); });
    }
}

bool DesktopLifecycle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && !inBackground_) {
        const bool minimised = event->type() == QEvent::WindowStateChange && window_->isMinimized();
        const bool hidden = event->type() == QEvent::Hide && !window_->isVisible();
        if (minimised || hidden) {
            inBackground_ = true;
            emit deactivated();
        }
    }
    return AppLifecycle::eventFilter(watched, event);
}

void DesktopLifecycle::quit(int exitCode) {
    // An app that is ending is not sent to the background as well.
    if (window_) {
        window_->removeEventFilter(this);
    }
    inBackground_ = true;
    QCoreApplication::exit(exitCode);
}

}  // namespace platform
