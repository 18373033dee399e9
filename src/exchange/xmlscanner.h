#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>
#include <vector>

namespace exchange {

// One forward pass over an XML answer that checks it is well-formed the way
// QXmlStreamReader judges it (namespaces included) and hands out its
// elements and text. Names and texts are views into the answer or into the
// scanner's own reused buffers, so reading allocates nothing per element.
//
// UTF-8 is read as it is; an answer in UTF-16 or UTF-32, or one whose
// declaration names another encoding, is converted to UTF-8 once first.
// An internal DTD subset (`<!DOCTYPE r [...]>`) is not read: such an answer
// is unreadable, as the entities it could declare would be unknown. After a
// document type naming an external DTD, which no reader here fetches, a
// reference to an undeclared entity stands for nothing, as in
// QXmlStreamReader.
class XmlScanner {
public:
    enum class Event { StartElement, Text, EndElement, End, Error };

    // The text must outlive the scanner.
    explicit XmlScanner(const QByteArray& text);

    // End comes after the root closes, or at the end of a text that holds
    // no element at all and nothing broken.
    Event next();
    // Right after StartElement: reads on to the element's end and returns
    // its whole text, that of the elements inside it included. The
    // element's EndElement is not reported. Empty after an error.
    QByteArrayView readElementText();

    // The local name (the prefix dropped) of the element just started or
    // ended, in UTF-8.
    QByteArrayView name() const { return name_; }
    // The text just read, references resolved and line ends made "\n".
    // Valid until the next call.
    QByteArrayView text() const { return text_; }
    // How deep the element just started or ended lies, the root being 1;
    // for text, the depth of the element holding it.
    int depth() const { return depth_; }

    // A name or text as a string. Unlike QString::fromUtf8 it keeps a
    // leading U+FEFF, as the text holds it.
    static QString toString(QByteArrayView utf8);

    bool hasError() const { return !error_.isEmpty(); }
    // The reason followed by "(line L, column C)": where the character that
    // made the error is, or the end of the faulty markup, the column in
    // UTF-16 units as the reader counts it.
    QString errorString() const;
    int errorLine() const;

private:
    struct Open {
        QByteArrayView qualifiedName;
        qsizetype localStart;
        std::size_t bindingMark;
    };
    struct Binding {
        QByteArrayView prefix;
        QByteArrayView uri;
    };
    struct Attribute {
        QByteArrayView qualifiedName;
        qsizetype colon;  // -1 when unprefixed
        QByteArrayView value;
    };

    Event fail(const char* after, const QString& why);
    bool failed(const char* after, const QString& why);
    bool endedEarly();
    void locate(int* line, int* column) const;

    Event startTag();
    Event endTag();
    bool markupDeclaration();
    bool processingInstruction();
    bool xmlDeclaration();
    bool useEncoding(QByteArrayView name);
    bool comment();
    bool cdata();
    bool doctype();
    bool characterData();
    void bufferSegment(const char* segment);
    const char* lineEnd(const char* segment);
    void finishText(const char* segment);
    bool reference(std::string* out);
    bool attributeValue(QByteArrayView* value, bool references);
    bool literal(bool publicId);
    enum class NameRule { Strict, Lax, LaxPart };
    bool scanName(NameRule rule);
    bool qualifiedName(QByteArrayView* qualified, qsizetype* colon, bool lax);
    bool processNamespaces(const char* tagEnd, QByteArrayView elementName, qsizetype colon);
    const Binding* binding(QByteArrayView prefix) const;
    int character();
    bool skipSpace();
    void rebase(QByteArray converted, qsizetype offset);

    QByteArray converted_;  // the answer in UTF-8 when it came in another encoding
    const char* base_ = nullptr;
    const char* origin_ = nullptr;  // after a byte order mark
    const char* p_ = nullptr;
    const char* end_ = nullptr;

    std::vector<Open> open_;
    std::vector<Binding> bindings_;
    std::vector<Attribute> attributes_;
    std::string textBuffer_;
    std::string elementText_;

    QByteArrayView name_;
    QByteArrayView text_;
    int depth_ = 0;
    bool textBuffered_ = false;
    bool pendingEnd_ = false;
    bool rootSeen_ = false;
    bool transcoded_ = false;
    bool externalSubset_ = false;  // a document type named an external DTD
    bool standalone_ = false;
    qsizetype cutShort_ = 0;  // bytes of a UTF-8 sequence cut short by the end

    QString error_;
    const char* errorAt_ = nullptr;
};

}  // namespace exchange
