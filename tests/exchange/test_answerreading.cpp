// Reading answers against QXmlStreamReader, which they were first read
// with: the same verdict and the same fields, but for the cases named in
// departsFromQt, where pugixml's reading or our checks decide otherwise.
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

#include "exchange/answers.h"

using exchange::ReadFailure;
using exchange::RecordAnswer;
using exchange::RowListAnswer;

namespace {

// The answer shapes: rows, columns, rows read row-wise, the record.
struct Extraction {
    // Counts the elements directly under the root, whatever their names, so a `data` row counts as
    // much as a `funcionario`.
    int rows = 0;
    // Texts by field name in document order, with no tie to the row they came from. Three rows
    // holding a=1, no `a`, and a=4 give a: [1, 4], so by column row 1 reads 4 although that field
    // stands in the third row.
    QMap<QString, QStringList> columns;
    // One map for each row, kept even when the row has no fields, so that the list's length equals
    // `rows`. Of a name repeated within a row the first text stays.
    QList<QMap<QString, QString>> rowWise;
    // Fields of the first row named `data` alone, the first text for each name. It stays empty
    // when no row has that name.
    QMap<QString, QString> record;
};

// What QXmlStreamReader makes of a text, with the answers' rule for a text
// holding no element: readable when it has no "<", or when nothing breaks
// once a root follows it.
struct QtReading {
    // The verdict by the rule above, which can be true while `error` is set: a text of comments
    // only makes Qt report an error, yet counts as readable.
    bool readable = true;
    QString error;         // empty when well-formed
    qint64 stoppedAt = 0;  // characters read when the error was found
    Extraction extraction;
};

// Follows the nesting with one counter: 1 is the root, 2 a row, 3 a field, and anything deeper
// belongs to the text of the field around it. The whole text is read in one pass; on an error the
// fields gathered so far are thrown away and only the verdict is worked out.
QtReading readWithQt(const QByteArray& text) {
    QtReading reading;
    Extraction& out = reading.extraction;
    QXmlStreamReader reader(text);
    int depth = 0;
    bool inData = false;
    bool sawData = false;
    bool sawElement = false;
    QString fieldText;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                sawElement = true;
                ++depth;
                if (depth == 2) {
                    ++out.rows;
                    out.rowWise.append(QMap<QString, QString>());
                    // Set anew at each row, while `sawData` stays true once set. For rows data,
                    // item, data it goes true, false, false, so a second `data` row adds nothing
                    // to the record.
                    inData = !sawData && reader.name() == u"data";
                    sawData = sawData || inData;
                } else if (depth == 3) {
                    // Cleared only where a field starts, not at its children, so `Ana <i>Bia</i>`
                    // gathers "Ana " and then "Bia" into one text.
                    fieldText.clear();
                }
                break;
            case QXmlStreamReader::Characters:
                // White space between rows and fields arrives at depth 1 or 2 and is dropped here.
                // CDATA comes as Characters too, while comments and processing instructions are
                // other tokens, so the text on both sides of them joins up.
                if (depth >= 3) {
                    fieldText += reader.text();
                }
                break;
            case QXmlStreamReader::EndElement:
                // The depth is still that of the element being closed, as it is lowered only after
                // this block. An empty tag such as `<vazio/>` also yields an end element, and so
                // gives a field with empty text.
                if (depth == 3) {
                    // The name comes without its prefix, so `x:obs` is filed under `obs`.
                    const QString name = reader.name().toString();
                    out.columns[name].append(fieldText);
                    // `columns` takes every occurrence, but here and in the record the first one
                    // wins: `<a>1</a><a>2</a>` in one row gives [1, 2] by column and 1 row-wise.
                    if (!out.rowWise.last().contains(name)) {
                        out.rowWise.last().insert(name, fieldText);
                    }
                    if (inData && !out.record.contains(name)) {
                        out.record.insert(name, fieldText);
                    }
                }
                --depth;
                break;
            default:
                break;
        }
    }
    if (!reader.hasError()) {
        return reading;
    }
    reading.error = reader.errorString();
    reading.stoppedAt = reader.characterOffset();
    // Rows read before the error must not pass for an answer, so an unreadable text leaves an
    // empty extraction.
    reading.extraction = Extraction();
    // Without a "<" there is no markup to break, so "a & b" counts as readable although Qt reports
    // an error for it.
    bool holdsNothing = !text.contains('<');
    // Once an element has been seen the error lies in the answer itself, and no added root could
    // mend it. Before that, the error may only be that the document ended with no root, which the
    // probe finds out.
    if (!sawElement && !holdsNothing) {
        // A root in the text's own encoding, so that a UTF-16 text stays one.
        const std::optional<QStringConverter::Encoding> encoding =
            QStringConverter::encodingForData(text, u'<');
        // A text whose encoding can't be told from its first bytes gets the root in UTF-8, which
        // for these four ASCII characters is also right for Latin-1 and the other 8-bit encodings
        // that extend ASCII.
        QStringEncoder encoder(encoding.value_or(QStringConverter::Utf8));
        // `<!-- a -->` becomes `<!-- a --><x/>`, which parses, so it held nothing. `erro <!-- a
        // -->` still breaks on the text before the root, and `<root` turns into the broken tag
        // `<root<x/>`.
        QXmlStreamReader probe(text + QByteArray(encoder.encode(u"<x/>")));
        while (!probe.atEnd()) {
            probe.readNext();
        }
        holdsNothing = !probe.hasError();
    }
    reading.readable = !sawElement && holdsNothing;
    return reading;
}

// How the app's reading departs from `expected`, or an empty string.
QString extractionMismatch(const QByteArray& text, const Extraction& expected) {
    // All three readings run before anything is compared. A ReadFailure from any of them comes
    // back as the mismatch, since callers ask only when Qt could read the text.
    try {
        const RowListAnswer byColumn = RowListAnswer::parse(text);
        const RowListAnswer rowWise = RowListAnswer::parse(text, RowListAnswer::Reading::RowWise);
        const RecordAnswer record = RecordAnswer::parse(text);
        // The two ways of reading must agree on the number of rows. The loops below index by row
        // up to this number, so it is settled first.
        if (byColumn.rowCount() != expected.rows || rowWise.rowCount() != expected.rows) {
            return QStringLiteral("%1 rows, %2 expected")
                .arg(byColumn.rowCount())
                .arg(expected.rows);
        }
        // Each name Qt found is checked in all three shapes: its count and texts by column, its
        // text in every row, and its place in the record.
        for (auto it = expected.columns.cbegin(); it != expected.columns.cend(); ++it) {
            const QString& name = it.key();
            if (byColumn.count(name) != it->size()) {
                return QStringLiteral("%1 elements '%2', %3 expected")
                    .arg(byColumn.count(name))
                    .arg(name)
                    .arg(it->size());
            }
            // Past the last row a column holds no field, whatever it has left.
            for (int row = 0; row < std::min(int(it->size()), expected.rows); ++row) {
                if (byColumn.field(row, name) != it->at(row)) {
                    return QStringLiteral("'%1' of row %2 by column: '%3', '%4' expected")
                        .arg(name)
                        .arg(row)
                        .arg(byColumn.field(row, name).value_or(QStringLiteral("(absent)")),
                             it->at(row));
                }
            }
            for (int row = 0; row < expected.rows; ++row) {
                const QMap<QString, QString>& fields = expected.rowWise[row];
                // A row lacking the field must report it absent, not as empty text: `<row/>`
                // expects nullopt, `<row><a/></row>` expects an empty string for `a`.
                const std::optional<QString> value =
                    fields.contains(name) ? std::optional<QString>(fields[name]) : std::nullopt;
                if (rowWise.field(row, name) != value) {
                    return QStringLiteral("'%1' of row %2 row-wise").arg(name).arg(row);
                }
            }
            // The texts alone can't tell an absent field from an empty one, as the expected map
            // gives an empty string for both, so `has` is compared as well.
            if (record.has(name) != expected.record.contains(name) ||
                record.field(name) != expected.record.value(name)) {
                return QStringLiteral("record field '%1': '%2', '%3' expected")
                    .arg(name, record.field(name), expected.record.value(name));
            }
        }
    } catch (const ReadFailure& failure) {
        return failure.description();
    }
    return QString();
}

