/*
 * Answers the HTTP calls of a booking client from the business database, as XML records, picture
 * files or a line of settings text. The constructor fills a table from path to script; business()
 * looks the path up, and runScript() checks method, size, root element and required elements
 * before it calls the handler. Paths with other needs, such as the upload, the site links and the
 * pictures, are matched by hand after the table. Handlers are const and pass nothing to each other
 * in memory: what must last goes through the store, and the time comes from the shared clock.
 * Malformed requests get an HTTP error status through refusal(), while business outcomes travel as
 * a word or sentence inside the XML.
 */
#include "endpoints.h"

#include <QFile>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "businessstore.h"
#include "multipartform.h"
#include "passwordhash.h"
#include "picturefolder.h"
#include "serverclock.h"
#include "slotgrid.h"
#include "standinoptions.h"
#include "xmlanswer.h"
#include "xmlrequest.h"

namespace {
using Status = QHttpServerResponder::StatusCode;
using Fields = XmlAnswer::Fields;

// The two root elements a script can demand. runScript() compares the name exactly, so a body
// rooted in geral is refused by a script that is listed with root.
const QString kRoot = QStringLiteral("root");
const QString kGeral = QStringLiteral("geral");
// Applies to the login and to the password, both when logging in and when saving the record. The
// two places must use the same limit, or a customer could save a login that loggin() then turns
// away. The message in atualizacadastro() spells the number out and has to change with it.
constexpr int kMaxLoginChars = 10;
// Limit for each contact field of a customer, measured after trimming: 120 characters pass, 121
// are refused.
constexpr int kMaxFieldChars = 120;

// Gives 0 for whatever is not a positive whole number: " 42 " becomes 42, while "", "abc", "-3"
// and a number too large for 64 bits become 0. Callers mostly hand the 0 straight to a query
// instead of testing it, so they count on no row having the id 0.
qint64 idOf(const QString& text) {
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

// Dividing by 100.0 rather than 100 keeps the cents: 4550 becomes "45.50" and 5 becomes "0.05".
// The decimal mark is a point whatever the locale, because QString::number() ignores it.
QString money(qint64 cents) {
    return QString::number(cents / 100.0, 'f', 2);
}

// Reads a day written without separators: "20240315" is 15 March 2024. Another layout or an
// impossible day such as "20240230" gives an invalid QDate, so callers have to test isValid()
// before using it.
QDate dayKeyDate(const QString& text) {
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyyMMdd"));
}

// For requests that break the protocol. The message goes both to stderr and to the client, and it
// is passed as an argument, not as the format, so a percent sign in text taken from the request
// does no harm to the log line.
HttpReply refusal(const QString& message, Status status) {
    std::fprintf(stderr, "standin: %d %s\n", int(status), qPrintable(message));
    return HttpReply::xml(XmlAnswer::failure(message), status);
}

// For outcomes of a well-formed request, good or bad: the client learns the result from saida, not
// from an error status as with refusal().
HttpReply verdict(const QString& saida) {
    return HttpReply::xml(XmlAnswer::record({{QStringLiteral("saida"), saida}}));
}
}  // namespace

// rules_ is handed schedule_, so schedule_ must stay declared ahead of rules_ in the class:
// members are built in the order of their declaration, not in the order of this list.
Endpoints::Endpoints(const BusinessStore& store, const ServerClock& clock,
                     const PictureFolder& pictures, const StandinOptions& options)
    : store_(store),
      clock_(clock),
      pictures_(pictures),
      options_(options),
      schedule_(store),
      rules_(store, schedule_, clock) {
    // Shared by the check and the save of a booking, so both demand the same fourteen elements.
    // attemptOf() reads only seven of them; the others must still be present or runScript()
    // answers with BadRequest.
    const QStringList booking = {QStringLiteral("idcliente"),     QStringLiteral("nome"),
                                 QStringLiteral("emailcliente"),  QStringLiteral("nomepro"),
                                 QStringLiteral("idfuncionario"), QStringLiteral("datapronta"),
                                 QStringLiteral("hora"),          QStringLiteral("tipo"),
                                 QStringLiteral("idproduto"),     QStringLiteral("nomeproduto"),
                                 QStringLiteral("preco"),         QStringLiteral("duracao"),
                                 QStringLiteral("dominio"),       QStringLiteral("cliente")};
    // Table keys are complete paths and must match exactly. Most scripts share this folder, but
    // videos.php lives under /php/ and is therefore written out in full.
    const QString php = QStringLiteral("/sistema/php/");
    // Each entry holds the path, then the root element, the required elements and the handler. An
    // empty root, as for horaatual.php, means that the body is not parsed at all. A new XML script
    // that is called by POST needs just one more entry here and its handler.
    const QList<std::pair<QString, Script>> list = {
        {php + QStringLiteral("loggin.php"),
         {kRoot,
          {QStringLiteral("nomeusuario"), QStringLiteral("senhausuario")},
          &Endpoints::loggin}},
        {php + QStringLiteral("enviasenha.php"),
         {kRoot, {QStringLiteral("email")}, &Endpoints::enviasenha}},
        {php + QStringLiteral("profissional.php"),
         {kRoot, {QStringLiteral("id")}, &Endpoints::profissional}},
        {php + QStringLiteral("horarios.php"),
         {kRoot,
          {QStringLiteral("funcionario"), QStringLiteral("dataconsulta")},
          &Endpoints::horarios}},
        {php + QStringLiteral("horaatual.php"), {QString(), {}, &Endpoints::horaatual}},
        {php + QStringLiteral("parametrosdia.php"),
         {kRoot,
          {QStringLiteral("idfuncionario"), QStringLiteral("dataconsulta")},
          &Endpoints::parametrosdia}},
        {php + QStringLiteral("listaservicos.php"),
         {kRoot, {QStringLiteral("idfuncionario")}, &Endpoints::listaservicos}},
        {php + QStringLiteral("verificasessao.php"),
         {kGeral,
          {QStringLiteral("idcliente"), QStringLiteral("idproduto")},
          &Endpoints::verificasessao}},
        {php + QStringLiteral("verificaaagendamento.php"),
         {kGeral, booking, &Endpoints::verificaaagendamento}},
        {php + QStringLiteral("gravaagendamento.php"),
         {kGeral, booking, &Endpoints::gravaagendamento}},
        {php + QStringLiteral("cancelaagenda.php"),
         {kGeral, {QStringLiteral("id"), QStringLiteral("datadodia")}, &Endpoints::cancelaagenda}},
        {php + QStringLiteral("removeagendamento.php"),
         {kRoot,
          {QStringLiteral("id"), QStringLiteral("servico"), QStringLiteral("profissional"),
           QStringLiteral("data"), QStringLiteral("hora"), QStringLiteral("nome"),
           QStringLiteral("email"), QStringLiteral("dominio"), QStringLiteral("telefone")},
          &Endpoints::removeagendamento}},
        {php + QStringLiteral("cadastro.php"),
         {kGeral, {QStringLiteral("idusuario")}, &Endpoints::cadastro}},
        {php + QStringLiteral("atualizacadastro.php"),
         {kGeral,
          {QStringLiteral("idusuario"), QStringLiteral("telres"), QStringLiteral("telcom"),
           QStringLiteral("cel"), QStringLiteral("email"), QStringLiteral("endereco"),
           QStringLiteral("cep"), QStringLiteral("cidade"), QStringLiteral("estado"),
           QStringLiteral("senha"), QStringLiteral("loggin")},
          &Endpoints::atualizacadastro}},
        {php + QStringLiteral("consultapontos.php"),
         {kRoot, {QStringLiteral("idcliente")}, &Endpoints::consultapontos}},
        {php + QStringLiteral("consultafidelidade.php"),
         {kRoot, {QStringLiteral("idcliente")}, &Endpoints::consultafidelidade}},
        {php + QStringLiteral("consultaparametros.php"),
         {kRoot, {QStringLiteral("idcliente")}, &Endpoints::consultaparametros}},
        {php + QStringLiteral("fotosanteriores.php"),
         {kRoot, {QStringLiteral("id")}, &Endpoints::fotosanteriores}},
        {QStringLiteral("/php/videos.php"), {kRoot, {QStringLiteral("id")}, &Endpoints::videos}},
    };
    for (const auto& entry : list)
        scripts_.insert(entry.first, entry.second);
}

// An empty result means that the path is not known here and leaves the answer to the caller. A
// known path with a wrong method or a bad body still yields a reply, namely the refusal.
std::optional<HttpReply> Endpoints::business(const QString& path, const Request& request) const {
    const auto script = scripts_.constFind(path);
    // The part after the last slash serves as the name in error messages:
    // "/sistema/php/loggin.php" is reported as "loggin.php".
    if (script != scripts_.cend())
        return runScript(path.section(QLatin1Char('/'), -1), *script, request);
    // Kept out of the table because its body is a multipart form and not XML, and because it takes
    // the customer from the query string.
    if (path == QLatin1String("/sistema/php/upload2.php"))
        return upload(request);
    if (path == QLatin1String("/php/site.php"))
        return site(request);
    // The ampli/ folder has to be tested before the plain case. "/sistema/imgclientes/ampli/a.jpg"
    // asks for the enlarged a.jpg; without the test, "ampli/a.jpg" as a whole would be looked up
    // as the name of a normal picture.
    const QString pictures = QStringLiteral("/sistema/imgclientes/");
    if (path.startsWith(pictures)) {
        const QString rest = path.mid(pictures.size());
        const QString enlarged = QStringLiteral("ampli/");
        if (rest.startsWith(enlarged))
            return picture(rest.mid(enlarged.size()), true, request);
        return picture(rest, false, request);
    }
    return std::nullopt;
}

// Serves the one script that business() does not know. Its Script is built on the spot and sent
// through runScript(), so it gets the same checks as the table entries. The temporary lives until
// the call returns, which is long enough because the reply is returned by value.
std::optional<HttpReply> Endpoints::fixedDomain(const QString& path, const Request& request) const {
    if (path != QLatin1String("/sistema/php/registraidgcm.php"))
        return std::nullopt;
    return runScript(QStringLiteral("registraidgcm.php"),
                     Script{kRoot, {QStringLiteral("deviceid")}, &Endpoints::registraidgcm},
                     request);
}

// The first check that fails decides the status: wrong method, then size, then the XML itself. A
// handler can therefore rely on the right root and on its listed elements, but it still has to
// judge their values.
HttpReply Endpoints::runScript(const QString& name, const Script& script,
                               const Request& request) const {
    if (request.method != QHttpServerRequest::Method::Post)
        return refusal(name + QStringLiteral(": use POST"), Status::MethodNotAllowed);
    // Tested before parsing, so that an oversized body costs no parser work. A body of exactly
    // kMaxXmlBody bytes is still accepted.
    if (request.body.size() > kMaxXmlBody)
        return refusal(name + QStringLiteral(": corpo grande demais"), Status::PayloadTooLarge);
    XmlRequest body;
    // Without a root the request body is ignored and the handler receives an XmlRequest that has
    // parsed nothing, so such a handler must not read elements from it.
    if (!script.root.isEmpty()) {
        if (!body.parse(request.body))
            return refusal(name + QStringLiteral(": XML inválido: ") + body.error(),
                           Status::BadRequest);
        if (body.rootName() != script.root)
            return refusal(name + QStringLiteral(": elemento raiz esperado <%1>, veio <%2>")
                                      .arg(script.root, body.rootName()),
                           Status::BadRequest);
        // Collects the absent names into one message, so a caller sees them together instead of
        // one per attempt.
        const QStringList missing = body.missing(script.elements);
        if (!missing.isEmpty())
            return refusal(
                name + QStringLiteral(": faltam elementos: ") + missing.join(QStringLiteral(", ")),
                Status::BadRequest);
    }
    // The parentheses around this->*script.handler are required, since a function call binds more
    // tightly than the ->* operator.
    return (this->*script.handler)(body, request);
}

// The location on disk comes from existingFile() alone; the name from the URL is not joined to a
// folder here. An empty path from it becomes a plain 404.
HttpReply Endpoints::picture(const QString& name, bool enlarged, const Request& request) const {
    if (request.method != QHttpServerRequest::Method::Get)
        return HttpReply::text("use GET\n", Status::MethodNotAllowed);
    const QString path = pictures_.existingFile(name, enlarged);
    if (path.isEmpty())
        return HttpReply::notFound();
    // The file can disappear or be unreadable between the lookup and this point, so a failed open
    // is also answered as not found. The type sent along is derived from the name, not from the
    // content.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return HttpReply::notFound();
    return HttpReply{Status::Ok, PictureFolder::mimeTypeOf(name), file.readAll()};
}

// Builds a single line of key=value pairs joined by '&'. Values are percent-encoded so that their
// own separators cannot split a pair: a name like "Corte & Cor" goes out as "Corte%20%26%20Cor".
// Keys are not encoded and must stay plain ASCII without '&' or '='.
HttpReply Endpoints::configText() const {
    const auto pair = [](const char* key, const QString& value) {
        return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
    };
    const QByteArray text = pair("dominio", options_.dominio) + '&' +
                            pair("clienteexterno", store_.setting(QStringLiteral("nome"))) + '&' +
                            pair("endereco", store_.setting(QStringLiteral("endereco"))) + '&' +
                            pair("telefoneexterno", store_.setting(QStringLiteral("telefone")));
    return HttpReply::text(text);
}

// Checks the credentials, counts the visit and returns the customer's main data together with the
// time of the visit before this one.
HttpReply Endpoints::loggin(const XmlRequest& body, const Request& request) const {
    const QString login = body.value(QStringLiteral("nomeusuario"));
    const QString password = body.value(QStringLiteral("senhausuario"));
    // One and the same answer for an unknown login, a wrong password and an overlong entry, so the
    // reply does not reveal which of them it was.
    const HttpReply refused = verdict(QStringLiteral("negado"));
    if (login.isEmpty() || login.size() > kMaxLoginChars || password.size() > kMaxLoginChars)
        return refused;
    QSqlQuery client = store_.run(
        QStringLiteral("SELECT id, nome, nascimento, autorizado, email, senha_sal, senha_hash,"
                       " acessos, ultimo_acesso FROM cliente WHERE loggin = ?"),
        {login});
    // next() has to come first, because column values can be read only once the query stands on a
    // row; when there is none, the || ends the test there. The indexes 5 and 6 follow the column
    // order of the SELECT, so a change there must be repeated here.
    if (!client.next() || !PasswordHash::matches(password, client.value(5).toByteArray(),
                                                 client.value(6).toByteArray()))
        return refused;
    // The old values are taken before the UPDATE below overwrites them. With 4 stored visits, 5 is
    // both saved and answered; tempo then carries the previous access time, while data carries the
    // present one.
    const qint64 id = client.value(0).toLongLong();
    const int visits = client.value(7).toInt() + 1;
    const QString previous = client.value(8).toString();
    store_.exec(QStringLiteral("UPDATE cliente SET acessos = ?, ultimo_ip = ?, ultimo_acesso = ?"
                               " WHERE id = ?"),
                {visits, request.remoteAddress, clock_.stamp(), id});
    return HttpReply::xml(XmlAnswer::record({
        {QStringLiteral("cod"), QString::number(id)},
        {QStringLiteral("nome"), client.value(1).toString()},
        {QStringLiteral("nascimento"), client.value(2).toString()},
        {QStringLiteral("autorizado"), client.value(3).toString()},
        {QStringLiteral("saida"), BookingRules::kAccepted},
        {QStringLiteral("data"), clock_.stamp()},
        {QStringLiteral("email"), client.value(4).toString()},
        {QStringLiteral("ip"), request.remoteAddress},
        {QStringLiteral("tempo"), previous},
        {QStringLiteral("acessos"), QString::number(visits)},
    }));
}

// Answers in an element named aceito rather than saida, so it cannot use verdict(). The word is
// nada for a blank or unknown address.
HttpReply Endpoints::enviasenha(const XmlRequest& body, const Request&) const {
    const QString email = body.value(QStringLiteral("email")).trimmed();
    // Customers without an address are left out, so a blank request cannot match them. Both sides
    // are lowered to ignore case; SQLite's built-in lower() does this for ASCII letters only.
    QSqlQuery client = store_.run(
        QStringLiteral("SELECT id FROM cliente WHERE email <> '' AND lower(email) = lower(?)"),
        {email});
    QString answer = QStringLiteral("nada");
    if (!email.isEmpty() && client.next()) {
        // Passwords are kept as digests, so the mail is a reset link; the stand-in
        // only records that it went out.
        store_.exec(QStringLiteral("INSERT INTO email_enviado (para, assunto, criado_em)"
                                   " VALUES (?, ?, ?)"),
                    {email, QStringLiteral("Nova senha"), clock_.stamp()});
        answer = BookingRules::kAccepted;
    }
    return HttpReply::xml(XmlAnswer::record({{QStringLiteral("aceito"), answer}}));
}

// Lists each professional with the weekly pattern and ignores the id in the request, although the
// table still demands that element.
HttpReply Endpoints::profissional(const XmlRequest&, const Request&) const {
    XmlAnswer answer;
    for (const Schedule::Professional& p : schedule_.professionals()) {
        // Fields are appended in the order in which they are to appear in the XML. In the day loop
        // below, index 0 is Sunday and therefore comes last; S marks a day off and N a working
        // day.
        Fields fields = {{QStringLiteral("idfuncionario"), QString::number(p.id)},
                         {QStringLiteral("nome"), p.nome}};
        // Monday first, as the app lists them.
        for (int day : {1, 2, 3, 4, 5, 6, 0})
            fields.append({QString::fromLatin1(Schedule::kWeekdayColumns[day]),
                           p.dayOff[day] ? QStringLiteral("S") : QStringLiteral("N")});
        // The flags tell whether a slot is blocked, so they are the reverse of the list: an open
        // slot goes out as "False" and a closed one as "True". parametrosdia() uses the same
        // convention. The list must hold SlotGrid::kCount items, since at() does not allow an
        // index beyond the end.
        const QList<bool> open = Schedule::weeklyOpen(p);
        for (int slot = 0; slot < SlotGrid::kCount; ++slot)
            fields.append({SlotGrid::nameOf(slot),
                           open.at(slot) ? QStringLiteral("False") : QStringLiteral("True")});
        fields.append({QStringLiteral("mostrafoto"),
                       p.foto.isEmpty() ? QStringLiteral("False") : QStringLiteral("True")});
        fields.append({QStringLiteral("nomefoto"), p.foto});
        fields.append({QStringLiteral("formacao"), p.formacao});
        answer.row(QStringLiteral("profissional"), fields);
    }
    return HttpReply::xml(answer.toXml());
}

// The server time is always sent, even when the date or the professional cannot be read. In that
// case no agenda rows follow, which looks the same as a day without bookings.
HttpReply Endpoints::horarios(const XmlRequest& body, const Request&) const {
    XmlAnswer answer;
    answer.leaf(QStringLiteral("dataservidor"), clock_.stamp());
    const QDate date = dayKeyDate(body.value(QStringLiteral("dataconsulta")));
    const qint64 professional = idOf(body.value(QStringLiteral("funcionario")));
    if (date.isValid() && professional > 0) {
        // One row per ten-minute slot that a booking takes, so a longer service
        // blocks every slot it covers in the app's grid.
        QList<std::pair<int, qint64>> taken;
        // A booking with firstSlot 12 and slotCount 3 yields the slots 12, 13 and 14, each with
        // the same booking id. The second condition cuts off a booking that would run past the
        // last slot of the grid.
        for (const Schedule::Booking& booking : schedule_.bookingsOf(professional, date)) {
            for (int i = 0; i < booking.slotCount && booking.firstSlot + i < SlotGrid::kCount; ++i)
                taken.append({booking.firstSlot + i, booking.id});
        }
        // Pairs compare by slot first and by id second, so the rows come out in order of time no
        // matter in which order the bookings were read.
        std::sort(taken.begin(), taken.end());
        for (const auto& [slot, id] : taken)
            answer.row(QStringLiteral("agenda"),
                       {{QStringLiteral("idagenda"), QString::number(id)},
                        {QStringLiteral("hora"), SlotGrid::timeOf(slot) + QStringLiteral(":00")}});
    }
    return HttpReply::xml(answer.toXml());
}

HttpReply Endpoints::horaatual(const XmlRequest&, const Request&) const {
    return HttpReply::xml(
        XmlAnswer()
            .row(QStringLiteral("hora"), {{QStringLiteral("dataservidor"), clock_.stamp()}})
            .toXml());
}

// Gives the slots for one date, where profissional() gives the general weekly pattern. An invalid
// date or an unknown professional leaves the answer without a parametros row.
HttpReply Endpoints::parametrosdia(const XmlRequest& body, const Request&) const {
    XmlAnswer answer;
    const QDate date = dayKeyDate(body.value(QStringLiteral("dataconsulta")));
    const auto professional =
        schedule_.professional(idOf(body.value(QStringLiteral("idfuncionario"))));
    if (date.isValid() && professional) {
        const QList<bool> open = schedule_.openOn(*professional, date);
        Fields fields;
        for (int slot = 0; slot < SlotGrid::kCount; ++slot)
            fields.append({SlotGrid::nameOf(slot),
                           open.at(slot) ? QStringLiteral("False") : QStringLiteral("True")});
        answer.row(QStringLiteral("parametros"), fields);
    }
    return HttpReply::xml(answer.toXml());
}

HttpReply Endpoints::listaservicos(const XmlRequest& body, const Request&) const {
    XmlAnswer answer;
    const qint64 professional = idOf(body.value(QStringLiteral("idfuncionario")));
    // The join keeps only services linked to this professional, so an unreadable id, turned into 0
    // by idOf(), ends in an empty list rather than an error.
    QSqlQuery query = store_.run(
        QStringLiteral("SELECT s.id, s.nome, s.preco_centavos, s.descricao, s.duracao"
                       " FROM servico s JOIN profissional_servico ps ON ps.idproduto = s.id"
                       " WHERE ps.idfuncionario = ? ORDER BY s.nome"),
        {professional});
    while (query.next())
        answer.row(QStringLiteral("servico"),
                   {{QStringLiteral("idproduto"), query.value(0).toString()},
                    {QStringLiteral("nome"), query.value(1).toString()},
                    {QStringLiteral("preco"), money(query.value(2).toLongLong())},
                    {QStringLiteral("descricao"), query.value(3).toString()},
                    {QStringLiteral("duracao"), query.value(4).toString() + QStringLiteral(" min")},
                    {QStringLiteral("idfuncionario"), QString::number(professional)}});
    return HttpReply::xml(answer.toXml());
}

// Passes both ids on as raw text, unlike the handlers that use idOf(), so interpreting them is up
// to packageCheck().
HttpReply Endpoints::verificasessao(const XmlRequest& body, const Request&) const {
    const BookingRules::PackageVerdict result = rules_.packageCheck(
        body.value(QStringLiteral("idcliente")), body.value(QStringLiteral("idproduto")));
    return HttpReply::xml(XmlAnswer::record({{QStringLiteral("saida"), result.saida},
                                             {QStringLiteral("nomesessao"), result.nomesessao},
                                             {QStringLiteral("nomepacote"), result.nomepacote},
                                             {QStringLiteral("nomeservico"), result.nomeservico}}));
}

// The values fill the members of Attempt by position. They are all strings, so two swapped lines
// would still compile; keep this order in step with the struct.
BookingRules::Attempt Endpoints::attemptOf(const XmlRequest& body) {
    return BookingRules::Attempt{
        body.value(QStringLiteral("idcliente")),  body.value(QStringLiteral("idfuncionario")),
        body.value(QStringLiteral("datapronta")), body.value(QStringLiteral("hora")),
        body.value(QStringLiteral("idproduto")),  body.value(QStringLiteral("preco")),
        body.value(QStringLiteral("tipo"))};
}

// Only asks for the verdict and passes on no booking id. gravaagendamento() does not depend on
// this call: it hands the full attempt to save() again.
HttpReply Endpoints::verificaaagendamento(const XmlRequest& body, const Request&) const {
    return verdict(rules_.verdict(attemptOf(body)));
}

// id stays 0 unless save() sets it, and idagenda is added only for a positive id. The client
// therefore has to read saida first and must not expect idagenda in every answer.
HttpReply Endpoints::gravaagendamento(const XmlRequest& body, const Request&) const {
    qint64 id = 0;
    const QString result = rules_.save(attemptOf(body), &id);
    Fields fields = {{QStringLiteral("saida"), result}};
    if (id > 0)
        fields.append({QStringLiteral("idagenda"), QString::number(id)});
    return HttpReply::xml(XmlAnswer::record(fields));
}

// Deletes nothing: it lists the customer's appointments that can still be cancelled. The
// cancelling itself is done by removeagendamento(), with an id taken from this list.
HttpReply Endpoints::cancelaagenda(const XmlRequest& body, const Request&) const {
    QDate from = dayKeyDate(body.value(QStringLiteral("datadodia")));
    const QDateTime now = clock_.now();
    // A blank or unreadable day falls back to the server's today instead of failing.
    if (!from.isValid())
        from = now.date();
    // Dates are compared as text. This works because yyyy-MM-dd sorts like the calendar, so the
    // bound value has to be in ISO form too. The query filters by whole days only; the loop below
    // removes the appointments already past.
    QSqlQuery query = store_.run(
        QStringLiteral("SELECT a.id, s.nome, p.nome, a.data, a.hora FROM agenda a"
                       " JOIN servico s ON s.id = a.idproduto"
                       " JOIN profissional p ON p.id = a.idfuncionario"
                       " WHERE a.idcliente = ? AND a.data >= ? ORDER BY a.data, a.hora, a.id"),
        {idOf(body.value(QStringLiteral("id"))), from.toString(Qt::ISODate)});
    XmlAnswer answer;
    int rows = 0;
    while (query.next()) {
        // An appointment at 14:00 is still listed at 14:08:59 and is dropped at 14:09:00, because
        // the comparison includes the limit itself. removeagendamento() applies the same nine
        // minutes, and the two must stay equal, or the list would offer entries that cannot be
        // removed.
        const QDate date = QDate::fromString(query.value(3).toString(), Qt::ISODate);
        const QTime time = QTime::fromString(query.value(4).toString(), QStringLiteral("HH:mm"));
        // Only appointments that can still be cancelled: until nine minutes past the start.
        if (QDateTime(date, time).addSecs(9 * 60) <= now)
            continue;
        answer.row(
            QStringLiteral("agendamento"),
            {{QStringLiteral("idagenda"), query.value(0).toString()},
             {QStringLiteral("nomeproduto"), query.value(1).toString()},
             {QStringLiteral("nomeprofissional"), query.value(2).toString()},
             {QStringLiteral("data1"), query.value(3).toString() + QStringLiteral(" 00:00:00")},
             {QStringLiteral("hora"), query.value(4).toString()}});
        ++rows;
    }
    // An empty result is sent as one agendamento row that holds only saida, so a reader of the
    // list must look for that element before it expects the appointment fields.
    if (rows == 0)
        answer.row(QStringLiteral("agendamento"),
                   {{QStringLiteral("saida"), QStringLiteral("nada")}});
    return HttpReply::xml(answer.toXml());
}

// Deletes an appointment only if the request also describes it correctly. An unknown id and a
// description that does not fit get the same answer, nada.
HttpReply Endpoints::removeagendamento(const XmlRequest& body, const Request&) const {
    QSqlQuery query =
        store_.run(QStringLiteral("SELECT a.id, a.data, a.hora, c.nome, c.email FROM agenda a"
                                  " JOIN cliente c ON c.id = a.idcliente WHERE a.id = ?"),
                   {idOf(body.value(QStringLiteral("id")))});
    if (!query.next())
        return verdict(QStringLiteral("nada"));
    const QDate date = QDate::fromString(query.value(1).toString(), Qt::ISODate);
    const QString time = query.value(2).toString();
    // The app names the customer by name and e-mail, and the day as it showed it.
    const bool sameCustomer =
        query.value(3).toString() == body.value(QStringLiteral("nome")) &&
        query.value(4).toString().compare(body.value(QStringLiteral("email")).trimmed(),
                                          Qt::CaseInsensitive) == 0;
    // A blank day or time is not compared, but one that is given must agree. The stored 2024-03-15
    // is expected as "15-03-2024", which differs from the yyyyMMdd form that dayKeyDate() reads.
    const QString shownDate = body.value(QStringLiteral("data")).trimmed();
    const bool sameDay =
        shownDate.isEmpty() || shownDate == date.toString(QStringLiteral("dd-MM-yyyy"));
    const QString shownTime = body.value(QStringLiteral("hora")).trimmed();
    // Only the first five characters count, so "14:00:00" matches the stored "14:00".
    const bool sameTime = shownTime.isEmpty() || shownTime.left(5) == time;
    if (!sameCustomer || !sameDay || !sameTime)
        return verdict(QStringLiteral("nada"));
    const QDateTime start(date, QTime::fromString(time, QStringLiteral("HH:mm")));
    // Comes after the identity test, so passado is told only to a caller who described the
    // appointment correctly. Up to nine minutes after the start it can still be removed, as in
    // cancelaagenda().
    if (start.addSecs(9 * 60) <= clock_.now())
        return verdict(QStringLiteral("passado"));
    store_.exec(QStringLiteral("DELETE FROM agenda WHERE id = ?"), {query.value(0)});
    return verdict(BookingRules::kAccepted);
}

// Accepts a device id of 1 to 4096 characters; a blank or longer one, or a failed insert, leaves
// the answer at negado.
HttpReply Endpoints::registraidgcm(const XmlRequest& body, const Request&) const {
    const QString device = body.value(QStringLiteral("deviceid")).trimmed();
    QString answer = QStringLiteral("negado");
    // The length tests stand before the insert, so a refused id never reaches the database. OR
    // IGNORE skips a row that clashes with a stored one without raising an error, so registering
    // the same device again does not count as a failure.
    if (!device.isEmpty() && device.size() <= 4096 &&
        store_.exec(QStringLiteral("INSERT OR IGNORE INTO dispositivo (deviceid, registrado_em)"
                                   " VALUES (?, ?)"),
                    {device, clock_.stamp()}))
        answer = BookingRules::kAccepted;
    return HttpReply::xml(
        XmlAnswer().row(QStringLiteral("registro"), {{QStringLiteral("saida"), answer}}).toXml());
}

HttpReply Endpoints::cadastro(const XmlRequest& body, const Request&) const {
    QSqlQuery client =
        store_.run(QStringLiteral("SELECT nome, telres, endereco, cidade, estado, cep, telcom, cel,"
                                  " nascimento, email, loggin, imagem FROM cliente WHERE id = ?"),
                   {idOf(body.value(QStringLiteral("idusuario")))});
    if (!client.next())
        return verdict(QStringLiteral("nada"));
    // Paired with the SELECT by position: the name at index i labels column i. These eleven names
    // cover the columns 0 to 10, and imagem follows as column 11. A column added or moved in the
    // SELECT needs the same change here, otherwise values go out under the wrong names.
    const QStringList names = {
        QStringLiteral("nome"),   QStringLiteral("telres"), QStringLiteral("endereco"),
        QStringLiteral("cidade"), QStringLiteral("estado"), QStringLiteral("cep"),
        QStringLiteral("telcom"), QStringLiteral("cel"),    QStringLiteral("nascimento"),
        QStringLiteral("email"),  QStringLiteral("loggin")};
    Fields fields = {{QStringLiteral("saida"), BookingRules::kAccepted}};
    for (int i = 0; i < names.size(); ++i)
        fields.append({names.at(i), client.value(i).toString()});
    // Only a digest of the password is kept: the field goes out empty, and a save
    // with an empty password keeps the current one.
    fields.append({QStringLiteral("senha"), QString()});
    fields.append({QStringLiteral("imagem"), client.value(11).toString()});
    return HttpReply::xml(XmlAnswer::record(fields));
}

// Validates everything first and writes last, so a refused request leaves the record as it was.
// The refusals are full sentences in saida, whereas success is the fixed word
// BookingRules::kAccepted.
HttpReply Endpoints::atualizacadastro(const XmlRequest& body, const Request&) const {
    const qint64 id = idOf(body.value(QStringLiteral("idusuario")));
    // An invalid QVariant means that the query found no row, that is, no such customer.
    if (!store_.scalar(QStringLiteral("SELECT id FROM cliente WHERE id = ?"), {id}).isValid())
        return verdict(QStringLiteral("nada"));
    const QString login = body.value(QStringLiteral("loggin")).trimmed();
    const QString password = body.value(QStringLiteral("senha"));
    if (login.isEmpty() || login.size() > kMaxLoginChars || password.size() > kMaxLoginChars)
        return verdict(QStringLiteral("O login e a senha têm de 1 a 10 caracteres."));
    // The id <> ? part leaves out the customer's own row; without it, saving the form with an
    // unchanged login would be reported as a clash.
    if (store_
            .scalar(QStringLiteral("SELECT id FROM cliente WHERE loggin = ? AND id <> ?"),
                    {login, id})
            .isValid())
        return verdict(QStringLiteral("Este login já é usado por outro cliente."));
    // Serves twice, as the names of the request elements and as the order of the values for the
    // UPDATE. It must therefore match the SET list below position by position, or a phone number
    // could end up in the address.
    const QStringList columns = {QStringLiteral("telres"),   QStringLiteral("telcom"),
                                 QStringLiteral("cel"),      QStringLiteral("email"),
                                 QStringLiteral("endereco"), QStringLiteral("cep"),
                                 QStringLiteral("cidade"),   QStringLiteral("estado")};
    QVariantList values;
    for (const QString& column : columns) {
        const QString value = body.value(column).trimmed();
        // The first field that is too long ends the request and is named in the answer. Nothing
        // has been written by then.
        if (value.size() > kMaxFieldChars)
            return verdict(QStringLiteral("Campo longo demais: ") + column);
        values.append(value);
    }
    // Derived before the transaction, which a pass ended for a digest must not leave open.
    QByteArray salt;
    QByteArray digest;
    // An empty password leaves salt and digest empty, and the second UPDATE is skipped under the
    // same condition, so the stored password stays valid. A new password gets a new salt, and both
    // must be saved together because matches() needs the pair.
    if (!password.isEmpty()) {
        salt = PasswordHash::newSalt();
        digest = PasswordHash::digest(password, salt);
    }
    // Contact data, login and password form one change. The transaction prevents a state in which
    // the new login is saved but the new password is not.
    store_.begin();
    // Column names come from the fixed list above, never from the request.
    bool ok = store_.exec(QStringLiteral("UPDATE cliente SET telres = ?, telcom = ?, cel = ?,"
                                         " email = ?, endereco = ?, cep = ?, cidade = ?,"
                                         " estado = ?, loggin = ? WHERE id = ?"),
                          values + QVariantList{login, id});
    if (ok && !password.isEmpty()) {
        ok = store_.exec(
            QStringLiteral("UPDATE cliente SET senha_sal = ?, senha_hash = ? WHERE id = ?"),
            {salt, digest, id});
    }
    // commit() is tried only if the updates succeeded, and a failed commit is rolled back as well,
    // so no transaction is left open for the next request on this store.
    if (!ok || !store_.commit()) {
        store_.rollback();
        return verdict(QStringLiteral("Não foi possível gravar o cadastro."));
    }
    return verdict(BookingRules::kAccepted);
}

// Stores a picture for a customer and makes it that customer's image. The tests run from the
// request as a whole to the file, its name and its owner, and nothing is written until they have
// all passed.
HttpReply Endpoints::upload(const Request& request) const {
    const QString name = QStringLiteral("upload2.php");
    if (request.method != QHttpServerRequest::Method::Post)
        return refusal(name + QStringLiteral(": use POST"), Status::MethodNotAllowed);
    // A first, rough limit on the whole body: the extra kMaxXmlBody leaves room for the boundaries
    // and headers of the form around the file. The exact limit on the file itself follows once the
    // part is known.
    if (request.body.size() > PictureFolder::kMaxUploadBytes + kMaxXmlBody)
        return refusal(name + QStringLiteral(": arquivo grande demais"), Status::PayloadTooLarge);
    // A missing or unreadable caminho becomes 0 and is then refused as an unknown customer by the
    // next test.
    const qint64 client = idOf(request.query.queryItemValue(QStringLiteral("caminho")));
    if (!store_.scalar(QStringLiteral("SELECT id FROM cliente WHERE id = ?"), {client}).isValid())
        return refusal(name + QStringLiteral(": cliente desconhecido"), Status::Forbidden);
    // The form pointer can be null when no form came with the request; that case and a form
    // without a file end in the same refusal.
    const MultipartForm::Part* file = request.form ? request.form->firstFile() : nullptr;
    if (!file)
        return refusal(name + QStringLiteral(": esperado um arquivo em multipart/form-data"),
                       Status::BadRequest);
    if (file->data.size() > PictureFolder::kMaxUploadBytes)
        return refusal(name + QStringLiteral(": arquivo grande demais"), Status::PayloadTooLarge);
    // From here on this cleaned name is used for the disk and the database alike. The name as sent
    // appears only in the error message.
    const QString baseName = PictureFolder::safeBaseName(file->fileName);
    if (baseName.isEmpty())
        return refusal(name + QStringLiteral(": nome de arquivo inválido: ") + file->fileName,
                       Status::BadRequest);
    // A customer may replace only pictures of their own, never the business's or another's.
    const QVariant owner =
        store_.scalar(QStringLiteral("SELECT idcliente FROM arquivo WHERE nome = ?"), {baseName});
    // A name counts as taken if there is a file or an owner row. A file without a row is refused,
    // since an invalid QVariant is also null; a row of customer 7 is refused to customer 8 but
    // lets 7 replace the picture. With neither file nor row, the name is free.
    const bool exists = !pictures_.existingFile(baseName, false).isEmpty() || owner.isValid();
    if (exists && (owner.isNull() || owner.toLongLong() != client))
        return refusal(name + QStringLiteral(": já existe uma foto com este nome: ") + baseName,
                       Status::Conflict);
    QString error;
    // The file is written before the rows, so a failure here leaves the database without a
    // reference to a picture that was not stored.
    if (!pictures_.store(baseName, file->data, &error))
        return refusal(name + QStringLiteral(": ") + error, Status::InternalServerError);
    // OR REPLACE lets the owner upload the same name again without a clash. The row is what the
    // ownership test above reads on the next upload.
    store_.exec(QStringLiteral("INSERT OR REPLACE INTO arquivo (nome, idcliente) VALUES (?, ?)"),
                {baseName, client});
    // The latest upload becomes the image that cadastro() reports for the customer.
    store_.exec(QStringLiteral("UPDATE cliente SET imagem = ? WHERE id = ?"), {baseName, client});
    return HttpReply::xml(XmlAnswer::record({{QStringLiteral("saida"), BookingRules::kAccepted},
                                             {QStringLiteral("imagem"), baseName}}));
}

// Lists purchases from oldest to newest, with the id deciding the order within one date. Amounts
// are stored in cents and turned into decimals by money(). A customer without purchases gets an
// answer with no rows.
HttpReply Endpoints::consultapontos(const XmlRequest& body, const Request&) const {
    XmlAnswer answer;
    QSqlQuery query = store_.run(
        QStringLiteral("SELECT data, descricao, subtotal_centavos, desconto_centavos FROM compra"
                       " WHERE idcliente = ? ORDER BY data, id"),
        {idOf(body.value(QStringLiteral("idcliente")))});
    while (query.next())
        answer.row(QStringLiteral("compra"),
                   {{QStringLiteral("data"), query.value(0).toString()},
                    {QStringLiteral("descricao"), query.value(1).toString()},
                    {QStringLiteral("subtotal"), money(query.value(2).toLongLong())},
                    {QStringLiteral("desconto"), money(query.value(3).toLongLong())}});
    return HttpReply::xml(answer.toXml());
}

// Unlike the amounts in consultapontos(), acrescimo and desconto are sent just as they are stored,
// without going through money().
HttpReply Endpoints::consultafidelidade(const XmlRequest& body, const Request&) const {
    XmlAnswer answer;
    QSqlQuery query = store_.run(
        QStringLiteral("SELECT data, motivo, acrescimo, desconto FROM bonus WHERE idcliente = ?"
                       " ORDER BY data, id"),
        {idOf(body.value(QStringLiteral("idcliente")))});
    while (query.next())
        answer.row(QStringLiteral("fidelidade"),
                   {{QStringLiteral("data"), query.value(0).toString()},
                    {QStringLiteral("motivo"), query.value(1).toString()},
                    {QStringLiteral("acrescimo"), query.value(2).toString()},
                    {QStringLiteral("desconto"), query.value(3).toString()}});
    return HttpReply::xml(answer.toXml());
}

// The values are settings of the business and the same for each customer, so the required
// idcliente is not read. The loop reads valor1 to valor6, and each key is both the setting's name
// and the element's name.
HttpReply Endpoints::consultaparametros(const XmlRequest&, const Request&) const {
    Fields fields = {
        {QStringLiteral("valorpontos"), store_.setting(QStringLiteral("valorpontos"))}};
    for (int i = 1; i <= 6; ++i) {
        const QString key = QStringLiteral("valor") + QString::number(i);
        fields.append({key, store_.setting(key)});
    }
    return HttpReply::xml(XmlAnswer().row(QStringLiteral("parametros"), fields).toXml());
}

// Sends the same list whatever id the request carries; ordering by the row id keeps the sequence
// stable between calls.
HttpReply Endpoints::videos(const XmlRequest&, const Request&) const {
    XmlAnswer answer;
    QSqlQuery query = store_.run(QStringLiteral("SELECT titulo, link FROM video ORDER BY id"));
    while (query.next())
        answer.row(QStringLiteral("video"), {{QStringLiteral("titulo"), query.value(0).toString()},
                                             {QStringLiteral("link"), query.value(1).toString()}});
    return HttpReply::xml(answer.toXml());
}

HttpReply Endpoints::fotosanteriores(const XmlRequest& body, const Request&) const {
    XmlAnswer answer;
    // Newest photo first, with the id settling photos of the same date. The inner join leaves out
    // a photo whose professional no longer has a row.
    QSqlQuery query = store_.run(
        QStringLiteral("SELECT f.id, f.nomefoto, f.datafoto, p.nome FROM foto f"
                       " JOIN profissional p ON p.id = f.idfuncionario WHERE f.idcliente = ?"
                       " ORDER BY f.datafoto DESC, f.id"),
        {idOf(body.value(QStringLiteral("id")))});
    while (query.next())
        answer.row(QStringLiteral("foto"),
                   {{QStringLiteral("idfoto"), query.value(0).toString()},
                    {QStringLiteral("nomefoto"), query.value(1).toString()},
                    {QStringLiteral("datafoto"), query.value(2).toString()},
                    {QStringLiteral("profissional"), query.value(3).toString()}});
    return HttpReply::xml(answer.toXml());
}

// Stands outside the script table because it is read with GET, while runScript() accepts only
// POST.
HttpReply Endpoints::site(const Request& request) const {
    if (request.method != QHttpServerRequest::Method::Get)
        return refusal(QStringLiteral("site.php: use GET"), Status::MethodNotAllowed);
    Fields fields;
    // Each key names both the setting and the XML element, so its spelling cannot be changed here
    // without renaming the stored setting and changing what the client reads.
    for (const char* key : {"youtube", "blog", "twiter", "orkut", "chave"})
        fields.append({QString::fromLatin1(key), store_.setting(QString::fromLatin1(key))});
    return HttpReply::xml(XmlAnswer().row(QStringLiteral("redes"), fields).toXml());
}
