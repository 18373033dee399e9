/*
 * Exercises the exchange code from end to end: requests go out through a network manager whose
 * proxy is a scripted server, and the tests compare what arrived there with what the handlers
 * heard. Each test scripts an answer, sends with handlers that write into an Outcome, turns the
 * event loop until that Outcome is done, then checks both sides. Server, manager and exchange are
 * rebuilt around every test row, so request counts start from zero. Parsing, guarding and body
 * writing are also called directly, without a transfer.
 */
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

#include "exchange/xmlexchange.h"
#include "support/scriptedserver.h"

using exchange::Answer;
using exchange::BodyStyle;
using exchange::Handlers;
using exchange::ReadFailure;
using exchange::RecordAnswer;
using exchange::RowListAnswer;
using exchange::Values;

// Qt Test keeps table cells by meta type, so both types must be declared before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(BodyStyle)
Q_DECLARE_METATYPE(Values)

namespace {

// This name needs no real machine behind it: init() sets the scripted server as the proxy, and
// requests for this host arrive there.
const QString kHost = QStringLiteral("servidor.exemplo.test");
const QString kLogin = QStringLiteral("/sistema/php/loggin.php");

// What a request's handlers saw.
struct Outcome {
    // Counters and lists rather than flags, so that a handler running twice shows up as 2 instead
    // of passing unseen.
    int completed = 0;
    QByteArray text;
    QStringList ioErrors;
    QStringList readFailures;
    // A request ends either completed or with an I/O error. Read failures are left out because
    // they come out of a completion handler, which has already counted itself in `completed`
    // before it reads.
    bool done() const { return completed + ioErrors.size() > 0; }
};

// The handlers hold a reference to the outcome, so it must outlive the request. Tests keep it as a
// local and wait for the end before leaving. Progress is not recorded; a test that wants it sets
// onProgress itself.
Handlers recording(Outcome& outcome) {
    Handlers handlers;
    handlers.onComplete = [&outcome](const Answer& answer) {
        ++outcome.completed;
        // The answer is only lent to the handler by reference, so its bytes are kept; a test can
        // build a new Answer from them later.
        outcome.text = answer.text();
    };
    handlers.onIOError = [&outcome](const QString& why) { outcome.ioErrors << why; };
    handlers.onReadFailure = [&outcome](const QString& why) { outcome.readFailures << why; };
    return handlers;
}

// Element name -> texts of the children of the root of a posted body.
QList<std::pair<QString, QString>> childrenOf(const QByteArray& body, QString* rootName) {
    QList<std::pair<QString, QString>> children;
    QXmlStreamReader reader(body);
    // Number of elements open around the reader: 1 inside the root, 2 on entering one of its
    // children.
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) {
                *rootName = reader.name().toString();
            } else if (depth == 2) {
                const QString name = reader.name().toString();
                children.append({name, reader.readElementText()});
                // readElementText() has already consumed the child's end tag, so the EndElement
                // branch won't see it. Without this step the next sibling would count as depth 3
                // and be skipped.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A malformed body, or a child with elements of its own, becomes an extra entry that no
    // expected list holds, so the caller's comparison fails and prints the reader's reason.
    if (reader.hasError()) {
        children.append({QStringLiteral("#error"), reader.errorString()});
    }
    return children;
}

const QRegularExpression kLineAndColumn(QStringLiteral("\\(line \\d+, column \\d+\\)$"));

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() and cleanup() around each run.
class TestExchange : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void postedBodyArrivesUnchanged_data();
    void postedBodyArrivesUnchanged();
    void emptyPostAndGet();
    void emptyAnswerHoldsNoVerdict();
    void readability_data();
    void readability();
    void recordFields_data();
    void recordFields();
    void rowListByColumnAndRowWise();
    void everyChildOfTheRootIsARow();
    void guardEndsHandlerAtFirstFailedRead_data();
    void guardEndsHandlerAtFirstFailedRead();
    void guardCatchesOtherExceptions();
    void failedTransfers_data();
    void failedTransfers();
    void lateAnswersStillRunTheirHandlers();
    void serverUrl_data();
    void serverUrl();
    void uploadIsMultipartWithQueryKey();
    void postLeavesOnceWhenDropped_data();
    void postLeavesOnceWhenDropped();
    void stalledAnswerEndsAsFailedTransfer();

private:
    void waitFor(const Outcome& outcome);

