#include "exchange/answers.h"

#include <QStringDecoder>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace exchange {

// Answers are handed on by value from the reading to the handler's state.
static_assert(std::is_nothrow_move_constructible_v<RecordAnswer>);
static_assert(std::is_nothrow_move_constructible_v<RowListAnswer>);

ReadFailure::ReadFailure(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description) {}

namespace {

// What pugixml keeps of an answer:
// - every text with references and line ends resolved (parse_escapes,
//   parse_eol), CDATA sections as text;
// - a text that opens an element inside the element itself: the usual field
//   is then one node (parse_embed_pcdata);
// - the text between top-level nodes, which pugixml would otherwise drop
//   unseen: the checks below refuse any but white space (parse_fragment);
// - the document type, to refuse an internal subset (parse_doctype);
// - comments, processing instructions and the declaration, which pugixml
//   then checks more closely: a declaration only at the top, a target
//   followed by white space or "?>".
// The encoding is pugixml's guess: a byte order mark, UTF-16 or UTF-32
// markup, or a Latin-1 declaration; UTF-8 otherwise.
constexpr unsigned int kRead = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                               pugi::parse_embed_pcdata | pugi::parse_fragment |
                               pugi::parse_doctype | pugi::parse_declaration | pugi::parse_pi |
                               pugi::parse_comments;
// White space alone is kept only where it is an element's whole content:
// that spares a node between every two fields. A field holding nothing
// else but its text still reads whole; any other field may have lost white
// space between its pieces, and the answer is read again with kWhole.
constexpr unsigned int kQuick = kRead | pugi::parse_ws_pcdata_single;
// Every text kept, white space included.
constexpr unsigned int kWhole = kRead | pugi::parse_ws_pcdata;

const QString kExtraContent = QStringLiteral("Extra content at end of document");
const QString kTextOutside = QStringLiteral("Text outside the document element");
const QString kNul = QStringLiteral("NUL character in the answer");
const QString kInternalSubset = QStringLiteral("Internal DTD subset not supported");

// The answer in UTF-8 as pugixml read it, where its offsets count: the text
// itself, or for another encoding the same conversion made by Qt (the byte
// order mark kept, as pugixml keeps it).
QByteArray readAsUtf8(const QByteArray& text, pugi::xml_encoding encoding) {
    std::optional<QStringConverter::Encoding> from;
    switch (encoding) {
        case pugi::encoding_utf16_le:
            from = QStringConverter::Utf16LE;
            break;
        case pugi::encoding_utf16_be:
            from = QStringConverter::Utf16BE;
            break;
        case pugi::encoding_utf32_le:
            from = QStringConverter::Utf32LE;
            break;
        case pugi::encoding_utf32_be:
            from = QStringConverter::Utf32BE;
            break;
        case pugi::encoding_latin1:
            from = QStringConverter::Latin1;
            break;
        default:
            return text;
    }
    QStringDecoder decoder(*from, QStringConverter::Flag::ConvertInitialBom);
    return QString(decoder.decode(text)).toUtf8();
}

// pugixml honours a declared Latin-1 and reads any other 8-bit answer as
// UTF-8. One declaring another encoding that Qt knows (windows-1252,
// ISO-8859-15...) is decoded by Qt instead, or its accented letters would
// read as U+FFFD. A byte order mark wins over the declaration, and a
// declared UTF-16 or UTF-32 that the bytes are not in is not followed.
std::optional<QByteArray> decodedAsDeclared(const pugi::xml_document& document,
                                            const QByteArray& text, pugi::xml_encoding read) {
    if (read != pugi::encoding_utf8 || text.startsWith("\xEF\xBB\xBF")) {
        return std::nullopt;
    }
    pugi::xml_node declaration = document.first_child();
    while (declaration && declaration.type() != pugi::node_declaration) {
        declaration = declaration.next_sibling();
    }
    const char* name = declaration.attribute("encoding").value();
    if (*name == 0) {
        return std::nullopt;
    }
    const std::optional<QStringConverter::Encoding> builtIn =
        QStringConverter::encodingForName(name);
    if (builtIn && *builtIn != QStringConverter::Latin1) {
        return std::nullopt;
    }
    QStringDecoder decoder(name);
    if (!decoder.isValid()) {
        return std::nullopt;
    }
    return QString(decoder.decode(text)).toUtf8();
}

// `why` followed by "(line L, column C)" of the byte at `offset`, the
// column counting characters from 1.
QString located(QByteArrayView utf8, std::ptrdiff_t offset, const QString& why) {
    qsizetype lineStart = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype at = std::clamp<qsizetype>(offset, lineStart, utf8.size());
    int line = 1;
    for (qsizetype i = lineStart; i < at; ++i) {
        // CR LF, CR and LF each end a line.
        if (utf8[i] == '\n' || (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    int column = 1;
    for (qsizetype i = lineStart; i < at; ++i) {
        column += (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return QStringLiteral("%1 (line %2, column %3)").arg(why).arg(line).arg(column);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a document type's text (after "<!DOCTYPE") opens an internal
// subset: pugixml does not expand the entities it may declare.
bool hasInternalSubset(const char* doctype) {
    char quote = 0;
    for (const char* p = doctype; *p != 0; ++p) {
        if (quote != 0) {
            quote = *p == quote ? char(0) : quote;
        } else if (*p == '"' || *p == '\'') {
            quote = *p;
        } else if (*p == '[') {
            return true;
        }
    }
    return false;
}

// Reads the answer into `document` and finds its root, left null when the
// answer holds no element. Returns why the answer is unreadable, or an
// empty string.
QString load(const QByteArray& text, unsigned int options, pugi::xml_document* document,
             pugi::xml_node* root) {
    *root = pugi::xml_node();
    // A text without any "<" holds no element and is readable.
    if (!text.contains('<')) {
        return QString();
    }
    pugi::xml_parse_result result = document->load_buffer(
        text.constData(), std::size_t(text.size()), options, pugi::encoding_auto);
    QByteArray utf8 = readAsUtf8(text, result.encoding);
    if (result) {
        if (std::optional<QByteArray> decoded =
                decodedAsDeclared(*document, text, result.encoding)) {
            utf8 = *std::move(decoded);
            result = document->load_buffer(utf8.constData(), std::size_t(utf8.size()), options,
                                           pugi::encoding_utf8);
        }
    }
    if (!result) {
        return located(utf8, result.offset, QString::fromLatin1(result.description()));
    }
    // pugixml reads up to a NUL and takes the rest for the end of the answer;
    // XML allows none anywhere.
    if (const void* nul = std::memchr(utf8.constData(), 0, std::size_t(utf8.size()))) {
        return located(utf8, static_cast<const char*>(nul) - utf8.constData(), kNul);
    }
    // pugixml lets through several top-level elements and, with
    // parse_fragment, text beside them: only white space may stand there.
    for (pugi::xml_node node = document->first_child(); node; node = node.next_sibling()) {
        switch (node.type()) {
            case pugi::node_element:
                if (*root) {
                    return located(utf8, node.offset_debug() - 1, kExtraContent);
                }
                *root = node;
                break;
            case pugi::node_pcdata: {
                // Judged as written: "&#32;" is no white space here.
                qsizetype at = node.offset_debug();
                while (at < utf8.size() && isSpace(utf8[at])) {
                    ++at;
                }
                if (at < utf8.size() && utf8[at] != '<') {
                    return located(utf8, at, *root ? kExtraContent : kTextOutside);
                }
                break;
            }
            case pugi::node_cdata:
                // The offset is that of its text, after "<![CDATA[".
                return located(utf8, node.offset_debug() - 9, *root ? kExtraContent : kTextOutside);
            case pugi::node_doctype:
                if (hasInternalSubset(node.value())) {
                    return located(utf8, node.offset_debug(), kInternalSubset);
                }
                break;
            default:
                break;
        }
    }
    return QString();
}

pugi::xml_node loadOrThrow(const QByteArray& text, unsigned int options,
                           pugi::xml_document* document) {
    pugi::xml_node root;
    const QString error = load(text, options, document, &root);
    if (!error.isEmpty()) {
        throw ReadFailure(error);
    }
    return root;
}

// Reads the answer's root for `build(root, whole)`: quickly first, and
// again keeping every text when `build` meets a field that may have lost
// white space (it returns false).
template <typename Build>
void readRoot(const QByteArray& text, Build build) {
    pugi::xml_document document;
    if (!build(loadOrThrow(text, kQuick, &document), false)) {
        build(loadOrThrow(text, kWhole, &document), true);
    }
}

// An element's name without its namespace prefix: pugixml keeps "p:nome"
// whole, QXmlStreamReader, with which answers were first read, said "nome".
QByteArrayView localName(pugi::xml_node element) {
    const QByteArrayView name(element.name());
    const qsizetype colon = name.indexOf(':');
    return colon < 0 ? name : name.sliced(colon + 1);
}

bool isText(pugi::xml_node node) {
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The element's whole text, that of the elements inside it included, in
// document order; comments and processing instructions hold none. A text
// that is one piece is a view into the document; otherwise the pieces are
// joined in `buffer`.
QByteArrayView wholeText(pugi::xml_node element, std::string* buffer) {
    const char* own = element.value();
    const pugi::xml_node first = element.first_child();
    if (!first) {
        return QByteArrayView(own);
    }
    if (*own == 0 && !first.next_sibling() && isText(first)) {
        return QByteArrayView(first.value());
    }
    buffer->assign(own);
    // A walk without recursion: nesting is as deep as the answer makes it.
    pugi::xml_node node = first;
    for (;;) {
        if (node.type() == pugi::node_element) {
            buffer->append(node.value());
            if (const pugi::xml_node inner = node.first_child()) {
                node = inner;
                continue;
            }
        } else if (isText(node)) {
            buffer->append(node.value());
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (node == element) {
                return QByteArrayView(buffer->data(), qsizetype(buffer->size()));
            }
        }
        node = node.next_sibling();
    }
}

// A field's whole text; nothing when the answer was read quickly and the
// field holds more than its own text (see kQuick).
std::optional<QByteArrayView> fieldText(pugi::xml_node field, bool whole, std::string* buffer) {
    if (!field.first_child()) {
        return QByteArrayView(field.value());
    }
    if (!whole) {
        return std::nullopt;
    }
    return wholeText(field, buffer);
}

// A name or text as a string. Unlike QString::fromUtf8 it keeps a leading
// U+FEFF, as the text holds it.
QString toString(QByteArrayView utf8) {
    const QByteArrayView mark("\xEF\xBB\xBF");
    if (!utf8.startsWith(mark)) {
        return QString::fromUtf8(utf8);
    }
    return QChar(0xFEFF) + QString::fromUtf8(utf8.sliced(mark.size()));
}

// The first element among `node` and the siblings after it, null when
// none: from a first child or a next sibling, it steps over texts,
// comments and processing instructions.
pugi::xml_node nextElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

// Answers repeat a few short values ("True", "False", "S", "N") thousands of
// times: those share one string each instead of one allocation per field.
class ShortTexts {
public:
    QString get(QByteArrayView utf8) {
        if (utf8.isEmpty()) {
            return QString();
        }
        if (utf8.size() > kLongest) {
            return toString(utf8);
        }
        const auto first = static_cast<unsigned char>(utf8.front());
        const auto last = static_cast<unsigned char>(utf8.back());
        Slot& slot = slots_[(std::size_t(utf8.size()) * 31 + first * 7 + last) % slots_.size()];
        if (slot.size != utf8.size() || QByteArrayView(slot.bytes.data(), slot.size) != utf8) {
            slot.size = utf8.size();
            std::copy(utf8.begin(), utf8.end(), slot.bytes.begin());
            slot.text = toString(utf8);
        }
        return slot.text;
    }

private:
    static constexpr qsizetype kLongest = 15;
    struct Slot {
        qsizetype size = -1;
        std::array<char, kLongest> bytes{};
        QString text;
    };
    std::array<Slot, 61> slots_;
};

}  // namespace

RecordAnswer RecordAnswer::parse(const QByteArray& text) {
    RecordAnswer answer;
    std::string buffer;
    readRoot(text, [&](pugi::xml_node root, bool whole) {
        answer.fields_.clear();
        // Only the first `data` directly under the root holds the fields.
        pugi::xml_node data = nextElement(root.first_child());
        while (data && localName(data) != "data") {
            data = nextElement(data.next_sibling());
        }
        for (pugi::xml_node field = nextElement(data.first_child()); field;
             field = nextElement(field.next_sibling())) {
            const std::optional<QByteArrayView> value = fieldText(field, whole, &buffer);
            if (!value) {
                return false;
            }
            const QString key = toString(localName(field));
            if (!answer.fields_.contains(key)) {
                answer.fields_.insert(key, toString(*value));
            }
        }
        return true;
    });
    return answer;
}

QString RecordAnswer::field(const QString& name) const {
    return fields_.value(name);
}

bool RecordAnswer::has(const QString& name) const {
    return fields_.contains(name);
}

RowListAnswer RowListAnswer::parse(const QByteArray& text, Reading reading) {
    RowListAnswer answer;
    const bool rowWise = reading == Reading::RowWise;
    std::string buffer;
    readRoot(text, [&](pugi::xml_node root, bool whole) {
        answer = RowListAnswer();
        answer.reading_ = reading;
        // Rows of one answer carry their fields in the same order, so the
        // column of the k-th child of the previous row is the likely one for
        // the k-th child of this row: that spares a string and a lookup per
        // field.
        std::vector<int> columnAt;
        // Each column's name as the answer spells it, prefix and all, to
        // match the next rows' names without measuring or converting them.
        std::vector<const char*> spelling;
        ShortTexts shortTexts;
        // A column holds about one field a row: sized once, not grown.
        qsizetype rows = 0;
        for (pugi::xml_node row = nextElement(root.first_child()); row;
             row = nextElement(row.next_sibling())) {
            ++rows;
        }
        if (const pugi::xml_node first = nextElement(root.first_child())) {
            const std::optional<QByteArrayView> bytes = fieldText(first, whole, &buffer);
            if (!bytes) {
                return false;
            }
            answer.firstRowText_ = toString(*bytes);
        }
        for (pugi::xml_node row = nextElement(root.first_child()); row;
             row = nextElement(row.next_sibling())) {
            ++answer.rowCount_;
            if (rowWise) {
                answer.rows_.append(QHash<QString, QString>());
            }
            std::size_t position = 0;
            for (pugi::xml_node field = nextElement(row.first_child()); field;
                 field = nextElement(field.next_sibling())) {
                const std::optional<QByteArrayView> bytes = fieldText(field, whole, &buffer);
                if (!bytes) {
                    return false;
                }
                const char* spelt = field.name();
                int column = -1;
                if (position < columnAt.size() &&
                    std::strcmp(spelling[std::size_t(columnAt[position])], spelt) == 0) {
                    column = columnAt[position];
                } else {
                    const QString key = toString(localName(field));
                    column = answer.index_.value(key, -1);
                    if (column < 0) {
                        column = int(answer.names_.size());
                        answer.index_.insert(key, column);
                        answer.names_.append(key);
                        answer.columns_.push_back({});
                        answer.columns_.back().reserve(rows);
                        spelling.push_back(spelt);
                    }
                    if (position < columnAt.size()) {
                        columnAt[position] = column;
                    } else {
                        columnAt.push_back(column);
                    }
                }
                ++position;
                QString value = shortTexts.get(*bytes);
                if (rowWise) {
                    QHash<QString, QString>& fields = answer.rows_.last();
                    const QString& key = answer.names_[column];
                    if (!fields.contains(key)) {
                        fields.insert(key, value);
                    }
                }
                answer.columns_[std::size_t(column)].append(std::move(value));
            }
        }
        return true;
    });
    return answer;
}

const QStringList* RowListAnswer::column(const QString& name) const {
    const auto it = index_.constFind(name);
    return it == index_.constEnd() ? nullptr : &columns_[*it];
}

std::optional<QString> RowListAnswer::field(int row, const QString& name) const {
    if (row < 0 || row >= rowCount_) {
        return std::nullopt;
    }
    if (reading_ == Reading::RowWise) {
        const auto& fields = rows_[row];
        const auto it = fields.constFind(name);
        if (it == fields.constEnd()) {
            return std::nullopt;
        }
        return *it;
    }
    const QStringList* values = column(name);
    if (values == nullptr || row >= values->size()) {
        return std::nullopt;
    }
    return values->at(row);
}

QString RowListAnswer::text(int row, const QString& name) const {
    std::optional<QString> value = field(row, name);
    if (!value) {
        throw ReadFailure(QStringLiteral("Element '%1' missing in row %2.").arg(name).arg(row));
    }
    return *std::move(value);
}

std::optional<QString> RowListAnswer::first(const QString& name) const {
    const QStringList* values = column(name);
    if (values == nullptr || values->isEmpty()) {
        return std::nullopt;
    }
    return values->first();
}

int RowListAnswer::count(const QString& name) const {
    const QStringList* values = column(name);
    return values == nullptr ? 0 : int(values->size());
}

ParseResult checkReadable(const QByteArray& text) {
    pugi::xml_document document;
    pugi::xml_node root;
    const QString error = load(text, kQuick, &document, &root);
    if (!error.isEmpty()) {
        return {false, error};
    }
    return {};
}

}  // namespace exchange
