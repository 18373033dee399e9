#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// An answer document: a root element whose children are rows (elements that
// hold one text element per field) or single text elements.
class XmlAnswer {
public:
    using Fields = QList<QPair<QString, QString>>;

    // A child of the root that holds its value as text (horarios.php's clock).
    XmlAnswer& leaf(const QString& name, const QString& value);
    // A child of the root holding one text element per field, in the given order.
    XmlAnswer& row(const QString& name, const Fields& fields);
    QByteArray toXml() const;

    // A record answer: the fields are the children of <data> right under the root.
    static QByteArray record(const Fields& fields);
    // The answer to a request that could not be read.
    static QByteArray failure(const QString& message);

private:
    struct Item {
        QString name;
        QString text;
        Fields fields;
        bool isRow = false;
    };
    QList<Item> items_;
};