    // Declared in order of dependence: the exchange uses the manager, and the manager uses the
    // server's proxy. Members are destroyed in reverse, the same order cleanup() follows.
    std::unique_ptr<ScriptedServer> server_;
    std::unique_ptr<QNetworkAccessManager> nam_;
    std::unique_ptr<exchange::XmlExchange> exchange_;
};

void TestExchange::init() {
    server_ = std::make_unique<ScriptedServer>();
    // The server must be listening before its proxy() is handed to the manager below.
    QVERIFY(server_->start() != 0);
    nam_ = std::make_unique<QNetworkAccessManager>();
    nam_->setProxy(server_->proxy());
    exchange_ = std::make_unique<exchange::XmlExchange>(nam_.get());
}

void TestExchange::cleanup() {
    // Users go before what they use: the exchange was given a bare pointer to the manager, so it
    // must be gone before the manager is.
    exchange_.reset();
    nam_.reset();
    server_.reset();
}

void TestExchange::waitFor(const Outcome& outcome) {
    // Polls while running the event loop, which the transfers and their handlers need to make
    // progress. The macro gives up after five seconds by default and marks the test failed.
    QTRY_VERIFY(outcome.done());
}

void TestExchange::postedBodyArrivesUnchanged_data() {
    QTest::addColumn<BodyStyle>("style");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("rootName");

    // The values hold every character XML treats specially, and "]]>", which may not stand
    // unescaped in text, so a body put together without escaping could not read back the same.
    const Values login = {{QStringLiteral("nomeusuario"), QStringLiteral("Ana & <b>Bia</b>")},
                          {QStringLiteral("senha"), QStringLiteral("a<b&c]]>\"'")}};
    QTest::newRow("root") << BodyStyle::Root << login << QStringLiteral("root");
    // Adds non-ASCII letters and a null value. The null one must still be sent as an element; it
    // reads back as an empty string, which QString compares equal to null.
    QTest::newRow("geral") << BodyStyle::Geral
                           << Values{{QStringLiteral("idcliente"), QStringLiteral("17")},
                                     {QStringLiteral("servico"), QStringLiteral("Corte & escova")},
                                     {QStringLiteral("obs"), QStringLiteral("ação <já>")},
                                     {QStringLiteral("vazio"), QString()}}
                           << QStringLiteral("geral");
}

void TestExchange::postedBodyArrivesUnchanged() {
    QFETCH(BodyStyle, style);
    QFETCH(Values, values);
    QFETCH(QString, rootName);

    server_->answer(kHost, kLogin, ScriptedServer::record({{"saida", "aceito"}}));
    // The spy must be connected before the post, or the signal could be missed. Its arguments are
    // the method and the URL.
    QSignalSpy sent(exchange_.get(), &exchange::XmlExchange::requestSent);
    Outcome outcome;
    const QUrl url = exchange::serverUrl(kHost, kLogin);
    exchange_->post(url, style, values, recording(outcome));
    QCOMPARE(outcome.completed, 0);  // nothing waits
    waitFor(outcome);
    QCOMPARE(outcome.completed, 1);

    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("POST"));
    QCOMPARE(sent.at(0).at(1).toUrl(), url);

    QCOMPARE(server_->count(kLogin), 1);
    const ScriptedServer::Request request = server_->requestsTo(kLogin).first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.host, kHost);
    QCOMPARE(request.contentType, QByteArray("text/xml"));
    // Only the Root style opens with an XML declaration; a Geral body starts straight at its root
    // element.
    QCOMPARE(request.body.startsWith("<?xml"), style == BodyStyle::Root);

    QString root;
    // Compares names, texts and order at once, after unescaping; a missing, repeated or reordered
    // field fails.
    QCOMPARE(childrenOf(request.body, &root), values);
    QCOMPARE(root, rootName);
    // writeBody() called on its own must give the very bytes that were sent, so tests of its
    // output also hold for post().
    QCOMPARE(exchange::writeBody(style, values), request.body);
}

