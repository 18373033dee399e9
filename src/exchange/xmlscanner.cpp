/*
 * Turns the bytes of an XML answer into a stream of start, text and end events that the caller
 * pulls one at a time through next(). The constructor brings the bytes to UTF-8 and sets one
 * cursor, p_, which each parsing step moves forward; names, attribute values and plain text are
 * views into that buffer, and bytes are copied where decoding or joining requires it. Open
 * elements and namespace bindings live on two stacks that grow at a start tag and shrink at its
 * end. The first fault is stored with its position, the steps hand false or Event::Error up to the
 * caller, and from then on next() keeps returning Error.
 */
#include "exchange/xmlscanner.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace exchange {

namespace {

// Byte classes for the fast paths.
constexpr unsigned char kText = 1;       // text needing no care: not < & ] CR or a control
// The classes are single bits, so one table byte can hold several at once and a test is one AND.
// With 128 for the last class all eight bits are taken; a further class needs a wider element
// type.
constexpr unsigned char kNameStart = 2;  // ASCII that may start a name
constexpr unsigned char kNameChar = 4;   // ASCII that may follow in a name
constexpr unsigned char kSpace = 8;
constexpr unsigned char kPublicId = 16;
// Letters, digits, '.', '_' and '-'. That the first one must be a letter is checked apart, in
// isEncodingName.
constexpr unsigned char kEncodingChar = 32;
// QXmlStreamReader checks element names strictly but lets more through in
// attribute names, processing instruction targets and document type names;
// the scanner follows it there, so both judge an answer alike.
constexpr unsigned char kLaxStart = 64;
constexpr unsigned char kLaxChar = 128;

// Builds the table at compile time. Entries from 0x80 up stay 0, so a byte of a multi-byte
// sequence fails each class test and drops out of the fast loops into the code that decodes UTF-8.
constexpr std::array<unsigned char, 256> makeClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 0x20; c < 0x80; ++c) {
        classes[c] = kText;
    }
    // These three end a plain text run: '<' opens markup, '&' a reference, and ']' may begin the
    // forbidden "]]>". '>' keeps kText, since it matters only behind "]]".
    classes['<'] = 0;
    classes['&'] = 0;
    classes[']'] = 0;
    classes['\t'] = kText | kSpace;
    classes['\n'] = kText | kSpace;
    // CR is white space but not plain text, because characterData must stop at it to turn CR or CR
    // LF into one LF.
    classes['\r'] = kSpace;
    classes[' '] |= kSpace;
    for (int c = 'a'; c <= 'z'; ++c) {
        classes[c] |= kNameStart | kNameChar | kPublicId | kEncodingChar;
        classes[c - 'a' + 'A'] |= kNameStart | kNameChar | kPublicId | kEncodingChar;
    }
    for (int c = '0'; c <= '9'; ++c) {
        classes[c] |= kNameChar | kPublicId | kEncodingChar;
    }
    classes['_'] |= kNameStart | kNameChar | kEncodingChar;
    classes['-'] |= kNameChar | kEncodingChar;
    classes['.'] |= kNameChar | kEncodingChar;
    // The space, CR and LF are listed but the tab is not, so a tab in a public identifier is
    // refused.
    for (const char c : std::string_view(" \r\n-'()+,./:=?;!*#@$_%")) {
        classes[static_cast<unsigned char>(c)] |= kPublicId;
    }
    // This loop derives the lax classes from the strict ones, so it has to run after the name bits
    // above are set. It also lets control characters other than white space follow in a lax name.
    for (int c = 0; c < 0x80; ++c) {
        if ((classes[c] & kNameStart) != 0) {
            classes[c] |= kLaxStart;
        }
        if ((classes[c] & kNameChar) != 0 || (c < 0x20 && (classes[c] & kSpace) == 0)) {
            classes[c] |= kLaxChar;
        }
    }
    for (const char c : std::string_view("$@\\`{}~\x7F")) {
        classes[static_cast<unsigned char>(c)] |= kLaxStart | kLaxChar;
    }
    // '^' may start a lax name but not follow in one, which is why it is kept out of the list
    // above.
    classes['^'] |= kLaxStart;
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = makeClasses();

// The cast matters where char is signed: byte 0xC3 would otherwise become index -61 and read in
// front of the table.
unsigned char classOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

// Used for comparing names in processNamespaces, byte by byte, so neither may be changed or
// normalised.
constexpr QByteArrayView kXmlNamespace("http://www.w3.org/XML/1998/namespace");
constexpr QByteArrayView kXmlnsNamespace("http://www.w3.org/2000/xmlns/");

// Result of decoding one sequence. Callers test length, not value, to see whether the decoding
// worked.
struct CodePoint {
    char32_t value = 0;
    int length = 0;  // 0: not well-formed UTF-8
};

// The sequence at p, whose first byte is 0x80 or above.
CodePoint decodeUtf8(const char* p, const char* end) {
    const auto byte = [p](int i) { return char32_t(static_cast<unsigned char>(p[i])); };
    // True when `count` more bytes exist behind the lead byte and each has the form 10xxxxxx. The
    // length test comes first, so nothing at or past `end` is read.
    const auto follows = [&](int count) {
        if (end - p <= count) {
            return false;
        }
        for (int i = 1; i <= count; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                return false;
            }
        }
        return true;
    };
    const char32_t lead = byte(0);
    // Two-byte leads start at 0xC2, since 0xC0 and 0xC1 could only spell ASCII in an overlong
    // form. A stray continuation byte (0x80 to 0xBF) fits none of the three branches and yields
    // length 0.
    if (lead >= 0xC2 && lead < 0xE0 && follows(1)) {
        return {((lead & 0x1F) << 6) | (byte(1) & 0x3F), 2};
    }
    if (lead >= 0xE0 && lead < 0xF0 && follows(2)) {
        const char32_t c = ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        // Refuses overlong forms and UTF-16 surrogates. For E2 82 AC the parts are 0x2000, 0x80
        // and 0x2C, giving 0x20AC with length 3.
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
            return {c, 3};
        }
    }
    if (lead >= 0xF0 && lead < 0xF5 && follows(3)) {
        const char32_t c = ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                           ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        // A lead of F0 can still be overlong and F4 can still pass the last code point, so the
        // range is checked on the finished value.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            return {c, 4};
        }
    }
    return {};
}

