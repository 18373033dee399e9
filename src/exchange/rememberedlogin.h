#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "exchange/privatestorage.h"

#include "platform/securestore.h"

namespace exchange {

// The remembered login: the name in marcavel/nome.txt, the password in the
// encrypted entry `senhalembrada`. A password file left by an earlier
// install (marcavel2/senha.txt) is still read, and moved into the encrypted
// store once the store confirms holding it.
class RememberedLogin {
public:
    static inline const QString kEntry = QStringLiteral("senhalembrada");
    static inline const QString kNameFolder = QStringLiteral("marcavel");
    static inline const QString kNameFile = QStringLiteral("nome.txt");
    static inline const QString kLegacyFolder = QStringLiteral("marcavel2");
    static inline const QString kLegacyFile = QStringLiteral("senha.txt");

    // How long password() waits for the encrypted store: a locked keyring may
    // hold its answer behind an unlock prompt nobody answers.
    static constexpr std::chrono::milliseconds kStoreReadLimit{5000};

    RememberedLogin(PrivateStorage& storage, platform::SecureStore& store,
                    std::function<void(const QString&)> log);

    void setStoreReadLimit(std::chrono::milliseconds limit) { readLimit_ = limit; }

    enum class Read { Value, None, Broken };  // Broken: folder without its file
    struct NameResult {
        Read read = Read::None;
        QString name;
    };
    NameResult name() const;

    struct PasswordResult {
        Read read = Read::None;
        QString password;
    };
    // Starts reading the encrypted entry now, beside whatever else start-up
    // waits for; the next password() takes this read's answer instead of
    // asking the store again.
    void prefetch();

    // Asynchronous: the encrypted entry first, the legacy file otherwise.
    // `done` runs once. A store silent past the read limit counts as one that
    // did not answer: the legacy file is read but not moved, and a later
    // answer is ignored.
    void password(std::function<void(PasswordResult)> done);

    // Writes nome.txt unless marcavel exists; stores the password unless one is
    // remembered already (entry set, or the legacy folder present).
    void remember(const QString& name, const QString& password);

private:
    // One read of the encrypted entry, answered once to whoever takes it.
    struct StoreRead {
        std::optional<platform::SecureStore::ReadResult> result;
        std::function<void(platform::SecureStore::ReadResult)> taker;
    };
    std::shared_ptr<StoreRead> startRead();
    PasswordResult fromLegacy(bool storeAnswered);
    void moveLegacy(const QString& password);

    PrivateStorage& storage_;
    platform::SecureStore& store_;
    std::function<void(const QString&)> log_;
    std::chrono::milliseconds readLimit_ = kStoreReadLimit;
    std::shared_ptr<StoreRead> prefetched_;
    // Context of the time limits and guard of the store's answers: both end
    // with this object, so nothing late runs on a destroyed one.
    std::unique_ptr<QObject> alive_;
};

}  // namespace exchange
