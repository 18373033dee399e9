// The stand-in's connection limits and its answering while passwords hash,
// over raw sockets: a client that stalls loses its connection within the
// limit, and the others are answered meanwhile.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QByteArray kServerHost = "agenda.espacobeleza.example";
constexpr int kRequestLimitMs = 600;
// Twice the request limit, so the tests can tell the two apart: a connection dropped after 600 ms
// fails the lower bound of an idle case, which is 1100 ms.
constexpr int kIdleLimitMs = 1200;
// Room for a loaded machine: a closing later than this is a held connection.
constexpr int kSlackMs = 3000;
// The patience of a single wait. It exceeds the longest permitted closing, 1200 + 3000 ms, so a
// somewhat late closing is still seen and reported with its measured time.
constexpr int kWaitMs = 15000;

// Content-Length is taken from the body, so an empty body gives 0 and the request ends at the
// blank line.
QByteArray post(const QByteArray& path, const QByteArray& body) {
    return "POST http://" + kServerHost + path + " HTTP/1.1\r\nHost: " + kServerHost +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// Login and password are pasted in without XML escaping, so callers must pass text free of markup
// characters.
QByteArray loginRequest(const QByteArray& login, const QByteArray& password) {
    return post("/sistema/php/loggin.php", "<root><nomeusuario>" + login +
                                               "</nomeusuario><senhausuario>" + password +
                                               "</senhausuario></root>");
}

QByteArray clockRequest() {
    return post("/sistema/php/horaatual.php", QByteArray());
}

// The whole answer once it has arrived: status line to the end of its body.
bool answerComplete(const QByteArray& data) {
    // Without the blank line the headers are still arriving, so their length cannot be trusted
    // yet.
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // Only the header part is searched, so a similar text in the body cannot match.
    const QRegularExpressionMatch length =
        QRegularExpression(QStringLiteral("(?i)content-length:\\s*(\\d+)"))
            .match(QString::fromLatin1(data.left(end)));
    // The 4 is the blank line's own "\r\n\r\n". With end at 100 and a length of 20, the answer is
    // complete from 124 bytes on. An answer without a Content-Length never counts as complete.
    return length.hasMatch() && data.size() >= end + 4 + length.captured(1).toLongLong();
}
}  // namespace

class TestStandinLimits : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each starts
    // with a new server and an empty directory.
    void init();
    void cleanup();

    void stalledConnectionClosesWithinLimit_data();
    void stalledConnectionClosesWithinLimit();
    void tricklingRequestClosesAtRequestLimit();
    void othersAnsweredWhileConnectionsStall();
    void cheapRequestsAnswerWhileLoginsHash();
    void clientLeavingDuringItsLogin();
    void hugeBodyCutOffAsItArrives();

private:
    void startServer(int requestLimitMs);
    std::unique_ptr<QTcpSocket> connectToServer();
    // Sends the request and waits for its whole answer on that connection.
    QByteArray exchange(QTcpSocket& socket, const QByteArray& request);

    // Declared before server_ so that it is destroyed after it: the process ends before its data
    // directory is removed.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> server_;
    quint16 port_ = 0;
};

void TestStandinLimits::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    startServer(kRequestLimitMs);
}

void TestStandinLimits::startServer(int requestLimitMs) {
    // A test may call this again for other limits. The old process has to end first, because the
    // new one is given the same data directory.
    if (server_) {
        server_->terminate();
        server_->waitForFinished(kWaitMs);
    }
    server_ = std::make_unique<QProcess>();
    // Port 0 lets the system pick a free port, which the server then prints. The fixed clock makes
    // the time in its answers predictable.
    server_->start(QStringLiteral(STANDIN_SERVER),
                   {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                    dir_->filePath(QStringLiteral("data")), QStringLiteral("--clock"),
                    QStringLiteral("2024-05-15 10:00"), QStringLiteral("--request-limit"),
                    QString::number(requestLimitMs), QStringLiteral("--idle-limit"),
                    QString::number(kIdleLimitMs)});
    QVERIFY2(server_->waitForStarted(kWaitMs), qPrintable(server_->errorString()));
    // The line may arrive in pieces, so reading goes on until a newline, or until a wait fails.
    QByteArray line;
    while (!line.contains('\n') && server_->waitForReadyRead(kWaitMs))
        line += server_->readAllStandardOutput();
    // The pattern must cover all the output so far: "listening on 40123\n" gives 40123, while any
    // extra line fails the start.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (\\d+)\n$"))
            .match(QString::fromLatin1(line));
    QVERIFY2(match.hasMatch(), line.constData());
    port_ = quint16(match.captured(1).toUInt());
}

void TestStandinLimits::cleanup() {
    if (server_) {
        // Has to come before terminate(), after which a stopped process would prove nothing.
        QCOMPARE(server_->state(), QProcess::Running);  // it never crashed meanwhile
        server_->terminate();
        server_->waitForFinished(kWaitMs);
        server_.reset();
    }
    dir_.reset();
}

