// The scanner against QXmlStreamReader, which the answers were first read
// with: same verdict, same elements and texts.
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

#include "exchange/answers.h"
#include "exchange/xmlscanner.h"

using exchange::RecordAnswer;
using exchange::RowListAnswer;
using exchange::XmlScanner;

namespace {

void appendText(QStringList* events, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!events->isEmpty() && events->last().startsWith(u'#')) {
        events->last() += text;
    } else {
        events->append(u'#' + text);
    }
}

// What QXmlStreamReader makes of a text, with the answers' rule for a text
// holding no element: readable when it has no "<", or when nothing breaks
// once a root follows it.
struct Reference {
    bool readable = true;
    bool wellFormed = true;
    int line = 0;
    QStringList events;  // "<name", "#text", "/name"
};

Reference readWithQt(const QByteArray& text) {
    Reference reference;
    QXmlStreamReader reader(text);
    bool sawElement = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                sawElement = true;
                reference.events << u'<' + reader.name().toString();
                break;
            case QXmlStreamReader::EndElement:
                reference.events << u'/' + reader.name().toString();
                break;
            case QXmlStreamReader::Characters:
                appendText(&reference.events, reader.text().toString());
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) {
        reference.wellFormed = false;
        reference.line = int(reader.lineNumber());
        reference.events.clear();
        bool holdsNothing = !text.contains('<');
        if (!sawElement && !holdsNothing) {
            QXmlStreamReader probe(text + QByteArrayLiteral("<x/>"));
            while (!probe.atEnd()) {
                probe.readNext();
            }
            holdsNothing = !probe.hasError();
        }
        reference.readable = !sawElement && holdsNothing;
    }
    return reference;
}

struct Scanned {
    QStringList events;
    QString error;
    int line = 0;
};

Scanned readWithScanner(const QByteArray& text) {
    Scanned scanned;
    XmlScanner scanner(text);
    for (;;) {
        switch (scanner.next()) {
            case XmlScanner::Event::StartElement:
                scanned.events << u'<' + XmlScanner::toString(scanner.name());
                break;
            case XmlScanner::Event::EndElement:
                scanned.events << u'/' + XmlScanner::toString(scanner.name());
                break;
            case XmlScanner::Event::Text:
                appendText(&scanned.events, XmlScanner::toString(scanner.text()));
                break;
            case XmlScanner::Event::End:
                return scanned;
            case XmlScanner::Event::Error:
                scanned.error = scanner.errorString();
                scanned.line = scanner.errorLine();
                scanned.events.clear();
                return scanned;
        }
    }
}

// The answer shapes as the first reading built them with QXmlStreamReader.
struct Extraction {
    int rows = 0;
    QMap<QString, QStringList> columns;
    QList<QMap<QString, QString>> rowWise;
    QMap<QString, QString> record;
};

Extraction extractWithQt(const QByteArray& text) {
    Extraction extraction;
    QXmlStreamReader reader(text);
    int depth = 0;
    bool inData = false;
    bool sawData = false;
    QString fieldText;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (depth == 2) {
                    ++extraction.rows;
                    extraction.rowWise.append(QMap<QString, QString>());
                    inData = !sawData && reader.name() == u"data";
                    sawData = sawData || inData;
                } else if (depth == 3) {
                    fieldText.clear();
                }
                break;
            case QXmlStreamReader::Characters:
                if (depth >= 3) {
                    fieldText += reader.text();
                }
                break;
            case QXmlStreamReader::EndElement:
                if (depth == 3) {
                    const QString name = reader.name().toString();
                    extraction.columns[name].append(fieldText);
                    if (!extraction.rowWise.last().contains(name)) {
                        extraction.rowWise.last().insert(name, fieldText);
                    }
                    if (inData && !extraction.record.contains(name)) {
                        extraction.record.insert(name, fieldText);
                    }
                }
                --depth;
                break;
            default:
                break;
        }
    }
    return extraction;
}

// The answers read through the scanner give what the reference gives.
void compareExtraction(const QByteArray& text) {
    const Extraction expected = extractWithQt(text);
    const RowListAnswer byColumn = RowListAnswer::parse(text);
    const RowListAnswer rowWise = RowListAnswer::parse(text, RowListAnswer::Reading::RowWise);
    const RecordAnswer record = RecordAnswer::parse(text);
    QCOMPARE(byColumn.rowCount(), expected.rows);
    QCOMPARE(rowWise.rowCount(), expected.rows);
    for (auto it = expected.columns.cbegin(); it != expected.columns.cend(); ++it) {
        QCOMPARE(byColumn.count(it.key()), int(it->size()));
        for (int row = 0; row < it->size(); ++row) {
            QCOMPARE(byColumn.field(row, it.key()), std::optional<QString>(it->at(row)));
        }
        for (int row = 0; row < expected.rows; ++row) {
            const QMap<QString, QString>& fields = expected.rowWise[row];
            const std::optional<QString> value =
                fields.contains(it.key()) ? std::optional<QString>(fields[it.key()]) : std::nullopt;
            QCOMPARE(rowWise.field(row, it.key()), value);
        }
        QCOMPARE(record.has(it.key()), expected.record.contains(it.key()));
        QCOMPARE(record.field(it.key()), expected.record.value(it.key()));
    }
}

