// Talks to a real standin-server through its proxy port, as the app does.
#include <QBuffer>
#include <QDirIterator>
#include <QDomDocument>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {
// These names need no DNS: an HTTP proxy is given the host name with the request, and the server
// chooses its answer by it. This host serves the home page and the configuration.
const QString kWebHost = QStringLiteral("www.espacobeleza.example");
// Takes the push registration. The same path on kServerHost is expected to answer 404.
const QString kFixedHost = QStringLiteral("espacobeleza.example");
// Answers the scripts, the three web pages and the pictures; the configuration on kWebHost names
// it under "dominio".
const QString kServerHost = QStringLiteral("agenda.espacobeleza.example");
// A Wednesday: Ana works, Carla does not.
const QString kClock = QStringLiteral("2024-05-15 10:00");
// The same moment as kClock with seconds added, the form in which the answers carry it. Change
// both together.
const QString kNow = QStringLiteral("2024-05-15 10:00:00");
// Upper limit for a single wait: server start, output, reply or shutdown. A wait ends as soon as
// its condition holds, so a large value costs time only in a failing run.
constexpr int kWaitMs = 15000;

using Fields = QMap<QString, QString>;

// What a test needs of a reply, copied out so that it outlives the reply object. With no response
// the status stays 0, which matches none of the expected codes.
struct Answer {
    // True once the reply has ended within the time limit, whatever its status: a 404 is finished
    // too.
    bool finished = false;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// The document owns its nodes: keep it alive while its elements are read.
QDomDocument parsed(const QByteArray& xml) {
    QDomDocument document;
    // The outcome of the parse is not passed on. An empty body leaves no root element, and
    // record() and rows() then return nothing, so callers see missing fields instead of a parse
    // error.
    document.setContent(xml);
    return document;
}

// The fields of a record answer: the children of <data> under the root.
Fields record(const QByteArray& xml) {
    // A missing <data> gives an empty map, since each step on a null element yields another null
    // element. If a tag occurs twice, the later text replaces the earlier one.
    Fields fields;
    const QDomDocument document = parsed(xml);
    const QDomElement data = document.documentElement().firstChildElement(QStringLiteral("data"));
    for (QDomElement e = data.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        fields.insert(e.tagName(), e.text());
    return fields;
}

// Each child of the root as one row, read row by row.
QList<Fields> rows(const QByteArray& xml) {
    // Takes every child of the root whatever its tag. In horarios.php the first child carries the
    // clock rather than a booking, which is why bookedTimes() checks for "hora" in each row.
    QList<Fields> list;
    const QDomDocument document = parsed(xml);
    for (QDomElement row = document.documentElement().firstChildElement(); !row.isNull();
         row = row.nextSiblingElement()) {
        Fields fields;
        for (QDomElement e = row.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            fields.insert(e.tagName(), e.text());
        list.append(fields);
    }
    return list;
}

// The writer escapes the text, so "a&b<c" is sent as "a&amp;b&lt;c". The values are a list of
// pairs and not a map, which keeps the elements in the order the caller gave.
QString xmlBody(const QString& root, const QList<QPair<QString, QString>>& values) {
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(root);
    for (const auto& value : values)
        writer.writeTextElement(value.first, value.second);
    writer.writeEndElement();
    return text;
}

// Makes a genuine JPEG in memory, so the upload tests need no picture file and can compare the
// very bytes they sent.
QByteArray smallJpeg() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x99, 0xcc));
    // The painter is a temporary and ends with this statement. It has to be finished with the
    // image before the image is saved.
    QPainter(&image).fillRect(10, 10, 20, 10, Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}
}  // namespace

// init() and cleanup() run around each test function and each data row, so every one gets its own
// server process and data folder. A booking, a changed password or an uploaded picture cannot
// reach the next test.
class TestStandin : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configOnWebHost();
    void hostsAnswer_data();
    void hostsAnswer();
    void login_data();
    void login();
    void professionalRowsCarryEveryField();
    void bookingRoundTrip();
    void refusals_data();
    void refusals();
    void packageCheck_data();
    void packageCheck();
    void profileSavePersists();
    void uploadStaysInPictureFolder_data();
    void uploadStaysInPictureFolder();
    void loyaltyRowsCarryTheirSums();
    void illFormedRequests_data();
    void illFormedRequests();
    void requestLogLines();

private:
    Answer finish(QNetworkReply* reply);
    Answer get(const QString& host, const QString& pathAndQuery);
    // The content type defaults to XML because that is what the scripts are sent; the charset is
    // left out.
    Answer post(const QString& host, const QString& path, const QByteArray& body,
                const QByteArray& contentType = "text/xml");
    // The usual way to call a script. The name of the root element is part of each script's
    // contract, "root" for some and "geral" for others, and illFormedRequests expects 400 for the
    // wrong one.
    Answer script(const QString& name, const QString& root,
                  const QList<QPair<QString, QString>>& values) {
        return post(kServerHost, QStringLiteral("/sistema/php/") + name,
                    xmlBody(root, values).toUtf8());
    }
    Answer upload(const QString& clientId, const QString& fileName, const QByteArray& bytes);
    Fields loginAs(const QString& login, const QString& password);
    QString professionalId(const QString& name);
    QString serviceId(const QString& professional, const QString& name);
    QList<QPair<QString, QString>> bookingBody(const Fields& client, const QString& professional,
                                               const QString& date, const QString& time,
                                               const QString& service);
    QStringList bookedTimes(const QString& professional, const QString& dayKey);
    QStringList filesUnder(const QString& folder) const;

    // Declared in order of dependence. Members are destroyed in reverse, so even without cleanup()
    // the network goes first, then the server, then the folder the server writes to.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QNetworkAccessManager> network_;
    // A path below dir_ that is handed to the server; init() does not create the folder itself.
    QString dataDir_;
    QString logPath_;
};

