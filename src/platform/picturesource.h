#pragma once

#include <QObject>
#include <QString>

namespace platform {

// One picture from the device: the camera's still-picture capture or the
// picture library's picker. Opening hands the screen over without waiting;
// the outcome comes later as exactly one signal. The hand-off is no
// deactivation of the app: the app keeps running until it returns.
class PictureSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the device offers it now: a camera is there, the library can
    // be browsed.
    virtual bool available() const = 0;
    // Opens the capture or the picker for one picture; does nothing while
    // it is already open.
    virtual void open() = 0;

signals:
    // The picture's file, readable, on this device.
    void picked(const QString& filePath);
    void canceled();
    void failed(const QString& description);
};

}  // namespace platform
