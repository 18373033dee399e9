#pragma once

#include <QFile>
#include <QJsonObject>
#include <QString>

// Appends one JSON object per request to a file, for tests that check what the app sent.
class RequestLog {
public:
    // An empty path keeps the log off.
    bool open(const QString& path, QString* error);
    bool isOpen() const { return file_.isOpen(); }
    void write(const QJsonObject& line);

private:
    QFile file_;
};