// Writes a text so that a log shows its exact bytes: printable ASCII as it is, the rest as two hex
// digits. A line feed becomes \x0a and the Latin-1 byte for ç becomes \xe7.
QString escaped(const QByteArray& text) {
    QString out;
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and print as a negative
        // number without this cast.
        const auto byte = static_cast<unsigned char>(c);
        out += byte >= 0x20 && byte < 0x7F ? QString(QChar(byte))
                                           : QStringLiteral("\\x%1").arg(byte, 2, 16, QChar(u'0'));
    }
    return out;
}

// Random well-formed answers: rows of fields under a root, written with
// every construct the reading must see through, in UTF-8, Latin-1 or
// UTF-16.
class AnswerWriter {
public:
    // The seed and the encodings asked for decide the answers, so a failure comes back on the next
    // run. Adding or dropping a single draw changes the answers that follow it.
    explicit AnswerWriter(quint32 seed) : random_(seed) {}

    enum class Encoding { Utf8, Latin1, Utf16 };

    // Builds the whole answer as a QString first and encodes it at the end. What the encoding
    // can't hold or must declare therefore has to be settled while the text is being put together.
    QByteArray write(Encoding encoding) {
        // Must be set before any content is made: `text` and `piece` look at it to leave out
        // characters Latin-1 lacks.
        latin1_ = encoding == Encoding::Latin1;
        QString out;
        if (chance(2)) {
            out += QStringLiteral("<?xml version=\"1.0\"");
            // UTF-8 is what XML assumes without a declared encoding, so it may go unnamed. The
            // other two are always named once there is a declaration.
            if (encoding != Encoding::Utf8 || chance(2)) {
                out += QStringLiteral(" encoding=\"%1\"")
                           .arg(encoding == Encoding::Latin1  ? QStringLiteral("ISO-8859-1")
                                : encoding == Encoding::Utf16 ? QStringLiteral("UTF-16")
                                                              : QStringLiteral("UTF-8"));
            }
            out += QStringLiteral("?>");
        } else if (encoding == Encoding::Latin1) {
            // Latin-1 can't do without a declaration, since its bytes would be read as UTF-8.
            // UTF-16 can, because its byte order mark tells the encoding.
            out += QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?>");
        }
        // Comments and white space may come only after the declaration, which has to be the very
        // first thing in the text.
        out += misc();
        if (chance(4)) {
            out += chance(2) ? QStringLiteral("<!DOCTYPE root>")
                             : QStringLiteral("<!DOCTYPE root SYSTEM \"root.dtd\">");
            out += misc();
        }
        // Declares the prefix `x` for everything below: the row `x:linha`, the field `x:obs` and
        // the attribute `x:b`. Without it Qt would report an undeclared prefix.
        out += QStringLiteral("<root xmlns:x=\"urn:x\"") + attributes() + u'>';
        // From 0 to 5 rows, so a root with no rows comes up too.
        const int rows = int(random_.bounded(6));
        for (int row = 0; row < rows; ++row) {
            out += space() + element(pick(kRowNames), [&] {
                       QString fields;
                       // From 0 to 6 fields with names picked freely, so a row may lack a name or
                       // hold it twice. That is what makes the by-column and row-wise readings
                       // differ.
                       const int count = int(random_.bounded(7));
                       for (int i = 0; i < count; ++i) {
                           fields += space() + field();
                       }
                       return fields + space();
                   });
        }
        // Text straight under the root belongs to no field, and both readings have to pass over
        // it.
        if (chance(5)) {
            out += text();
        }
        out += space() + QStringLiteral("</root>") + misc();
        switch (encoding) {
            case Encoding::Utf8:
                return (chance(5) ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + out.toUtf8();
            case Encoding::Latin1:
                // A character outside Latin-1 would turn into a substitute here, and the answer
                // would no longer hold what was generated.
                return out.toLatin1();
            case Encoding::Utf16:
                // The byte order mark is always written, as the declaration may be missing and
                // either byte order can be drawn.
                QStringEncoder encoder(
                    chance(2) ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                    QStringConverter::Flag::WriteBom);
                return encoder.encode(out);
        }
        return QByteArray();
    }

private:
    // `data` is among the names so that some answers hold a record, at times with several
    // candidates of which the first counts.
    static constexpr const char* kRowNames[] = {"funcionario", "data", "item", "x:linha"};
    // `data` is also a field name: at field depth it must not be taken for the row that holds the
    // record. The last name is not ASCII, but its characters exist in Latin-1, so it can be
    // written in all three encodings.
    static constexpr const char* kFieldNames[] = {"nome",  "hora",  "id",    "data",
                                                  "saida", "x:obs", "vazio", "a\xC3\xA7\xC3\xA3o"};

    // True about once in `oneIn` draws, so chance(2) is an even chance and chance(1) is always
    // true. It uses up a draw whatever the result.
    bool chance(int oneIn) { return random_.bounded(oneIn) == 0; }

    // Taking the array by reference keeps its length in the type, so the bound follows the list
    // when a name is added.
    template <std::size_t N>
    QString pick(const char* const (&names)[N]) {
        return QString::fromUtf8(names[random_.bounded(int(N))]);
    }

    QString space() {
        // The carriage returns matter most: XML reads both \r\n and a lone \r as one line feed,
        // and both readers have to do so alike.
        static const QStringList spaces = {"", "", " ", "\n", "\r\n", "\t", "\n  ", "\r"};
        return spaces[random_.bounded(int(spaces.size()))];
    }

    // Makes only what XML allows outside the root: white space, and one time in three a comment or
    // a processing instruction. Plain text here would make the answer unreadable.
    QString misc() {
        QString out = space();
        if (chance(3)) {
            out += chance(2) ? QStringLiteral("<!-- lista -->") : QStringLiteral("<?php x ?>");
            out += space();
        }
        return out;
    }

    QString attributes() {
        QString out;
        if (chance(3)) {
            // Attribute values never reach a field. They are here for the parser to get past
            // references in them and, below, a double quote inside single quotes.
            out += QStringLiteral(" a=\"1 &amp; &#50;\"");
        }
        if (chance(4)) {
            out += QStringLiteral(" x:b='\"'");
        }
        return out;
    }

    template <typename Content>
    QString element(const QString& name, Content content) {
        // One element in eight is an empty tag, and `content` is then not called at all. A field
        // so written reads as empty text, and a row so written has no fields.
        if (chance(8)) {
            return u'<' + name + attributes() + QStringLiteral("/>");
        }
        return u'<' + name + attributes() + u'>' + content() + QStringLiteral("</") + name + u'>';
    }

    QString field() {
        return element(pick(kFieldNames), [&] {
            QString out;
            // From 0 to 3 pieces; none gives `<nome></nome>`, which must read like the empty tag.
            const int pieces = int(random_.bounded(4));
            for (int i = 0; i < pieces; ++i) {
                out += piece(0);
            }
            return out;
        });
    }

    // One piece of a field's content.
    QString piece(int depth) {
        // Cases 7 and 8 nest another element and can be drawn only below depth 2. At depth 2 the
        // draw stops at 6, so a field holds at most two levels of children and the recursion ends.
        // Draws 4 to 6 all give plain text.
        switch (random_.bounded(depth < 2 ? 9 : 7)) {
            case 0:
                // Inside CDATA nothing is markup, so the field must come out with `<b>&amp; ]] `
                // exactly as written. The space after the brackets keeps them from joining the
                // closing `]]>`.
                return QStringLiteral("<![CDATA[<b>&amp; ]] ]]>");
            case 1:
                return chance(2) ? QStringLiteral("<!-- nota -->") : QStringLiteral("<?pi dado?>");
            case 2:
                return space() + space();
            case 3:
                // U+FEFF is a byte order mark only at the very start of the answer. In a field it
                // is an ordinary character that must survive; Latin-1 has no place for it.
                return (latin1_ ? QString() : QString(QChar(0xFEFF))) + text();
            case 7:
            case 8:
                return element(QStringLiteral("i"), [&] { return piece(depth + 1) + text(); });
            default:
                return text();
        }
    }

    // Returns text as it stands in the answer, already escaped: "&" appears only as part of a
    // complete reference and "<" only as `&lt;`. It is never empty.
    QString text() {
        // Kept out of Latin-1 answers. The reference `&#x1F600;` in the list below may still
        // appear there, as it is written in ASCII.
        static const QStringList utf8Only = {QStringLiteral("\U0001F600"),
                                             QStringLiteral("\u20AC")};
        static const QStringList pieces = {
            "Ana",      "Souza",  " ",      "10:20",     "\xC3\xA7\xC3\xA3o",
            "\xC3\xA9", "&amp;",  "&lt;",   "&gt;",      "&quot;",
            "&apos;",   "&#231;", "&#xE7;", "&#x1F600;", ">",
            "\"",       "'",      "\n",     "\r\n",      "\r",
            "\t",       "True",   "False",  "S",         "N",
            "]",        "]]",     "a]b"};
        QString out;
        const int count = 1 + int(random_.bounded(5));
        for (int i = 0; i < count; ++i) {
            if (!latin1_ && chance(12)) {
                out += utf8Only[random_.bounded(int(utf8Only.size()))];
            } else {
                out += pieces[random_.bounded(int(pieces.size()))];
            }
        }
        // "]]>" may not stand in text, also where two texts meet.
        out.replace(QStringLiteral("]]>"), QStringLiteral("]]&gt;"));
        // With this and the check below, "a]]" followed by ">b" is written as "a]]x" and "x>b", so
        // the forbidden sequence can't form across the seam.
        if (out.startsWith(u'>')) {
            out.prepend(u'x');
        }
        if (out.endsWith(u']')) {
            out.append(u'x');
        }
        return out;
    }

    QRandomGenerator random_;
    // The encoding of the answer being written, set anew by each `write`.
    bool latin1_ = false;
};

// A few bytes changed, dropped or repeated.
QByteArray mutated(QByteArray text, QRandomGenerator& random) {
    // Characters that carry meaning in markup, and the two UTF-8 bytes of ç. Either of those bytes
    // on its own makes a malformed sequence in a UTF-8 answer.
    static const QByteArray interesting("<>/!?&;#x=\"' -[]:\r\n\tCDATAxmlns\xC3\xA7");
    const int edits = 1 + int(random.bounded(3));
    // Deletions can use up the text, and choosing a place needs at least one byte, so an emptied
    // text ends the edits early.
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
        const int at = int(random.bounded(int(text.size())));
        const char byte = random.bounded(3) != 0
                              ? interesting[random.bounded(int(interesting.size()))]
                              : char(random.bounded(256));
        const int length = 1 + int(random.bounded(8));
        switch (random.bounded(5)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                text.remove(at, 1);
                break;
            case 2:
                // The added one lets the byte land after the last one too, which is how content
                // after the root comes about.
                text.insert(int(random.bounded(int(text.size()) + 1)), byte);
                break;
            case 3:
                // Near the end fewer than `length` bytes may be left; QByteArray then removes what
                // there is.
                text.remove(at, length);
                break;
            default:
                // Copies a slice of 1 to 8 bytes to a random place, which can double a tag or an
                // attribute or set an end tag where none belongs.
                text.insert(int(random.bounded(int(text.size()) + 1)), text.mid(at, length));
                break;
        }
    }
    return text;
}

