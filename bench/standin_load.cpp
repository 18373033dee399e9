// Load on the stand-in server: many clients on keep-alive connections, each
// looping over a mix of cheap exchanges, logins (a password digest each) and
// profile saves, for a fixed time; then the same load is cut by a SIGKILL of
// the server, which is started again on the same data and checked row by row.
//
//   standin_load [--clients 32] [--seconds 20] [--kill-after 5]
//
// Prints the latency of each kind and the checks; exits 1 on any error, a
// cheap p99 of 20 ms or more, or an inconsistent row.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
// Appears only in the text of requests and addresses; Connection goes to loopback whatever name a
// request carries.
const QByteArray kServerHost = "agenda.espacobeleza.example";
constexpr double kCheapP99LimitMs = 20.0;

// `id` is the key of the customer's row in the cliente table, by which visits() and checkRows()
// find it again.
struct Client {
    qint64 id;
    QByteArray login;
    QByteArray password;
};
// The seeded customers who log in; the first `kSavers` also have their
// profiles saved, each by one thread of its own so their order is known.
const Client kClients[] = {{1, "demo", "demo123"}, {3, "carlos", "carlos22"}};
// A thread's index doubles as an index into kClients and the Tally's saver arrays, so this must
// not exceed the number of clients above.
constexpr int kSavers = 2;

// Names and values are inserted as they are, without escaping, so callers must not pass & or < in
// them.
QByteArray xml(const QByteArray& root, const std::vector<std::pair<QByteArray, QByteArray>>& v) {
    QByteArray body = "<" + root + ">";
    for (const auto& [name, value] : v)
        body += "<" + name + ">" + value + "</" + name + ">";
    return body + "</" + root + ">";
}

