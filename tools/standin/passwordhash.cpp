#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
constexpr int kIterations = 4000;
constexpr int kDigestBytes = 32;
}  // namespace

QByteArray PasswordHash::newSalt() {
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    return salt;
}

QByteArray PasswordHash::digest(const QString& password, const QByteArray& salt) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              kIterations, kDigestBytes);
}

bool PasswordHash::matches(const QString& password, const QByteArray& salt,
                           const QByteArray& digestValue) {
    const QByteArray candidate = digest(password, salt);
    if (candidate.size() != digestValue.size())
        return false;
    // Compare every byte, so the time taken says nothing about the match.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        difference |= static_cast<unsigned char>(candidate.at(i) ^ digestValue.at(i));
    return difference == 0;
}
