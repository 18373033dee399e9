#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// A request body as the app writes it: one root element whose children each hold
// one value as text, no attributes, no deeper nesting.
class XmlRequest {
public:
    // Reads the whole document; false when it is not such a document (error() says why).
    bool parse(const QByteArray& text);

    QString rootName() const { return root_; }
    bool has(const QString& name) const { return values_.contains(name); }
    // The text of the first child of that name; empty when there is none.
    QString value(const QString& name) const { return values_.value(name); }
    // Names of the listed children that the body lacks.
    QStringList missing(const QStringList& names) const;
    QString error() const { return error_; }

private:
    QString root_;
    QHash<QString, QString> values_;
    QString error_;
};
