#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

#include "platform/picturesource.h"

namespace platform {

// The picture library on this machine: a file picker for pictures, opened
// window-modal over the stage without waiting on it.
class DesktopPictureLibrary : public PictureSource {
    Q_OBJECT
public:
    explicit DesktopPictureLibrary(QWidget* stage);
    ~DesktopPictureLibrary() override;

    // A file system is always there to browse.
    bool available() const override { return true; }
    void open() override;
    // The picker while it is open for this library.
    QFileDialog* dialog() const;

private:
    QFileDialog* stagePicker();
    bool openedHere() const;
    void chosen(const QString& filePath);
    void refused();

    QPointer<QWidget> stage_;
    QPointer<QFileDialog> dialog_;
};

}  // namespace platform