// Where QXmlStreamReader and the app part: a disagreement on one text.
struct Disagreement {
    QByteArray text;
    QString qtError;    // empty when Qt reads the answer
    QString readSoFar;  // what Qt had read when it stopped
    QString ourError;   // empty when the app reads it
};

// Puts both verdicts in the form the `explains` functions test. Qt's error is dropped where the
// no-element rule calls the text readable. The lower bound of 0 is needed when Qt reported no
// error: `stoppedAt` is then 0, and left(-1) would return the whole text.
Disagreement disagreement(const QByteArray& text, const QtReading& qt, const QString& ourError) {
    // The answers here are UTF-8 or a declared Latin-1.
    static const QRegularExpression latin1(QStringLiteral("encoding=['\"]ISO-8859-1['\"]"));
    // Decoding as Latin-1 maps each byte to one character, so the search for the declaration works
    // whatever the bytes are. The text is then decoded by the declared encoding, because Qt's
    // offset counts characters.
    const QString decoded = latin1.match(QString::fromLatin1(text)).hasMatch()
                                ? QString::fromLatin1(text)
                                : QString::fromUtf8(text);
    // Qt stops just past the character it could not take.
    return {text, qt.readable ? QString() : qt.error,
            decoded.left(std::max<qint64>(0, qt.stoppedAt - 1)), ourError};
}