// Returns null if the connection isn't made in time, so callers check the pointer before using it.
// qWaitFor keeps the event loop running, which the socket needs to make progress.
std::unique_ptr<QTcpSocket> TestStandinLimits::connectToServer() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QStringLiteral("127.0.0.1"), port_);
    const bool connected = QTest::qWaitFor(
        [&] { return socket->state() == QAbstractSocket::ConnectedState; }, kWaitMs);
    return connected ? std::move(socket) : nullptr;
}

// Returns an empty array if the answer isn't complete in time, discarding any part received, so
// the callers' content checks fail. Nothing from an earlier answer may be left unread on the
// socket.
QByteArray TestStandinLimits::exchange(QTcpSocket& socket, const QByteArray& request) {
    socket.write(request);
    QByteArray answer;
    const bool complete = QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return answerComplete(answer);
        },
        kWaitMs);
    return complete ? answer : QByteArray();
}

void TestStandinLimits::stalledConnectionClosesWithinLimit_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answeredFirst");
    QTest::addColumn<int>("limitMs");
    const QByteArray whole = clockRequest();
    // No byte ever starts a request here, so the idle limit applies; the partial requests below
    // fall under the shorter request limit.
    QTest::newRow("nothing sent") << QByteArray() << false << kIdleLimitMs;
    QTest::newRow("half a request line") << whole.left(20) << false << kRequestLimitMs;
    QTest::newRow("headers without their end")
        << whole.left(whole.indexOf("\r\n\r\n")) << false << kRequestLimitMs;
    QTest::newRow("huge body claimed, then nothing")
        << QByteArray("POST http://" + kServerHost + "/sistema/php/loggin.php HTTP/1.1\r\n" +
                      "Host: " + kServerHost +
                      "\r\nContent-Type: text/xml\r\nContent-Length: 2000000000\r\n\r\n<root>")
        << false << kRequestLimitMs;
    QTest::newRow("idle after an answer") << whole << true << kIdleLimitMs;
}

void TestStandinLimits::stalledConnectionClosesWithinLimit() {
    QFETCH(QByteArray, request);
    QFETCH(bool, answeredFirst);
    QFETCH(int, limitMs);
    std::unique_ptr<QTcpSocket> socket = connectToServer();
    QVERIFY(socket);
    // Started once the connection stands, slightly after the server may have begun counting. The
    // 100 ms allowance in the lower bound covers that.
    QElapsedTimer clock;
    clock.start();
    if (answeredFirst) {
        const QByteArray answer = exchange(*socket, request);
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
        // The idle time counts from the answer, not from the connection.
        clock.restart();
    } else {
        socket->write(request);
    }
    QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; },
                            kWaitMs));
    // Closing too early is an error as well: for a 600 ms limit the accepted range is 500 up to
    // 3600 ms.
    QVERIFY2(clock.elapsed() >= limitMs - 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(clock.elapsed() < limitMs + kSlackMs, qPrintable(QString::number(clock.elapsed())));
}

void TestStandinLimits::tricklingRequestClosesAtRequestLimit() {
    // A byte now and then must not keep a request alive past its limit.
    std::unique_ptr<QTcpSocket> socket = connectToServer();
    QVERIFY(socket);
    const QByteArray request = clockRequest();
    QElapsedTimer clock;
    clock.start();
    qsizetype sent = 0;
    QTimer trickle;
    connect(&trickle, &QTimer::timeout, socket.get(), [&] {
        // The last byte is always held back, so the request can never become complete and be
        // answered. At 50 ms a byte, sending the rest takes over seven seconds, far beyond the
        // limit.
        if (sent < request.size() - 1)
            socket->write(request.mid(sent++, 1));
    });
    trickle.start(50);
    QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; },
                            kWaitMs));
    QVERIFY2(clock.elapsed() < kRequestLimitMs + kSlackMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(sent < request.size() - 1);  // closed before it could end
}

void TestStandinLimits::othersAnsweredWhileConnectionsStall() {
    // Holding the sockets here keeps their client ends open; destroying one would close its
    // connection.
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int i = 0; i < 50; ++i) {
        stalled.push_back(connectToServer());
        QVERIFY(stalled.back());
        stalled.back()->write(clockRequest().left(30));
    }
    std::unique_ptr<QTcpSocket> client = connectToServer();
    QVERIFY(client);
    const QByteArray answer = exchange(*client, clockRequest());
    QVERIFY2(answer.contains("<dataservidor>2024-05-15 10:00:00</dataservidor>"),
             answer.constData());
}