QByteArray post(const QByteArray& script, const QByteArray& body) {
    // Content-Length is the size in bytes, not characters: in UTF-8 the ã of "São Paulo" counts as
    // two. An empty body is sent with length 0.
    return "POST http://" + kServerHost + "/sistema/php/" + script +
           " HTTP/1.1\r\nHost: " + kServerHost +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

QByteArray get(const QByteArray& host, const QByteArray& path) {
    return "GET http://" + host + path + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
}

// The cheap exchanges: answered from a few rows, no digest.
const std::vector<QByteArray>& cheapRequests() {
    // Built on the first call, which the language guards against several threads at once.
    // Afterwards it is only read, so the clients share it without a lock.
    static const std::vector<QByteArray> list = {
        post("horaatual.php", QByteArray()),
        post("profissional.php", xml("root", {{"id", "1"}})),
        post("listaservicos.php", xml("root", {{"idfuncionario", "1"}})),
        post("horarios.php", xml("root", {{"funcionario", "1"}, {"dataconsulta", "2024-05-16"}})),
        post("parametrosdia.php",
             xml("root", {{"idfuncionario", "2"}, {"dataconsulta", "2024-05-17"}})),
        post("consultapontos.php", xml("root", {{"idcliente", "1"}})),
        post("consultafidelidade.php", xml("root", {{"idcliente", "1"}})),
        post("cadastro.php", xml("geral", {{"idusuario", "3"}})),
        get("www.espacobeleza.example", "/sistema/config.txt"),
    };
    return list;
}

QByteArray loginRequest(const Client& c) {
    return post("loggin.php",
                xml("root", {{"nomeusuario", c.login}, {"senhausuario", c.password}}));
}

// A save whose four phone and post-code fields all carry one stamp: a row
// whose fields disagree was written in part.
QByteArray saveRequest(const Client& c, const QByteArray& stamp) {
    // checkRows reads telres, telcom, cel and cep back and compares them, so these four must go on
    // carrying the same stamp.
    return post("atualizacadastro.php", xml("geral", {{"idusuario", QByteArray::number(c.id)},
                                                      {"telres", stamp},
                                                      {"telcom", stamp},
                                                      {"cel", stamp},
                                                      {"email", c.login + "@espacobeleza.example"},
                                                      {"endereco", "Rua Harmonia, 77"},
                                                      {"cep", stamp},
                                                      {"cidade", "São Paulo"},
                                                      {"estado", "SP"},
                                                      {"senha", ""},
                                                      {"loggin", c.login}}));
}

// One keep-alive HTTP/1.1 connection, blocking: this program is the clients.
class Connection {
public:
    // Only notes the port; the socket is opened by the first exchange().
    explicit Connection(quint16 port) : port_(port) {}
    ~Connection() { close(); }

    // The answer's status and body; nullopt when the connection failed.
    std::optional<std::pair<int, QByteArray>> exchange(const QByteArray& request) {
        // A failed exchange leaves fd_ at -1, so the next call starts over on a new connection
        // instead of reading the rest of a broken answer.
        if (fd_ < 0 && !open())
            return std::nullopt;
        if (!sendAll(request)) {
            close();
            return std::nullopt;
        }
        QByteArray data;
        qsizetype headerEnd = -1;
        qsizetype length = -1;
        char buffer[16384];
        // Collects bytes until the blank line that ends the headers, then until the announced body
        // is complete. With headers of 120 bytes and a length of 40, it stops at 120 + 4 + 40 =
        // 164 bytes.
        while (true) {
            if (headerEnd < 0) {
                // Searched over all data so far, since the four separator bytes can be split
                // between two reads.
                headerEnd = data.indexOf("\r\n\r\n");
                if (headerEnd >= 0) {
                    static const QRegularExpression contentLength(
                        QStringLiteral("(?i)\r\ncontent-length:\\s*(\\d+)"));
                    const QRegularExpressionMatch m =
                        contentLength.match(QString::fromLatin1(data.left(headerEnd)));
                    // On a connection that stays open the length is the only sign here of where an
                    // answer ends, so one without it counts as failed.
                    if (!m.hasMatch()) {
                        close();
                        return std::nullopt;
                    }
                    length = m.captured(1).toLongLong();
                }
            }
            if (headerEnd >= 0 && data.size() >= headerEnd + 4 + length)
                break;
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            // Zero means the server closed the connection and a negative value an error; in both
            // cases the answer is incomplete and is dropped.
            if (n <= 0) {
                close();
                return std::nullopt;
            }
            data.append(buffer, n);
        }
        // In "HTTP/1.1 200 OK" the status starts after nine characters and is three digits long.
        const int status = data.mid(9, 3).toInt();
        return std::make_pair(status, data.mid(headerEnd + 4, length));
    }

    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        // With -1 here, a second close(), such as the destructor's after a failure, does nothing,
        // and cannot close a descriptor number reused by another thread.
        fd_ = -1;
    }

private:
    bool open() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port_);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Turns off the delay that gathers small writes, which could otherwise show up in the
        // latencies measured.
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close();
            return false;
        }
        return true;
    }
    bool sendAll(const QByteArray& data) {
        qsizetype sent = 0;
        while (sent < data.size()) {
            // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to
            // a dead connection into an error return; without it, SIGPIPE would end this whole
            // program once the server is killed.
            const ssize_t n =
                ::send(fd_, data.constData() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    quint16 port_;
    int fd_ = -1;
};

// Owns one run of the server program. A QProcess kills a process still running when it is
// destroyed, so an early return from main leaves no server behind.
struct Server {
    QProcess process;
    quint16 port = 0;

    bool start(const QString& program, const QString& dataDir) {
        // Only the error output is passed through; standard output stays readable here, because
        // the port is announced on it.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program,
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
                       dataDir, QStringLiteral("--clock"), QStringLiteral("2024-05-15 10:00")});
        if (!process.waitForStarted(15000))
            return false;
        QByteArray line;
        // The line may arrive in pieces. waitForReadyRead returns false on a timeout or when the
        // process ends, which leaves the loop with whatever came.
        while (!line.contains('\n') && process.waitForReadyRead(60000))
            line += process.readAllStandardOutput();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^listening on (\\d+)")).match(line);
        // "listening on 40123" gives 40123. Any other line gives 0, which start() reports as a
        // failure.
        port = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
        return port != 0;
    }
};

// kKinds comes last and so equals the number of kinds; it sizes the latency arrays. kKindNames
// must keep the same order.
enum Kind { Cheap, Login, Save, kKinds };
const char* const kKindNames[] = {"cheap", "login", "save"};

