/*
 * Writes each object as one line of compact JSON; until open() has succeeded with a path that
 * isn't empty, write() does nothing.
 */
#include "requestlog.h"

#include <QJsonDocument>

bool RequestLog::open(const QString& path, QString* error) {
    if (path.isEmpty())
        return true;
    file_.setFileName(path);
    if (!file_.open(QIODevice::Append | QIODevice::WriteOnly)) {
        *error = file_.errorString();
        return false;
    }
    return true;
}

void RequestLog::write(const QJsonObject& line) {
    if (!file_.isOpen())
        return;
    file_.write(QJsonDocument(line).toJson(QJsonDocument::Compact));
    file_.write("\n");
    // Readers look at the file while the server runs.
    file_.flush();
}
