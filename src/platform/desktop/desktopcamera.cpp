/*
 * Takes a still picture in a view laid over the stage. Opening builds the view and the chain of
 * camera, image capture and session; closing takes both down again, so nothing of the camera is
 * held between uses. A non-null view_ is the mark of being open. A saved shot, a cancel and an
 * error each close the view before emitting their own signal, so a receiver finds the source
 * closed.
 */
#include "platform/desktop/desktopcamera.h"

#include <QBoxLayout>
#include <QCamera>
#include <QEvent>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVideoWidget>

namespace platform {

// The filter lets the view follow the stage's size. A null stage is accepted here, and open() then
// does nothing.
DesktopCamera::DesktopCamera(QWidget* stage) : stage_(stage) {
    if (stage) {
        stage->installEventFilter(this);
    }
}

DesktopCamera::~DesktopCamera() {
    // The view is the stage's child, not this object's, so it would otherwise stay on screen after
    // the camera is gone.
    close();
}

bool DesktopCamera::available() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopCamera::open() {
    // An open view is left as it is: a second call must not build a second camera chain over the
    // first.
    if (view_ || !stage_ || !available()) {
        return;
    }
    view_ = new QWidget(stage_);
    view_->setObjectName(QStringLiteral("capturaview"));
    view_->setAutoFillBackground(true);
    view_->setStyleSheet(QStringLiteral("background: black;"));
    auto* finder = new QVideoWidget(view_);
    auto* take = new QPushButton(QStringLiteral("Capturar"), view_);
    take->setObjectName(QStringLiteral("btncapturar"));
    take->setAccessibleName(take->text());
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), view_);
    cancel->setObjectName(QStringLiteral("btncancelarcaptura"));
    cancel->setAccessibleName(cancel->text());
    for (QPushButton* b : {take, cancel}) {
        b->setStyleSheet(QStringLiteral("background: white; color: #003366; padding: 10px;"));
        b->setMinimumHeight(44);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(take);
    auto* layout = new QVBoxLayout(view_);
    // The stretch of 1 gives the viewfinder the height that the button row does not need.
    layout->addWidget(finder, 1);
    layout->addLayout(buttons);

    camera_ = new QCamera(QMediaDevices::defaultVideoInput(), this);
    imageCapture_ = new QImageCapture(this);
    session_ = new QMediaCaptureSession(this);
    session_->setCamera(camera_);
    session_->setImageCapture(imageCapture_);
    session_->setVideoOutput(finder);
    // Camera and capture errors share finish(), which reports only while the view is open. Two
    // errors from one failure thus give one failed signal.
    connect(camera_, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& why) { finish(why); });
    connect(imageCapture_, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& why) { finish(why); });
    connect(imageCapture_, &QImageCapture::imageSaved, this, [this](int, const QString& fileName) {
        close();
        emit picked(fileName);
    });
    connect(take, &QPushButton::clicked, this, &DesktopCamera::capture);
    connect(cancel, &QPushButton::clicked, this, [this] {
        close();
        emit canceled();
    });

    // The view is in no layout of the stage, so its size is set by hand here and again in
    // eventFilter. Raising it puts it above the stage's other children.
    view_->setGeometry(stage_->rect());
    view_->show();
    view_->raise();
    camera_->start();
}

void DesktopCamera::capture() {
    // A press is ignored when the camera is not yet ready, for instance just after opening or
    // while a shot is being taken.
    if (!imageCapture_ || !imageCapture_->isReadyForCapture()) {
        return;
    }
    // A new name per shot: the last one may still be on its way up.
    imageCapture_->captureToFile(dir_.filePath(QStringLiteral("foto%1.jpg").arg(++shots_)));
}

void DesktopCamera::finish(const QString& failure) {
    if (!view_) {
        return;
    }
    close();
    emit failed(failure);
}

void DesktopCamera::close() {
    if (camera_) {
        camera_->stop();
    }
    // The session goes first because it refers to the other two. With the pointers nulled, a
    // second call finds nothing to do, which the destructor relies on.
    delete session_;
    delete imageCapture_;
    delete camera_;
    session_ = nullptr;
    imageCapture_ = nullptr;
    camera_ = nullptr;
    if (view_) {
        view_->hide();
        // Deletion waits for the event loop because a cancel click is still being delivered by a
        // button inside this view. Hiding makes it vanish at once.
        view_->deleteLater();
        view_ = nullptr;
    }
}

bool DesktopCamera::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stage_ && event->type() == QEvent::Resize && view_) {
        view_->setGeometry(stage_->rect());
    }
    // The resize is only observed, never swallowed, so the stage still handles it.
    return PictureSource::eventFilter(watched, event);
}

}  // namespace platform
