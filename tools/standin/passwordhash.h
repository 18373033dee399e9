#pragma once

#include <QByteArray>
#include <QString>

class PreparedDigests;

// Passwords are kept as salted PBKDF2 digests, never as typed.
class PasswordHash {
public:
    static QByteArray newSalt();
    static QByteArray digest(const QString& password, const QByteArray& salt);
    static bool matches(const QString& password, const QByteArray& salt, const QByteArray& digest);
    // The derivation itself, which takes milliseconds; safe on any thread.
    static QByteArray derive(const QString& password, const QByteArray& salt);

private:
    friend class PreparedDigests;
    // The answering thread's digests made ahead, while a PreparedDigests::Use lasts.
    static thread_local PreparedDigests* prepared_;
};
