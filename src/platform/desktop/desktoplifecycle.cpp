/*
 * Turns Qt's window and application events into the app's lifecycle signals. watch() ties it to
 * one window, listens for activation and queues the launch report; the event filter spots the
 * window being minimised or hidden. quit() detaches the filter before asking the event loop to
 * end.
 */
#include "platform/desktop/desktoplifecycle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace platform {

DesktopLifecycle::DesktopLifecycle(QStringList arguments, QObject* parent)
    : AppLifecycle(parent), arguments_(std::move(arguments)) {}

// The list "agenda", "--push", "oi" gives just "oi". With "--push" as the last argument the result
// is empty, the same as for a plain start.
QStringList DesktopLifecycle::launchArguments(const QStringList& arguments) {
    const qsizetype start = arguments.indexOf(QStringLiteral("--push"));
    if (start < 0) {
        return {};
    }
    return arguments.mid(start + 1);
}

void DesktopLifecycle::watch(QWidget* window) {
    window_ = window;
    window->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) {
            emit activated();
        }
    });
    // Every launch is reported, a plain one with no arguments.
    const QStringList launch = launchArguments(arguments_);
    // A zero timer fires only once the event loop runs, which lets main call view.start() after
    // watch() and before the report.
    QTimer::singleShot(0, this, [this, launch] { emit invoked(launch); });
}

bool DesktopLifecycle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && !inBackground_) {
        // WindowStateChange also comes for maximising and restoring, hence the question whether
        // the window is minimised now.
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
