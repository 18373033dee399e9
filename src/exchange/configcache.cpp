#include "exchange/configcache.h"

#include <QRegularExpression>
#include <QUrl>

namespace exchange {

const std::array<ConfigCache::Entry, 4>& ConfigCache::entries() {
    static const std::array<Entry, 4> list{{
        {"marcavel3", "dominio.txt", &BusinessConfig::dominio},
        {"marcavel4", "cliente.txt", &BusinessConfig::cliente},
        {"marcavel5", "endereco.txt", &BusinessConfig::endereco},
        {"marcavel6", "telefone.txt", &BusinessConfig::telefone},
    }};
    return list;
}

bool ConfigCache::load(BusinessConfig& config) const {
    for (const Entry& e : entries()) {
        const QString folder = QString::fromLatin1(e.folder);
        const QString file = QString::fromLatin1(e.file);
        if (!storage_.folderExists(folder)) {
            continue;
        }
        const std::optional<QString> text = storage_.read(folder, file);
        if (!text) {
            return false;
        }
        config.*e.field = *text;
    }
    return true;
}

void ConfigCache::storeMissing(const BusinessConfig& received) {
    for (const Entry& e : entries()) {
        const std::optional<QString>& value = received.*e.field;
        if (value) {
            storage_.createOnce(QString::fromLatin1(e.folder), QString::fromLatin1(e.file), *value);
        }
    }
}

namespace {
QString decodeComponent(QByteArray part) {
    part.replace('+', ' ');
    return QUrl::fromPercentEncoding(part);
}
}  // namespace

std::optional<BusinessConfig> parseConfigText(const QByteArray& text) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    BusinessConfig config;
    for (const QByteArray& pair : trimmed.split('&')) {
        if (pair.isEmpty()) {
            continue;
        }
        const qsizetype eq = pair.indexOf('=');
        const QString key = decodeComponent(eq < 0 ? pair : pair.left(eq));
        if (!name.match(key).hasMatch()) {
            return std::nullopt;
        }
        const QString value = eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1));
        if (key == u"dominio") {
            config.dominio = value;
        } else if (key == u"clienteexterno") {
            config.cliente = value;
        } else if (key == u"endereco") {
            config.endereco = value;
        } else if (key == u"telefoneexterno") {
            config.telefone = value;
        }
    }
    return config;
}

}  // namespace exchange
