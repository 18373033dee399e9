#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Keeps password digests off the answering thread. A request is answered in
// passes: while a Use lasts, a digest not derived yet ends the pass with
// Missing (thrown before the answer changes anything), the server derives it
// on a worker and answers again; the next pass finds it here. New salts are
// drawn once and handed out again in the same order on every pass, so the
// answer and the stored data are those of a single pass.
class PreparedDigests {
public:
    struct Missing {
        QString password;
        QByteArray salt;
    };

    // Makes these the digests of PasswordHash on this thread while it lives.
    class Use {
    public:
        explicit Use(PreparedDigests& digests);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        PreparedDigests* previous_;
    };

    void add(const Missing& pair, const QByteArray& digest);

private:
    friend class PasswordHash;
    QByteArray salt();
    // Throws Missing when the pair has not been derived.
    QByteArray digest(const QString& password, const QByteArray& salt) const;

    struct Entry {
        QString password;
        QByteArray salt;
        QByteArray digest;
    };
    QList<Entry> entries_;
    QList<QByteArray> salts_;
    qsizetype saltsHanded_ = 0;
};