// A valid answer touching every construct the scanner reads.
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

QString escaped(const QByteArray& text) {
    QString out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte >= 0x20 && byte < 0x7F ? QString(QChar(byte))
                                           : QStringLiteral("\\x%1").arg(byte, 2, 16, QChar(u'0'));
    }
    return out;
}

const QRegularExpression kLineAndColumn(QStringLiteral("\\(line \\d+, column \\d+\\)$"));

}  // namespace

class TestXmlScanner : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheReader_data();
    void agreesWithTheReader();
    void departsFromTheReader_data();
    void departsFromTheReader();
    void fieldTextTakesViewsAndBuffers();
    void mutationsAgreeWithTheReader();
};

void TestXmlScanner::agreesWithTheReader_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("errorLine");  // 0: not compared

    const auto row = [](const char* name, const QByteArray& text, bool readable, int line = 0) {
        QTest::newRow(name) << text << readable << line;
    };
    row("full answer", kAnswer, true);
    row("empty", QByteArray(), true);
    row("white space", " \r\n\t", true);
    row("plain text", "hello", true);
    row("bare & without markup", "a & b", true);
    row("invalid UTF-8 without markup", "caf\xE9", true);
    row("declaration only", "<?xml version='1.0' encoding='UTF-8'?>\n", true);
    row("comments and PI only", "<!-- a -->\n<?pi x?>\n<!-- b -->", true);
    row("text before a comment", "erro <!-- a -->", false, 1);
    row("mismatched tags", "<root>\n<data>\n</root>", false, 3);
    row("unclosed", "<root><data><saida>aceito</saida>", false);
    row("broken start tag", "<?xml version='1.0'?><root", false);
    row("two roots", "<root/><root/>", false, 1);
    row("text before root", "erro <root/>", false, 1);
    row("text after root", "<root/>\n fim", false, 2);
    row("undeclared entity", "<r>&nbsp;</r>", false, 1);
    row("bare &", "<r>a & b</r>", false, 1);
    row("entity without ;", "<r>&amp b</r>", false, 1);
    row("character references", "<r>&#65;&#x42;&#231;&#x1F600;&lt;&gt;&quot;&apos;</r>", true);
    row("character reference to NUL", "<r>&#0;</r>", false, 1);
    row("character reference to a surrogate", "<r>&#xD800;</r>", false, 1);
    row("attributes", "<r a=\"1\" b='\"' c = \"&amp;&#65;>\"/>", true);
    row("unquoted attribute", "<r a=1/>", false, 1);
    row("< in attribute", "<r a=\"x<y\"/>", false, 1);
    row("attributes without space", "<r a=\"1\"b=\"2\"/>", false, 1);
    row("attribute twice", "<r a=\"1\" a=\"2\"/>", false, 1);
    row("invalid UTF-8 in text", "<r>\xC3(</r>", false);
    row("overlong UTF-8", "<r>\xC0\xAF</r>", false);
    row("U+FFFE", "<r>\xEF\xBF\xBE</r>", false, 1);
    row("control character", "<r>a\x01</r>", false, 1);
    row("CDATA", "<r><![CDATA[<a>&amp;]]b]]>x</r>", true);
    row("CDATA outside root", "<r/><![CDATA[x]]>", false, 1);
    row("]]> in text", "<r>a]]>b</r>", false, 1);
    row("comments inside and outside", "<!--a--><r>x<!-- - -->y</r><!--b-->", true);
    row("-- inside a comment", "<r><!-- a -- b --></r>", false, 1);
    row("processing instructions", "<?a b?><r><?c?>x<?d e f?></r><?g?>", true);
    row("declaration in the middle", "<r>\n<?xml version='1.0'?></r>", false, 2);
    row("declaration after white space", " <?xml version='1.0'?><r/>", false, 1);
    row("unsupported version", "<?xml version='1.1'?><r/>", false, 1);
    row("document type", "<!DOCTYPE r SYSTEM \"r.dtd\">\n<r/>", true);
    row("document type with public id", "<!DOCTYPE r PUBLIC \"-//a//b\" 'r.dtd'><r/>", true);
    row("bad public id", "<!DOCTYPE r PUBLIC \"a{\" 'r.dtd'><r/>", false, 1);
    row("nested deep", QByteArray("<a>").repeated(300) + "x" + QByteArray("</a>").repeated(300),
        true);
    row("nested deep, one end missing",
        QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(299), false);
    row("byte order mark", "\xEF\xBB\xBF<?xml version='1.0'?><r>x</r>", true);
    row("byte order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF<r/>", false, 1);
    row("CRLF line ends", "<r>\r\n<a>\r\n\r\n</b>\r\n</r>", false, 4);
    row("CR line ends", "<r>\r<a>\r</b></r>", false, 3);
    row("line ends in text", "<r><a>x\r\ny\rz\n</a><b><![CDATA[1\r\n2]]></b></r>", true);
    row("declared prefix", "<r xmlns:p='urn:p'><p:a p:b='1'>x</p:a></r>", true);
    row("undeclared prefix", "<r><p:a>x</p:a></r>", false, 1);
    row("prefix out of scope", "<r><a xmlns:p='u'/><p:b/></r>", false, 1);
    row("empty namespace", "<r xmlns:p=''/>", false, 1);
    row("name starting with a digit", "<1r/>", false, 1);
    row("non-ASCII names", "<a\xC3\xA7\xC3\xA3o><\xC3\xA9>x</\xC3\xA9></a\xC3\xA7\xC3\xA3o>", true);
    row("Latin-1 declared", "<?xml version='1.0' encoding='ISO-8859-1'?><r><a>a\xE7\xE3o</a></r>",
        true);
    row("unknown encoding", "<?xml version='1.0' encoding='UTF-9'?><r/>", false, 1);
    row("UTF-16 with byte order mark", QByteArray("\xFF\xFE<\0r\0>\0\xE7\0<\0/\0r\0>\0", 18), true);
    row("field text from children",
        "<resposta><data><nome>Ana <i>Bia</i> &amp; Cia</nome><vazio/></data></resposta>", true);
    row("text starting with U+FEFF", "<r><a>\xEF\xBB\xBFx</a></r>", true);
    // Where the reader is laxer than XML 1.0, the scanner follows it.
    row("undeclared entity after an external DTD", "<!DOCTYPE r SYSTEM 'r.dtd'><r>a&nbsp;b</r>",
        true);
    row("... unless standalone",
        "<?xml version='1.0' standalone='yes'?><!DOCTYPE r SYSTEM 'r.dtd'><r>&nbsp;</r>", false, 1);
    row("< in a system literal", "<!DOCTYPE r SYSTEM 'a<b'><r/>", false, 1);
    row("odd attribute name", "<r a}='1' $b='2'/>", true);
    row("odd target without data", "<?p$?><r/>", true);
    row("odd target with data", "<?p$ x?><r/>", false, 1);
    row("namespace declared in the declaration", "<?xml version='1.0' xmlns:p='u'?><p:r/>", true);
    row("UTF-8 cut short after the root", "<r>x</r>\xC3", true);
    row("UTF-8 cut short without a root", "<!-- x -->\xC3", false);
    row("declared encoding leaves faults as U+FFFD",
        "<?xml version='1.0' encoding='US-ASCII'?><r>\xE7</r>", true);
}

