#include "platform/desktop/desktoppicturelibrary.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

DesktopPictureLibrary::DesktopPictureLibrary(QWidget* stage) : stage_(stage) {}

DesktopPictureLibrary::~DesktopPictureLibrary() {
    delete dialog_;
}

void DesktopPictureLibrary::open() {
    if (dialog_) {
        return;
    }
    dialog_ = new QFileDialog(stage_, QStringLiteral("Escolher uma foto"),
                              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                              QStringLiteral("Imagens (*.jpg *.jpeg *.png *.gif *.bmp *.webp)"));
    dialog_->setObjectName(QStringLiteral("escolherfoto"));
    dialog_->setAccessibleName(QStringLiteral("Escolher uma foto"));
    // Any file: for a name that is not there, Qt's own check would open a
    // warning box with exec(), a loop of its own. chosen() refuses it instead.
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QFileDialog::fileSelected, this, &DesktopPictureLibrary::chosen);
    connect(dialog_, &QFileDialog::rejected, this, &DesktopPictureLibrary::canceled);
    // open(), never exec(): the app's one loop keeps running behind it.
    dialog_->open();
}

void DesktopPictureLibrary::chosen(const QString& filePath) {
    const QFileInfo file(filePath);
    if (!file.isFile() || !file.isReadable()) {
        emit failed(QStringLiteral("arquivo ilegível: ") + filePath);
        return;
    }
    emit picked(file.absoluteFilePath());
}

}  // namespace platform
