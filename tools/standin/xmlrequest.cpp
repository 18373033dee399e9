#include "xmlrequest.h"

#include <QXmlStreamReader>

namespace {
// The app sends at most fourteen values; anything far beyond that is not its body.
constexpr int kMaxChildren = 64;
}  // namespace

bool XmlRequest::parse(const QByteArray& text) {
    root_.clear();
    values_.clear();
    error_.clear();
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.isStartElement()) {
        reader.readNext();
        if (reader.isDTD()) {
            error_ = QStringLiteral("DTD não é aceita");
            return false;
        }
    }
    if (reader.hasError()) {
        error_ = QStringLiteral("%1 (linha %2, coluna %3)")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber());
        return false;
    }
    if (!reader.isStartElement()) {
        error_ = QStringLiteral("documento sem elemento raiz");
        return false;
    }
    root_ = reader.name().toString();
    int children = 0;
    while (reader.readNextStartElement()) {
        if (++children > kMaxChildren) {
            error_ = QStringLiteral("elementos demais");
            return false;
        }
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError())
            break;
        if (!values_.contains(name))
            values_.insert(name, text);
    }
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (reader.hasError()) {
        error_ = QStringLiteral("%1 (linha %2, coluna %3)")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber());
        return false;
    }
    return true;
}

QStringList XmlRequest::missing(const QStringList& names) const {
    QStringList absent;
    for (const QString& name : names) {
        if (!values_.contains(name))
            absent.append(name);
    }
    return absent;
}