void TestExchange::emptyPostAndGet() {
    const QString clock = QStringLiteral("/sistema/php/horaatual.php");
    const QString site = QStringLiteral("/php/site.php");
    server_->answer(QString(), clock,
                    ScriptedServer::rows({{{"dataservidor", "2024-05-01 10:20"}}}));
    server_->answer(QString(), site, ScriptedServer::rows({{{"facebook", "f"}}}));
    Outcome posted;
    Outcome got;
    // Both requests are out at the same time, so each has its own Outcome; one shared between them
    // would be done after the first answer.
    exchange_->postEmpty(exchange::serverUrl(kHost, clock), recording(posted));
    exchange_->get(exchange::serverUrl(kHost, site), recording(got));
    waitFor(posted);
    waitFor(got);

    const auto post = server_->requestsTo(clock).first();
    QCOMPARE(post.method, QByteArray("POST"));
    QCOMPARE(post.contentType, QByteArray("text/xml"));
    // The POST still declares text/xml although it carries no bytes at all.
    QVERIFY(post.body.isEmpty());
    QCOMPARE(Answer(posted.text).rows().first("dataservidor"), QStringLiteral("2024-05-01 10:20"));

    const auto get = server_->requestsTo(site).first();
    QCOMPARE(get.method, QByteArray("GET"));
    QVERIFY(get.body.isEmpty());
    QCOMPARE(got.completed, 1);
}

void TestExchange::emptyAnswerHoldsNoVerdict() {
    server_->answerEmpty(kHost, kLogin);
    Outcome outcome;
    // Optional, so that a handler that never ran can be told from one that ran and got a record
    // without fields.
    std::optional<RecordAnswer> record;
    Handlers handlers = recording(outcome);
    // Replaces the recording completion handler but keeps the two error handlers. It must count
    // the completion itself, since waitFor() relies on that.
    handlers.onComplete = [&](const Answer& answer) {
        ++outcome.completed;
        record = answer.record();
    };
    exchange_->post(exchange::serverUrl(kHost, kLogin), BodyStyle::Root,
                    {{QStringLiteral("nomeusuario"), QStringLiteral("ana")}}, handlers);
    waitFor(outcome);
    QVERIFY(outcome.ioErrors.isEmpty());
    QVERIFY(outcome.readFailures.isEmpty());
    QVERIFY(record.has_value());
    QVERIFY(!record->has(QStringLiteral("saida")));
    // An empty answer is a completed request, not an error; callers see it as a verdict equal to
    // the empty string.
    QCOMPARE(record->verdict(), QString());
}

void TestExchange::readability_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("error");  // the reader's description, where it matters

    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("whitespace") << QByteArray(" \n\t\r\n") << true << QString();
    // Text with no element at all counts as readable and simply holds nothing. The same kind of
    // text in front of a root element, in a later row, does not.
    QTest::newRow("plain text") << QByteArray("hello") << true << QString();
    QTest::newRow("declaration only")
        << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n") << true << QString();
    QTest::newRow("declaration and comment")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- nada -->\n") << true << QString();
    QTest::newRow("well-formed")
        << QByteArray("<?xml version='1.0'?><x><data><saida>aceito</saida></data></x>\n") << true
        << QString();
    QTest::newRow("mismatched tags")
        << QByteArray("<root>\n<data>\n</root>") << false
        << QStringLiteral("Start-end tags mismatch (line 3, column 3)");
    QTest::newRow("unclosed") << QByteArray("<root><data><saida>aceito</saida>") << false
                              << QString();
    QTest::newRow("broken start tag")
        << QByteArray("<?xml version='1.0'?><root") << false << QString();
    // The first root takes 7 characters, so the reported column 8 is where the second one starts,
    // counting from 1.
    QTest::newRow("two roots") << QByteArray("<root/><root/>") << false
                               << QStringLiteral(
                                      "Extra content at end of document (line 1, column 8)");
    QTest::newRow("text before root") << QByteArray("erro <root/>") << false << QString();
    // HTML that a browser accepts fails as XML here: the br is never closed and nbsp is not an
    // entity XML knows. The exact wording is left open, but the position must be present.
    QTest::newRow("html error page")
        << QByteArray(
               "<!DOCTYPE html>\n<html><head><title>500</title></head>\n"
               "<body><h1>Erro</h1><br><p>Fatal error&nbsp;in x.php</p></body></html>")
        << false << QString();
}