// Holds only when Qt refuses the text and the app reads it. The pattern may match anywhere in the
// message unless it is anchored, so "." accepts every error.
bool qtSays(const Disagreement& d, const char* pattern) {
    return !d.qtError.isEmpty() && d.ourError.isEmpty() &&
           QRegularExpression(QString::fromUtf8(pattern)).match(d.qtError).hasMatch();
}

// The reverse of `qtSays`: Qt reads and the app refuses. Only the start is compared, as the app's
// messages end with a line and column that vary.
bool weSay(const Disagreement& d, const char* start) {
    return d.qtError.isEmpty() && d.ourError.startsWith(QString::fromUtf8(start));
}

// Qt stopped inside a reference, a comment, the XML declaration or the
// document type.
bool inReference(const QString& read) {
    // True for "<f>a & b", where the last "&" has neither ";" nor ">" after it, and false for
    // "<f>a &amp; b", where the reference is closed.
    const qsizetype amp = read.lastIndexOf(u'&');
    return amp >= 0 && amp > read.lastIndexOf(u';') && amp > read.lastIndexOf(u'>');
}

bool afterNulReference(const QString& read) {
    // Takes zero in decimal or hex, as in "&#00" or "&#x0". The semicolon is optional, as the text
    // read may end just before it or just after.
    static const QRegularExpression nul(QStringLiteral("&#(x0*|0+);?$"));
    return nul.match(read).hasMatch();
}

bool inComment(const QString& read) {
    // With neither mark present both searches give -1 and the answer is false. A comment already
    // closed has its end mark further on than its start.
    return read.lastIndexOf(u"<!--") > read.lastIndexOf(u"-->");
}

bool inDeclaration(const QString& read) {
    const qsizetype start = read.lastIndexOf(u"<?xml");
    return start >= 0 && read.indexOf(u"?>", start) < 0;
}

bool inDoctype(const QString& read) {
    return read.lastIndexOf(u"<!DOCTYPE") > read.lastIndexOf(u'>');
}

// The text ends inside a UTF-8 sequence.
bool endsCutShort(const QByteArray& text) {
    // A UTF-8 sequence has at most four bytes, so one cut short shows its first byte among the
    // last three. The loop steps back over continuation bytes until it meets one that isn't.
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            // The first byte tells the length. A final C3 needs 2 bytes and has 1, so it is cut
            // short; E2 82 needs 3 and has 2; C3 A7 is complete.
            const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            // Sequences start only with C2 to F4, so ASCII and the bytes that can't begin one are
            // never a cut.
            return byte >= 0xC2 && byte <= 0xF4 && back < needed;
        }
    }
    // Reached for an empty text and for one ending in continuation bytes only, such as a complete
    // four-byte character.
    return false;
}

// Each way the app's reading departs from QXmlStreamReader's on purpose: a
// smallest answer showing it, both verdicts, what the field `f` of the
// record reads as, and which disagreements it explains.
struct Departure {
    // Names the test row, and also tells which entry explained an example, so it must be unique in
    // the list.
    const char* name;
    QByteArray example;
    bool qtReadable;
    bool readable;
    // Compared only when `readable` holds; the refused examples leave it empty.
    QString field;
    // A plain function pointer, so the lambdas in the list can't capture anything and must judge
    // from the disagreement alone.
    bool (*explains)(const Disagreement&);
};

