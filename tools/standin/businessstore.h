#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The business's data in one SQLite file. Every statement is prepared and its
// values bound, never glued into the SQL text.
class BusinessStore {
public:
    explicit BusinessStore(const QString& filePath);
    ~BusinessStore();
    BusinessStore(const BusinessStore&) = delete;
    BusinessStore& operator=(const BusinessStore&) = delete;

    // Opens the file, creating it with the schema when it does not exist yet.
    bool open(QString* error);
    // True when open() created the file, so it still needs its seed.
    bool isNew() const { return created_; }

    // Runs one statement with its values bound by position (the ? marks).
    QSqlQuery run(const QString& sql, const QVariantList& values = {}) const;
    bool exec(const QString& sql, const QVariantList& values = {}) const;
    // The first column of the first row, or an invalid variant.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;

    bool begin() const;
    bool commit() const;
    void rollback() const;

    // The business's own values (name, address, phone, social links, loyalty ladder).
    QString setting(const QString& key) const;
    void setSetting(const QString& key, const QString& value) const;

private:
    QSqlDatabase database() const;
    bool createSchema(QString* error) const;

    QString filePath_;
    QString connectionName_;
    bool created_ = false;
};
