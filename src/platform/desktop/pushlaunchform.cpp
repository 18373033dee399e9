#include "platform/desktop/pushlaunchform.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <QUrl>

namespace platform {

namespace {

bool isKey(QStringView key) {
    if (key.isEmpty()) {
        return false;
    }
    for (QChar c : key) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'0' && c <= u'9') || c == u'_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<QString> decodeValue(const QString& encoded) {
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded.at(i);
        if (c == u'%') {
            if (i + 2 >= encoded.size() || !isHex(encoded.at(i + 1)) || !isHex(encoded.at(i + 2))) {
                return std::nullopt;
            }
            i += 2;
        } else if (c.unicode() < 0x21 || c.unicode() > 0x7e) {
            // Blanks, controls and raw non-ASCII are not part of the form.
            return std::nullopt;
        }
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toLatin1());
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString value = utf8(bytes);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

QString PushLaunchForm::write(const QVariantMap& message) {
    QStringList pairs;
    for (auto it = message.cbegin(); it != message.cend(); ++it) {
        pairs.append(it.key() + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
    }
    return pairs.join(u'&');
}

std::optional<QVariantMap> PushLaunchForm::read(const QString& argument) {
    if (argument.isEmpty()) {
        return std::nullopt;
    }
    QVariantMap message;
    for (const QString& pair : argument.split(u'&')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0) {
            return std::nullopt;
        }
        const QString key = pair.left(eq);
        if (!isKey(key) || message.contains(key)) {
            return std::nullopt;
        }
        const std::optional<QString> value = decodeValue(pair.mid(eq + 1));
        if (!value) {
            return std::nullopt;
        }
        message.insert(key, *value);
    }
    return message;
}

}  // namespace platform