void TestExchange::readability() {
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);
    QFETCH(QString, error);

    const exchange::ParseResult result = exchange::checkReadable(text);
    QCOMPARE(result.readable, readable);

    // Both shapes agree with the check: a readable answer parses (one
    // holding no element holds nothing), an unreadable one throws the
    // reader's description.
    QString recordFailure;
    // Both failure texts stay empty unless parse() throws, so comparing them with the check's
    // error covers readable rows too: no exception and an empty error must go together.
    QString rowsFailure;
    try {
        const RecordAnswer record = RecordAnswer::parse(text);
        // Reached only for readable rows. The "unclosed" row also contains this tag, but parse()
        // throws before the comparison.
        QCOMPARE(record.has(QStringLiteral("saida")), text.contains("<saida>"));
    } catch (const ReadFailure& failure) {
        recordFailure = failure.description();
    }
    try {
        const RowListAnswer rows = RowListAnswer::parse(text);
        QCOMPARE(rows.rowCount(), text.contains("<data>") ? 1 : 0);
    } catch (const ReadFailure& failure) {
        rowsFailure = failure.description();
    }
    QCOMPARE(recordFailure, result.error);
    QCOMPARE(rowsFailure, result.error);
    // Holds for each unreadable row, including those whose table entry gives no expected
    // description.
    if (!readable) {
        QVERIFY2(kLineAndColumn.match(result.error).hasMatch(), qPrintable(result.error));
    }
    if (!error.isEmpty()) {
        QCOMPARE(result.error, error);
    }
}

void TestExchange::recordFields_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");

    // The login answer: its `data` holds a field named `data` too.
    const QByteArray login(
        "<?xml version='1.0'?>\n<resposta>\n  <data>\n    <saida>aceito</saida>\n"
        "    <data>2024-05-01 10:20:31</data>\n    <nome>Ana <i>Bia</i> &amp; Cia</nome>\n"
        "    <vazio/>\n  </data>\n  <cod>7</cod>\n  "
        "<outro><data><email>x@y</email></data></outro>\n"
        "  <data><cod>9</cod></data>\n</resposta>");
    QTest::newRow("verdict") << login << "saida" << true << "aceito";
    // Only the outer `data` directly under the root opens the record; the inner one is an ordinary
    // field and must not end or restart it.
    QTest::newRow("field named data") << login << "data" << true << "2024-05-01 10:20:31";
    QTest::newRow("text of children counts") << login << "nome" << true << "Ana Bia & Cia";
    // field() gives an empty string both here and for a missing field; has() is what tells the two
    // apart.
    QTest::newRow("empty field") << login << "vazio" << true << "";
    QTest::newRow("missing field") << login << "emailcliente" << false << "";
    // `cod` occurs twice, as 7 directly under the root and as 9 in a second `data`. Neither
    // counts: fields come from the first `data` under the root.
    QTest::newRow("under the root is too shallow / second data") << login << "cod" << false << "";
    QTest::newRow("data deeper elsewhere") << login << "email" << false << "";
    // With `data` as the root, `saida` sits one level too high: a field must be a child of a
    // `data` that is itself a child of the root.
    QTest::newRow("root named data")
        << QByteArray("<data><saida>aceito</saida></data>") << "saida" << false << "";
    QTest::newRow("field inside a field")
        << QByteArray("<r><data><a><saida>x</saida></a></data></r>") << "saida" << false << "";
}

void TestExchange::recordFields() {
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(bool, present);
    QFETCH(QString, value);

    const RecordAnswer record = RecordAnswer::parse(text);
    QCOMPARE(record.has(name), present);
    QCOMPARE(record.field(name), value);
}