// The order matters, as `explanation` takes the first entry that fits, and the test of each
// example demands that its own entry is the one found. A wide condition must therefore not stand
// before a narrower one it also covers. The list is static because pointers into it are handed
// out.
const QList<Departure>& departures() {
    static const QList<Departure> list = {
        // pugixml does not hold answers to every rule of XML (its manual
        // lists the checks it skips): what it lets through reads as
        // written. None of it breaks the answer's structure.
        {"undeclared entity kept as written", "<r><data><f>a&nbsp;b</f></data></r>", false, true,
         "a&nbsp;b",
         [](const Disagreement& d) { return qtSays(d, "^Entity '.*' not declared\\.$"); }},
        {"malformed reference kept as written", "<r><data><f>a & b &amp c &#; &;</f></data></r>",
         false, true, "a & b &amp c &#; &;",
         [](const Disagreement& d) { return qtSays(d, "^Expected ") && inReference(d.readSoFar); }},
        // A number that is no character reads as pugixml writes it: a
        // surrogate's bytes are no UTF-8, and read as U+FFFD.
        {"invalid character reference", "<r><data><f>&#xZZ; &#xFFFF; &#xD800;</f></data></r>",
         false, true, QStringLiteral("&#xZZ; \uFFFF \uFFFD\uFFFD\uFFFD"),
         [](const Disagreement& d) {
             // Qt has one message for all bad numbers, so references to NUL are left out here and
             // fall to the next entry, where the text is read quite differently.
             return qtSays(d, "^Invalid character reference\\.$") &&
                    !afterNulReference(d.readSoFar);
         }},
        // pugixml's texts end at a NUL.
        {"reference to NUL ends the text", "<r><data><f>x&#0;y</f></data></r>", false, true, "x",
         [](const Disagreement& d) {
             return qtSays(d, "^Invalid character reference\\.$") && afterNulReference(d.readSoFar);
         }},
        {"malformed UTF-8 read as U+FFFD", "<r><data><f>caf\xE9!</f></data></r>", false, true,
         QStringLiteral("caf\uFFFD!"),
         [](const Disagreement& d) {
             return qtSays(d, "^Encountered incorrectly encoded content\\.$");
         }},
        {"characters XML forbids kept",
         "<r><data><f>a\x01"
         "b\xEF\xBF\xBE</f></data></r>",
         false, true, QStringLiteral("a\u0001b\uFFFE"),
         [](const Disagreement& d) {
             // Two wordings are accepted for the same cause. In the second the character itself
             // may be missing from between the quotes.
             return qtSays(d, "^Invalid XML character\\.$") ||
                    qtSays(d,
                           "^Unexpected '[\\x{0}-\\x{8}\\x{B}\\x{C}\\x{E}-\\x{1F}\\x{FFFE}"
                           "\\x{FFFF}]?'\\.$");
         }},
        {"]]> kept in text", "<r><data><f>a]]>b</f></data></r>", false, true, "a]]>b",
         [](const Disagreement& d) {
             return qtSays(d, "^Sequence ']]>' not allowed in content\\.$");
         }},
        {"-- inside a comment", "<r><data><f>x<!-- a -- b -->y</f></data></r>", false, true, "xy",
         [](const Disagreement& d) {
             // The message alone would also fit a tag that lacks its ">", so the place where Qt
             // stopped has to be inside a comment.
             return qtSays(d, "^Expected '>', but got") && inComment(d.readSoFar);
         }},
        {"< in an attribute value or literal", "<r><data><f a=\"x<y\">z</f></data></r>", false,
         true, "z", [](const Disagreement& d) { return qtSays(d, "^Unexpected '<'\\.$"); }},
        {"attribute given twice", "<r><data><f a=\"1\" a=\"2\">z</f></data></r>", false, true, "z",
         [](const Disagreement& d) { return qtSays(d, "^Attribute '.*' redefined\\.$"); }},
        // pugixml knows no namespaces; a prefix is dropped from a name
        // whether declared or not.
        {"undeclared namespace prefix", "<r><data><p:f>z</p:f></data></r>", false, true, "z",
         [](const Disagreement& d) { return qtSays(d, "^Namespace prefix '.*' not declared$"); }},
        {"illegal namespace declaration", "<r xmlns:p=\"\"><data><f>z</f></data></r>", false, true,
         "z",
         [](const Disagreement& d) { return qtSays(d, "^Illegal namespace declaration\\.$"); }},
        {"name characters not checked",
         "<r><data><a:f:g>z</a:f:g><f\xC3\x97>w</f\xC3\x97><f>y</f></data></r>", false, true, "y",
         [](const Disagreement& d) {
             return qtSays(d, "^Invalid XML name\\.$") || qtSays(d, "but got ':'\\.$");
         }},
        {"declaration after other nodes", " <?xml version='1.0'?><r><data><f>z</f></data></r>",
         false, true, "z",
         [](const Disagreement& d) {
             return qtSays(d, "^XML declaration not at start of document\\.$");
         }},
        {"declaration's content not checked",
         "<?xml version='1.1' standalone='maybe'?><r><data><f>z</f></data></r>", false, true, "z",
         [](const Disagreement& d) {
             // The four named messages can only concern the declaration. The general "Expected"
             // and "Unexpected" count only while the declaration is still open at the point Qt had
             // reached.
             return qtSays(d,
                           "^(Unsupported XML version|Invalid XML version string|"
                           "Invalid attribute in XML declaration|"
                           "Standalone accepts only yes or no)\\.$") ||
                    (qtSays(d, "^(Expected|Unexpected) ") && inDeclaration(d.readSoFar));
         }},
        // pugixml reads an 8-bit answer as UTF-8 unless it declares
        // Latin-1; we decode the other declared encodings Qt knows.
        {"unknown encoding read as UTF-8",
         "<?xml version='1.0' encoding='UTF-9'?><r><data><f>\xC3\xA7</f></data></r>", false, true,
         QStringLiteral("\u00E7"),
         [](const Disagreement& d) {
             return qtSays(d, "^Encoding .* is unsupported$|^.* is an invalid encoding name\\.$");
         }},
        {"byte order mark wins over the declaration",
         "\xEF\xBB\xBF<?xml version='1.0' "
         "encoding='ISO-8859-1'?><r><data><f>\xC3\xA7</f></data></r>",
         false, true, QStringLiteral("\u00E7"),
         [](const Disagreement& d) {
             // Any error of Qt's is accepted, so the text itself has to narrow the case: a byte
             // order mark directly before a declaration that does not name UTF-8. Were UTF-8
             // named, mark and declaration would agree and there would be nothing to explain.
             return qtSays(d, ".") && d.text.startsWith("\xEF\xBB\xBF<?xml") &&
                    !d.text.contains("encoding='UTF-8'") && !d.text.contains("encoding=\"UTF-8\"");
         }},
        {"declared UTF-16 on 8-bit text read as UTF-8",
         "<?xml version='1.0' encoding='UTF-16'?><r><data><f>\xC3\xA7</f></data></r>", false, true,
         QStringLiteral("\u00E7"),
         [](const Disagreement& d) {
             // Read as UTF-16, 8-bit text can break in many ways, so the declared name decides
             // here and not the wording of Qt's error.
             return qtSays(d, ".") && d.text.contains("encoding='UTF-16'");
         }},
        {"document type not checked",
         "<!DOCTYPE r PUBLIC \"a{\" 'r<.dtd' junk><r><data><f>z</f></data></r>", false, true, "z",
         [](const Disagreement& d) {
             return qtSays(d, " is an invalid PUBLIC identifier\\.$") ||
                    (qtSays(d, "^(Expected|Unexpected) ") && inDoctype(d.readSoFar));
         }},
        // pugixml does not expand the entities an internal subset declares.
        {"internal DTD subset refused",
         "<!DOCTYPE r [<!ENTITY e 'v'>]><r><data><f>&e;</f></data></r>", true, false, QString(),
         [](const Disagreement& d) { return weSay(d, "Internal DTD subset not supported"); }},
        // Qt leaves a UTF-8 sequence cut short by the end waiting for the
        // rest; it is text after the root all the same.
        {"cut-short UTF-8 after the root refused", "<r><data><f>z</f></data></r>\xC3", true, false,
         QString(),
         [](const Disagreement& d) {
             // Both conditions are needed: the message by itself would also excuse refusing an
             // answer with whole characters after the root.
             return weSay(d, "Extra content at end of document") && endsCutShort(d.text);
         }},
        // Where Qt is laxer than XML, pugixml may not be.
        {"attribute names Qt lets through refused", "<r a}='1'><data><f>z</f></data></r>", true,
         false, QString(),
         [](const Disagreement& d) { return weSay(d, "Error parsing element attribute"); }},
        {"processing instruction targets Qt lets through refused",
         "<?p$?><r><data><f>z</f></data></r>", true, false, QString(),
         [](const Disagreement& d) {
             return weSay(d, "Error parsing document declaration/processing instruction");
         }},
        {"document type inside an element refused", "<r><!DOCTYPE r><data><f>z</f></data></r>",
         true, false, QString(),
         [](const Disagreement& d) { return weSay(d, "Error parsing document type declaration"); }},
        // Qt takes such a reference for an entity the external DTD may
        // declare, and reads nothing for it.
        {"undeclared entity after an external DTD kept as written",
         "<!DOCTYPE r SYSTEM 'r.dtd'><r><data><f>a&nbsp;b</f></data></r>", true, true, "a&nbsp;b",
         [](const Disagreement& d) {
             static const QRegularExpression external(
                 QStringLiteral("<!DOCTYPE[^>]*(SYSTEM|PUBLIC)"));
             // The one entry where both sides read the text and only a field differs, so neither
             // `qtSays` nor `weSay` can hold. What remains to go by is a document type naming an
             // external DTD.
             return d.qtError.isEmpty() && d.ourError.isEmpty() &&
                    external.match(QString::fromLatin1(d.text)).hasMatch();
         }},
    };
    return list;
}

// The documented departure that explains a disagreement, or nullptr.
const Departure* explanation(const Disagreement& d) {
    for (const Departure& departure : departures()) {
        if (departure.explains(d)) {
            return &departure;
        }
    }
    // No entry fits, so the disagreement is undocumented; the mutation test counts it and fails.
    return nullptr;
}

