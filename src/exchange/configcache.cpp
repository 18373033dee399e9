/*
 * Keeps the business configuration on the device as write-once text files and parses the
 * URL-encoded text that carries the same values. One table ties each folder and file to a
 * BusinessConfig member; reading and writing both walk it, and its first entry must stay dominio
 * because storeMissing writes that one last. In the parsed struct an unset member means the text
 * did not name it, and storeMissing writes nothing for it.
 */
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

ConfigCache::State ConfigCache::read(BusinessConfig& config) const {
    State state = State::Complete;
    for (const Entry& e : entries()) {
        const QString folder = QString::fromLatin1(e.folder);
        if (!storage_.folderExists(folder)) {
            // The loop goes on, so later copies are still read, and a later folder without its
            // file still turns the result into Broken.
            state = State::Incomplete;
            continue;
        }
        const std::optional<QString> text = storage_.read(folder, QString::fromLatin1(e.file));
        if (!text) {
            return State::Broken;
        }
        config.*e.field = *text;
    }
    return state;
}

bool ConfigCache::storeMissing(const BusinessConfig& received) {
    // entries() starts with dominio, the one whose presence tells the gate
    // not to fetch; so it is written after the rest.
    const Entry& dominio = entries().front();
    bool othersInPlace = true;
    for (const Entry& e : entries()) {
        // Comparing addresses works because entries() returns the same static array on each call.
        if (&e == &dominio) {
            continue;
        }
        if (!writeOne(e, received)) {
            othersInPlace = false;
        }
    }
    // If endereco fails, telefone has still been tried; only dominio is held back, by the
    // short-circuit.
    return othersInPlace && writeOne(dominio, received);
}

bool ConfigCache::writeOne(const Entry& entry, const BusinessConfig& received) {
    const std::optional<QString>& value = received.*entry.field;
    if (!value) {
        return true;
    }
    const QString folder = QString::fromLatin1(entry.folder);
    const QString file = QString::fromLatin1(entry.file);
    storage_.createOnce(folder, file, *value);
    // A copy already there counts, even if it differs: copies are never refreshed.
    return storage_.fileExists(folder, file);
}

namespace {
QString decodeComponent(QByteArray part) {
    // Plus signs are replaced before decoding, so an encoded plus survives: "a+b%2Bc" becomes "a
    // b+c".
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
        // One key with other characters, such as the "<" of a markup page, rejects the whole text;
        // a well-formed unknown key is merely ignored.
        if (!name.match(key).hasMatch()) {
            return std::nullopt;
        }
        // Only the first "=" splits, so "endereco=a=b" gives "a=b". A bare "dominio" sets that
        // member to empty text, which is not the same as unset.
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
