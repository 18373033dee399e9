#include "xmlanswer.h"

#include <QXmlStreamWriter>

namespace {
// XML 1.0 cannot carry most control characters, not even escaped; drop them so
// that no stored text can make an answer unreadable.
QString xmlSafe(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            safe.append(c);
    }
    return safe;
}
}  // namespace

XmlAnswer& XmlAnswer::leaf(const QString& name, const QString& value) {
    items_.append(Item{name, value, {}, false});
    return *this;
}

XmlAnswer& XmlAnswer::row(const QString& name, const Fields& fields) {
    items_.append(Item{name, QString(), fields, true});
    return *this;
}

QByteArray XmlAnswer::toXml() const {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    for (const Item& item : items_) {
        if (!item.isRow) {
            writer.writeTextElement(item.name, xmlSafe(item.text));
            continue;
        }
        writer.writeStartElement(item.name);
        for (const auto& field : item.fields)
            writer.writeTextElement(field.first, xmlSafe(field.second));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

QByteArray XmlAnswer::record(const Fields& fields) {
    return XmlAnswer().row(QStringLiteral("data"), fields).toXml();
}

QByteArray XmlAnswer::failure(const QString& message) {
    return record(
        {{QStringLiteral("saida"), QStringLiteral("erro")}, {QStringLiteral("mensagem"), message}});
}