// Starts the server and returns once it has announced its port, so a test can send its first
// request at once.
void TestStandin::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dataDir_ = dir_->filePath(QStringLiteral("data"));
    logPath_ = dir_->filePath(QStringLiteral("requests.jsonl"));
    server_ = std::make_unique<QProcess>();
    // Keeps error output out of the stream that is searched for the port line below.
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 leaves the choice of a free port to the system, so test runs side by side do not
    // collide. The fixed clock keeps the dates used in the tests from ever lying in the past.
    server_->start(
        QStringLiteral(STANDIN_SERVER),
        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir_,
         QStringLiteral("--clock"), kClock, QStringLiteral("--log"), logPath_});
    QVERIFY2(server_->waitForStarted(kWaitMs), qPrintable(server_->errorString()));
    QByteArray line;
    // The line may arrive in pieces, so reading goes on until a newline is there. The loop also
    // ends when nothing comes in time or the process stops; the match then fails and shows what
    // did arrive.
    while (!line.contains('\n') && server_->waitForReadyRead(kWaitMs))
        line += server_->readAllStandardOutput();
    // The pattern is anchored at both ends, so any other output before or after the port line
    // makes the start fail visibly.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (\\d+)\n$"))
            .match(QString::fromLatin1(line));
    QVERIFY2(match.hasMatch(), line.constData());
    const quint16 port = quint16(match.captured(1).toUInt());
    // 0 was the request for a free port; as an answer it would mean none was opened.
    QVERIFY(port > 0);
    network_ = std::make_unique<QNetworkAccessManager>();
    // From here on every request of this manager goes to the server's port on this machine,
    // whichever host its address names.
    network_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
}

// Takes things down in the opposite order to init(): connections first, then the server, and the
// folder last, once no process is writing to it.
void TestStandin::cleanup() {
    network_.reset();
    // There may be no server to stop, if init() gave up before making one.
    if (server_) {
        QCOMPARE(server_->state(), QProcess::Running);  // it never crashed meanwhile
        server_->terminate();
        // If the process has not ended within the limit, the reset below still ends it, because
        // the destructor of QProcess kills a process that is running.
        server_->waitForFinished(kWaitMs);
        server_.reset();
    }
    dir_.reset();
}

// Waits for a reply and takes it over: it is scheduled for deletion here, so callers must not
// touch it afterwards. The reply's error is not looked at, which lets tests read the status and
// body of refusals as well.
Answer TestStandin::finish(QNetworkReply* reply) {
    Answer answer;
    // qWaitFor keeps the event loop running. The reply makes progress only through events, so a
    // plain sleep would never see it finish.
    answer.finished = QTest::qWaitFor([reply] { return reply->isFinished(); }, kWaitMs);
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    reply->deleteLater();
    return answer;
}

// Path and query must come already percent-encoded. Reading them as encoded keeps an escape such
// as %2F in the request instead of turning it into a slash.
Answer TestStandin::get(const QString& host, const QString& pathAndQuery) {
    const QUrl url = QUrl::fromEncoded((QStringLiteral("http://") + host + pathAndQuery).toUtf8());
    return finish(network_->get(QNetworkRequest(url)));
}

