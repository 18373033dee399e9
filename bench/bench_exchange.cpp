// Reading a professionals list by column and sending a login request.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

#include "exchange/xmlexchange.h"

namespace {

// The elements of one professional, in the server's order: id, name, the
// seven weekday flags, the 103 ten-minute slots from 06:00 to 23:00, photo
// flag, photo file, speciality.
QStringList professionalElements() {
    // Nine names come first, the slot loop adds 17 x 6 = 102, and four follow, 115 in all.
    // professionalsAnswer picks names by position, so a name inserted here shifts each index it
    // uses.
    QStringList names = {
        QStringLiteral("idfuncionario"), QStringLiteral("nome"),   QStringLiteral("segunda"),
        QStringLiteral("terca"),         QStringLiteral("quarta"), QStringLiteral("quinta"),
        QStringLiteral("sexta"),         QStringLiteral("sabado"), QStringLiteral("domingo")};
    for (int hour = 6; hour <= 22; ++hour) {
        for (int step = 0; step < 6; ++step) {
            // The full hour has no step digit: hour 6 gives hora6 at step 0 and hora63 at step 3,
            // while hour 10 at step 2 gives hora102.
            names << (step == 0 ? QStringLiteral("hora%1").arg(hour)
                                : QStringLiteral("hora%1%2").arg(hour).arg(step));
        }
    }
    names << QStringLiteral("hora23") << QStringLiteral("mostrafoto") << QStringLiteral("nomefoto")
          << QStringLiteral("formacao");
    return names;
}

// Built once before main runs, so the timed loops look names up without paying for making them.
const QStringList kNames = professionalElements();

// Builds an answer of `rows` professionals whose values depend on the row number alone, so each
// run reads the same text for the same count.
QByteArray professionalsAnswer(int rows) {
    static const QStringList people = {
        QStringLiteral("Mariana Souza Lima"), QStringLiteral("João Pedro Araújo"),
        QStringLiteral("Fernanda Gonçalves"), QStringLiteral("Luís Cláudio Ribeiro")};
    // Some of these hold & and < >, which the writer escapes, so the readers timed below also have
    // entities to resolve.
    static const QStringList specialities = {
        QStringLiteral("Cabeleireira e colorista, especialista em mechas"),
        QStringLiteral("Barbeiro, cortes clássicos & modernos"),
        QStringLiteral("Manicure e pedicure; unhas em gel"),
        QStringLiteral("Esteticista: limpeza de pele, massagem <relaxante>")};
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    for (int i = 0; i < rows; ++i) {
        writer.writeStartElement(QStringLiteral("funcionario"));
        writer.writeTextElement(kNames[0], QString::number(1000 + i));
        writer.writeTextElement(kNames[1], people[i % people.size()]);
        for (int day = 0; day < 7; ++day) {
            // Row 0 has "S" on the first and last weekday (0 and 6), row 1 only on day 5, since 5
            // + 1 = 6.
            writer.writeTextElement(kNames[2 + day],
                                    (day + i) % 6 == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        }
        for (int slot = 0; slot < 103; ++slot) {
            // The first seven slots are "True" in every row. After them each ninth is, moved by
            // the row: slots 9, 18, 27 in row 0, and 8, 17, 26 in row 1.
            const bool open = (slot + i) % 9 != 0 && slot > 6;
            writer.writeTextElement(kNames[9 + slot],
                                    open ? QStringLiteral("False") : QStringLiteral("True"));
        }
        // Positions 112 to 114 follow the last slot, hora23, which sits at 9 + 102 = 111.
        writer.writeTextElement(kNames[112],
                                i % 3 == 0 ? QStringLiteral("False") : QStringLiteral("True"));
        writer.writeTextElement(kNames[113], QStringLiteral("func%1.jpg").arg(1000 + i));
        writer.writeTextElement(kNames[114], specialities[i % specialities.size()]);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return out;
}

// Every value of every professional, by column, as a screen reads them.
qsizetype readAll(const exchange::RowListAnswer& answer, int* values) {
    // The summed length gives the caller a result that depends on each value read, so the lookups
    // cannot be dropped as unused work.
    qsizetype length = 0;
    for (int i = 0; i < answer.rowCount(); ++i) {
        for (const QString& name : kNames) {
            // A missing field adds nothing to the count, while a present but empty one still
            // counts as a value.
            const std::optional<QString> value = answer.field(i, name);
            *values += value ? 1 : 0;
            length += value.value_or(QString()).size();
        }
    }
    return length;
}

void BM_ReadProfessionalsByColumn(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QByteArray text = professionalsAnswer(rows);
    // Checked before the text is timed: with another number of names the fixed positions in
    // professionalsAnswer would no longer fit.
    if (kNames.size() != 115) {
        state.SkipWithError("a professional has 115 elements");
        return;
    }
    int values = 0;
    for (auto _ : state) {
        // Reset on each pass, so after the loop it holds the last pass's count and not a running
        // total.
        values = 0;
        // The temporary Answer lives until the end of this full expression, so it outlasts
        // readAll, and its construction and destruction are part of the time.
        benchmark::DoNotOptimize(readAll(exchange::Answer(text).rows(), &values));
    }
    // 25 rows must yield 25 x 115 = 2875 values; a reader that is quick because it loses fields is
    // reported as an error.
    if (values != rows * int(kNames.size())) {
        state.SkipWithError("a value is missing");
        return;
    }
    // The row count is the N against which the linear fit asked for at registration is made, over
    // 25, 100 and 400 rows.
    state.SetComplexityN(rows);
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["values"] = double(values);
}
BENCHMARK(BM_ReadProfessionalsByColumn)
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The floor under the reading above: pugixml's parse of the same text and
// the readability checks, building nothing.
void BM_ParseOnly(benchmark::State& state) {
    const QByteArray text = professionalsAnswer(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(exchange::checkReadable(text).readable);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ParseOnly)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// QXmlStreamReader's own pass over the same text, building nothing: what the
// answers were first read with.
void BM_ReaderPassOnly(benchmark::State& state) {
    const QByteArray text = professionalsAnswer(int(state.range(0)));
    for (auto _ : state) {
        QXmlStreamReader reader(text);
        // atEnd() also turns true on a parse error, so the loop ends on malformed text too.
        while (!reader.atEnd()) {
            reader.readNext();
        }
        benchmark::DoNotOptimize(reader.hasError());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReaderPassOnly)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The password contains markup characters, so the body cannot be well-formed XML without escaping
// them.
const exchange::Values kLogin = {{QStringLiteral("nomeusuario"), QStringLiteral("ana.souza")},
                                 {QStringLiteral("senhausuario"), QStringLiteral("s3nh@&<x>")}};

void BM_LoginBodyAndRequest(benchmark::State& state) {
    for (auto _ : state) {
        // Body, URL and header are made anew on each pass; nothing is sent here, so this is the
        // preparation part of BM_LoginPost without the network.
        const QByteArray body = exchange::writeBody(exchange::BodyStyle::Root, kLogin);
        QNetworkRequest request(exchange::serverUrl(QStringLiteral("servidor.exemplo.test:8080"),
                                                    QStringLiteral("/sistema/php/loggin.php")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
        benchmark::DoNotOptimize(body.constData());
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(BM_LoginBodyAndRequest)->Unit(benchmark::kMicrosecond);

// The whole send as a screen does it: URL, body, XmlExchange::post handing
// the request to the network. The answer (a refused connection on a closed
// loopback port) is awaited outside the timing.
void BM_LoginPost(benchmark::State& state) {
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the listener at once leaves a port number
    // on which connections are refused.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();

    QNetworkAccessManager nam;
    // With an HTTP proxy set, the connection goes to the proxy's address, so the server's name is
    // not looked up and the refusal comes from the loopback port.
    nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
    exchange::XmlExchange exchange(&nam);
    // Both handlers raise this one counter, so the wait below ends whichever outcome arrives.
    int finished = 0;
    for (auto _ : state) {
        // The handlers are moved into post(), so each pass needs a new set.
        exchange::Handlers handlers;
        handlers.onComplete = [&finished](const exchange::Answer&) { ++finished; };
        handlers.onIOError = [&finished](const QString&) { ++finished; };
        // Read before the post, so an outcome delivered during the call itself would also end the
        // wait.
        const int before = finished;
        exchange.post(exchange::serverUrl(QStringLiteral("servidor.exemplo.test"),
                                          QStringLiteral("/sistema/php/loggin.php")),
                      exchange::BodyStyle::Root, kLogin, std::move(handlers));
        state.PauseTiming();
        while (finished == before) {
            // Blocks until an event arrives instead of spinning; the outcome can only be delivered
            // while events are processed.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // Handles what the finished request left queued, so that it is not charged to the next
        // timed post.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoginPost)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, as the network classes and processEvents rely on the
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left is a mistyped option, and
    // the run stops before measuring.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
