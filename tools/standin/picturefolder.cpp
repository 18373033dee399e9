/*
 * Keeps pictures in two fixed folders under the data directory and decides which names may reach
 * them. A name has to pass safeBaseName(), which judges the text alone, and then isInside(), which
 * asks the file system, before a path is returned or written. ensure() must have made the folders
 * first, as isInside() refuses a folder that doesn't exist.
 */
#include "picturefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Counted in UTF-8 bytes, so an accented letter uses up two.
constexpr int kMaxNameBytes = 120;
const char* const kExtensions[] = {"jpg", "jpeg", "png", "gif", "bmp", "webp"};
}  // namespace

PictureFolder::PictureFolder(const QString& dataDir)
    : root_(QDir(dataDir).absoluteFilePath(QStringLiteral("imgclientes"))),
      enlargedRoot_(QDir(root_).absoluteFilePath(QStringLiteral("ampli"))) {}

bool PictureFolder::ensure() const {
    return QDir().mkpath(root_) && QDir().mkpath(enlargedRoot_);
}

QString PictureFolder::safeBaseName(const QString& sentName) {
    QString name = sentName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes are slashes by now, so "C:\fotos\ana.jpg" is cut to "ana.jpg", and a name ending
    // in a slash leaves nothing.
    name = name.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > kMaxNameBytes)
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == QLatin1Char(':'))
            return QString();
    }
    const QString extension = QFileInfo(name).suffix().toLower();
    for (const char* allowed : kExtensions) {
        if (extension == QLatin1String(allowed))
            return name;
    }
    return QString();
}

bool PictureFolder::isInside(const QString& filePath, const QString& folder) {
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo info(filePath);
    // A missing folder has an empty canonical path, and a missing parent would too, so the
    // comparison below would take them for equal.
    if (canonicalFolder.isEmpty() || info.isSymLink())
        return false;
    return QFileInfo(info.absolutePath()).canonicalFilePath() == canonicalFolder;
}

QString PictureFolder::existingFile(const QString& name, bool enlarged) const {
    // A name that cleaning would change is refused, not repaired: "x/ana.png" doesn't serve
    // "ana.png".
    if (safeBaseName(name) != name)
        return QString();
    const QString folder = enlarged ? enlargedRoot_ : root_;
    const QString path = QDir(folder).absoluteFilePath(name);
    const QFileInfo info(path);
    if (!info.isFile() || !isInside(path, folder))
        return QString();
    return path;
}

bool PictureFolder::store(const QString& baseName, const QByteArray& data, QString* error) const {
    if (safeBaseName(baseName) != baseName) {
        *error = QStringLiteral("nome de arquivo inválido");
        return false;
    }
    const QString path = QDir(root_).absoluteFilePath(baseName);
    if (!isInside(path, root_)) {
        *error = QStringLiteral("nome de arquivo fora da pasta de fotos");
        return false;
    }
    // Written beside and renamed into place: a reader never sees half a picture.
    QSaveFile file(path);
    // commit() is reached only after every byte was accepted; on a short write the old picture
    // stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QByteArray PictureFolder::mimeTypeOf(const QString& name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    if (extension == QLatin1String("png"))
        return "image/png";
    if (extension == QLatin1String("gif"))
        return "image/gif";
    if (extension == QLatin1String("bmp"))
        return "image/bmp";
    if (extension == QLatin1String("webp"))
        return "image/webp";
    return "image/jpeg";
}
