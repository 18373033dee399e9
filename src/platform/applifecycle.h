#pragma once

#include <QObject>
#include <QStringList>

namespace platform {

// The app's activation, deactivation (sent to the background) and launch with
// arguments (a tapped notification), and ending the app.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void quit(int exitCode) = 0;

signals:
    void activated();
    void deactivated();
    // Once per launch, with the launch arguments (none for a plain start).
    void invoked(const QStringList& arguments);
};

}  // namespace platform