// The characters XML 1.0 allows in a document. Surrogates, U+FFFE, U+FFFF and anything past
// 0x10FFFF are out, which also makes it the check for numeric references, including their clamped
// value 0x110000.
bool isXmlChar(char32_t c) {
    if (c < 0x20) {
        return c == 0x9 || c == 0xA || c == 0xD;
    }
    return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Name characters beyond ASCII, after XML 1.0's fifth edition.
bool isNameStart(char32_t c) {
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

// Covers the part beyond ASCII; scanName decides ASCII through the class table, so digits, '-' and
// '.' are not accepted here.
bool isNameChar(char32_t c) {
    return isNameStart(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
           (c >= 0x203F && c <= 0x2040);
}

// Expects a code point that has passed isXmlChar and does no checking of its own. 0xE9 takes the
// two-byte branch: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
void appendUtf8(std::string* out, char32_t c) {
    if (c < 0x80) {
        out->push_back(char(c));
    } else if (c < 0x800) {
        out->push_back(char(0xC0 | (c >> 6)));
        out->push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(char(0xE0 | (c >> 12)));
        out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(char(0x80 | (c & 0x3F)));
    } else {
        out->push_back(char(0xF0 | (c >> 18)));
        out->push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(char(0x80 | (c & 0x3F)));
    }
}

// An empty view may carry a null data pointer, so it is skipped rather than handed to std::string.
void append(std::string* out, QByteArrayView bytes) {
    if (!bytes.isEmpty()) {
        out->append(bytes.data(), std::size_t(bytes.size()));
    }
}

// The view owns nothing: it is good for as long as the buffer behind both pointers stays in place.
QByteArrayView between(const char* from, const char* to) {
    return QByteArrayView(from, to - from);
}

// The view goes stale as soon as the string is changed, so text taken from textBuffer_ has to be
// used or copied before the next buffered run.
QByteArrayView viewOf(const std::string& text) {
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

bool isEncodingName(QByteArrayView name) {
    // An encoding name starts with a letter; '_' counts as a name start in the table and is
    // therefore excluded by hand. "UTF-8" passes, "8859-1" does not.
    if (name.isEmpty() || (classOf(name.front()) & kNameStart) == 0 || name.front() == '_') {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (classOf(c) & kEncodingChar) != 0; });
}

const QString kPremature = QStringLiteral("Premature end of document.");
const QString kBadEncoding = QStringLiteral("Encountered incorrectly encoded content.");
const QString kExtraContent = QStringLiteral("Extra content at end of document.");
const QString kStartTagExpected = QStringLiteral("Start tag expected.");

}  // namespace

// Keeps pointers into `text` rather than a copy, so the caller's array has to stay alive and
// unchanged while the scanner or its views are in use. Conversion comes first, then the byte order
// mark, then the cut-off tail, since each step works on the buffer the one before it left.
XmlScanner::XmlScanner(const QByteArray& text) {
    base_ = text.constData();
    end_ = base_ + text.size();
    p_ = base_;
    // A byte order mark, or "<" as UTF-16 or UTF-32 spell it, asks for a
    // conversion first.
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(text, u'<');
    if (encoding && *encoding != QStringConverter::Utf8) {
        // Like the reader, take what the decoder makes of faulty bytes (U+FFFD).
        QStringDecoder decoder(*encoding);
        const QString decoded = decoder.decode(text);
        rebase(decoded.toUtf8(), 0);
        transcoded_ = true;
    }
    // origin_ is where the document proper begins. The XML declaration is accepted only there, and
    // lines and columns are counted from there, so a byte order mark takes up no column.
    origin_ = base_;
    // (A decoder has dropped the mark of a converted text already.)
    if (!transcoded_ && between(base_, end_).startsWith("\xEF\xBB\xBF")) {
        origin_ += 3;
    }
    p_ = origin_;
    // The reader decodes as the bytes come and leaves a sequence cut short
    // by the end waiting for the rest: it is no fault after the root.
    const qsizetype lookBack = std::min<qsizetype>(3, end_ - origin_);
    // Walks back over continuation bytes to the last lead byte, at most three bytes. For a text
    // ending in E2 82 the lead is found at back = 2 while 3 bytes are needed, so cutShort_ becomes
    // 2 and end_ moves in front of the sequence. A complete sequence or an ASCII byte leaves end_
    // alone.
    for (qsizetype back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(end_[-back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (byte >= 0xC2 && byte <= 0xF4 && back < needed) {
            cutShort_ = back;
            end_ -= back;
        }
        break;
    }
}

// Swaps in a converted buffer and moves the pointers over to it. The origin is carried as an
// offset, which must be taken before base_ changes; `offset` says where scanning goes on. Views
// into the caller's text are not moved, and remain tied to that text.
void XmlScanner::rebase(QByteArray converted, qsizetype offset) {
    const qsizetype originOffset = origin_ == nullptr ? 0 : origin_ - base_;
    converted_ = std::move(converted);
    base_ = converted_.constData();
    end_ = base_ + converted_.size();
    origin_ = base_ + originOffset;
    p_ = base_ + offset;
}

// The first fault wins: a later call while one is stored changes nothing, so callers may report a
// general fault after a more exact one. `after` points just behind the offending input. Returning
// false lets a bool step write `return failed(...)`.
bool XmlScanner::failed(const char* after, const QString& why) {
    if (error_.isEmpty()) {
        error_ = why;
        errorAt_ = after;
    }
    return false;
}

XmlScanner::Event XmlScanner::fail(const char* after, const QString& why) {
    failed(after, why);
    return Event::Error;
}

// Returns false like failed(), so it can end a bool step directly; steps returning an Event call
// it and then return Event::Error.
bool XmlScanner::endedEarly() {
    return failed(end_, kPremature);
}

// Comments, processing instructions and the document type are checked and passed over without an
// event, and the loop goes on to the next item. name_, text_ and depth_ describe the event just
// returned and are overwritten by later ones.
XmlScanner::Event XmlScanner::next() {
    if (hasError()) {
        return Event::Error;
    }
    // An empty tag such as <a/> is reported as two events. startTag returned the first and set the
    // flag; this is the second, with the same name and depth. The entry must be read before it is
    // popped, because `open` refers into the stack.
    if (pendingEnd_) {
        pendingEnd_ = false;
        const Open& open = open_.back();
        name_ = open.qualifiedName.sliced(open.localStart);
        depth_ = int(open_.size());
        bindings_.resize(open.bindingMark);
        open_.pop_back();
        return Event::EndElement;
    }
    for (;;) {
        if (p_ == end_) {
            if (!open_.empty()) {
                endedEarly();
                return Event::Error;
            }
            // A sequence cut off at the end is a fault only while no root has been seen. One byte
            // past end_ still lies in the buffer, because the cut-off bytes were set aside there.
            if (cutShort_ > 0 && !rootSeen_) {
                return fail(end_ + 1, kBadEncoding);
            }
            depth_ = 0;
            // Nothing is consumed at the end, so further calls return End again.
            return Event::End;
        }
        if (*p_ != '<') {
            if (!open_.empty()) {
                if (!characterData()) {
                    return Event::Error;
                }
                if (text_.isEmpty()) {
                    continue;  // only references to unread entities
                }
                depth_ = int(open_.size());
                return Event::Text;
            }
            // Outside the root only white space may stand.
            while (p_ != end_ && (classOf(*p_) & kSpace) != 0) {
                ++p_;
            }
            if (p_ == end_ || *p_ == '<') {
                continue;
            }
            // Looks at the stray character before blaming its place: a malformed byte or forbidden
            // control has then already been reported as such, and length is 0. Otherwise the
            // position is put behind the whole character, not inside it.
            const int length = character();
            if (length == 0) {
                return Event::Error;
            }
            return fail(p_ + length, rootSeen_ ? kExtraContent : kStartTagExpected);
        }
        if (end_ - p_ < 2) {
            endedEarly();
            return Event::Error;
        }
        // Two bytes are known to exist here, so p_[1] can be read; anything other than '/', '?' or
        // '!' is taken as the beginning of an element name.
        switch (p_[1]) {
            case '/':
                return endTag();
            case '?':
                if (!processingInstruction()) {
                    return Event::Error;
                }
                break;
            case '!':
                if (!open_.empty() && between(p_, end_).startsWith("<![CDATA[")) {
                    if (!cdata()) {
                        return Event::Error;
                    }
                    // An empty section, <![CDATA[]]>, gives no event, just like an empty text run.
                    if (!text_.isEmpty()) {
                        depth_ = int(open_.size());
                        return Event::Text;
                    }
                } else if (!markupDeclaration()) {
                    return Event::Error;
                }
                break;
            default:
                return startTag();
        }
    }
}

// To be called right after a StartElement, whose depth_ marks the end tag to stop at. Text of
// nested elements is joined in as well, since their end tags carry a greater depth and are passed
// over. For <x>ab<!--c-->cd</x> two runs arrive and the result is "abcd". An element without text
// and a fault both give an empty view, so hasError() has to tell them apart.
QByteArrayView XmlScanner::readElementText() {
    const int depth = depth_;
    bool own = false;
    QByteArrayView single;
    for (;;) {
        switch (next()) {
            case Event::Text:
                if (own) {
                    append(&elementText_, text_);
                } else if (single.isEmpty() && !textBuffered_) {
                    // Most elements hold one plain run: no copy for those.
                    single = text_;
                } else {
                    elementText_.clear();
                    append(&elementText_, single);
                    append(&elementText_, text_);
                    own = true;
                }
                break;
            case Event::StartElement:
                break;
            case Event::EndElement:
                if (depth_ == depth) {
                    text_ = own ? viewOf(elementText_) : single;
                    return text_;
                }
                break;
            case Event::End:
            case Event::Error:
                text_ = {};
                return {};
        }
    }
}

// QString::fromUtf8 drops a leading byte order mark. Here it is content of the text, so it is cut
// off before the conversion and put back as U+FEFF.
QString XmlScanner::toString(QByteArrayView utf8) {
    const QByteArrayView mark("\xEF\xBB\xBF");
    if (!utf8.startsWith(mark)) {
        return QString::fromUtf8(utf8);
    }
    return QChar(0xFEFF) + QString::fromUtf8(utf8.sliced(mark.size()));
}

// Returns whether anything was skipped, which callers use where white space is required and ignore
// where it is optional.
bool XmlScanner::skipSpace() {
    const char* from = p_;
    while (p_ != end_ && (classOf(*p_) & kSpace) != 0) {
        ++p_;
    }
    return p_ != from;
}

// Checks the character at p_ and returns its length in bytes without moving p_; 0 means the fault
// has been recorded. p_ must not be at end_, as the first byte is read unconditionally.
int XmlScanner::character() {
    const auto c = static_cast<unsigned char>(*p_);
    if (c < 0x80) {
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
            return 1;
        }
        failed(p_ + 1, QStringLiteral("Invalid XML character."));
        return 0;
    }
    const CodePoint point = decodeUtf8(p_, end_);
    if (point.length == 0) {
        failed(p_ + 1, kBadEncoding);
        return 0;
    }
    if (!isXmlChar(point.value)) {
        failed(p_ + point.length, QStringLiteral("Invalid XML character."));
        return 0;
    }
    return point.length;
}

// Moves p_ over the longest run that fits the rule and fails if that run is empty. ':' is in
// neither the strict nor the lax class, so a prefixed name is read as two parts by qualifiedName.
// LaxPart is for the part behind the colon, where even the first character is judged as a
// following one: a digit may stand there.
bool XmlScanner::scanName(NameRule rule) {
    const char* start = p_;
    while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        const bool first = p_ == start;
        if (c < 0x80) {
            unsigned char wanted = first ? kNameStart : kNameChar;
            if (rule == NameRule::Lax) {
                wanted = first ? kLaxStart : kLaxChar;
            } else if (rule == NameRule::LaxPart) {
                wanted = kLaxChar;
            }
            if ((kClasses[c] & wanted) == 0) {
                break;
            }
            ++p_;
            continue;
        }
        const CodePoint point = decodeUtf8(p_, end_);
        if (point.length == 0) {
            return failed(p_ + 1, kBadEncoding);
        }
        const bool fits = rule == NameRule::Strict
                              ? (first ? isNameStart(point.value) : isNameChar(point.value))
                              : (!first || rule == NameRule::LaxPart || isXmlChar(point.value));
        if (!fits) {
            break;
        }
        p_ += point.length;
    }
    if (p_ != start) {
        return true;
    }
    if (p_ == end_) {
        return endedEarly();
    }
    // Tells a character that is itself invalid, which character() has reported, from a valid one
    // that merely cannot start a name.
    const int length = character();
    return length != 0 && failed(p_ + length, QStringLiteral("Invalid XML name."));
}

// Sets *colon to the colon's offset in the whole name, or -1 without one, so colon + 1 is the
// start of the local name in both cases: 5 for "soap:Body", 0 for "Body". A second colon is not
// consumed and is left for the caller to reject.
bool XmlScanner::qualifiedName(QByteArrayView* qualified, qsizetype* colon, bool lax) {
    const char* start = p_;
    if (!scanName(lax ? NameRule::Lax : NameRule::Strict)) {
        return false;
    }
    *colon = -1;
    if (p_ != end_ && *p_ == ':') {
        *colon = p_ - start;
        ++p_;
        if (!scanName(lax ? NameRule::LaxPart : NameRule::Strict)) {
            return false;
        }
    }
    *qualified = between(start, p_);
    return true;
}

XmlScanner::Event XmlScanner::startTag() {
    ++p_;
    QByteArrayView qualified;
    qsizetype colon = -1;
    if (!qualifiedName(&qualified, &colon, false)) {
        return Event::Error;
    }
    // The list is filled per tag, so the attributes seen after a StartElement are those of that
    // element until the next start tag is read.
    attributes_.clear();
    bool empty = false;
    for (;;) {
        const bool spaced = skipSpace();
        if (p_ == end_) {
            endedEarly();
            return Event::Error;
        }
        if (*p_ == '>') {
            ++p_;
            break;
        }
        if (*p_ == '/') {
            ++p_;
            if (p_ == end_) {
                endedEarly();
                return Event::Error;
            }
            if (*p_ != '>') {
                return fail(p_ + 1, QStringLiteral("Expected '>' after '/'."));
            }
            ++p_;
            empty = true;
            break;
        }
        // White space is needed before an attribute but not before '>' or '/>', so the test stands
        // behind those two branches.
        if (!spaced) {
            return fail(p_ + 1,
                        QStringLiteral("Expected white space, '>' or '/>' in a start tag."));
        }
        Attribute attribute;
        if (!qualifiedName(&attribute.qualifiedName, &attribute.colon, true)) {
            return Event::Error;
        }
        skipSpace();
        if (p_ == end_) {
            endedEarly();
            return Event::Error;
        }
        if (*p_ != '=') {
            return fail(p_ + 1, QStringLiteral("Expected '=' after an attribute name."));
        }
        ++p_;
        skipSpace();
        if (!attributeValue(&attribute.value, true)) {
            return Event::Error;
        }
        attributes_.push_back(attribute);
    }
    // The mark is taken before the tag's own declarations are pushed. Resizing to it at the end
    // tag drops exactly those and brings the outer bindings back into force.
    const std::size_t mark = bindings_.size();
    // Runs when all attributes are known, because a prefix may be used earlier in the tag than its
    // xmlns declaration.
    if (!processNamespaces(p_, qualified, colon)) {
        return Event::Error;
    }
    if (open_.empty() && rootSeen_) {
        return fail(p_, kExtraContent);
    }
    rootSeen_ = true;
    open_.push_back({qualified, colon + 1, mark});
    depth_ = int(open_.size());
    name_ = qualified.sliced(colon + 1);
    // For an empty tag the element stays on the stack until the following next() call reports its
    // end.
    pendingEnd_ = empty;
    return Event::StartElement;
}

// Searches from the newest binding backwards, so an inner declaration hides an outer one for the
// same prefix.
const XmlScanner::Binding* XmlScanner::binding(QByteArrayView prefix) const {
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->prefix == prefix) {
            return &*it;
        }
    }
    return nullptr;
}

