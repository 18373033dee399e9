#include "exchange/rememberedlogin.h"

#include "platform/securestore.h"

namespace exchange {

RememberedLogin::RememberedLogin(PrivateStorage& storage, platform::SecureStore& store,
                                 std::function<void(const QString&)> log)
    : storage_(storage), store_(store), log_(std::move(log)) {}

RememberedLogin::NameResult RememberedLogin::name() const {
    if (!storage_.folderExists(kNameFolder)) {
        return {};
    }
    const std::optional<QString> text = storage_.read(kNameFolder, kNameFile);
    if (!text) {
        return {Read::Broken, {}};
    }
    return {Read::Value, *text};
}

void RememberedLogin::password(std::function<void(PasswordResult)> done) {
    store_.read(kEntry, [this, done = std::move(done)](platform::SecureStore::ReadResult r) {
        if (!r.answered) {
            log_(QStringLiteral("cofre de senhas indisponível: nenhuma senha é guardada"));
        }
        if (r.value) {
            done({Read::Value, *r.value});
            return;
        }
        if (!storage_.folderExists(kLegacyFolder)) {
            done({});
            return;
        }
        const std::optional<QString> legacy = storage_.read(kLegacyFolder, kLegacyFile);
        if (!legacy) {
            done({Read::Broken, {}});
            return;
        }
        if (r.answered) {
            moveLegacy(*legacy);
        }
        done({Read::Value, *legacy});
    });
}

void RememberedLogin::moveLegacy(const QString& password) {
    store_.write(kEntry, password, [this, password](bool stored) {
        if (!stored) {
            log_(QStringLiteral("senha antiga mantida: o cofre não a guardou"));
            return;
        }
        // Only a read-back proves the store holds it; then the clear-text copy goes.
        store_.read(kEntry, [this, password](platform::SecureStore::ReadResult r) {
            if (r.value && *r.value == password && storage_.removeFolder(kLegacyFolder)) {
                log_(QStringLiteral("senha antiga movida para o cofre"));
            }
        });
    });
}

void RememberedLogin::remember(const QString& name, const QString& password) {
    storage_.createOnce(kNameFolder, kNameFile, name);
    if (storage_.folderExists(kLegacyFolder)) {
        return;
    }
    store_.read(kEntry, [this, password](platform::SecureStore::ReadResult r) {
        if (!r.answered) {
            log_(QStringLiteral("cofre de senhas indisponível: a senha não foi lembrada"));
            return;
        }
        if (r.value && !r.value->isEmpty()) {
            return;
        }
        store_.write(kEntry, password, [this](bool stored) {
            log_(stored ? QStringLiteral("senha lembrada no cofre")
                        : QStringLiteral("o cofre não guardou a senha"));
        });
    });
}

}  // namespace exchange
