/*
 * Remembers a login: the name as a plain file, the password in the platform's secure store, with
 * an older password file as fallback. A password read passes through a shared StoreRead, which
 * joins the store's answer to its taker whichever comes first, so a prefetch can start long before
 * password() asks. password() then races that answer against a time limit and turns to the legacy
 * file when no value arrives. Store callbacks hold a QPointer to alive_ and must check it before
 * touching members, since they can run after this object is gone.
 */
#include "exchange/rememberedlogin.h"

#include <QPointer>
#include <QTimer>

#include <utility>

#include "platform/securestore.h"

namespace exchange {

RememberedLogin::RememberedLogin(PrivateStorage& storage, platform::SecureStore& store,
                                 std::function<void(const QString&)> log)
    : storage_(storage), store_(store), log_(std::move(log)), alive_(std::make_unique<QObject>()) {}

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

std::shared_ptr<RememberedLogin::StoreRead> RememberedLogin::startRead() {
    auto read = std::make_shared<StoreRead>();
    // The read lives until the store answers, so a late answer is still heard.
    store_.read(kEntry, [alive = QPointer<QObject>(alive_.get()),
                         read](platform::SecureStore::ReadResult r) {
        if (!alive) {
            return;
        }
        if (read->taker) {
            // The taker is emptied before it is called, so it cannot be run a second time through
            // this read.
            std::exchange(read->taker, nullptr)(std::move(r));
        } else {
            read->result = std::move(r);
        }
    });
    return read;
}

void RememberedLogin::prefetch() {
    prefetched_ = startRead();
}

void RememberedLogin::password(std::function<void(PasswordResult)> done) {
    // Whichever comes first, the store's answer or the time limit, takes `done`.
    auto pending = std::make_shared<std::function<void(PasswordResult)>>(std::move(done));
    // A prefetched read serves one call only; taking it leaves the pointer null, and the next
    // password() starts a fresh read.
    const std::shared_ptr<StoreRead> read =
        prefetched_ ? std::exchange(prefetched_, nullptr) : startRead();
    auto answered = [this, pending](platform::SecureStore::ReadResult r) {
        if (!*pending) {
            log_(QStringLiteral("resposta do cofre depois do prazo: ignorada"));
            return;
        }
        // Emptying the shared callback before calling it is what tells the timer that the answer
        // has won.
        const auto finish = std::exchange(*pending, nullptr);
        if (!r.answered) {
            log_(QStringLiteral("cofre de senhas indisponível: nenhuma senha é guardada"));
        }
        if (r.value) {
            finish({Read::Value, *r.value});
            return;
        }
        // Reached both when the store answered without an entry and when it did not answer; the
        // flag decides whether the legacy password may be moved.
        finish(fromLegacy(r.answered));
    };
    // With the answer already in, `done` runs inside this call, before password() returns.
    if (read->result) {
        answered(*std::move(read->result));
        return;
    }
    // The limit counts from this call, not from prefetch(): a read started 3 s earlier may take 8
    // s in all under the default limit. The timer also fires after a timely answer and then finds
    // the callback empty.
    QTimer::singleShot(readLimit_, alive_.get(), [this, pending] {
        if (!*pending) {
            return;
        }
        log_(QStringLiteral("cofre de senhas sem resposta em %1 ms: segue sem a senha do cofre")
                 .arg(readLimit_.count()));
        std::exchange(*pending, nullptr)(fromLegacy(false));
    });
    read->taker = std::move(answered);
}

RememberedLogin::PasswordResult RememberedLogin::fromLegacy(bool storeAnswered) {
    if (!storage_.folderExists(kLegacyFolder)) {
        return {};
    }
    const std::optional<QString> legacy = storage_.read(kLegacyFolder, kLegacyFile);
    if (!legacy) {
        return {Read::Broken, {}};
    }
    // Moved only into a store that answers; one that did not may never confirm.
    if (storeAnswered) {
        // The move runs on its own; the caller gets the legacy password whether or not it
        // succeeds.
        moveLegacy(*legacy);
    }
    return {Read::Value, *legacy};
}

// Writes, reads back, compares, and only then removes the file. A failure at any step leaves the
// legacy copy where it is.
void RememberedLogin::moveLegacy(const QString& password) {
    store_.write(
        kEntry, password, [this, alive = QPointer<QObject>(alive_.get()), password](bool stored) {
            if (!alive) {
                return;
            }
            if (!stored) {
                log_(QStringLiteral("senha antiga mantida: o cofre não a guardou"));
                return;
            }
            // Only a read-back proves the store holds it; then the clear-text copy goes.
            store_.read(kEntry, [this, alive, password](platform::SecureStore::ReadResult r) {
                // The order of the tests matters: `alive` guards the member access, and the folder
                // is removed only after the stored text has matched.
                if (alive && r.value && *r.value == password &&
                    storage_.removeFolder(kLegacyFolder)) {
                    log_(QStringLiteral("senha antiga movida para o cofre"));
                }
            });
        });
}

void RememberedLogin::remember(const QString& name, const QString& password) {
    // A read started before this may no longer say what the store holds.
    prefetched_.reset();
    storage_.createOnce(kNameFolder, kNameFile, name);
    // A legacy folder counts as a remembered password even if its file cannot be read, so the new
    // one is not stored.
    if (storage_.folderExists(kLegacyFolder)) {
        return;
    }
    store_.read(kEntry, [this, alive = QPointer<QObject>(alive_.get()),
                         password](platform::SecureStore::ReadResult r) {
        if (!alive) {
            return;
        }
        // Without an answer it is unknown whether an entry exists, so nothing is written that
        // might replace one.
        if (!r.answered) {
            log_(QStringLiteral("cofre de senhas indisponível: a senha não foi lembrada"));
            return;
        }
        // An existing password is kept even when it differs from the new one; an empty entry
        // counts as none and is overwritten.
        if (r.value && !r.value->isEmpty()) {
            return;
        }
        store_.write(kEntry, password, [this, alive](bool stored) {
            if (!alive) {
                return;
            }
            log_(stored ? QStringLiteral("senha lembrada no cofre")
                        : QStringLiteral("o cofre não guardou a senha"));
        });
    });
}

}  // namespace exchange
