/*
 * Splits a multipart/form-data body into parts held in parts_. parse() takes the boundary from the
 * content type, then walks the body from delimiter to delimiter, reading headers and data of each
 * part. parameter() serves both the content type and the disposition header, and unquote() cleans
 * the values it finds. firstFile() then searches the stored parts, so it depends on an earlier
 * parse().
 */
#include "multipartform.h"

namespace {
constexpr int kMaxParts = 16;

QByteArray unquote(QByteArray value) {
    value = value.trimmed();
    // The size check keeps a lone quote, which both starts and ends the value, from being treated
    // as a pair.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
        value = value.mid(1, value.size() - 2);
        // Only an escaped quote is undone: a backslash stays, as senders put path
        // separators there unescaped.
        value.replace("\\\"", "\"");
    }
    return value;
}
}  // namespace

QByteArray MultipartForm::parameter(const QByteArray& header, const QByteArray& key) {
    // Split at ';' outside quotes.
    QList<QByteArray> params;
    QByteArray current;
    bool quoted = false;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const char c = header.at(i);
        // A quote after a backslash does not toggle the state. So form-data; name="a;b" splits
        // into two pieces, with the inner semicolon kept in the second.
        if (c == '"' && (i == 0 || header.at(i - 1) != '\\'))
            quoted = !quoted;
        if (c == ';' && !quoted) {
            params.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    params.append(current);
    for (const QByteArray& param : params) {
        const qsizetype eq = param.indexOf('=');
        if (eq < 0)
            continue;
        // Only the header's side is lowercased, so callers must pass the key in lower case.
        if (param.left(eq).trimmed().toLower() == key)
            return unquote(param.mid(eq + 1));
    }
    return QByteArray();
}

bool MultipartForm::parse(const QByteArray& contentType, const QByteArray& body) {
    parts_.clear();
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return false;
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty() || boundary.size() > 200)
        return false;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return false;
    pos += delimiter.size();
    while (true) {
        // After a delimiter, two dashes close the form and CRLF opens another part; a form closed
        // without parts counts as unreadable.
        if (body.mid(pos, 2) == "--")
            return !parts_.isEmpty();
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            return false;
        Part part;
        const QList<QByteArray> lines = body.mid(pos, headerEnd - pos).split('\n');
        for (const QByteArray& rawLine : lines) {
            const QByteArray line = rawLine.trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = QString::fromUtf8(parameter(value, "name"));
                const QByteArray fileKey = "filename=";
                // An empty filename="" must still mark a file, and parameter() returns empty for
                // that and for a missing key alike.
                part.hasFileName = value.toLower().contains(fileKey);
                part.fileName = QString::fromUtf8(parameter(value, "filename"));
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        const qsizetype dataStart = headerEnd + 4;
        // The CRLF before a delimiter belongs to the delimiter, not the data. With boundary b,
        // hi\r\n--b-- yields the data hi, and pos then moves 2 + 3 bytes to the closing dashes.
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return false;
        part.data = body.mid(dataStart, next - dataStart);
        parts_.append(part);
        // The 17th part makes the whole parse fail.
        if (parts_.size() > kMaxParts)
            return false;
        pos = next + 2 + delimiter.size();
    }
}

// The result points into parts_, so it must not be used after another parse().
const MultipartForm::Part* MultipartForm::firstFile() const {
    for (const Part& part : parts_) {
        if (part.hasFileName)
            return &part;
    }
    return nullptr;
}