// A valid answer touching every construct the reading sees through.
const QByteArray kAnswer(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<!-- profissionais -->\r\n"
    "<!DOCTYPE root>\r\n"
    "<root xmlns:x=\"urn:x\" tipo='lista'>\r\n"
    "  <funcionario>\r\n"
    "    <idfuncionario>1001</idfuncionario>\r\n"
    "    <nome>Jo\xC3\xA3o &amp; Cia &#231;&#xE7; \xF0\x9F\x98\x80</nome>\r\n"
    "    <x:obs a=\"1\" b='&lt;2&gt;'>nota <![CDATA[<b>&]]> fim<i>!</i></x:obs>\r\n"
    "    <vazio/>\r\n"
    "    <?php echo 1 ?>\r\n"
    "    <segunda>S</segunda>\r\n"
    "  </funcionario>\r\n"
    "  <data><saida>aceito</saida><data>2024-05-01 10:20</data></data>\r\n"
    "  <funcionario><nome>Ana</nome><formacao>&quot;top&quot; &apos;a\xC3\xA7\xC3\xA3o"
    "&apos;</formacao><hora6>False</hora6></funcionario>\r\n"
    "</root>\r\n"
    "<!-- fim -->\r\n");

const QRegularExpression kLineAndColumn(QStringLiteral("\\(line (\\d+), column \\d+\\)$"));

}  // namespace

// Checks the app's reading in steps: a table where it must agree with Qt, the departures with
// their examples, the exact places in error messages, and then random answers, whole and damaged.
// The damaged ones lean on the departures list, so a new kind of disagreement needs an entry with
// an example there. Qt Test calls each `_data` slot before its test and runs the test once for
// each row.
class TestAnswerReading : public QObject {
    Q_OBJECT

private slots:
    void readsLikeQt_data();
    void readsLikeQt();
    void departsFromQt_data();
    void departsFromQt();
    void errorsSayWhere_data();
    void errorsSayWhere();
    void fieldTextIsWhole();
    void generatedAnswersReadLikeQt();
    void mutationsReadLikeQt();
};

// Each row gives one verdict that both readers must reach. A text on which they differ belongs in
// `departures` instead.
void TestAnswerReading::readsLikeQt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("errorLine");  // 0: not compared

    const auto row = [](const char* name, const QByteArray& text, bool readable, int line = 0) {
        QTest::newRow(name) << text << readable << line;
    };
    row("full answer", kAnswer, true);
    // This row and the six after it hold no element. Qt alone would refuse them as documents, and
    // the no-element rule in `readWithQt` makes them readable.
    row("empty", QByteArray(), true);
    row("white space", " \r\n\t", true);
    row("plain text", "hello", true);
    row("bare & without markup", "a & b", true);
    row("invalid UTF-8 without markup", "caf\xE9", true);
    row("declaration only", "<?xml version='1.0' encoding='UTF-8'?>\n", true);
    row("comments and PI only", "<!-- a -->\n<?pi x?>\n<!-- b -->", true);
    // Also without an element, but it has a "<", so the probe decides, and text ahead of the added
    // root is an error.
    row("text before a comment", "erro <!-- a -->", false, 1);
    row("mismatched tags", "<root>\n<data>\n</root>", false, 3);
    row("unclosed", "<root><data><saida>aceito</saida>", false, 1);
    row("broken start tag", "<?xml version='1.0'?><root", false, 1);
    row("two roots", "<root/>\n<root/>", false, 2);
    row("text before root", "erro <root/>", false, 1);
    row("text after root", "<root/>\n fim", false, 2);
    row("character references", "<r>&#65;&#x42;&#231;&#x1F600;&lt;&gt;&quot;&apos;</r>", true);
    row("attributes", "<r a=\"1\" b='\"' c = \"&amp;&#65;>\"/>", true);
    row("unquoted attribute", "<r a=1/>", false, 1);
    row("attributes without space", "<r a=\"1\"b=\"2\"/>", false, 1);
    row("CDATA", "<r><![CDATA[<a>&amp;]]b]]>x</r>", true);
    row("CDATA outside root", "<r/>\n<![CDATA[x]]>", false, 2);
    row("white space as CDATA outside root", "<r/><![CDATA[ ]]>", false, 1);
    row("white space as a reference outside root", "<r/>&#32;", false, 1);
    row("comments inside and outside", "<!--a--><r>x<!-- - -->y</r><!--b-->", true);
    row("processing instructions", "<?a b?><r><?c?>x<?d e f?></r><?g?>", true);
    row("odd target with data", "<?p$ x?><r/>", false, 1);
    row("declaration in the middle", "<r>\n<?xml version='1.0'?></r>", false, 2);
    row("document type", "<!DOCTYPE r SYSTEM \"r.dtd\">\n<r/>", true);
    row("document type with public id", "<!DOCTYPE r PUBLIC \"-//a//b\" 'r.dtd'><r/>", true);
    row("document type after the root", "<r/><!DOCTYPE r>", true);
    row("bracket in a system literal", "<!DOCTYPE r SYSTEM 'a[1].dtd'><r/>", true);
    // Everything below the third level is text of the one field, so this reads as one row with one
    // field "x".
    row("nested deep", QByteArray("<a>").repeated(300) + "x" + QByteArray("</a>").repeated(300),
        true);
    row("nested deep, one end missing",
        QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(299), false);
    row("byte order mark", "\xEF\xBB\xBF<?xml version='1.0'?><r>x</r>", true);
    row("byte order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF<r/>", false, 1);
    // Each CR LF ends one line, so the empty line is the third and `</b>` stands on the fourth.
    // Counting both characters would give 7.
    row("CRLF line ends", "<r>\r\n<a>\r\n\r\n</b>\r\n</r>", false, 4);
    row("CR line ends", "<r>\r<a>\r</b></r>", false, 3);
    row("line ends in text", "<r><a>x\r\ny\rz\n</a><b><![CDATA[1\r\n2]]></b></r>", true);
    row("declared prefix", "<r xmlns:p='urn:p'><p:a p:b='1'>x</p:a></r>", true);
    row("namespace declared in the declaration", "<?xml version='1.0' xmlns:p='u'?><p:r/>", true);
    row("name starting with a digit", "<1r/>", false, 1);
    row("non-ASCII names", "<a\xC3\xA7\xC3\xA3o><\xC3\xA9>x</\xC3\xA9></a\xC3\xA7\xC3\xA3o>", true);
    row("field text from children",
        "<resposta><data><nome>Ana <i>Bia</i> &amp; Cia</nome><vazio/></data></resposta>", true);
    row("text starting with U+FEFF", "<r><a>\xEF\xBB\xBFx</a></r>", true);
    // The length is given because the text holds a NUL: 15 bytes of XML, the NUL and 4 more.
    // Without it the array would end at the NUL and the answer would look well-formed.
    row("NUL after the root", QByteArray("<r><a>x</a></r>\0<b/>", 20), false, 1);
    row("UTF-8 cut short without a root", "<!-- x -->\xC3", false, 1);
    // Encodings: a byte order mark, UTF-16 markup or the declaration.
    row("Latin-1 declared", "<?xml version='1.0' encoding='ISO-8859-1'?><r><a>a\xE7\xE3o</a></r>",
        true);
    row("windows-1252 declared",
        "<?xml version='1.0' encoding='windows-1252'?><r><a>a\xE7\x80</a></r>", true);
    row("ASCII declared leaves faults as U+FFFD",
        "<?xml version='1.0' encoding='US-ASCII'?><r><a>\xE7</a></r>", true);
    // UTF-16 texts are full of zero bytes, so here too the length is spelled out: 2 for the mark
    // and 2 for each of 8 characters.
    row("UTF-16 with byte order mark", QByteArray("\xFF\xFE<\0r\0>\0\xE7\0<\0/\0r\0>\0", 18), true);
    row("UTF-16 big-endian without byte order mark",
        QByteArray("\0<\0r\0>\0<\0a\0>\0\xE7\0<\0/\0a\0>\0<\0/\0r\0>", 30), true);
    // The probe has to append its root in UTF-16 here; four 8-bit bytes would garble the end and
    // turn the verdict round.
    row("UTF-16 holding no element", QByteArray("\xFF\xFE<\0!\0-\0-\0-\0-\0>\0", 16), true);
    row("UTF-16 mismatched tags", QByteArray("\xFF\xFE<\0r\0>\0\n\0<\0/\0x\0>\0", 18), false, 2);
}