// First collects the declarations, then checks the element's prefix, then the attributes, as the
// later steps look up what the first one pushed. Faults are placed at `tagEnd`, since p_ is
// already behind the tag when they are found.
bool XmlScanner::processNamespaces(const char* tagEnd, QByteArrayView elementName,
                                   qsizetype colon) {
    const auto declares = [](const Attribute& attribute) {
        return attribute.colon < 0 ? attribute.qualifiedName == "xmlns"
                                   : attribute.qualifiedName.first(attribute.colon) == "xmlns";
    };
    for (const Attribute& attribute : attributes_) {
        if (!declares(attribute)) {
            continue;
        }
        const QByteArrayView uri = attribute.value;
        // The two reserved namespaces may not be bound to other names. Below, "xml" may be
        // declared with its own namespace alone, "xmlns" not at all, and an empty namespace is
        // refused for a prefix. A default declaration passes the same reserved check but is not
        // stored, because lookups are by prefix.
        bool legal = uri != kXmlNamespace && uri != kXmlnsNamespace;
        if (attribute.colon >= 0) {
            const QByteArrayView prefix = attribute.qualifiedName.sliced(attribute.colon + 1);
            if (prefix == "xml") {
                legal = uri == kXmlNamespace;
            } else {
                legal = legal && prefix != "xmlns" && !uri.isEmpty();
            }
            bindings_.push_back({prefix, uri});
        }
        if (!legal) {
            return failed(tagEnd, QStringLiteral("Illegal namespace declaration."));
        }
    }
    // The namespace an attribute's prefix stands for; an unprefixed
    // attribute is in none.
    const auto namespaceOf = [this](const Attribute& attribute) -> std::optional<QByteArrayView> {
        const QByteArrayView prefix = attribute.qualifiedName.first(attribute.colon);
        if (prefix == "xml") {
            return kXmlNamespace;
        }
        const Binding* bound = binding(prefix);
        if (bound == nullptr) {
            return std::nullopt;
        }
        return bound->uri;
    };
    const auto undeclared = [tagEnd, this](QByteArrayView prefix) {
        return failed(tagEnd, QStringLiteral("Namespace prefix '%1' is not declared.")
                                  .arg(QString::fromUtf8(prefix)));
    };
    if (colon >= 0) {
        const QByteArrayView prefix = elementName.first(colon);
        // "xml" is bound without a declaration, so it must not be looked for in bindings_.
        if (prefix != "xml" && binding(prefix) == nullptr) {
            return undeclared(prefix);
        }
    }
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        const Attribute& attribute = attributes_[i];
        if (declares(attribute)) {
            continue;
        }
        const std::optional<QByteArrayView> uri =
            attribute.colon < 0 ? std::optional<QByteArrayView>() : namespaceOf(attribute);
        if (attribute.colon >= 0 && !uri) {
            return undeclared(attribute.qualifiedName.first(attribute.colon));
        }
        // Each attribute is compared with those before it. Two are the same when written alike, or
        // when their local names match and their prefixes stand for one namespace: with a and b
        // bound to the same address, a:x and b:x clash. Earlier prefixes are known to be declared,
        // since this loop has already checked them.
        for (std::size_t j = 0; j < i; ++j) {
            const Attribute& earlier = attributes_[j];
            if (declares(earlier)) {
                continue;
            }
            bool same = earlier.qualifiedName == attribute.qualifiedName;
            if (!same && uri && earlier.colon >= 0) {
                same = earlier.qualifiedName.sliced(earlier.colon + 1) ==
                           attribute.qualifiedName.sliced(attribute.colon + 1) &&
                       namespaceOf(earlier) == uri;
            }
            if (same) {
                return failed(tagEnd, QStringLiteral("Attribute '%1' is defined twice.")
                                          .arg(QString::fromUtf8(attribute.qualifiedName)));
            }
        }
    }
    return true;
}