// An empty body is allowed; horaatual.php is called that way.
Answer TestStandin::post(const QString& host, const QString& path, const QByteArray& body,
                         const QByteArray& contentType) {
    QNetworkRequest request(QUrl(QStringLiteral("http://") + host + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return finish(network_->post(request, body));
}

Answer TestStandin::upload(const QString& clientId, const QString& fileName,
                           const QByteArray& bytes) {
    QUrl url(QStringLiteral("http://") + kServerHost + QStringLiteral("/sistema/php/upload2.php"));
    // The customer id travels in the query and not in the form: id 1 gives "caminho=1", which
    // requestLogLines() looks for.
    url.setQuery(QUrlQuery{{QStringLiteral("caminho"), clientId}});
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // The name goes in just as the test gives it, folders and dots included, because what the
    // server makes of it is the thing under test.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"Filedata\"; filename=\"%1\"").arg(fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/jpeg"));
    part.setBody(bytes);
    form->append(part);
    QNetworkReply* reply = network_->post(QNetworkRequest(url), form);
    // The form must live until it has been sent. As a child of the reply it is deleted together
    // with it, after finish() is done.
    form->setParent(reply);
    return finish(reply);
}

// Any failure to answer gives an empty map. Its "saida" then reads as empty, so a check for
// "aceito" fails without a separate check of the status.
Fields TestStandin::loginAs(const QString& login, const QString& password) {
    const Answer answer = script(
        QStringLiteral("loggin.php"), QStringLiteral("root"),
        {{QStringLiteral("nomeusuario"), login}, {QStringLiteral("senhausuario"), password}});
    return answer.finished && answer.status == 200 ? record(answer.body) : Fields();
}

// Tests know professionals by name and ask for the id, so they do not depend on how the server
// numbers them. No match gives an empty string, which callers have to check before using it.
QString TestStandin::professionalId(const QString& name) {
    const Answer answer = script(QStringLiteral("profissional.php"), QStringLiteral("root"),
                                 {{QStringLiteral("id"), QStringLiteral("1")}});
    for (const Fields& row : rows(answer.body)) {
        if (row.value(QStringLiteral("nome")) == name)
            return row.value(QStringLiteral("idfuncionario"));
    }
    return QString();
}

// Searches only the services this professional offers. An empty result can therefore mean that
// someone else offers the service, a case refusals() makes use of.
QString TestStandin::serviceId(const QString& professional, const QString& name) {
    const Answer answer = script(QStringLiteral("listaservicos.php"), QStringLiteral("root"),
                                 {{QStringLiteral("idfuncionario"), professional}});
    for (const Fields& row : rows(answer.body)) {
        if (row.value(QStringLiteral("nome")) == name)
            return row.value(QStringLiteral("idproduto"));
    }
    return QString();
}

// Builds the one body that both the verifying and the saving script take, so a test can send
// exactly the same request to each.
QList<QPair<QString, QString>> TestStandin::bookingBody(const Fields& client,
                                                        const QString& professional,
                                                        const QString& date, const QString& time,
                                                        const QString& service) {
    // Professional's name, service name, price and duration are the same for every booking.
    // bookingRoundTrip() sends "Serviço" here and later finds the booking as "Escova", so the
    // listed name follows from the product id, not from this text.
    return {{QStringLiteral("idcliente"), client.value(QStringLiteral("cod"))},
            {QStringLiteral("nome"), client.value(QStringLiteral("nome"))},
            {QStringLiteral("emailcliente"), client.value(QStringLiteral("email"))},
            {QStringLiteral("nomepro"), QStringLiteral("Profissional")},
            {QStringLiteral("idfuncionario"), professional},
            {QStringLiteral("datapronta"), date},
            {QStringLiteral("hora"), time},
            {QStringLiteral("tipo"), QStringLiteral("Misto")},
            {QStringLiteral("idproduto"), service},
            {QStringLiteral("nomeproduto"), QStringLiteral("Serviço")},
            {QStringLiteral("preco"), QStringLiteral("55.00")},
            {QStringLiteral("duracao"), QStringLiteral("40 min")},
            {QStringLiteral("dominio"), kServerHost},
            {QStringLiteral("cliente"), QStringLiteral("Espaço Beleza & Cia")}};
}

// The day is written without dashes, as in 20240515, and the times come back with seconds, as in
// "16:00:00". A failed request also gives an empty list, so an empty result alone does not prove a
// free day.
QStringList TestStandin::bookedTimes(const QString& professional, const QString& dayKey) {
    const Answer answer = script(
        QStringLiteral("horarios.php"), QStringLiteral("root"),
        {{QStringLiteral("funcionario"), professional}, {QStringLiteral("dataconsulta"), dayKey}});
    QStringList times;
    for (const Fields& row : rows(answer.body)) {
        if (row.contains(QStringLiteral("hora")))
            times.append(row.value(QStringLiteral("hora")));
    }
    return times;
}

QStringList TestStandin::filesUnder(const QString& folder) const {
    QStringList files;
    // Hidden files are listed too; otherwise a stored ".oculta.jpg" would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(folder).relativeFilePath(it.next());
        // The database and its journals change with every request.
        if (!path.contains(QStringLiteral("standin.sqlite")) &&
            !path.endsWith(QStringLiteral(".jsonl")))
            files.append(path);
    }
    // The order in which a folder is read is not fixed; sorting gives lists that can be compared.
    files.sort();
    return files;
}

void TestStandin::configOnWebHost() {
    const Answer answer = get(kWebHost, QStringLiteral("/sistema/config.txt"));
    QVERIFY(answer.finished);
    QCOMPARE(answer.status, 200);
    // Percent-escaped values: the "&" of the name does not split a pair.
    QCOMPARE(answer.body.count('&'), 3);
    // Latin-1 is enough here because the escapes leave plain ASCII; the accents come back when the
    // values are decoded.
    const QUrlQuery variables(QString::fromLatin1(answer.body));
    // Full decoding is needed for the comparison: by default queryItemValue() leaves an escaped
    // "&" as %26.
    QCOMPARE(variables.queryItemValue(QStringLiteral("dominio"), QUrl::FullyDecoded), kServerHost);
    QCOMPARE(variables.queryItemValue(QStringLiteral("clienteexterno"), QUrl::FullyDecoded),
             QStringLiteral("Espaço Beleza & Cia"));
    QVERIFY(variables.queryItemValue(QStringLiteral("endereco"), QUrl::FullyDecoded)
                .contains(QStringLiteral("São Paulo")));
    QVERIFY(!variables.queryItemValue(QStringLiteral("telefoneexterno")).isEmpty());
    // The host it names is the one that answers the scripts.
    const Answer clock = post(variables.queryItemValue(QStringLiteral("dominio")),
                              QStringLiteral("/sistema/php/horaatual.php"), QByteArray());
    QCOMPARE(clock.status, 200);
}

// Each row is one GET. An empty type means that the content type is not checked, and an empty text
// is found in any body.
void TestStandin::hostsAnswer_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("contains");

    const QString videos = QStringLiteral("videos.espacobeleza.example");
    QTest::newRow("probe") << "connectivity.example.net"
                           << "/" << 200 << QByteArray("text/plain") << "ok";
    QTest::newRow("home page") << kWebHost << "/" << 200 << QByteArray("text/html")
                               << "Espaço Beleza &amp; Cia";
    QTest::newRow("promotions") << kServerHost << "/pagina.php" << 200 << QByteArray("text/html")
                                << "pagina.php?promo=2";
    QTest::newRow("promotion detail") << kServerHost << "/pagina.php?promo=2" << 200
                                      << QByteArray("text/html") << "Pacote Bem-Estar";
    QTest::newRow("map") << kServerHost << "/mapa.php" << 200 << QByteArray("text/html")
                         << "Rua das Acácias";
    QTest::newRow("services") << kServerHost << "/servicos.php" << 200 << QByteArray("text/html")
                              << "Escova";
    QTest::newRow("professional photo") << kServerHost << "/sistema/imgclientes/ana-ribeiro.jpg"
                                        << 200 << QByteArray("image/jpeg") << "";
    QTest::newRow("no photo") << kServerHost << "/sistema/imgclientes/erroimagemmobile.jpg" << 200
                              << QByteArray("image/jpeg") << "";
    QTest::newRow("enlarged photo")
        << kServerHost << "/sistema/imgclientes/ampli/mariana-anterior-1.jpg" << 200
        << QByteArray("image/jpeg") << "";
    // %2F is an escaped slash, so the name reaches the server as part of the last path segment.
    // The database lies outside the picture folder and must not be served.
    QTest::newRow("picture path escape")
        << kServerHost << "/sistema/imgclientes/..%2Fstandin.sqlite" << 404 << QByteArray() << "";
    QTest::newRow("social links") << kServerHost << "/php/site.php" << 200 << QByteArray("text/xml")
                                  << "<youtube>S</youtube>";
    // The video host answers by the id in the query: a known one gives the page, and the next row
    // shows that an unknown one gives 404.
    QTest::newRow("watch page") << videos << "/watch?v=tourEspaco1" << 200
                                << QByteArray("text/html") << "Conheça o Espaço Beleza";
    QTest::newRow("unknown video") << videos << "/watch?v=nada" << 404 << QByteArray() << "";
    QTest::newRow("unknown path") << kServerHost << "/sistema/php/naoexiste.php" << 404
                                  << QByteArray() << "";
    QTest::newRow("push registration only on the fixed domain")
        << kServerHost << "/sistema/php/registraidgcm.php" << 404 << QByteArray() << "";
}

void TestStandin::hostsAnswer() {
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QFETCH(QString, contains);
    const Answer answer = get(host, path);
    QVERIFY(answer.finished);
    QCOMPARE(answer.status, status);
    if (!type.isEmpty())
        QVERIFY2(answer.contentType.startsWith(type), answer.contentType.constData());
    QVERIFY(QString::fromUtf8(answer.body).contains(contains));
    // The header alone could be right on a broken body, so the picture is decoded as well.
    if (type == "image/jpeg")
        QVERIFY(!QImage::fromData(answer.body, "JPG").isNull());
}

// Being accepted and being authorised are two separate answers: the second row logs in
// successfully and still gets "N".
void TestStandin::login_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("autorizado");

    QTest::newRow("demo") << "demo"
                          << "demo123" << true << "S";
    QTest::newRow("not authorised") << "pendente"
                                    << "demo123" << true << "N";
    QTest::newRow("wrong password") << "demo"
                                    << "demo124" << false << "";
    QTest::newRow("empty password") << "demo"
                                    << "" << false << "";
    QTest::newRow("unknown login") << "ninguem"
                                   << "demo123" << false << "";
    // This row and the next hold quotes that would change the meaning of a query if the text
    // became part of it. They must be compared as ordinary text and simply match no customer.
    QTest::newRow("quote in login") << "demo'--"
                                    << "x" << false << "";
    QTest::newRow("always-true SQL") << "'OR'1'='1"
                                     << "'OR'1'='1" << false << "";
    QTest::newRow("markup in login") << "a&b<c>"
                                     << "demo123" << false << "";
}