void TestExchange::rowListByColumnAndRowWise() {
    const QByteArray text = ScriptedServer::rows({
        {{"hora", "08:00"}, {"nome", "Ana"}},
        {{"nome", "Bia"}},
        {{"nome", "Cris"}, {"hora", "09:10"}},
    });
    const QString hora = QStringLiteral("hora");

    // By column, an index means the nth occurrence of that name in the whole answer, not the nth
    // row. `hora` is missing from the middle row, so its values close up to 08:00 and 09:10, and
    // index 1 gives the time that stands in row 2.
    const RowListAnswer byColumn = Answer(text).rows();
    QCOMPARE(byColumn.rowCount(), 3);
    QCOMPARE(byColumn.field(0, hora), QStringLiteral("08:00"));
    QCOMPARE(byColumn.field(1, hora), QStringLiteral("09:10"));
    QCOMPARE(byColumn.field(2, hora), std::nullopt);
    QCOMPARE(byColumn.field(2, QStringLiteral("nome")), QStringLiteral("Cris"));
    QCOMPARE(byColumn.first(hora), QStringLiteral("08:00"));
    QCOMPARE(byColumn.count(hora), 2);
    QCOMPARE(byColumn.field(3, QStringLiteral("nome")), std::nullopt);
    QCOMPARE(byColumn.field(0, QStringLiteral("outro")), std::nullopt);
    // field() answers an absent value with nullopt, while text() throws ReadFailure; handlers use
    // text() to stop at the first gap.
    QVERIFY_THROWS_EXCEPTION(ReadFailure, byColumn.text(2, hora));

    // Row-wise, the index is the row itself, so the gap stays at row 1 and 09:10 is found at row
    // 2.
    const RowListAnswer rowWise = Answer(text).rowsRowWise();
    QCOMPARE(rowWise.rowCount(), 3);
    QCOMPARE(rowWise.field(0, hora), QStringLiteral("08:00"));
    QCOMPARE(rowWise.field(1, hora), std::nullopt);
    QCOMPARE(rowWise.field(2, hora), QStringLiteral("09:10"));
    QCOMPARE(rowWise.text(1, QStringLiteral("nome")), QStringLiteral("Bia"));
    QVERIFY_THROWS_EXCEPTION(ReadFailure, rowWise.text(1, hora));
}

void TestExchange::everyChildOfTheRootIsARow() {
    const QByteArray text(
        "<lista>\n <servidor><dataservidor>2024-05-01 10:20</dataservidor></servidor>\n"
        " <x/>\n texto solto\n <item><id>3<sub>4</sub></id><id>5</id></item>\n"
        " <item><extra><id>9</id></extra></item>\n</lista>");
    const RowListAnswer rows = RowListAnswer::parse(text);
    // The rows are `servidor`, the empty `x` and the two `item` elements, whatever their names.
    // The loose text between them is no row.
    QCOMPARE(rows.rowCount(), 4);
    const QString id = QStringLiteral("id");
    // The row with two ids lends its second one to the next row; the id
    // nested deeper is no field.
    QCOMPARE(rows.count(id), 2);
    // Index 0 finds the first `id` of the answer, although row 0 has none. Its text joins "3" with
    // the nested "4", giving "34".
    QCOMPARE(rows.field(0, id), QStringLiteral("34"));
    QCOMPARE(rows.field(1, id), QStringLiteral("5"));
    QCOMPARE(rows.field(2, id), std::nullopt);
    QCOMPARE(rows.first(QStringLiteral("dataservidor")), QStringLiteral("2024-05-01 10:20"));
    QCOMPARE(rows.first(QStringLiteral("sub")), std::nullopt);
}

void TestExchange::guardEndsHandlerAtFirstFailedRead_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("failure");

    // Reading starts at index 0, so with two names the third read, index 2, is the one reported.
    // What was read before it is kept.
    QTest::newRow("missing row") << ScriptedServer::rows({{{"nome", "Ana"}}, {{"nome", "Bia"}}})
                                 << QStringList{"read", "Ana", "Bia"}
                                 << QStringLiteral("Element 'nome' missing in row 2.");
    // Here answer.rows() itself throws, so not even "read" is noted and nothing is kept.
    QTest::newRow("unreadable") << ScriptedServer::unreadableBody() << QStringList{}
                                << QStringLiteral("Start-end tags mismatch (line 3, column 16)");
}

void TestExchange::guardEndsHandlerAtFirstFailedRead() {
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, kept);
    QFETCH(QString, failure);

    const QString path = QStringLiteral("/sistema/php/profissional.php");
    server_->answer(kHost, path, answer);
    Outcome outcome;
    QStringList done;
    bool reachedEnd = false;
    Handlers handlers = recording(outcome);
    // Inside the handler, `answer` is the one received; it hides the scripted bytes of the same
    // name. Counting comes first, because the throw below would skip it and waitFor() would never
    // see the end.
    handlers.onComplete = [&](const Answer& answer) {
        ++outcome.completed;
        const RowListAnswer rows = answer.rows();
        done << QStringLiteral("read");
        for (int i = 0; i < 4; ++i) {
            done << rows.text(i, QStringLiteral("nome"));
        }
        reachedEnd = true;
    };
    exchange_->post(exchange::serverUrl(kHost, path), BodyStyle::Root, {}, handlers);
    waitFor(outcome);
    QCOMPARE(done, kept);
    QVERIFY(!reachedEnd);
    // The failure is reported once and on its own channel; the transfer itself succeeded, so no
    // I/O error goes with it.
    QCOMPARE(outcome.readFailures, QStringList{failure});
    QVERIFY(outcome.ioErrors.isEmpty());
}