void TestStandinLimits::cheapRequestsAnswerWhileLoginsHash() {
    // Logins on many connections at once, a cheap request in their midst: every
    // login gets its own verdict, and the cheap answer comes before the last login's.
    std::vector<std::unique_ptr<QTcpSocket>> logins;
    // Odd indexes send the right password and even ones a wrong one, which makes 48 accepted and
    // 48 refused logins.
    std::vector<QByteArray> answers(96);
    // All connections are made before any login is written, so the logins reach the server as one
    // burst.
    for (size_t i = 0; i < answers.size(); ++i) {
        logins.push_back(connectToServer());
        QVERIFY(logins.back());
    }
    for (size_t i = 0; i < logins.size(); ++i)
        logins[i]->write(i % 2 ? loginRequest("demo", "demo123") : loginRequest("demo", "errada"));
    std::unique_ptr<QTcpSocket> cheap = connectToServer();
    QVERIFY(cheap);
    const QByteArray clockAnswer = exchange(*cheap, clockRequest());
    QVERIFY(clockAnswer.contains("<dataservidor>"));
    // A snapshot taken right after the cheap answer; after the wait below, no login would be
    // pending any more. What is read here stays in answers, so the later loop continues from it.
    bool loginsPending = false;
    for (size_t i = 0; i < logins.size(); ++i) {
        answers[i] += logins[i]->readAll();
        loginsPending = loginsPending || !answerComplete(answers[i]);
    }
    QVERIFY(QTest::qWaitFor(
        [&] {
            bool all = true;
            for (size_t i = 0; i < logins.size(); ++i) {
                // Read on every pass for every socket, even once one is known to be incomplete.
                answers[i] += logins[i]->readAll();
                all = all && answerComplete(answers[i]);
            }
            return all;
        },
        kWaitMs));
    for (size_t i = 0; i < answers.size(); ++i) {
        if (i % 2)
            QVERIFY2(answers[i].contains("<saida>aceito</saida>") &&
                         answers[i].contains("<nome>Mariana Oliveira Santos</nome>"),
                     answers[i].constData());
        else
            QVERIFY2(answers[i].contains("<saida>negado</saida>"), answers[i].constData());
    }
    // So many digests take longer than one cheap answer, on any number of cores.
    QVERIFY(loginsPending);
    // Every accepted login counted once: the next one is the 49th.
    std::unique_ptr<QTcpSocket> last = connectToServer();
    QVERIFY(last);
    // 48 accepted logins before this one make it 49. The figure relies on the fresh data directory
    // and on refused logins not being counted.
    const QByteArray answer = exchange(*last, loginRequest("demo", "demo123"));
    QVERIFY2(answer.contains("<acessos>49</acessos>"), answer.constData());
}

void TestStandinLimits::clientLeavingDuringItsLogin() {
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<QTcpSocket> socket = connectToServer();
        QVERIFY(socket);
        socket->write(loginRequest("demo", "demo123"));
        // abort() discards whatever is still buffered, so without this wait the login might never
        // leave the client.
        QVERIFY(socket->waitForBytesWritten(kWaitMs));
        socket->abort();
    }
    std::unique_ptr<QTcpSocket> client = connectToServer();
    QVERIFY(client);
    QVERIFY(exchange(*client, clockRequest()).contains("<dataservidor>"));
}

void TestStandinLimits::hugeBodyCutOffAsItArrives() {
    // A request limit far beyond this test's wait: only the size can close it.
    startServer(600000);
    std::unique_ptr<QTcpSocket> socket = connectToServer();
    QVERIFY(socket);
    socket->write("POST http://" + kServerHost + "/sistema/php/upload2.php?caminho=1 HTTP/1.1\r\n" +
                  "Host: " + kServerHost + "\r\nContent-Type: application/octet-stream\r\n" +
                  "Content-Length: 2000000000\r\n\r\n");
    const QByteArray chunk(1024 * 1024, 'x');
    qint64 written = 0;
    // Each write that goes out queues another 1 MiB chunk, as long as under 4 MiB are waiting.
    // This keeps data flowing without holding the claimed 2 GB in memory, and stops at 512 MiB if
    // the server never closes.
    connect(socket.get(), &QTcpSocket::bytesWritten, this, [&](qint64 n) {
        written += n;
        if (socket->bytesToWrite() < 4 * chunk.size() && written < 512LL * chunk.size())
            socket->write(chunk);
    });
    socket->write(chunk);
    QVERIFY(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; },
                            kWaitMs));
    // written counts what has left the socket's own buffer, including data the system still holds,
    // so the bound of 64 MiB is generous yet only about 3% of the claimed size.
    QVERIFY2(written < 64LL * chunk.size(), qPrintable(QString::number(written)));
}

// Provides a main with a QCoreApplication: the event loop that sockets and timers need, without a
// display.
QTEST_GUILESS_MAIN(TestStandinLimits)
#include "test_standin_limits.moc"