void TestStandin::login() {
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, autorizado);
    const Fields answer = loginAs(login, password);
    // Compares two booleans, so one line serves both kinds of row: "aceito" must appear when
    // expected and must not appear otherwise.
    QCOMPARE(answer.value(QStringLiteral("saida")) == QLatin1String("aceito"), accepted);
    QCOMPARE(answer.value(QStringLiteral("autorizado")), autorizado);
    // A refused login must not give away a customer code, and an accepted one must have it, since
    // later requests are made with it.
    QCOMPARE(answer.value(QStringLiteral("cod")).isEmpty(), !accepted);
    if (accepted) {
        // The answer carries the server's own time, which the fixed clock makes predictable to the
        // second.
        QCOMPARE(answer.value(QStringLiteral("data")), kNow);
        QVERIFY(
            QDate::fromString(answer.value(QStringLiteral("nascimento")), Qt::ISODate).isValid());
        QVERIFY(answer.value(QStringLiteral("email")).contains(QLatin1Char('@')));
    }
    // Whatever was typed, the customers are all still there.
    QCOMPARE(
        loginAs(QStringLiteral("demo"), QStringLiteral("demo123")).value(QStringLiteral("saida")),
        QStringLiteral("aceito"));
}

void TestStandin::professionalRowsCarryEveryField() {
    const Answer answer = script(QStringLiteral("profissional.php"), QStringLiteral("root"),
                                 {{QStringLiteral("id"), QStringLiteral("1")}});
    QCOMPARE(answer.status, 200);
    // The expected tags in their exact order: id and name, then the seven weekdays, then the time
    // slots, then three fields about the photo and training.
    QStringList expected = {
        QStringLiteral("idfuncionario"), QStringLiteral("nome"),   QStringLiteral("segunda"),
        QStringLiteral("terca"),         QStringLiteral("quarta"), QStringLiteral("quinta"),
        QStringLiteral("sexta"),         QStringLiteral("sabado"), QStringLiteral("domingo")};
    // Slots run from 6:00 to 23:00 inclusive, every ten minutes: 17 hours of six and the last one
    // make 103. With nine fields before and three after, that is the 115 checked below.
    for (int minute = 6 * 60; minute <= 23 * 60; minute += 10) {
        const int step = (minute % 60) / 10;
        // The tag is the hour followed by the tens digit of the minutes, which is left out on the
        // full hour: 6:00 is "hora6", 6:10 is "hora61" and 23:00 is "hora23".
        expected.append(QStringLiteral("hora") + QString::number(minute / 60) +
                        (step ? QString::number(step) : QString()));
    }
    expected << QStringLiteral("mostrafoto") << QStringLiteral("nomefoto")
             << QStringLiteral("formacao");
    QCOMPARE(expected.size(), 115);

    QSet<QString> weekPatterns;
    int rowCount = 0;
    const QDomDocument document = parsed(answer.body);
    for (QDomElement row = document.documentElement().firstChildElement(); !row.isNull();
         row = row.nextSiblingElement(), ++rowCount) {
        QStringList names;
        QString week;
        for (QDomElement e = row.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            names.append(e.tagName());
            // The tag was appended just above, so the size is the field's position counted from
            // one. Positions 3 to 9 are the seven weekdays.
            if (names.size() >= 3 && names.size() <= 9) {
                QVERIFY(e.text() == QLatin1String("S") || e.text() == QLatin1String("N"));
                week += e.text();
            } else if (e.tagName().startsWith(QStringLiteral("hora"))) {
                QVERIFY(e.text() == QLatin1String("True") || e.text() == QLatin1String("False"));
            }
        }
        // Read by column, every row needs every field in the same order.
        QCOMPARE(names, expected);
        weekPatterns.insert(week);
        const QString photo = row.firstChildElement(QStringLiteral("nomefoto")).text();
        // A row that says it shows a photo must name one the server really delivers.
        if (row.firstChildElement(QStringLiteral("mostrafoto")).text() == QLatin1String("True"))
            QCOMPARE(get(kServerHost, QStringLiteral("/sistema/imgclientes/") + photo).status, 200);
    }
    QCOMPARE(rowCount, 4);
    // Four rows with four different weeks: if the server gave every professional the same days,
    // the set would be smaller.
    QCOMPARE(weekPatterns.size(), 4);
}

