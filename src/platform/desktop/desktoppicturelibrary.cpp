#include "platform/desktop/desktoppicturelibrary.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {
const QString kDialogName = QStringLiteral("escolherfoto");
}

DesktopPictureLibrary::DesktopPictureLibrary(QWidget* stage) : stage_(stage) {}

DesktopPictureLibrary::~DesktopPictureLibrary() {
    // A picker left open goes away with whoever asked for it.
    if (QFileDialog* d = dialog()) {
        d->disconnect(this);
        d->setProperty("openedBy", QVariant());
        d->hide();
    }
}

bool DesktopPictureLibrary::openedHere() const {
    return dialog_ && dialog_->property("openedBy").value<QObject*>() == this;
}

QFileDialog* DesktopPictureLibrary::dialog() const {
    return openedHere() && dialog_->isVisible() ? dialog_.data() : nullptr;
}

// One picker for the stage's whole life, hidden between uses: Qt writes its
// settings file, with a disk sync, each time a picker is destroyed, and that
// wait would fall on the app's one loop after every pick.
QFileDialog* DesktopPictureLibrary::stagePicker() {
    if (stage_) {
        if (auto* d = stage_->findChild<QFileDialog*>(kDialogName, Qt::FindDirectChildrenOnly)) {
            return d;
        }
    }
    auto* d = new QFileDialog(stage_, QStringLiteral("Escolher uma foto"),
                              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                              QStringLiteral("Imagens (*.jpg *.jpeg *.png *.gif *.bmp *.webp)"));
    d->setObjectName(kDialogName);
    d->setAccessibleName(QStringLiteral("Escolher uma foto"));
    // Any file: for a name that is not there, Qt's own check would open a
    // warning box with exec(), a loop of its own. chosen() refuses it instead.
    d->setFileMode(QFileDialog::AnyFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    if (!stage_) {
        d->setAttribute(Qt::WA_DeleteOnClose);  // no stage to keep it
    }
    return d;
}

void DesktopPictureLibrary::open() {
    if (dialog()) {
        return;
    }
    dialog_ = stagePicker();
    // The picker answers whoever opened it last.
    dialog_->setProperty("openedBy", QVariant::fromValue<QObject*>(this));
    connect(dialog_, &QFileDialog::fileSelected, this, &DesktopPictureLibrary::chosen,
            Qt::UniqueConnection);
    connect(dialog_, &QFileDialog::rejected, this, &DesktopPictureLibrary::refused,
            Qt::UniqueConnection);
    // open(), never exec(): the app's one loop keeps running behind it.
    dialog_->open();
}

void DesktopPictureLibrary::refused() {
    if (openedHere()) {
        emit canceled();
    }
}

void DesktopPictureLibrary::chosen(const QString& filePath) {
    if (!openedHere()) {
        return;
    }
    const QFileInfo file(filePath);
    if (!file.isFile() || !file.isReadable()) {
        emit failed(QStringLiteral("arquivo ilegível: ") + filePath);
        return;
    }
    emit picked(file.absoluteFilePath());
}

}  // namespace platform
