#pragma once

#include <QByteArray>
#include <QString>

// Passwords are kept as salted PBKDF2 digests, never as typed.
class PasswordHash {
public:
    static QByteArray newSalt();
    static QByteArray digest(const QString& password, const QByteArray& salt);
    static bool matches(const QString& password, const QByteArray& salt, const QByteArray& digest);
};