// Follows one appointment through its whole life: free slot, check, save, listing, refusal of a
// second booking, cancellation, and refusal of a second cancellation. The steps build on one
// another, so their order matters.
void TestStandin::bookingRoundTrip() {
    const Fields client = loginAs(QStringLiteral("demo"), QStringLiteral("demo123"));
    const QString ana = professionalId(QStringLiteral("Ana Paula Ribeiro"));
    const QString escova = serviceId(ana, QStringLiteral("Escova"));
    // An empty id would turn the later steps into refusals for the wrong reason, so the test stops
    // here instead.
    QVERIFY(!ana.isEmpty() && !escova.isEmpty());
    const auto body =
        bookingBody(client, ana, QStringLiteral("2024-05-15"), QStringLiteral("16:00"), escova);

    // The clock: the first child of horarios.php, and a grandchild in horaatual.php.
    const Answer day = script(QStringLiteral("horarios.php"), QStringLiteral("root"),
                              {{QStringLiteral("funcionario"), ana},
                               {QStringLiteral("dataconsulta"), QStringLiteral("20240515")}});
    QCOMPARE(parsed(day.body).documentElement().firstChildElement().text(), kNow);
    const Answer clock =
        post(kServerHost, QStringLiteral("/sistema/php/horaatual.php"), QByteArray());
    QCOMPARE(parsed(clock.body)
                 .documentElement()
                 .firstChildElement()
                 .firstChildElement(QStringLiteral("dataservidor"))
                 .text(),
             kNow);

    // The slot must be free to begin with; otherwise finding it booked later would say nothing
    // about the save.
    QVERIFY(!bookedTimes(ana, QStringLiteral("20240515")).contains(QStringLiteral("16:00:00")));
    QCOMPARE(
        record(
            script(QStringLiteral("verificaaagendamento.php"), QStringLiteral("geral"), body).body)
            .value(QStringLiteral("saida")),
        QStringLiteral("aceito"));
    // Verifying books nothing; saving does.
    QVERIFY(!bookedTimes(ana, QStringLiteral("20240515")).contains(QStringLiteral("16:00:00")));
    QCOMPARE(
        record(script(QStringLiteral("gravaagendamento.php"), QStringLiteral("geral"), body).body)
            .value(QStringLiteral("saida")),
        QStringLiteral("aceito"));

    // A 40-minute service takes four slots.
    const QStringList booked = bookedTimes(ana, QStringLiteral("20240515"));
    QVERIFY(booked.contains(QStringLiteral("16:00:00")));
    QVERIFY(booked.contains(QStringLiteral("16:30:00")));
    QVERIFY(!booked.contains(QStringLiteral("16:40:00")));

    // Sends a new request at each call, so the second use below sees the list as it is after the
    // cancellation.
    const auto list = [&] {
        return rows(script(QStringLiteral("cancelaagenda.php"), QStringLiteral("geral"),
                           {{QStringLiteral("id"), client.value(QStringLiteral("cod"))},
                            {QStringLiteral("datadodia"), QStringLiteral("20240515")}})
                        .body);
    };
    QString appointment;
    for (const Fields& row : list()) {
        // Day, time and service together pick out the new booking. Only the start of "data1" is
        // compared, and the time has no seconds here, unlike in horarios.php.
        if (row.value(QStringLiteral("data1")).startsWith(QStringLiteral("2024-05-15")) &&
            row.value(QStringLiteral("hora")) == QLatin1String("16:00") &&
            row.value(QStringLiteral("nomeproduto")) == QLatin1String("Escova"))
            appointment = row.value(QStringLiteral("idagenda"));
    }
    QVERIFY(!appointment.isEmpty());
    // The same slot cannot be had twice.
    QVERIFY(
        record(
            script(QStringLiteral("verificaaagendamento.php"), QStringLiteral("geral"), body).body)
            .value(QStringLiteral("saida")) != QLatin1String("aceito"));

    // The cancellation writes the day as 15-05-2024, whereas the booking used 2024-05-15 and the
    // day queries use 20240515. Each script keeps to its own form.
    const QList<QPair<QString, QString>> cancel = {
        {QStringLiteral("id"), appointment},
        {QStringLiteral("servico"), QStringLiteral("Escova")},
        {QStringLiteral("profissional"), QStringLiteral("Ana Paula Ribeiro")},
        {QStringLiteral("data"), QStringLiteral("15-05-2024")},
        {QStringLiteral("hora"), QStringLiteral("16:00")},
        {QStringLiteral("nome"), client.value(QStringLiteral("nome"))},
        {QStringLiteral("email"), client.value(QStringLiteral("email"))},
        {QStringLiteral("dominio"), kServerHost},
        {QStringLiteral("telefone"), QStringLiteral("(11) 4002-8922")}};
    QCOMPARE(
        record(script(QStringLiteral("removeagendamento.php"), QStringLiteral("root"), cancel).body)
            .value(QStringLiteral("saida")),
        QStringLiteral("aceito"));
    // Cancelling has to free the slot for others as well as remove the entry from the customer's
    // list.
    QVERIFY(!bookedTimes(ana, QStringLiteral("20240515")).contains(QStringLiteral("16:00:00")));
    for (const Fields& row : list())
        QVERIFY(row.value(QStringLiteral("idagenda")) != appointment);
    // The same request once more: the appointment is gone, so the server must say so instead of
    // reporting success again.
    QVERIFY(
        record(script(QStringLiteral("removeagendamento.php"), QStringLiteral("root"), cancel).body)
            .value(QStringLiteral("saida")) != QLatin1String("aceito"));
}

// Apart from the first row, each request breaks one rule, and the reason is a piece of the message
// the server should give for it.
void TestStandin::refusals_data() {
    QTest::addColumn<QString>("professional");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");    // "booked": the first time horarios.php lists
    QTest::addColumn<QString>("reason");  // empty: accepted

    const QString ana = QStringLiteral("Ana Paula Ribeiro");
    const QString escova = QStringLiteral("Escova");
    // The clock stands at 10:00 sharp. A slot that begins this very minute can still be booked,
    // while the 09:50 one below already counts as past.
    QTest::newRow("current slot still open") << ana << escova << "2024-05-15"
                                             << "10:00"
                                             << "";
    QTest::newRow("booked slot") << ana << escova << "2024-05-15"
                                 << "booked"
                                 << "ocupado";
    QTest::newRow("past slot") << ana << escova << "2024-05-15"
                               << "09:50"
                               << "passou";
    QTest::newRow("closed by the flags") << ana << escova << "2024-05-15"
                                         << "12:00"
                                         << "fechado";
    // This date is a Monday, five days after the test's Wednesday, so it lies ahead and only the
    // weekday can be the cause.
    QTest::newRow("weekday without service") << ana << escova << "2024-05-20"
                                             << "10:00"
                                             << "não atende";
    // Forty minutes from 11:40 last until 12:20, but the row for 12:00 shows that the professional
    // is closed by then. The start is open; the length is what does not fit.
    QTest::newRow("runs into the pause") << ana << escova << "2024-05-15"
                                         << "11:40"
                                         << "não cabe";
    // Slots lie ten minutes apart, so 10:05 falls between two of them.
    QTest::newRow("not a slot") << ana << escova << "2024-05-15"
                                << "10:05"
                                << "inválido";
    QTest::newRow("another's service") << ana << "Barba"
                                       << "2024-05-15"
                                       << "16:00"
                                       << "não é realizado";
}

void TestStandin::refusals() {
    QFETCH(QString, professional);
    QFETCH(QString, service);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, reason);
    const Fields client = loginAs(QStringLiteral("demo"), QStringLiteral("demo123"));
    const QString id = professionalId(professional);
    QString serviceKey = serviceId(id, service);
    // The lookup finds nothing when the professional does not offer the service. The id is then
    // taken from another one, so that the request names a real service with the wrong person.
    if (serviceKey.isEmpty())  // offered by someone else
        serviceKey = serviceId(professionalId(QStringLiteral("Bruno Carvalho")), service);
    QVERIFY(!serviceKey.isEmpty());
    // 2024-05-15 becomes 20240515, the form horarios.php expects.
    const QString dayKey = QString(date).remove(QLatin1Char('-'));
    if (time == QLatin1String("booked")) {
        const QStringList booked = bookedTimes(id, dayKey);
        QVERIFY(!booked.isEmpty());
        // The listing has seconds and the booking request has none: "16:00:00" is cut to "16:00".
        time = booked.first().left(5);
    }
    const auto body = bookingBody(client, id, date, time, serviceKey);
    const QString verdict =
        record(
            script(QStringLiteral("verificaaagendamento.php"), QStringLiteral("geral"), body).body)
            .value(QStringLiteral("saida"));
    // The accepted row ends here, with nothing saved; the rest deals with refusals.
    if (reason.isEmpty()) {
        QCOMPARE(verdict, QStringLiteral("aceito"));
        return;
    }
    QVERIFY2(verdict.contains(reason, Qt::CaseInsensitive), qPrintable(verdict));
    // The save judges again and books nothing.
    const QStringList before = bookedTimes(id, dayKey);
    QCOMPARE(
        record(script(QStringLiteral("gravaagendamento.php"), QStringLiteral("geral"), body).body)
            .value(QStringLiteral("saida")),
        verdict);
    QCOMPARE(bookedTimes(id, dayKey), before);
}