// Starts at the opening quote and leaves p_ behind the closing one. The view holds the text
// between them as written: references are checked but not replaced, and line ends stay as they
// are.
bool XmlScanner::attributeValue(QByteArrayView* value, bool references) {
    if (p_ == end_) {
        return endedEarly();
    }
    const char quote = *p_;
    if (quote != '"' && quote != '\'') {
        return failed(p_ + 1, QStringLiteral("Expected a quoted attribute value."));
    }
    const char* start = ++p_;
    for (;;) {
        if (p_ == end_) {
            return endedEarly();
        }
        const char c = *p_;
        if (c == quote) {
            break;
        }
        if (c == '<') {
            return failed(p_ + 1, QStringLiteral("'<' is not allowed in an attribute value."));
        }
        if (c == '&') {
            if (!references) {
                return failed(p_ + 1, QStringLiteral("'&' is not allowed in the XML "
                                                     "declaration."));
            }
            // Passing null makes reference() check and skip without decoding. It moves p_ itself,
            // hence the continue.
            if (!reference(nullptr)) {
                return false;
            }
            continue;
        }
        const int length = character();
        if (length == 0) {
            return false;
        }
        p_ += length;
    }
    *value = between(start, p_);
    ++p_;
    return true;
}

XmlScanner::Event XmlScanner::endTag() {
    p_ += 2;
    QByteArrayView qualified;
    qsizetype colon = -1;
    if (!qualifiedName(&qualified, &colon, false)) {
        return Event::Error;
    }
    skipSpace();
    if (p_ == end_) {
        endedEarly();
        return Event::Error;
    }
    if (*p_ != '>') {
        return fail(p_ + 1, QStringLiteral("Expected '>' at the end of an end tag."));
    }
    ++p_;
    if (open_.empty()) {
        return fail(p_, rootSeen_ ? kExtraContent : kStartTagExpected);
    }
    const Open& open = open_.back();
    // Compares the names as written, prefix included, so </b:x> does not close <a:x> even if both
    // prefixes mean one namespace.
    if (open.qualifiedName != qualified) {
        return fail(p_, QStringLiteral("Opening and ending tag mismatch."));
    }
    // `open` refers into the stack, so name, depth and binding mark are taken before the pop.
    name_ = qualified.sliced(open.localStart);
    depth_ = int(open_.size());
    bindings_.resize(open.bindingMark);
    open_.pop_back();
    return Event::EndElement;
}