void TestXmlScanner::agreesWithTheReader() {
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);
    QFETCH(int, errorLine);

    const Reference reference = readWithQt(text);
    QCOMPARE(reference.readable, readable);
    const exchange::ParseResult result = exchange::checkReadable(text);
    QCOMPARE(result.readable, readable);
    if (!readable) {
        QVERIFY2(kLineAndColumn.match(result.error).hasMatch(), qPrintable(result.error));
    }
    if (errorLine != 0) {
        QCOMPARE(reference.line, errorLine);
        QCOMPARE(readWithScanner(text).line, errorLine);
        QVERIFY2(result.error.contains(QStringLiteral("(line %1, column ").arg(errorLine)),
                 qPrintable(result.error));
    }
    if (reference.wellFormed) {
        const Scanned scanned = readWithScanner(text);
        QCOMPARE(scanned.error, QString());
        QCOMPARE(scanned.events, reference.events);
    }
    if (readable) {
        compareExtraction(text);
    }
}

// Where the reader and this scanner part, on purpose.
void TestXmlScanner::departsFromTheReader_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readerAccepts");

    // The server never sends a DTD; the entities one could declare would be
    // unknown to the reading, so the whole answer is refused.
    QTest::newRow("internal DTD subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY e 'v'>]><r>&e;</r>") << true;
    QTest::newRow("empty internal DTD subset") << QByteArray("<!DOCTYPE r []><r/>") << true;
    // Names follow XML 1.0's fifth edition; the reader keeps the older
    // tables, which lack U+0132 among others.
    QTest::newRow("fifth-edition name character") << QByteArray("<\xC4\xB2/>") << false;
    // A text holding no element is readable and empty; the first reading
    // tested that by appending a root in UTF-8, which breaks a UTF-16 text.
    QTest::newRow("UTF-16 text holding no element")
        << QByteArray("\xFF\xFE<\0!\0-\0-\0-\0-\0>\0", 16) << false;
}