// The answer depends on the customer as well as on the service: the last two rows ask about the
// same service and get different verdicts, because one customer holds the package and the other
// does not.
void TestStandin::packageCheck_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("professional");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("package of the same kind") << "demo"
                                              << "Diego Santos"
                                              << "Massagem relaxante"
                                              << "recomenda";
    QTest::newRow("ordinary service") << "demo"
                                      << "Carla Mendes"
                                      << "Manicure"
                                      << "negado";
    QTest::newRow("package session with the package") << "demo"
                                                      << "Diego Santos"
                                                      << "Drenagem linfática"
                                                      << "negado";
    QTest::newRow("package session without it") << "pendente"
                                                << "Diego Santos"
                                                << "Drenagem linfática"
                                                << "sempacote";
}

void TestStandin::packageCheck() {
    QFETCH(QString, login);
    QFETCH(QString, professional);
    QFETCH(QString, service);
    QFETCH(QString, verdict);
    // Both customers used in the rows have the same password, so only the login needs a column.
    const QString cod = loginAs(login, QStringLiteral("demo123")).value(QStringLiteral("cod"));
    const QString serviceKey = serviceId(professionalId(professional), service);
    QVERIFY(!cod.isEmpty() && !serviceKey.isEmpty());
    const Fields answer = record(
        script(QStringLiteral("verificasessao.php"), QStringLiteral("geral"),
               {{QStringLiteral("idcliente"), cod}, {QStringLiteral("idproduto"), serviceKey}})
            .body);
    QCOMPARE(answer.value(QStringLiteral("saida")), verdict);
    QCOMPARE(answer.value(QStringLiteral("nomeservico")), service);
    // A recommendation must also say which package it means and which session belongs to it; the
    // other verdicts are checked without those.
    if (verdict == QLatin1String("recomenda")) {
        QVERIFY(!answer.value(QStringLiteral("nomepacote")).isEmpty());
        QCOMPARE(answer.value(QStringLiteral("nomesessao")), QStringLiteral("Drenagem linfática"));
    }
}

// Saves a profile and reads it back through a fresh request each time, so the checks see what was
// stored and not what was sent.
void TestStandin::profileSavePersists() {
    const QString cod =
        loginAs(QStringLiteral("demo"), QStringLiteral("demo123")).value(QStringLiteral("cod"));
    const auto load = [&] {
        return record(script(QStringLiteral("cadastro.php"), QStringLiteral("geral"),
                             {{QStringLiteral("idusuario"), cod}})
                          .body);
    };
    // Also the source for the fields that save() sends back unchanged, since the request carries
    // the whole profile and not just the changes.
    const Fields before = load();
    QCOMPARE(before.value(QStringLiteral("loggin")), QStringLiteral("demo"));
    QVERIFY(before.value(QStringLiteral("senha")).isEmpty());  // never handed out
    QVERIFY(!before.value(QStringLiteral("imagem")).isEmpty());

    // Returns the server's verdict. Only city, password and login vary between calls; the mobile
    // number is a new fixed value, and the remaining fields repeat what was loaded.
    const auto save = [&](const QString& city, const QString& password, const QString& login) {
        return record(
                   script(QStringLiteral("atualizacadastro.php"), QStringLiteral("geral"),
                          {{QStringLiteral("idusuario"), cod},
                           {QStringLiteral("telres"), before.value(QStringLiteral("telres"))},
                           {QStringLiteral("telcom"), before.value(QStringLiteral("telcom"))},
                           {QStringLiteral("cel"), QStringLiteral("(19) 99999-0000")},
                           {QStringLiteral("email"), before.value(QStringLiteral("email"))},
                           {QStringLiteral("endereco"), before.value(QStringLiteral("endereco"))},
                           {QStringLiteral("cep"), before.value(QStringLiteral("cep"))},
                           {QStringLiteral("cidade"), city},
                           {QStringLiteral("estado"), before.value(QStringLiteral("estado"))},
                           {QStringLiteral("senha"), password},
                           {QStringLiteral("loggin"), login}})
                       .body)
            .value(QStringLiteral("saida"));
    };
    // Holds "&", "<" and ">", so it survives only if both the request and the answer escape it
    // properly.
    const QString city = QStringLiteral("Campinas & Região <Sul>");
    QCOMPARE(save(city, QString(), QStringLiteral("demo")), QStringLiteral("aceito"));
    const Fields after = load();
    QCOMPARE(after.value(QStringLiteral("cidade")), city);
    QCOMPARE(after.value(QStringLiteral("cel")), QStringLiteral("(19) 99999-0000"));
    // The name is not among the fields sent, so the save must leave it alone.
    QCOMPARE(after.value(QStringLiteral("nome")), before.value(QStringLiteral("nome")));
    // An empty password keeps the current one.
    QCOMPARE(
        loginAs(QStringLiteral("demo"), QStringLiteral("demo123")).value(QStringLiteral("saida")),
        QStringLiteral("aceito"));

    // From here on the old password must fail and the new one work. Logins with the old one have
    // to come before this step.
    QCOMPARE(save(city, QStringLiteral("nova456"), QStringLiteral("demo")),
             QStringLiteral("aceito"));
    QVERIFY(
        loginAs(QStringLiteral("demo"), QStringLiteral("demo123")).value(QStringLiteral("saida")) !=
        QLatin1String("aceito"));
    QCOMPARE(
        loginAs(QStringLiteral("demo"), QStringLiteral("nova456")).value(QStringLiteral("saida")),
        QStringLiteral("aceito"));

    // Another customer's login, or one longer than ten characters, is not taken.
    QVERIFY(save(city, QString(), QStringLiteral("pendente")) != QLatin1String("aceito"));
    // Thirteen characters, above the limit of ten.
    QVERIFY(save(city, QString(), QStringLiteral("demo_longo_11")) != QLatin1String("aceito"));
    // The refused saves must have changed nothing: the old login is still the stored one.
    QCOMPARE(load().value(QStringLiteral("loggin")), QStringLiteral("demo"));
}

