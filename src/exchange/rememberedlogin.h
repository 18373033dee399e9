#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "exchange/privatestorage.h"

namespace platform {
class SecureStore;
}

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

    RememberedLogin(PrivateStorage& storage, platform::SecureStore& store,
                    std::function<void(const QString&)> log);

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
    // Asynchronous: the encrypted entry first, the legacy file otherwise.
    void password(std::function<void(PasswordResult)> done);

    // Writes nome.txt unless marcavel exists; stores the password unless one is
    // remembered already (entry set, or the legacy folder present).
    void remember(const QString& name, const QString& password);

private:
    void moveLegacy(const QString& password);

    PrivateStorage& storage_;
    platform::SecureStore& store_;
    std::function<void(const QString&)> log_;
};

}  // namespace exchange