void TestXmlScanner::departsFromTheReader() {
    QFETCH(QByteArray, text);
    QFETCH(bool, readerAccepts);

    QCOMPARE(readWithQt(text).readable, readerAccepts);
    QCOMPARE(exchange::checkReadable(text).readable, !readerAccepts);
}

void TestXmlScanner::fieldTextTakesViewsAndBuffers() {
    // One plain run is handed out as it stands; references, CDATA and
    // children make the scanner join the pieces. Each field must come out
    // whole whatever the mix, also when a buffered piece follows a plain one.
    const QByteArray text(
        "<r><a>plain</a><b>x&amp;y</b><c>1<i>2</i>3</c><d><![CDATA[4]]>&lt;<i>5&#x36;</i>7</d>"
        "<e>\r\n</e></r>");
    XmlScanner scanner(text);
    QStringList texts;
    for (XmlScanner::Event event = scanner.next(); event != XmlScanner::Event::End;
         event = scanner.next()) {
        QVERIFY2(event != XmlScanner::Event::Error, qPrintable(scanner.errorString()));
        if (event == XmlScanner::Event::StartElement && scanner.depth() == 2) {
            const QString name = XmlScanner::toString(scanner.name());
            texts << name + u'=' + XmlScanner::toString(scanner.readElementText());
        }
    }
    QCOMPARE(texts, (QStringList{"a=plain", "b=x&y", "c=123", "d=4<567", "e=\n"}));
}

void TestXmlScanner::mutationsAgreeWithTheReader() {
    const QList<QByteArray> answers = {
        kAnswer,
        QByteArray("\xEF\xBB\xBF<!DOCTYPE r PUBLIC \"-//a//b\" \"c.dtd\">\n<r xmlns='urn:d' "
                   "xmlns:p='urn:p'>\n<p:a p:b=\"&#x41;\" c='&quot;'>x\ry</p:a>\n</r>\n"),
        QByteArray("<?xml version='1.0' encoding='ISO-8859-1' standalone='no'?><r><a>\xE7\xE3o</a>"
                   "<!--c--><?p d?></r>")};
    QRandomGenerator random(20240501);
    const QByteArray interesting("<>/!?&;#x=\"' -[]:\r\n\tCDATAxmlns");
    int disagreements = 0;
    int readable = 0;
    constexpr int kRounds = 6000;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray text = answers[round % answers.size()];
        const int edits = 1 + random.bounded(3);
        for (int e = 0; e < edits && !text.isEmpty(); ++e) {
            const int at = random.bounded(int(text.size()));
            const char byte = random.bounded(2) == 0
                                  ? interesting[random.bounded(int(interesting.size()))]
                                  : char(random.bounded(256));
            const int length = 1 + random.bounded(8);
            switch (random.bounded(5)) {
                case 0:
                    text[at] = byte;
                    break;
                case 1:
                    text.remove(at, 1);
                    break;
                case 2:
                    text.insert(random.bounded(int(text.size()) + 1), byte);
                    break;
                case 3:
                    text.remove(at, length);
                    break;
                default:
                    text.insert(random.bounded(int(text.size()) + 1), text.mid(at, length));
                    break;
            }
        }
        const Reference reference = readWithQt(text);
        const exchange::ParseResult result = exchange::checkReadable(text);
        bool agrees = result.readable == reference.readable;
        if (agrees && reference.wellFormed) {
            agrees = readWithScanner(text).events == reference.events;
        }
        if (agrees && result.readable) {
            // Both shapes read it, and all the way through.
            RowListAnswer::parse(text);
            RecordAnswer::parse(text);
        }
        readable += result.readable ? 1 : 0;
        if (!agrees && ++disagreements <= 5) {
            qWarning().noquote() << "disagreement, reader"
                                 << (reference.readable ? "readable" : "unreadable") << "scanner"
                                 << (result.readable ? "readable" : result.error) << '\n'
                                 << escaped(text);
        }
    }
    QCOMPARE(disagreements, 0);
    // The mutations must reach both verdicts often enough to mean something.
    QVERIFY2(readable > kRounds / 20 && readable < kRounds * 19 / 20,
             qPrintable(QString::number(readable)));
}

QTEST_GUILESS_MAIN(TestXmlScanner)
#include "test_xmlscanner.moc"
