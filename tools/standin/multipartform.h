#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A multipart/form-data body split into its parts (the photo upload).
class MultipartForm {
public:
    struct Part {
        QString name;
        QString fileName;  // as the sender wrote it, path and all
        bool hasFileName = false;
        QByteArray contentType;
        QByteArray data;
    };

    // False when the content type is not multipart/form-data or the body is malformed.
    bool parse(const QByteArray& contentType, const QByteArray& body);
    const QList<Part>& parts() const { return parts_; }
    // The first part that carries a file name; nullptr when there is none.
    const Part* firstFile() const;

private:
    static QByteArray parameter(const QByteArray& header, const QByteArray& key);
    QList<Part> parts_;
};