void TestStandin::uploadStaysInPictureFolder_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("size");        // 0: a small real JPEG
    QTest::addColumn<QString>("stored");  // empty: refused

    QTest::newRow("plain name") << "foto-nova.jpg" << 0 << "foto-nova.jpg";
    // Of a name with folders, only the last part is kept, so "../../fora.jpg" is stored as
    // "fora.jpg". The backslash row expects the same for the other kind of separator.
    QTest::newRow("parent folders") << "../../fora.jpg" << 0 << "fora.jpg";
    QTest::newRow("absolute path") << "/tmp/absoluta.jpg" << 0 << "absoluta.jpg";
    QTest::newRow("backslashes") << "..\\..\\janela.jpg" << 0 << "janela.jpg";
    QTest::newRow("only dots") << ".." << 0 << "";
    QTest::newRow("empty name") << "" << 0 << "";
    QTest::newRow("hidden name") << ".oculta.jpg" << 0 << "";
    QTest::newRow("not a picture") << "script.php" << 0 << "";
    // This picture is shared by the whole site, so an upload under its name must be refused even
    // though the name itself is well formed.
    QTest::newRow("the business's picture") << "erroimagemmobile.jpg" << 0 << "";
    // 5 * 1024 * 1024 + 1 is 5,242,881 bytes, a single byte over the limit.
    QTest::newRow("over 5 MB") << "grande.jpg" << 5 * 1024 * 1024 + 1 << "";
}

void TestStandin::uploadStaysInPictureFolder() {
    QFETCH(QString, fileName);
    QFETCH(int, size);
    QFETCH(QString, stored);
    const QString cod =
        loginAs(QStringLiteral("demo"), QStringLiteral("demo123")).value(QStringLiteral("cod"));
    const QByteArray bytes = size > 0 ? QByteArray(size, 'x') : smallJpeg();
    const QString root = dir_->path();
    // Lists the whole temporary folder, one level above the data folder, so a picture stored above
    // the place meant for it would be noticed.
    const QStringList before = filesUnder(root);
    // Fetched before the upload, so that its bytes can be compared afterwards.
    const Answer noPhoto =
        get(kServerHost, QStringLiteral("/sistema/imgclientes/erroimagemmobile.jpg"));

    const Answer answer = upload(cod, fileName, bytes);
    QVERIFY(answer.finished);
    const QStringList after = filesUnder(root);
    // Finds new paths only. A file that was overwritten would not show up here, hence the separate
    // comparison of the shared picture below.
    QStringList added;
    for (const QString& path : after) {
        if (!before.contains(path))
            added.append(path);
    }
    if (stored.isEmpty()) {
        QVERIFY(answer.status >= 400);
        QVERIFY(added.isEmpty());
        QCOMPARE(get(kServerHost, QStringLiteral("/sistema/imgclientes/erroimagemmobile.jpg")).body,
                 noPhoto.body);
        return;
    }
    QCOMPARE(answer.status, 200);
    // Exactly one new file, in the picture folder and under the expected name.
    QCOMPARE(added, QStringList{QStringLiteral("data/imgclientes/") + stored});
    // The picture must come back byte for byte, which rules out re-encoding or cutting it short.
    QCOMPARE(get(kServerHost, QStringLiteral("/sistema/imgclientes/") + stored).body, bytes);
    // The upload also changes the customer's profile: the stored name, not the one that was sent,
    // becomes the picture shown there.
    QCOMPARE(record(script(QStringLiteral("cadastro.php"), QStringLiteral("geral"),
                           {{QStringLiteral("idusuario"), cod}})
                        .body)
                 .value(QStringLiteral("imagem")),
             stored);
}

void TestStandin::loyaltyRowsCarryTheirSums() {
    const QString cod =
        loginAs(QStringLiteral("demo"), QStringLiteral("demo123")).value(QStringLiteral("cod"));
    // Returns the rows one loyalty script gives for a customer, so each script can be asked both
    // for the demo customer and for one without entries.
    const auto ask = [&](const char* name, const QString& client) {
        return rows(script(QString::fromLatin1(name), QStringLiteral("root"),
                           {{QStringLiteral("idcliente"), client}})
                        .body);
    };
    // Each script with the fields that must be numbers in every row it returns.
    const QList<std::pair<const char*, QStringList>> lists = {
        {"consultapontos.php", {QStringLiteral("subtotal"), QStringLiteral("desconto")}},
        {"consultafidelidade.php", {QStringLiteral("acrescimo"), QStringLiteral("desconto")}}};
    for (const auto& [name, fields] : lists) {
        const QList<Fields> found = ask(name, cod);
        QVERIFY(!found.isEmpty());
        for (const Fields& row : found) {
            for (const QString& field : fields) {
                bool ok = false;
                row.value(field).toDouble(&ok);
                QVERIFY2(ok, qPrintable(field + QLatin1Char('=') + row.value(field)));
            }
        }
        // No customer has this id, so the list must be empty rather than show someone else's
        // entries.
        QVERIFY(ask(name, QStringLiteral("999")).isEmpty());
    }
    const QList<Fields> ladder = ask("consultaparametros.php", cod);
    QCOMPARE(ladder.size(), 1);
    QVERIFY(ladder.first().value(QStringLiteral("valorpontos")).toDouble() > 0);
    // Compares each step with the next, from valor1 < valor2 to valor5 < valor6. Equal neighbours
    // fail, and so does a later value that is missing, because it reads as 0.
    for (int i = 1; i < 6; ++i)
        QVERIFY(ladder.first().value(QStringLiteral("valor%1").arg(i)).toInt() <
                ladder.first().value(QStringLiteral("valor%1").arg(i + 1)).toInt());
}

