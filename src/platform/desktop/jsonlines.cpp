/*
 * Writes JSON objects as lines and takes them back out of a growing buffer, where an unfinished
 * last line stays for the next read.
 */
#include "platform/desktop/jsonlines.h"

#include <QJsonDocument>

namespace platform {

QByteArray JsonLines::write(const QJsonObject& object) {
    // Compact JSON escapes line breaks inside strings, so the added one is the sole separator.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool JsonLines::read(QByteArray& buffer, QList<QJsonObject>* objects) {
    qsizetype start = 0;
    for (qsizetype end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', start)) {
        const QJsonDocument doc = QJsonDocument::fromJson(buffer.mid(start, end - start));
        if (doc.isObject()) {
            objects->append(doc.object());
        }
        start = end + 1;
    }
    buffer.remove(0, start);
    return buffer.size() <= kMaxLine;
}

}  // namespace platform