// Shared by all client threads: the counters are atomic, and the vectors and stamps are written
// under the mutex. main and checkRows read it without the lock, which holds because runLoad has
// joined the threads by then. One Tally serves both loads, so its counts add up over them.
struct Tally {
    std::mutex mutex;
    std::vector<double> latencies[kKinds];
    std::atomic<int> errors{0};
    std::atomic<int> loginsAccepted[std::size(kClients)]{};
    std::atomic<int> loginsSent[std::size(kClients)]{};
    // Per saver: the last save answered "aceito", and the one sent after it.
    QByteArray lastSaved[kSavers];
    // Set before the request goes out, so it equals lastSaved while no save is unanswered.
    QByteArray inFlight[kSavers];
};

void runClient(int index, quint16 port, Clock::time_point end, Tally& tally, bool counting) {
    Connection connection(port);
    // The seed depends on the index alone, so a client draws the same sequence in each run; how
    // far it gets depends on the server's speed.
    std::mt19937 random(1000 + index);
    std::uniform_int_distribution<int> percent(0, 99);
    // Latencies are gathered per thread and merged once at the end, so that clients do not wait
    // for each other's lock between exchanges.
    std::vector<double> mine[kKinds];
    int saves = 0;
    while (Clock::now() < end) {
        const int roll = percent(random);
        Kind kind = Cheap;
        QByteArray request;
        int client = 0;
        // A saver saves on 30 rolls of 100, logs in on 20 and sends cheap requests on 50. The
        // other clients log in on 50 and send cheap requests on 50.
        if (index < kSavers && roll < 30) {
            kind = Save;
            // The twelfth save of client 0 is T0-12, or T0-12k in the load that is cut. The
            // numbering restarts with each load, and the suffix keeps the two loads' stamps apart.
            const QByteArray stamp = "T" + QByteArray::number(index) + "-" +
                                     QByteArray::number(++saves) + (counting ? "" : "k");
            {
                // Recorded before sending: the server may store a save and be killed before it
                // answers, and checkRows must still know that stamp.
                std::lock_guard lock(tally.mutex);
                tally.inFlight[index] = stamp;
            }
            request = saveRequest(kClients[index], stamp);
        } else if (roll < 50) {
            kind = Login;
            // Even rolls take the first client and odd ones the second, which splits the logins
            // evenly.
            client = roll % 2;
            request = loginRequest(kClients[client]);
            // Counted before the exchange, so a login that was stored but not answered still lies
            // within the upper bound checkRows uses.
            ++tally.loginsSent[client];
        } else {
            // Roll 50 picks entry 50 % 9 = 5. Rolls 50 to 99 reach all nine entries, each five or
            // six times.
            request = cheapRequests()[roll % cheapRequests().size()];
        }
        const auto start = Clock::now();
        // The time includes connecting when the connection has to be opened, as on a client's
        // first exchange.
        const auto answer = connection.exchange(request);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        bool ok = answer && answer->first == 200;
        // A refused login or save can also come with status 200, so the body has to say that it
        // was accepted.
        if (ok && kind == Login)
            ok = answer->second.contains("<saida>aceito</saida>");
        if (ok && kind == Save)
            ok = answer->second.contains("<saida>aceito</saida>");
        if (!ok) {
            // Once the server is killed, each client stops at its first failure, so
            // what it sent last is what the server may have been writing.
            if (!counting)
                break;
            ++tally.errors;
            std::fprintf(stderr, "error: %s -> %s\n", request.left(60).constData(),
                         answer ? answer->second.left(200).constData() : "no answer");
            // A failed exchange adds no latency, and the next one opens a new connection.
            continue;
        }
        mine[kind].push_back(ms);
        if (kind == Login)
            ++tally.loginsAccepted[client];
        if (kind == Save) {
            std::lock_guard lock(tally.mutex);
            // Only this thread writes the entries at its index, so inFlight still holds the stamp
            // that was just answered.
            tally.lastSaved[index] = tally.inFlight[index];
        }
    }
    std::lock_guard lock(tally.mutex);
    for (int k = 0; k < kKinds; ++k)
        tally.latencies[k].insert(tally.latencies[k].end(), mine[k].begin(), mine[k].end());
}

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Sorted position p x size, rounded down: of 200 values, p 0.5 takes index 100 and p 0.99
    // index 198. For p 1.0 the product is the size itself, which the limit brings back to the last
    // value.
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void runLoad(int clients, quint16 port, double seconds, Tally& tally, bool counting) {
    // One deadline for all clients, checked between exchanges, so an exchange under way at that
    // moment is still finished and counted.
    const auto end = Clock::now() + std::chrono::milliseconds(qint64(seconds * 1000));
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(runClient, i, port, end, std::ref(tally), counting);
    // Waits for every client, including its merge into the tally, so the caller can read the
    // results without locking.
    for (auto& t : threads)
        t.join();
}

