/*
 * Answers PasswordHash from stored entries while a Use is alive. Constructing a Use installs the
 * object and rewinds its salt counter, so a new pass gets the earlier salts again; add() supplies
 * the digest whose absence made digest() throw.
 */
#include "prepareddigests.h"

#include "passwordhash.h"

PreparedDigests::Use::Use(PreparedDigests& digests) : previous_(PasswordHash::prepared_) {
    digests.saltsHanded_ = 0;
    PasswordHash::prepared_ = &digests;
}

PreparedDigests::Use::~Use() {
    PasswordHash::prepared_ = previous_;
}

void PreparedDigests::add(const Missing& pair, const QByteArray& digest) {
    entries_.append({pair.password, pair.salt, digest});
}

QByteArray PreparedDigests::salt() {
    if (saltsHanded_ == salts_.size()) {
        // Drawn outside any Use, from the system's generator.
        PreparedDigests* const self = PasswordHash::prepared_;
        // With prepared_ still set, newSalt() would call straight back into this method without
        // end.
        PasswordHash::prepared_ = nullptr;
        salts_.append(PasswordHash::newSalt());
        PasswordHash::prepared_ = self;
    }
    return salts_.at(saltsHanded_++);
}

QByteArray PreparedDigests::digest(const QString& password, const QByteArray& salt) const {
    for (const Entry& entry : entries_) {
        if (entry.password == password && entry.salt == salt)
            return entry.digest;
    }
    throw Missing{password, salt};
}
