/*
 * Makes salts and password digests and checks passwords against them. While the thread's prepared_
 * is set, salts and digests come from that object, and digest() and matches() may then throw
 * PreparedDigests::Missing; otherwise both are made on the spot. derive() never looks at
 * prepared_.
 */
#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "prepareddigests.h"

namespace {
// Neither number is kept with a digest here, so changing one makes digests derived earlier stop
// matching.
constexpr int kIterations = 4000;
constexpr int kDigestBytes = 32;
}  // namespace

thread_local PreparedDigests* PasswordHash::prepared_ = nullptr;

QByteArray PasswordHash::newSalt() {
    if (prepared_)
        return prepared_->salt();
    QByteArray salt(16, Qt::Uninitialized);
    // Four 32-bit words fill exactly the 16 bytes allocated above, so the two numbers must change
    // together.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    return salt;
}

QByteArray PasswordHash::digest(const QString& password, const QByteArray& salt) {
    if (prepared_)
        return prepared_->digest(password, salt);
    return derive(password, salt);
}

QByteArray PasswordHash::derive(const QString& password, const QByteArray& salt) {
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