// Visits per client as the database holds them.
std::vector<int> visits(const QString& databasePath) {
    std::vector<int> list;
    {
        // The inner scope destroys the database handle and the queries before removeDatabase,
        // which Qt requires for a connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
        db.setDatabaseName(databasePath);
        // The server is running on this database, so it is opened for reading only. The option has
        // to be set before open() to take effect.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            for (const Client& c : kClients) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT acessos FROM cliente WHERE id = ?"));
                q.addBindValue(c.id);
                // The list follows the order of kClients, and -1 marks a row that could not be
                // read.
                list.push_back(q.exec() && q.next() ? q.value(0).toInt() : -1);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v"));
    return list;
}

// Checks every row after the restart; prints what it found.
bool checkRows(const QString& databasePath, const Tally& tally, const std::vector<int>& before) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("c"));
        db.setDatabaseName(databasePath);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        // SQLite answers with the single row "ok" when it finds no damage, and with descriptions
        // of the problems otherwise.
        q.exec(QStringLiteral("PRAGMA integrity_check"));
        const QString integrity = q.next() ? q.value(0).toString() : QString();
        q.exec(QStringLiteral("PRAGMA foreign_key_check"));
        const bool keysOk = !q.next();
        std::printf("  integrity_check: %s, foreign_key_check: %s\n", qPrintable(integrity),
                    keysOk ? "no violation" : "VIOLATIONS");
        ok = integrity == QLatin1String("ok") && keysOk;
        q.exec(QStringLiteral("SELECT id, telres, telcom, cel, cep, acessos FROM cliente"));
        int rows = 0;
        while (q.next()) {
            ++rows;
            const qint64 id = q.value(0).toLongLong();
            const QString stamp = q.value(1).toString();
            const bool whole = q.value(2).toString() == stamp && q.value(3).toString() == stamp &&
                               q.value(4).toString() == stamp;
            for (int s = 0; s < kSavers; ++s) {
                if (kClients[s].id != id)
                    continue;
                const QString saved = QString::fromLatin1(tally.lastSaved[s]);
                const QString sent = QString::fromLatin1(tally.inFlight[s]);
                // If the last answered save was T0-7k and T0-8k was sent after it, either may
                // stand in the row, as the kill can fall before or after the write. T0-6k would
                // mean that an answered save was lost.
                const bool known = stamp == saved || stamp == sent;
                std::printf("  client %lld: fields %s, stamp %s (last answered %s, last sent %s)\n",
                            id, whole ? "agree" : "DISAGREE", qPrintable(stamp), qPrintable(saved),
                            qPrintable(sent));
                ok = ok && whole && known;
            }
            for (size_t c = 0; c < std::size(kClients); ++c) {
                if (kClients[c].id != id)
                    continue;
                // Both the starting count and the tallies reach back to before the first load.
                // With 5 visits then, 40 logins answered and 41 sent, the row may hold 45 or 46.
                const int added = q.value(5).toInt() - before[c];
                const bool counted =
                    added >= tally.loginsAccepted[c] && added <= tally.loginsSent[c];
                std::printf("  client %lld: %d visits added (%d logins answered, %d sent)\n", id,
                            added, tally.loginsAccepted[c].load(), tally.loginsSent[c].load());
                ok = ok && counted;
            }
        }
        std::printf("  %d customer rows read\n", rows);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("c"));
    return ok;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption clientsOption(QStringLiteral("clients"), QStringLiteral("Clients."),
                                           QStringLiteral("N"), QStringLiteral("32"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds of load."), QStringLiteral("S"),
                                           QStringLiteral("20"));
    const QCommandLineOption killOption(QStringLiteral("kill-after"),
                                        QStringLiteral("Seconds of load before the SIGKILL."),
                                        QStringLiteral("S"), QStringLiteral("5"));
    // The default path is compiled in through the STANDIN_SERVER macro; this option replaces it.
    const QCommandLineOption serverOption(QStringLiteral("server"),
                                          QStringLiteral("The standin-server program."),
                                          QStringLiteral("PATH"), QStringLiteral(STANDIN_SERVER));
    parser.addOptions({clientsOption, secondsOption, killOption, serverOption});
    parser.addHelpOption();
    parser.process(app);
    const int clients = parser.value(clientsOption).toInt();
    const double seconds = parser.value(secondsOption).toDouble();
    const double killAfter = parser.value(killOption).toDouble();
    const QString program = parser.value(serverOption);

    // Declared before the servers, so it is destroyed after them, and the data is removed only
    // once their processes have ended.
    QTemporaryDir dir;
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    const QString databasePath = dataDir + QStringLiteral("/standin.sqlite");
    Server server;
    if (!server.start(program, dataDir)) {
        std::fprintf(stderr, "standin_load: the server did not start\n");
        // Status 2 tells a server that never started from failed checks, which give 1.
        return 2;
    }
    // Taken with the server up but before any login, as the baseline for both calls of checkRows.
    const std::vector<int> start = visits(databasePath);

    Tally tally;
    std::printf("%d clients x %g s of mixed exchanges\n", clients, seconds);
    runLoad(clients, server.port, seconds, tally, true);
    bool ok = tally.errors == 0;
    std::printf("  errors: %d\n", tally.errors.load());
    for (int k = 0; k < kKinds; ++k) {
        const auto& v = tally.latencies[k];
        std::printf("  %-5s %7zu answers (%6.0f/s)  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms\n",
                    kKindNames[k], v.size(), double(v.size()) / seconds, percentile(v, 0.5),
                    percentile(v, 0.99), percentile(v, 1.0));
    }
    const double cheapP99 = percentile(tally.latencies[Cheap], 0.99);
    // percentile gives 0 for an empty list, which would pass the limit, so a run without any cheap
    // answer is ruled out separately.
    ok = ok && cheapP99 < kCheapP99LimitMs && !tally.latencies[Cheap].empty();
    // checkRows stands to the left of && so that it runs and prints its findings even when an
    // earlier check has failed.
    ok = checkRows(databasePath, tally, start) && ok;

    // The same load, cut short by a SIGKILL of the server.
    std::printf("the same load, SIGKILL after %g s, restart on the same data\n", killAfter);
    // Runs beside the load, since runLoad blocks this thread. SIGKILL cannot be caught, so the
    // server gets no chance to finish a write or close its database.
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(qint64(killAfter * 1000)));
        ::kill(pid_t(server.process.processId()), SIGKILL);
    });
    // Lasts a second longer than the wait for the kill, so that clients are still sending when it
    // comes; each leaves at its first failure.
    runLoad(clients, server.port, killAfter + 1, tally, false);
    killer.join();
    // The old process must be gone before another one opens the same data.
    server.process.waitForFinished(15000);
    Server again;
    if (!again.start(program, dataDir)) {
        std::fprintf(stderr, "standin_load: the server did not start again\n");
        return 1;
    }
    // Uses the same baseline and tally as the first check, so the saves and visits of both loads
    // must have survived the restart.
    ok = checkRows(databasePath, tally, start) && ok;
    // Comes after the row check, as this login is not in the tally and its visit could push the
    // count over the limit.
    Connection check(again.port);
    const auto answer = check.exchange(loginRequest(kClients[0]));
    const bool answers = answer && answer->second.contains("<saida>aceito</saida>");
    std::printf("  login after the restart: %s\n", answers ? "aceito" : "FAILED");
    ok = ok && answers;
    again.process.terminate();
    again.process.waitForFinished(15000);
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