// Appends what lies between `segment` and p_. The first call of a run empties the buffer and marks
// the run as buffered; callers must call it before p_ moves past the reference or CR that ended
// the segment.
void XmlScanner::bufferSegment(const char* segment) {
    if (!textBuffered_) {
        textBuffer_.clear();
        textBuffered_ = true;
    }
    append(&textBuffer_, between(segment, p_));
}

// A CR or CR LF at p_ reads as one LF; returns where the next segment starts.
const char* XmlScanner::lineEnd(const char* segment) {
    bufferSegment(segment);
    textBuffer_.push_back('\n');
    ++p_;
    if (p_ != end_ && *p_ == '\n') {
        ++p_;
    }
    return p_;
}

// With a buffered run the last segment is still outstanding and must be added; otherwise the run
// is one untouched stretch and no copy is made.
void XmlScanner::finishText(const char* segment) {
    if (textBuffered_) {
        bufferSegment(segment);
        text_ = viewOf(textBuffer_);
    } else {
        text_ = between(segment, p_);
    }
}

// Reads up to the next '<' or the end. In "a&lt;b" the segment "a" is buffered, '<' is appended by
// reference(), a new segment starts at "b", and finishText adds it to give "a<b".
bool XmlScanner::characterData() {
    const char* segment = p_;
    textBuffered_ = false;
    // Decoding starts only at the first reference or CR: until then the
    // text is a view into the answer.
    for (;;) {
        while (p_ != end_ && (classOf(*p_) & kText) != 0) {
            ++p_;
        }
        if (p_ == end_ || *p_ == '<') {
            break;
        }
        const char c = *p_;
        if (c == '&') {
            bufferSegment(segment);
            if (!reference(&textBuffer_)) {
                return false;
            }
            segment = p_;
        } else if (c == '\r') {
            segment = lineEnd(segment);
        } else if (c == ']') {
            // A ']' alone is ordinary text, and moving by one byte keeps longer rows right: in
            // "]]]>" the first bracket passes and the check strikes at the second.
            if (end_ - p_ >= 3 && p_[1] == ']' && p_[2] == '>') {
                return failed(p_ + 3, QStringLiteral("Sequence ']]>' is not allowed in content."));
            }
            ++p_;
        } else {
            const int length = character();
            if (length == 0) {
                return false;
            }
            p_ += length;
        }
    }
    finishText(segment);
    return true;
}

