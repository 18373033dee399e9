#pragma once

#include <QString>

#include <optional>

namespace exchange {

// The app's private storage: folders under one root, each holding at most one
// UTF-8 text file. A file is written once, together with its folder: the
// folder only ever appears with its complete file.
class PrivateStorage {
public:
    explicit PrivateStorage(QString root);

    const QString& root() const { return root_; }
    bool folderExists(const QString& folder) const;
    bool fileExists(const QString& folder, const QString& file) const;
    // The whole file as UTF-8; nullopt when it cannot be read.
    std::optional<QString> read(const QString& folder, const QString& file) const;
    // Creates the folder with its file holding `text` (nothing else), unless the
    // folder exists. Returns whether this call wrote it.
    bool createOnce(const QString& folder, const QString& file, const QString& text);
    // Removes the file and its folder together.
    bool removeFolder(const QString& folder);

private:
    QString path(const QString& folder) const;
    void dropInterruptedWrites();

    QString root_;
};

}  // namespace exchange
