#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/applifecycle.h"

namespace platform {

// On the desktop the app is "sent to the background" when its window is
// minimised or hidden; a mere loss of focus does not count.
class DesktopLifecycle : public AppLifecycle {
    Q_OBJECT
public:
    explicit DesktopLifecycle(QStringList arguments, QObject* parent = nullptr);
    // Starts watching the window; reports the launch arguments once, later.
    void watch(QWidget* window);
    void quit(int exitCode) override;

    // The arguments after "--push": a tapped notification's message is the
    // first (the push service reads it); none for a plain start.
    static QStringList launchArguments(const QStringList& arguments);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList arguments_;
    QPointer<QWidget> window_;
    bool inBackground_ = false;
};

}  // namespace platform