// Starts at '&' and leaves p_ behind the ';'. With `out` null the reference is validated the same
// way but nothing is written. A decoded character goes straight to `out`, so a '<' gained this way
// is not read as markup.
bool XmlScanner::reference(std::string* out) {
    ++p_;
    if (p_ == end_) {
        return endedEarly();
    }
    if (*p_ == '#') {
        ++p_;
        const bool hex = p_ != end_ && *p_ == 'x';
        if (hex) {
            ++p_;
        }
        // For &#x41; the value goes 0, 4, 4 * 16 + 1 = 65, which is 'A'. The clamp in the loop
        // keeps the next product far below the 32-bit limit however many digits follow.
        char32_t value = 0;
        bool digits = false;
        for (; p_ != end_; ++p_) {
            const char c = *p_;
            char32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = char32_t(c - '0');
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = char32_t(c - 'a' + 10);
            } else if (hex && c >= 'A' && c <= 'F') {
                digit = char32_t(c - 'A' + 10);
            } else {
                break;
            }
            digits = true;
            // Past the last code point it stays invalid; no overflow.
            value = std::min<char32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
        }
        if (p_ == end_) {
            return endedEarly();
        }
        if (!digits || *p_ != ';') {
            return failed(p_ + 1, QStringLiteral("Invalid character reference."));
        }
        ++p_;
        // Refuses zero, most controls, surrogates and the clamped value; p_ is already behind the
        // ';', so the fault covers the whole reference.
        if (!isXmlChar(value)) {
            return failed(p_, QStringLiteral("Invalid character reference."));
        }
        if (out != nullptr) {
            appendUtf8(out, value);
        }
        return true;
    }
    const char* start = p_;
    // Catches a bare '&', as in "a & b", with a message about the reference before scanName can
    // report a bad name. Bytes from 0x80 up are left to scanName, which decodes them.
    if (static_cast<unsigned char>(*p_) < 0x80 && (classOf(*p_) & kLaxStart) == 0) {
        return failed(p_ + 1, QStringLiteral("Expected a name or '#' after '&'."));
    }
    if (!scanName(NameRule::Lax)) {
        return false;
    }
    if (p_ == end_) {
        return endedEarly();
    }
    if (*p_ != ';') {
        return failed(p_ + 1, QStringLiteral("Expected ';' after an entity name."));
    }
    const QByteArrayView entity = between(start, p_);
    ++p_;
    char decoded = 0;
    if (entity == "amp") {
        decoded = '&';
    } else if (entity == "lt") {
        decoded = '<';
    } else if (entity == "gt") {
        decoded = '>';
    } else if (entity == "quot") {
        decoded = '"';
    } else if (entity == "apos") {
        decoded = '\'';
    } else if (externalSubset_ && !standalone_) {
        // Declared, may be, in the external DTD subset, which is not read: as
        // the reader does, the reference stands for nothing.
        return true;
    } else {
        return failed(
            p_, QStringLiteral("Entity '%1' is not declared.").arg(QString::fromUtf8(entity)));
    }
    if (out != nullptr) {
        out->push_back(decoded);
    }
    return true;
}

// Skips the nine bytes of "<![CDATA[" that next() has matched. '&' and '<' are plain characters
// here, but CR and CR LF still become LF, through the same buffer that ordinary text uses.
bool XmlScanner::cdata() {
    p_ += 9;
    const char* segment = p_;
    textBuffered_ = false;
    for (;;) {
        if (p_ == end_) {
            return endedEarly();
        }
        const char c = *p_;
        if (c == ']' && end_ - p_ >= 3 && p_[1] == ']' && p_[2] == '>') {
            break;
        }
        if (c == '\r') {
            segment = lineEnd(segment);
            continue;
        }
        const int length = character();
        if (length == 0) {
            return false;
        }
        p_ += length;
    }
    // Must come before the three bytes of "]]>" are skipped, because the text ends at p_.
    finishText(segment);
    p_ += 3;
    return true;
}

bool XmlScanner::markupDeclaration() {
    const QByteArrayView rest = between(p_, end_);
    if (rest.startsWith("<!--")) {
        return comment();
    }
    if (rest.startsWith("<!DOCTYPE")) {
        return doctype();
    }
    if (rest.startsWith("<![CDATA[")) {
        return failed(p_ + 9, QStringLiteral("A CDATA section is not allowed outside the root."));
    }
    // Input that stops inside one of the openings, such as "<!DOC", is reported as cut off;
    // "<!DOX" matches none and is reported as wrong markup.
    for (const QByteArrayView opening :
         {QByteArrayView("<!--"), QByteArrayView("<!DOCTYPE"), QByteArrayView("<![CDATA[")}) {
        if (opening.startsWith(rest)) {
            return endedEarly();
        }
    }
    // A bare "<!" is a prefix of the openings and has returned above, so at least three bytes
    // remain here.
    return failed(p_ + 3,
                  QStringLiteral("Expected a comment, a CDATA section or a document type."));
}