void TestExchange::guardCatchesOtherExceptions() {
    QStringList reported;
    const auto report = [&](const QString& why) { reported << why; };
    // True means the body ran to its end. Both throwing bodies give false, for ReadFailure as for
    // a standard exception.
    QVERIFY(exchange::runGuarded([] {}, report));
    QVERIFY(!exchange::runGuarded([] { throw std::out_of_range("fora"); }, report));
    // A null reporter is allowed: the exception is still caught, just not told, which is why only
    // "fora" is in the list.
    QVERIFY(!exchange::runGuarded([] { throw ReadFailure(QStringLiteral("ilegível")); }, nullptr));
    QCOMPARE(reported, QStringList{QStringLiteral("fora")});
}

void TestExchange::failedTransfers_data() {
    QTest::addColumn<int>("status");  // 0: the connection is dropped unanswered
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("scripted");

    QTest::newRow("dropped connection") << 0 << QByteArray() << true;
    // The status decides, not the body: even a well-formed "aceito" must not reach onComplete when
    // it comes with a 404.
    QTest::newRow("404 with a readable body")
        << 404 << ScriptedServer::record({{"saida", "aceito"}}) << true;
    QTest::newRow("500 error page") << 500 << QByteArray("<html><body>Erro</body></html>") << true;
    QTest::newRow("unscripted path") << 404 << QByteArray() << false;
}

void TestExchange::failedTransfers() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, scripted);

    // For the unscripted row neither branch runs, so its status and body go unused and the
    // server's own reply to an unknown path applies.
    if (scripted && status == 0) {
        server_->fail(kHost, kLogin);
    } else if (scripted) {
        server_->answer(kHost, kLogin, body, status);
    }
    Outcome outcome;
    exchange_->post(exchange::serverUrl(kHost, kLogin), BodyStyle::Root,
                    {{QStringLiteral("nomeusuario"), QStringLiteral("ana")}}, recording(outcome));
    waitFor(outcome);
    QCOMPARE(outcome.completed, 0);
    QCOMPARE(outcome.ioErrors.size(), 1);
    QVERIFY(!outcome.ioErrors.first().isEmpty());
    QVERIFY(outcome.readFailures.isEmpty());
    QCOMPARE(server_->count(kLogin), 1);
}

void TestExchange::lateAnswersStillRunTheirHandlers() {
    const QString path = QStringLiteral("/sistema/php/cadastro.php");
    server_->hold(kHost, path, ScriptedServer::record({{"nome", "Ana"}}));
    // Two identical requests out at once, answered late: each handler still
    // runs, once.
    QStringList seen;
    for (int i = 0; i < 2; ++i) {
        Handlers handlers;
        // `i` is captured by value because the loop has moved on by the time the answer comes. The
        // local Handlers is gone by then as well, so the exchange has to keep what it was given.
        handlers.onComplete = [&seen, i](const Answer& answer) {
            seen << QStringLiteral("%1:%2").arg(i).arg(
                answer.record().field(QStringLiteral("nome")));
        };
        exchange_->post(exchange::serverUrl(kHost, path), BodyStyle::Geral,
                        {{QStringLiteral("idcliente"), QStringLiteral("7")}}, handlers);
    }
    // Waits until both requests are with the server, so that the release below answers them
    // together and neither was merged with the other.
    QTRY_COMPARE(server_->heldCount(path), 2);
    QCoreApplication::processEvents();
    QVERIFY(seen.isEmpty());
    server_->release(path);
    QTRY_COMPARE(seen.size(), 2);
    // The two answers may come back in either order; sorting makes the comparison independent of
    // it.
    seen.sort();
    QCOMPARE(seen, (QStringList{QStringLiteral("0:Ana"), QStringLiteral("1:Ana")}));
    QCOMPARE(server_->heldCount(path), 0);
}

