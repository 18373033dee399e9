/*
 * Runs each read or write as its own keychain job, which reports through the callback and then
 * deletes itself. The callbacks capture done but not the store, so they still run if the store is
 * destroyed first; whatever done refers to has to live that long.
 */
#include "platform/desktop/keychainstore.h"

#include <qt6keychain/keychain.h>

namespace platform {

void KeychainStore::read(const QString& key, std::function<void(ReadResult)> done) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
        auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(j);
        ReadResult result;
        if (j->error() == QKeychain::NoError) {
            result.answered = true;
            result.value = readJob->textData();
        } else if (j->error() == QKeychain::EntryNotFound) {
            result.answered = true;
        }
        done(result);
    });
    job->start();
}

void KeychainStore::write(const QString& key, const QString& value,
                          std::function<void(bool)> done) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
        done(j->error() == QKeychain::NoError);
    });
    job->start();
}

}  // namespace platform
