#pragma once

#include <QByteArray>
#include <QString>

// The server's picture folder (imgclientes/ and its ampli/ folder): the only
// place pictures are written to or served from.
class PictureFolder {
public:
    static constexpr qint64 kMaxUploadBytes = 5 * 1024 * 1024;

    explicit PictureFolder(const QString& dataDir);

    QString root() const { return root_; }
    QString enlargedRoot() const { return enlargedRoot_; }
    bool ensure() const;

    // The name an upload is kept under: the sent name without any folder part;
    // empty when nothing usable is left (no name, "..", a hidden name, not a picture).
    static QString safeBaseName(const QString& sentName);
    // The file behind a served picture name, or empty when there is no such picture.
    QString existingFile(const QString& name, bool enlarged) const;
    // Writes a picture under a name that safeBaseName() gave, replacing it whole.
    bool store(const QString& baseName, const QByteArray& data, QString* error) const;
    static QByteArray mimeTypeOf(const QString& name);

private:
    static bool isInside(const QString& filePath, const QString& folder);
    QString root_;
    QString enlargedRoot_;
};