void TestExchange::serverUrl_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Values>("query");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("arrivedPath");

    const QString login = kLogin;
    QTest::newRow("plain host") << kHost << login << Values{}
                                << QByteArray("http://servidor.exemplo.test/sistema/php/loggin.php")
                                << login;
    QTest::newRow("port") << QStringLiteral("servidor.exemplo.test:8080") << login << Values{}
                          << QByteArray("http://servidor.exemplo.test:8080/sistema/php/loggin.php")
                          << login;
    // The host setting may carry a port and a folder. The folder goes in front of the path:
    // "/clientes/loja" and "/sistema/php/loggin.php" become one path.
    QTest::newRow("port and folder")
        << QStringLiteral("servidor.exemplo.test:8080/clientes/loja") << login << Values{}
        << QByteArray("http://servidor.exemplo.test:8080/clientes/loja/sistema/php/loggin.php")
        << QStringLiteral("/clientes/loja/sistema/php/loggin.php");
    // Characters with a meaning in a query must be escaped inside the value, or the server would
    // cut it: a bare & would end it at "12 a". The plus becomes %2B, since many servers read a
    // bare one as a space.
    QTest::newRow("id needing encoding")
        << kHost << QStringLiteral("/sistema/php/upload2.php")
        << Values{{QStringLiteral("caminho"), QStringLiteral("12 a&b=c+d/é?#%")}}
        << QByteArray(
               "http://servidor.exemplo.test/sistema/php/upload2.php"
               "?caminho=12%20a%26b%3Dc%2Bd%2F%C3%A9%3F%23%25")
        << QStringLiteral("/sistema/php/upload2.php");
}

void TestExchange::serverUrl() {
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(Values, query);
    QFETCH(QByteArray, encoded);
    QFETCH(QString, arrivedPath);

    QUrlQuery items;
    for (const auto& [key, value] : query) {
        items.addQueryItem(key, value);
    }
    const QUrl url = exchange::serverUrl(host, path, items);
    QVERIFY(url.isValid());
    QCOMPARE(url.toEncoded(), encoded);

    // And the request goes there: host with its port, folder in the path,
    // the query decoding back to the value.
    Outcome outcome;
    // No answer is scripted. It doesn't matter how the request ends, as done() also accepts an
    // error; only what arrived is checked.
    exchange_->get(url, recording(outcome));
    waitFor(outcome);
    QCOMPARE(server_->requests().size(), 1);
    const ScriptedServer::Request request = server_->requests().first();
    // Takes the part before the first slash: "servidor.exemplo.test:8080/clientes/loja" gives
    // "servidor.exemplo.test:8080".
    QCOMPARE(request.host, host.section(u'/', 0, 0));
    QCOMPARE(request.path, arrivedPath);
    const QUrlQuery arrived(request.query);
    for (const auto& [key, value] : query) {
        QCOMPARE(arrived.queryItemValue(key, QUrl::FullyDecoded), value);
    }
}

void TestExchange::uploadIsMultipartWithQueryKey() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString filePath = dir.filePath(QStringLiteral("foto.jpg"));
    // Bytes that are not text, and a line break followed by two dashes, the shape of a multipart
    // delimiter, show that the file's content passes through unaltered.
    QByteArray picture("\xFF\xD8\xFF\xE0 not really a jpeg \r\n--boundary? \x00\x01", 34);
    picture += QByteArray(20000, 'p');
    {
        // The inner block closes the file, which writes out its buffer, before upload() opens it
        // by name.
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    const QString path = QStringLiteral("/sistema/php/upload2.php");
    server_->answer(kHost, path, QByteArray("ok"), 200, "text/plain");

    Outcome outcome;
    Handlers handlers = recording(outcome);
    QList<std::pair<qint64, qint64>> progress;
    handlers.onProgress = [&](qint64 sent, qint64 total) { progress.append({sent, total}); };
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("caminho"), QStringLiteral("42"));
    exchange_->upload(exchange::serverUrl(kHost, path, query), QStringLiteral("Filedata"), filePath,
                      handlers);
    waitFor(outcome);
    QCOMPARE(outcome.completed, 1);

    const ScriptedServer::Request request = server_->requestsTo(path).first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.query, QStringLiteral("caminho=42"));
    QVERIFY2(request.contentType.startsWith("multipart/form-data; boundary="),
             request.contentType.constData());
    // The prefix was just checked, so the first equals sign is the one after "boundary"; later
    // ones would belong to the value.
    QByteArray boundary = request.contentType.mid(request.contentType.indexOf('=') + 1);
    // The header may quote the boundary, but the quotes are not part of the delimiter in the body:
    // "abc" in quotes gives abc.
    if (boundary.startsWith('"')) {
        boundary = boundary.mid(1, boundary.size() - 2);
    }
    QVERIFY(request.body.startsWith("--" + boundary));
    QVERIFY(
        request.body.contains("Content-Disposition: form-data; name=\"Filedata\"; "
                              "filename=\"foto.jpg\""));
    QVERIFY(request.body.contains("Content-Type: image/jpeg"));
    // Blank line, the exact file bytes, then the closing delimiter with its final dashes: nothing
    // is added to the file and no part follows it.
    QVERIFY(request.body.contains("\r\n\r\n" + picture + "\r\n--" + boundary + "--"));

    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().first, progress.last().second);
    // The total covers the whole multipart body with its headers and delimiters, so it is larger
    // than the file itself.
    QCOMPARE(progress.last().second, qint64(request.body.size()));

    // A file that cannot be read fails like a transfer, after the call.
    Outcome missing;
    exchange_->upload(exchange::serverUrl(kHost, path, query), QStringLiteral("Filedata"),
                      dir.filePath(QStringLiteral("nada.jpg")), recording(missing));
    // The error must not be reported from inside upload(): callers can rely on handlers running
    // only after the call has returned.
    QVERIFY(!missing.done());
    waitFor(missing);
    QCOMPARE(missing.ioErrors.size(), 1);
    // Still the one request from the first upload; the missing file caused no traffic.
    QCOMPARE(server_->count(path), 1);
}

