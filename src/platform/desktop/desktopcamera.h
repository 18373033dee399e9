#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/picturesource.h"

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace platform {

// The camera's still-picture capture, in a capture view of our own over the
// stage: the viewfinder with a capture and a cancel button. Without a
// video input there is nothing to open.
class DesktopCamera : public PictureSource {
    Q_OBJECT
public:
    explicit DesktopCamera(QWidget* stage);
    ~DesktopCamera() override;

    bool available() const override;
    void open() override;
    // The capture view while it is open.
    QWidget* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void capture();
    void close();
    void finish(const QString& failure);

    QPointer<QWidget> stage_;
    QPointer<QWidget> view_;
    QCamera* camera_ = nullptr;
    QImageCapture* imageCapture_ = nullptr;
    QMediaCaptureSession* session_ = nullptr;
    QTemporaryDir dir_;
    int shots_ = 0;
};

}  // namespace platform