void TestAnswerReading::readsLikeQt() {
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);
    QFETCH(int, errorLine);

    const QtReading qt = readWithQt(text);
    // Qt's own verdict is checked against the table first, so a row that is wrong about Qt fails
    // here and isn't blamed on the app.
    QCOMPARE(qt.readable, readable);
    const exchange::ParseResult result = exchange::checkReadable(text);
    QCOMPARE(result.readable, readable);
    if (!readable) {
        // Every refusal must end with a line and column, also in the rows that leave the line
        // uncompared.
        const QRegularExpressionMatch where = kLineAndColumn.match(result.error);
        QVERIFY2(where.hasMatch(), qPrintable(result.error));
        if (errorLine != 0) {
            QCOMPARE(where.captured(1).toInt(), errorLine);
        }
        // Every reading throws the same description.
        QVERIFY_THROWS_EXCEPTION(ReadFailure, RecordAnswer::parse(text));
        try {
            RowListAnswer::parse(text, RowListAnswer::Reading::RowWise);
        } catch (const ReadFailure& failure) {
            QCOMPARE(failure.description(), result.error);
        }
        // There are no fields to compare, as `readWithQt` empties its extraction for an unreadable
        // text.
        return;
    }
    const QString mismatch = extractionMismatch(text, qt.extraction);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Rows carry an index into the list, so a new departure is tested as soon as it is added, and the
// struct needs no registering as a meta type.
void TestAnswerReading::departsFromQt_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < departures().size(); ++i) {
        QTest::newRow(departures()[i].name) << i;
    }
}

void TestAnswerReading::departsFromQt() {
    QFETCH(int, index);
    const Departure& departure = departures()[index];
    const QByteArray& text = departure.example;

    const QtReading qt = readWithQt(text);
    QCOMPARE(qt.readable, departure.qtReadable);
    const exchange::ParseResult result = exchange::checkReadable(text);
    QCOMPARE(result.readable, departure.readable);
    if (departure.readable) {
        const RecordAnswer record = RecordAnswer::parse(text);
        QCOMPARE(record.field(QStringLiteral("f")), departure.field);
        // Where both read the text the difference must show in the field itself, or the entry
        // would describe no departure at all.
        if (qt.readable) {
            QVERIFY(qt.extraction.record.value(QStringLiteral("f")) != departure.field);
        }
    } else {
        QVERIFY_THROWS_EXCEPTION(ReadFailure, RecordAnswer::parse(text));
    }
    // The mutations below are checked against the same explanation.
    const Departure* explained = explanation(disagreement(text, qt, result.error));
    QVERIFY(explained != nullptr);
    // The entry found must be the example's own. This fails when an earlier entry's condition has
    // grown wide enough to take the example over.
    QCOMPARE(explained->name, departure.name);
}

void TestAnswerReading::errorsSayWhere_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    // Columns count from 1 and point at the name in the end tag: two spaces, `<a>` in 3 to 5, `</`
    // in 6 and 7, so `b` is in 8.
    QTest::newRow("mismatch at the end tag's name")
        << QByteArray("<r>\n  <a></b>\n</r>")
        << QStringLiteral("Start-end tags mismatch (line 2, column 8)");
    QTest::newRow("CR LF ends one line")
        << QByteArray("<r>\r\n<a>\r\n</b></r>")
        << QStringLiteral("Start-end tags mismatch (line 3, column 3)");
    // The ã takes two bytes but one column; counted in bytes the name would be in column 17.
    QTest::newRow("columns count characters")
        << QByteArray("<r><nome>Jo\xC3\xA3o</nom></r>")
        << QStringLiteral("Start-end tags mismatch (line 1, column 16)");
    QTest::newRow("byte order mark not counted")
        << QByteArray("\xEF\xBB\xBF<r></x>")
        << QStringLiteral("Start-end tags mismatch (line 1, column 6)");
    QTest::newRow("UTF-16 counted as its characters")
        << QByteArray("\xFF\xFE<\0r\0>\0\xE7\0<\0/\0x\0>\0", 18)
        << QStringLiteral("Start-end tags mismatch (line 1, column 7)");
    QTest::newRow("Latin-1 counted as its characters")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\n<r>\xE7\xE3</x>")
        << QStringLiteral("Start-end tags mismatch (line 2, column 8)");
    // Nothing follows the open tag, so the place given is the last character of the text, the ">"
    // of `<a>`.
    QTest::newRow("unclosed") << QByteArray("<r>\n<a>")
                              << QStringLiteral("Start-end tags mismatch (line 2, column 3)");
    QTest::newRow("second root") << QByteArray("<r/>\n<r/>")
                                 << QStringLiteral(
                                        "Extra content at end of document (line 2, column 1)");
    // The white space after the root is allowed and skipped; the place is that of the "f".
    QTest::newRow("text after the root")
        << QByteArray("<r/>\n  fim")
        << QStringLiteral("Extra content at end of document (line 2, column 3)");
    QTest::newRow("text before the root")
        << QByteArray(" erro\n<r/>")
        << QStringLiteral("Text outside the document element (line 1, column 2)");
    QTest::newRow("NUL") << QByteArray("<r/>\n\0", 6)
                         << QStringLiteral("NUL character in the answer (line 2, column 1)");
    // Column 11 is the document type's name, not the bracket two columns further on.
    QTest::newRow("internal subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY e 'v'>]><r/>")
        << QStringLiteral("Internal DTD subset not supported (line 1, column 11)");
}