void TestExchange::postLeavesOnceWhenDropped_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("xml body") << QStringLiteral("post");
    QTest::newRow("empty body") << QStringLiteral("empty");
    QTest::newRow("file upload") << QStringLiteral("upload");
}

// A server that reads the request and closes the connection unanswered
// (it may have saved it) sees the request once: the client never sends a
// POST again on its own, and the caller hears of a failed transfer.
void TestExchange::postLeavesOnceWhenDropped() {
    QFETCH(QString, kind);
    const QString path = QStringLiteral("/sistema/php/gravaagendamento.php");
    server_->fail(kHost, path);
    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("foto.jpg"));
    {
        // Written for every kind to keep the setup simple; only the upload reads it.
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'j'));
    }
    Outcome outcome;
    const QUrl url = exchange::serverUrl(kHost, path);
    if (kind == QLatin1String("post")) {
        exchange_->post(url, BodyStyle::Geral, {{QStringLiteral("idcliente"), QStringLiteral("7")}},
                        recording(outcome));
    } else if (kind == QLatin1String("empty")) {
        exchange_->postEmpty(url, recording(outcome));
    } else {
        exchange_->upload(url, QStringLiteral("Filedata"), filePath, recording(outcome));
    }
    waitFor(outcome);
    QCOMPARE(outcome.completed, 0);
    QCOMPARE(outcome.ioErrors.size(), 1);
    // Give a resend every chance to arrive.
    QTest::qWait(200);
    // Checked after the wait, since a resend would arrive later than the first failure. The error
    // count is repeated for the same reason: the caller must not hear of the failure twice.
    QCOMPARE(server_->count(path), 1);
    QCOMPARE(outcome.ioErrors.size(), 1);
}

void TestExchange::stalledAnswerEndsAsFailedTransfer() {
    const QString path = QStringLiteral("/sistema/php/horarios.php");
    server_->hold(kHost, path, ScriptedServer::rows({{{"hora", "10:00"}}}));
    // Set before the post so that it governs this request; 300 ms keeps the test short.
    exchange_->setTransferTimeout(300);
    Outcome outcome;
    exchange_->post(exchange::serverUrl(kHost, path), BodyStyle::Root,
                    {{QStringLiteral("id"), QStringLiteral("7")}}, recording(outcome));
    // Shows that the request did reach the server and is being held, so the failure that follows
    // comes from the time limit and not from a failed connection.
    QTRY_COMPARE(server_->heldCount(path), 1);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), 5000);
    QCOMPARE(outcome.completed, 0);
    QCOMPARE(outcome.ioErrors.size(), 1);
    QVERIFY(!outcome.ioErrors.first().isEmpty());
    // A late answer after the limit changes nothing.
    server_->release(path);
    // Runs the event loop for a while, so that a late completion would have time to show up.
    QTest::qWait(100);
    QCOMPARE(outcome.completed, 0);
    QCOMPARE(server_->count(path), 1);
}

// Supplies main() with a QCoreApplication: the event loop is needed, a display is not. The moc
// output is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TestExchange)
#include "test_exchange.moc"
