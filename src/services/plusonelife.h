#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

struct DeviceServices;

namespace platform {
class AppLifecycle;
}

namespace services {

class NotificationBox;

// The +1 button's life beyond its making at start-up: refreshed on every
// activation while it is made (`bica`), removed when the customer edits
// the notification box's title, made again on request.
class PlusOneLife : public QObject {
    Q_OBJECT
public:
    // `make` makes the button with its settings (the start-up's own step).
    PlusOneLife(DeviceServices& devices, platform::AppLifecycle& lifecycle, NotificationBox* box,
                std::function<void()> make);

    // Registers `bica` for the app's activation; once for the run.
    void armActivation();
    void bica();
    void remove();
    void makeAgain();

private:
    DeviceServices& devices_;
    platform::AppLifecycle& lifecycle_;
    std::function<void()> make_;
    QMetaObject::Connection activation_;
};

}  // namespace services