void TestStandin::illFormedRequests_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("useGet");
    QTest::addColumn<int>("status");

    const QString login = QStringLiteral("/sistema/php/loggin.php");
    QTest::newRow("not XML") << login << QByteArray("isto não é xml") << false << 400;
    QTest::newRow("unclosed element")
        << login << QByteArray("<root><nomeusuario>demo</root>") << false << 400;
    QTest::newRow("two roots") << login << QByteArray("<root/><root/>") << false << 400;
    // Well-formed XML with the right fields, but the root is the one other scripts use.
    QTest::newRow("wrong root")
        << login
        << QByteArray("<geral><nomeusuario>d</nomeusuario><senhausuario>s</senhausuario></geral>")
        << false << 400;
    QTest::newRow("missing element")
        << login << QByteArray("<root><nomeusuario>d</nomeusuario></root>") << false << 400;
    QTest::newRow("nested element")
        << login
        << QByteArray(
               "<root><nomeusuario><b>d</b></nomeusuario><senhausuario>s</senhausuario></root>")
        << false << 400;
    // The expansion here would be a mere 32 characters. The request is refused for declaring
    // entities at all, not for the size they reach.
    QTest::newRow("entity expansion")
        << login
        << QByteArray(
               "<!DOCTYPE r [<!ENTITY a 'aaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>"
               "<root><nomeusuario>&b;</nomeusuario><senhausuario>s</senhausuario></root>")
        << false << 400;
    QTest::newRow("empty body") << login << QByteArray() << false << 400;
    // 300 * 1024 letters make 307,200 bytes before the tags. The request is turned away for its
    // size with 413, although the XML is well formed.
    QTest::newRow("huge body") << login
                               << QByteArray("<root><nomeusuario>") + QByteArray(300 * 1024, 'a') +
                                      QByteArray("</nomeusuario><senhausuario/></root>")
                               << false << 413;
    // The body column is not used in this row, since a GET sends none.
    QTest::newRow("GET of a script") << login << QByteArray() << true << 405;
    QTest::newRow("unknown script")
        << QStringLiteral("/sistema/php/naoexiste.php") << QByteArray("<root/>") << false << 404;
    // The XML is complete and has the right root, so the transport succeeds with 200. The refusal
    // has to come in "saida", which the test checks below.
    QTest::newRow("text where ids go")
        << QStringLiteral("/sistema/php/verificaaagendamento.php")
        << xmlBody(QStringLiteral("geral"),
                   {{QStringLiteral("idcliente"), QStringLiteral("1 OR 1=1")},
                    {QStringLiteral("nome"), QString()},
                    {QStringLiteral("emailcliente"), QString()},
                    {QStringLiteral("nomepro"), QString()},
                    {QStringLiteral("idfuncionario"), QStringLiteral("abc")},
                    {QStringLiteral("datapronta"), QStringLiteral("ontem")},
                    {QStringLiteral("hora"), QStringLiteral("25:99")},
                    {QStringLiteral("tipo"), QString()},
                    {QStringLiteral("idproduto"), QStringLiteral("-1")},
                    {QStringLiteral("nomeproduto"), QString()},
                    {QStringLiteral("preco"), QString()},
                    {QStringLiteral("duracao"), QString()},
                    {QStringLiteral("dominio"), QString()},
                    {QStringLiteral("cliente"), QString()}})
               .toUtf8()
        << false << 200;
}

void TestStandin::illFormedRequests() {
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, useGet);
    QFETCH(int, status);
    const Answer answer = useGet ? get(kServerHost, path) : post(kServerHost, path, body);
    QVERIFY(answer.finished);
    QCOMPARE(answer.status, status);
    // Refusals that come as XML must also give a reason, and never the word that means success.
    // Answers of another type are judged by their status alone.
    if (answer.contentType.startsWith("text/xml")) {
        const QString saida = record(answer.body).value(QStringLiteral("saida"));
        QVERIFY(!saida.isEmpty());
        QVERIFY(saida != QLatin1String("aceito"));
    }
    // The server goes on answering.
    QCOMPARE(post(kServerHost, QStringLiteral("/sistema/php/horaatual.php"), QByteArray()).status,
             200);
}

void TestStandin::requestLogLines() {
    // Contains two characters that XML must escape, to show that the log keeps the body as it was
    // sent and not its decoded values.
    const QString password = QStringLiteral("a&b<c");
    // The log is checked by position, so these four requests must stay the only ones, in this
    // order. The upload names customer 1 directly, because asking for the id would add a line.
    loginAs(QStringLiteral("demo"), password);
    get(kWebHost, QStringLiteral("/sistema/config.txt"));
    const QByteArray photo = smallJpeg();
    QCOMPARE(upload(QStringLiteral("1"), QStringLiteral("perfil.jpg"), photo).status, 200);
    post(kFixedHost, QStringLiteral("/sistema/php/registraidgcm.php"),
         xmlBody(QStringLiteral("root"),
                 {{QStringLiteral("deviceid"), QStringLiteral("APA91b-teste")}})
             .toUtf8());

    // Read while the server is still running, so each line must have been written out by the time
    // its reply was complete.
    QFile file(logPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QJsonObject> lines;
    for (const QByteArray& text : file.readAll().split('\n')) {
        // The last line ends with a newline as well, which leaves an empty piece at the end of the
        // split.
        if (text.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        QVERIFY2(document.isObject(), qPrintable(error.errorString()));
        // Each line has the same six keys, even where a request has no query or body, so a reader
        // of the log need not check for missing ones.
        for (const char* key : {"method", "host", "path", "query", "contentType", "body"})
            QVERIFY2(document.object().contains(QLatin1String(key)), key);
        lines.append(document.object());
    }
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0).value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    QCOMPARE(lines.at(0).value(QStringLiteral("host")).toString(), kServerHost);
    QCOMPARE(lines.at(0).value(QStringLiteral("path")).toString(),
             QStringLiteral("/sistema/php/loggin.php"));
    QVERIFY(lines.at(0)
                .value(QStringLiteral("contentType"))
                .toString()
                .startsWith(QStringLiteral("text/xml")));
    QVERIFY(lines.at(0)
                .value(QStringLiteral("body"))
                .toString()
                .contains(QStringLiteral("<senhausuario>a&amp;b&lt;c</senhausuario>")));
    QCOMPARE(lines.at(1).value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
    QCOMPARE(lines.at(1).value(QStringLiteral("host")).toString(), kWebHost);
    QCOMPARE(lines.at(1).value(QStringLiteral("body")).toString(), QString());
    // Hides the method of the same name for the rest of the function.
    const QJsonObject upload = lines.at(2);
    QCOMPARE(upload.value(QStringLiteral("query")).toString(), QStringLiteral("caminho=1"));
    // For a file the log holds its size and name as an object in place of the bytes, whereas an
    // XML body is logged as text.
    QCOMPARE(upload.value(QStringLiteral("body")).toObject().value(QStringLiteral("size")).toInt(),
             photo.size());
    QCOMPARE(upload.value(QStringLiteral("body"))
                 .toObject()
                 .value(QStringLiteral("fileName"))
                 .toString(),
             QStringLiteral("perfil.jpg"));
    // The registration is the one script sent to this host; the log keeps the name from the
    // request, although all hosts share one port.
    QCOMPARE(lines.at(3).value(QStringLiteral("host")).toString(), kFixedHost);
}

// Creates the application object, whose event loop finish() needs for its waiting. The include
// after it is required because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestStandin)
#include "test_standin.moc"