void TestAnswerReading::errorsSayWhere() {
    QFETCH(QByteArray, text);
    QFETCH(QString, error);

    const exchange::ParseResult result = exchange::checkReadable(text);
    QVERIFY(!result.readable);
    QCOMPARE(result.error, error);
    // A parse must throw the very text that `checkReadable` returned, place included.
    try {
        RowListAnswer::parse(text);
        QFAIL("read an unreadable answer");
    } catch (const ReadFailure& failure) {
        QCOMPARE(failure.description(), error);
    }
}

void TestAnswerReading::fieldTextIsWhole() {
    // The first row's fields are one text each, which a quick reading
    // takes; the later ones hold white space between pieces, which it may
    // lose, so that the answer is read again: the texts must come out whole
    // and the rows once.
    const QByteArray text(
        "<r>\n"
        "  <row><a>plain</a><b>x&amp;y</b></row>\n"
        "  <row><a>1<i>2</i> <i>3</i></a><b><![CDATA[4]]>&lt;<i>5&#x36;</i>7</b></row>\n"
        "  <row><a> </a><b>\r\n</b></row>\n"
        "  <row><a> <i/>x<!-- c --> y</a><b><?pi d?> z <i><i> </i></i></b></row>\n"
        "</r>");
    // Row 2 joins "1", "2", the space between the children and "3" into "12 3". In row 4 the empty
    // `<i/>` and the comment add nothing, leaving " x y".
    const QStringList a = {"plain", "12 3", " ", " x y"};
    // In row 2 the CDATA "4", the reference "<", then "5", "6" and "7" make "4<567". Row 3 has its
    // CR LF read as one line feed, and row 4 ends in two spaces, one of them from the innermost
    // `<i>`.
    const QStringList b = {"x&y", "4<567", "\n", " z  "};
    const RowListAnswer byColumn = RowListAnswer::parse(text);
    const RowListAnswer rowWise = RowListAnswer::parse(text, RowListAnswer::Reading::RowWise);
    QCOMPARE(byColumn.rowCount(), 4);
    QCOMPARE(rowWise.rowCount(), 4);
    // A second reading that added to the first instead of replacing it would show here as more
    // than four.
    QCOMPARE(byColumn.count(QStringLiteral("a")), 4);
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(byColumn.field(row, QStringLiteral("a")), a[row]);
        QCOMPARE(byColumn.field(row, QStringLiteral("b")), b[row]);
        QCOMPARE(rowWise.field(row, QStringLiteral("a")), a[row]);
        QCOMPARE(rowWise.field(row, QStringLiteral("b")), b[row]);
    }
    // `i` stands inside fields, so it is part of their text and no column of its own.
    QCOMPARE(byColumn.count(QStringLiteral("i")), 0);

    const RecordAnswer record = RecordAnswer::parse(
        "<r><data><saida>aceito</saida><nome>Ana <i>Bia</i> <b>Cruz</b></nome><vazio> </vazio>"
        "</data></r>");
    QCOMPARE(record.verdict(), QStringLiteral("aceito"));
    QCOMPARE(record.field(QStringLiteral("nome")), QStringLiteral("Ana Bia Cruz"));
    // A field of white space alone is neither trimmed nor taken as empty.
    QCOMPARE(record.field(QStringLiteral("vazio")), QStringLiteral(" "));
}

void TestAnswerReading::generatedAnswersReadLikeQt() {
    AnswerWriter writer(20240501);
    constexpr int kAnswers = 1500;
    int failures = 0;
    for (int i = 0; i < kAnswers; ++i) {
        // Multiples of 10 are multiples of 5 too, so UTF-16 has to be tested first. Of the 1500
        // answers 150 are UTF-16, 150 Latin-1 and 1200 UTF-8.
        const auto encoding = i % 10 == 0  ? AnswerWriter::Encoding::Utf16
                              : i % 5 == 0 ? AnswerWriter::Encoding::Latin1
                                           : AnswerWriter::Encoding::Utf8;
        const QByteArray text = writer.write(encoding);
        const QtReading qt = readWithQt(text);
        const exchange::ParseResult result = exchange::checkReadable(text);
        QString why;
        // Looks at the error and not at the verdict: these answers have a root and must be
        // well-formed, so any error from Qt means the writer produced bad XML.
        if (!qt.error.isEmpty()) {
            why = QStringLiteral("Qt: ") + qt.error;
        } else if (!result.readable) {
            why = result.error;
        } else {
            why = extractionMismatch(text, qt.extraction);
        }
        // Every failure is counted, but only the first five are printed, to keep the log readable.
        if (!why.isEmpty() && ++failures <= 5) {
            qWarning().noquote() << why << '\n' << escaped(text);
        }
    }
    QCOMPARE(failures, 0);
}

void TestAnswerReading::mutationsReadLikeQt() {
    AnswerWriter writer(7);
    QRandomGenerator random(20240501);
    constexpr int kRounds = 6000;
    int unexplained = 0;
    int readable = 0;
    int explained = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The full answer comes first in the choice because 100, 200 and so on fit both tests.
        // That makes 120 rounds on it, 1440 on Latin-1 and 4440 on UTF-8; UTF-16 is left out, as
        // `disagreement` decodes only the other two.
        const QByteArray answer = round % 50 == 0  ? kAnswer
                                  : round % 4 == 0 ? writer.write(AnswerWriter::Encoding::Latin1)
                                                   : writer.write(AnswerWriter::Encoding::Utf8);
        const QByteArray text = mutated(answer, random);
        const QtReading qt = readWithQt(text);
        const exchange::ParseResult result = exchange::checkReadable(text);
        readable += result.readable ? 1 : 0;
        QString why;
        // Differing verdicts are a disagreement, and so are differing fields when both read the
        // text. When both refuse it they agree, however their messages differ.
        if (qt.readable != result.readable) {
            why = result.readable ? QStringLiteral("Qt: ") + qt.error : result.error;
        } else if (result.readable) {
            why = extractionMismatch(text, qt.extraction);
        }
        if (why.isEmpty()) {
            continue;
        }
        // A disagreement is forgiven only when a documented departure covers it, so the list is
        // what decides whether this test passes.
        if (explanation(disagreement(text, qt, result.error)) != nullptr) {
            ++explained;
        } else if (++unexplained <= 5) {
            qWarning().noquote() << why << '\n' << escaped(text);
        }
    }
    QCOMPARE(unexplained, 0);
    // The mutations must reach both verdicts often enough to mean something.
    QVERIFY2(readable > kRounds / 20 && readable < kRounds * 19 / 20,
             qPrintable(QString::number(readable)));
    // Keeps the departures from becoming an excuse for everything: were 1500 of the 6000 rounds or
    // more to need one, the test would fail even with nothing unexplained.
    QVERIFY(explained < kRounds / 4);
}

// Reading answers needs no window system, so the test runs on a plain QCoreApplication and works
// without a display.
QTEST_GUILESS_MAIN(TestAnswerReading)
#include "test_answerreading.moc"