bool XmlScanner::comment() {
    p_ += 4;
    for (;;) {
        if (p_ == end_) {
            return endedEarly();
        }
        if (*p_ == '-') {
            if (end_ - p_ < 2) {
                return endedEarly();
            }
            if (p_[1] == '-') {
                if (end_ - p_ < 3) {
                    return endedEarly();
                }
                // Inside a comment "--" may stand only as part of "-->", so "--->" fails too.
                if (p_[2] != '>') {
                    return failed(p_ + 3, QStringLiteral("'--' is not allowed inside a comment."));
                }
                p_ += 3;
                return true;
            }
            ++p_;
            continue;
        }
        const int length = character();
        if (length == 0) {
            return false;
        }
        p_ += length;
    }
}

bool XmlScanner::processingInstruction() {
    const char* start = p_;
    p_ += 2;
    const char* target = p_;
    if (!scanName(NameRule::Lax)) {
        return false;
    }
    const QByteArrayView targetName = between(target, p_);
    // Remembers an XML declaration in the wrong place, or one spelt like "XML", and lets the rest
    // be read first. Faults inside it therefore take precedence, and the position ends up behind
    // the "?>".
    bool misplaced = false;
    if (targetName.size() == 3 && targetName.compare("xml", Qt::CaseInsensitive) == 0) {
        if (targetName == "xml" && start == origin_) {
            return xmlDeclaration();
        }
        misplaced = true;
    }
    if (p_ == end_) {
        return endedEarly();
    }
    if (*p_ == '?') {
        if (end_ - p_ < 2) {
            return endedEarly();
        }
        if (p_[1] != '>') {
            return failed(p_ + 2, QStringLiteral("Expected white space or '?>' after a "
                                                 "processing instruction's target."));
        }
    } else {
        // The reader holds the target to the strict rule only when data
        // follows it.
        const char* afterTarget = p_;
        if (!skipSpace()) {
            return failed(p_ + 1, QStringLiteral("Expected white space or '?>' after a processing "
                                                 "instruction's target."));
        }
        const char* data = p_;
        // Rereads the target under the strict rule. It must end at the same place as the lax
        // reading did; if it stops earlier, the target holds a character that only the lax rule
        // lets through. p_ is then put back to the data.
        p_ = target;
        if (!scanName(NameRule::Strict) || p_ != afterTarget) {
            return failed(afterTarget, QStringLiteral("'%1' is not a valid processing "
                                                      "instruction target.")
                                           .arg(QString::fromUtf8(targetName)));
        }
        p_ = data;
    }
    for (;;) {
        if (p_ == end_) {
            return endedEarly();
        }
        if (*p_ == '?' && end_ - p_ >= 2 && p_[1] == '>') {
            p_ += 2;
            break;
        }
        const int length = character();
        if (length == 0) {
            return false;
        }
        p_ += length;
    }
    if (misplaced) {
        return failed(p_, QStringLiteral("XML declaration not at start of document."));
    }
    return true;
}

bool XmlScanner::xmlDeclaration() {
    // As in QXmlStreamReader: the version first, then encoding and
    // standalone in that order, repeats allowed; namespace declarations here
    // hold for the whole document.
    bool sawVersion = false;
    bool sawStandalone = false;
    QByteArrayView encoding;
    // The attribute list is borrowed for the namespace declarations, the form in which
    // processNamespaces expects them.
    attributes_.clear();
    for (;;) {
        const bool spaced = skipSpace();
        if (p_ == end_) {
            return endedEarly();
        }
        if (*p_ == '?') {
            ++p_;
            if (p_ == end_) {
                return endedEarly();
            }
            if (*p_ != '>') {
                return failed(p_ + 1, QStringLiteral("Expected '?>' at the end of the XML "
                                                     "declaration."));
            }
            ++p_;
            break;
        }
        if (!spaced) {
            return failed(p_ + 1, QStringLiteral("Expected white space in the XML declaration."));
        }
        Attribute attribute;
        if (!sawVersion) {
            // Matches just the seven letters; a longer word such as "versions" then fails at the
            // missing '='.
            if (!between(p_, end_).startsWith("version")) {
                return failed(p_ + 1,
                              QStringLiteral("The XML declaration must start with the version."));
            }
            p_ += 7;
            attribute.qualifiedName = "version";
        } else if (!qualifiedName(&attribute.qualifiedName, &attribute.colon, true)) {
            return false;
        }
        skipSpace();
        if (p_ == end_) {
            return endedEarly();
        }
        if (*p_ != '=') {
            return failed(p_ + 1, QStringLiteral("Expected '=' after an attribute name."));
        }
        ++p_;
        skipSpace();
        if (!attributeValue(&attribute.value, false)) {
            return false;
        }
        const QByteArrayView name = attribute.qualifiedName;
        const QByteArrayView value = attribute.value;
        if (!sawVersion) {
            if (value != "1.0") {
                return failed(p_, QStringLiteral("Unsupported XML version."));
            }
            sawVersion = true;
        } else if (name == "xmlns" ||
                   (attribute.colon >= 0 && name.first(attribute.colon) == "xmlns")) {
            attributes_.push_back(attribute);
        } else if (name == "encoding" && !sawStandalone) {
            if (!isEncodingName(value)) {
                return failed(p_, QStringLiteral("'%1' is not a valid encoding name.")
                                      .arg(QString::fromUtf8(value)));
            }
            // A repeated encoding replaces the one before it. The conversion waits until the whole
            // declaration has been read, since it exchanges the buffer that p_ points into.
            encoding = value;
        } else if (name == "standalone") {
            if (value != "yes" && value != "no") {
                return failed(p_, QStringLiteral("Standalone must be 'yes' or 'no'."));
            }
            standalone_ = value == "yes";
            sawStandalone = true;
        } else {
            return failed(p_, QStringLiteral("Invalid attribute in the XML declaration."));
        }
    }
    // Reached for a declaration without attributes, <?xml?>, where the loop ends before its
    // version check.
    if (!sawVersion) {
        return failed(p_, QStringLiteral("The XML declaration must start with the version."));
    }
    // There is no element to check, hence the empty name and -1. The bindings lie below the root's
    // mark, so no end tag removes them. They are views into the buffer used so far, which outlives
    // useEncoding: that function either leaves it in place or switches away from the caller's own
    // text.
    if (!processNamespaces(p_, QByteArrayView(), -1)) {
        return false;
    }
    return encoding.isEmpty() || useEncoding(encoding);
}

