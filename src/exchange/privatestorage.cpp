/*
 * Stores texts as one folder with one file each, and makes creation and removal both take effect
 * through a single rename. createOnce builds the folder under a temporary name and renames it into
 * place; removeFolder renames it to such a name and then deletes it. Whatever an interrupted call
 * leaves under those names is swept by the constructor.
 */
#include "exchange/privatestorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace exchange {

namespace {
// A folder being written is built under this prefix and renamed into place.
const QString kPartPrefix = QStringLiteral(".part-");
}  // namespace

PrivateStorage::PrivateStorage(QString root) : root_(std::move(root)) {
    QDir().mkpath(root_);
    dropInterruptedWrites();
}

QString PrivateStorage::path(const QString& folder) const {
    return root_ + u'/' + folder;
}

void PrivateStorage::dropInterruptedWrites() {
    const QDir dir(root_);
    // The prefix starts with a dot, which hides the folder on Unix, so QDir::Hidden is needed to
    // list it.
    const QStringList parts =
        dir.entryList({kPartPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& part : parts) {
        QDir(root_ + u'/' + part).removeRecursively();
    }
}

bool PrivateStorage::folderExists(const QString& folder) const {
    return QFileInfo(path(folder)).isDir();
}

bool PrivateStorage::fileExists(const QString& folder, const QString& file) const {
    return QFileInfo(path(folder) + u'/' + file).isFile();
}

std::optional<QString> PrivateStorage::read(const QString& folder, const QString& file) const {
    QFile f(path(folder) + u'/' + file);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

bool PrivateStorage::createOnce(const QString& folder, const QString& file, const QString& text) {
    if (folderExists(folder)) {
        return false;
    }
    // The random part keeps this name apart from any leftover: folder "x" gives ".part-x-"
    // followed by 32 hex digits.
    const QString staging =
        root_ + u'/' + kPartPrefix + folder + u'-' + QUuid::createUuid().toString(QUuid::Id128);
    if (!QDir().mkpath(staging)) {
        return false;
    }
    QSaveFile out(staging + u'/' + file);
    // QSaveFile gives the file its real name only in commit(), so a failure in any of the three
    // steps ends here without the target folder having appeared.
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        QDir(staging).removeRecursively();
        return false;
    }
    // The rename is what makes the folder appear, with its file already whole.
    if (!QDir().rename(staging, path(folder))) {
        QDir(staging).removeRecursively();
        return false;
    }
    return true;
}

bool PrivateStorage::removeFolder(const QString& folder) {
    if (!folderExists(folder)) {
        return true;
    }
    // Renamed away first, so no crash leaves the folder without its file.
    const QString doomed =
        root_ + u'/' + kPartPrefix + folder + u'-' + QUuid::createUuid().toString(QUuid::Id128);
    if (!QDir().rename(path(folder), doomed)) {
        return false;
    }
    // The folder is already gone under its own name, so the result does not depend on this
    // deletion; remains are swept at the next construction.
    QDir(doomed).removeRecursively();
    return true;
}

}  // namespace exchange