bool XmlScanner::useEncoding(QByteArrayView name) {
    // The declared name describes the bytes as they arrived. After the constructor's conversion
    // the text is UTF-8 whatever the name says, and decoding again would garble it.
    if (transcoded_) {
        return true;
    }
    // The copy provides the terminating null that the converter functions need; a view into the
    // middle of the text has none.
    const QByteArray encodingName = name.toByteArray();
    if (QStringConverter::encodingForName(encodingName.constData()) == QStringConverter::Utf8) {
        return true;
    }
    QStringDecoder decoder(encodingName.constData());
    if (!decoder.isValid()) {
        return failed(
            p_,
            QStringLiteral("Encoding %1 is not supported.").arg(QString::fromLatin1(encodingName)));
    }
    // What ended inside a UTF-8 sequence may be whole in this encoding.
    const QString rest = decoder.decode(between(p_, end_ + cutShort_));
    // The declaration is copied as it is and only the rest is decoded, so p_ keeps its offset and
    // positions in the declaration do not shift. Both offset and copy are taken before rebase()
    // replaces base_.
    const qsizetype offset = p_ - base_;
    rebase(QByteArray(base_, offset) + rest.toUtf8(), offset);
    transcoded_ = true;
    // The set-aside bytes have now been decoded with the rest, and toUtf8() ends on a whole
    // sequence. A last byte E9, held back as the start of a three-byte sequence, is a complete
    // letter in ISO-8859-1.
    cutShort_ = 0;
    return true;
}

// Checks the form of the document type and keeps neither its name nor its literals. What remains
// is externalSubset_, which makes reference() accept unknown entities as empty unless the document
// declared itself standalone.
bool XmlScanner::doctype() {
    p_ += 9;
    if (!skipSpace()) {
        return p_ == end_ ? endedEarly()
                          : failed(p_ + 1, QStringLiteral("Expected white space after DOCTYPE."));
    }
    QByteArrayView qualified;
    qsizetype colon = -1;
    if (!qualifiedName(&qualified, &colon, true)) {
        return false;
    }
    const bool spaced = skipSpace();
    const QByteArrayView rest = between(p_, end_);
    if (spaced && (rest.startsWith("SYSTEM") || rest.startsWith("PUBLIC"))) {
        // Taken before p_ moves on. PUBLIC is followed by two literals, the public identifier and
        // the system one, SYSTEM by the second kind alone.
        const bool isPublic = *p_ == 'P';
        externalSubset_ = true;
        p_ += 6;
        if (!skipSpace()) {
            return p_ == end_ ? endedEarly()
                              : failed(p_ + 1, QStringLiteral("Expected white space before a "
                                                              "literal."));
        }
        if (!literal(isPublic)) {
            return false;
        }
        if (isPublic) {
            if (!skipSpace()) {
                return p_ == end_ ? endedEarly()
                                  : failed(p_ + 1, QStringLiteral("Expected white space before "
                                                                  "the system literal."));
            }
            if (!literal(false)) {
                return false;
            }
        }
        skipSpace();
    }
    if (p_ == end_) {
        return endedEarly();
    }
    if (*p_ == '[') {
        return failed(p_ + 1, QStringLiteral("Internal DTD subsets are not supported."));
    }
    if (*p_ != '>') {
        return failed(p_ + 1, QStringLiteral("Expected '>' at the end of the document type."));
    }
    ++p_;
    return true;
}

// Checks a quoted literal and steps over it; the content is not stored. The closing quote is
// tested before the class, so an apostrophe ends a literal opened with one, yet is an ordinary
// character between double quotes.
bool XmlScanner::literal(bool publicId) {
    if (p_ == end_) {
        return endedEarly();
    }
    const char quote = *p_;
    if (quote != '"' && quote != '\'') {
        return failed(p_ + 1, QStringLiteral("Expected a quoted literal."));
    }
    ++p_;
    for (;;) {
        if (p_ == end_) {
            return endedEarly();
        }
        if (*p_ == quote) {
            ++p_;
            return true;
        }
        if (publicId && (classOf(*p_) & kPublicId) == 0) {
            return failed(p_ + 1, QStringLiteral("Invalid character in a public identifier."));
        }
        // Not XML's rule, but the reader's.
        if (*p_ == '<' || *p_ == '&') {
            return failed(
                p_ + 1,
                QStringLiteral("'%1' is not allowed in a system literal.").arg(QLatin1Char(*p_)));
        }
        const int length = character();
        if (length == 0) {
            return false;
        }
        p_ += length;
    }
}

void XmlScanner::locate(int* line, int* column) const {
    *line = 1;
    const char* lineStart = origin_;
    const char* at = errorAt_ == nullptr ? origin_ : errorAt_;
    for (const char* q = origin_; q < at; ++q) {
        if (*q == '\n' || *q == '\r') {
            // CR LF is one line break, so the LF is skipped here and not counted again.
            if (*q == '\r' && q + 1 < at && q[1] == '\n') {
                ++q;
            }
            ++*line;
            lineStart = q + 1;
        }
    }
    // Columns count UTF-16 units, as QXmlStreamReader's do.
    *column = 0;
    for (const char* q = lineStart; q < at; ++q) {
        const auto byte = static_cast<unsigned char>(*q);
        // Continuation bytes add nothing. A four-byte character counts 2, as it takes a surrogate
        // pair in UTF-16.
        if ((byte & 0xC0) != 0x80) {
            *column += byte >= 0xF0 ? 2 : 1;
        }
    }
}

int XmlScanner::errorLine() const {
    int line = 0;
    int column = 0;
    locate(&line, &column);
    return line;
}

QString XmlScanner::errorString() const {
    if (!hasError()) {
        return QString();
    }
    int line = 0;
    int column = 0;
    locate(&line, &column);
    return QStringLiteral("%1 (line %2, column %3)").arg(error_).arg(line).arg(column);
}

}  // namespace exchange
