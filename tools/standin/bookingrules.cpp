/*
 * Decides whether a booking attempt may enter the agenda and writes it when it may. An attempt
 * runs through a chain of checks on customer, professional, service, time, free slots and
 * packages, and the first that fails supplies the Portuguese text shown to the customer. Saving
 * repeats the whole chain inside a transaction before inserting. The package check works from the
 * sessions a customer has left, and the chain uses its answer as the last test. Nothing is cached
 * here: each call reads the store, the schedule and the clock again.
 */
#include "bookingrules.h"

#include <QDate>
#include <QSqlQuery>

#include "businessstore.h"
#include "schedule.h"
#include "serverclock.h"
#include "slotgrid.h"

// save() compares the verdict with this text to tell acceptance from refusal, so no refusal may
// ever read the same.
const QString BookingRules::kAccepted = QStringLiteral("aceito");

namespace {
// Text that is no positive number becomes 0: " 12 " gives 12, while "12a", "-3" and an empty text
// give 0. The queries then simply find no row, so callers need no separate check of the format.
qint64 idOf(const QString& text) {
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

// The index counts from Sunday = 0 to Saturday = 6 and is not checked, so it must come from a
// valid date.
QString weekdayPhrase(int weekday) {
    static const char* const phrases[7] = {
        "aos domingos",      "às segundas-feiras", "às terças-feiras", "às quartas-feiras",
        "às quintas-feiras", "às sextas-feiras",   "aos sábados"};
    return QString::fromUtf8(phrases[weekday]);
}
}  // namespace

BookingRules::BookingRules(const BusinessStore& store, const Schedule& schedule,
                           const ServerClock& clock)
    : store_(store), schedule_(schedule), clock_(clock) {}

// The order matters twice: it picks the message when several things are wrong, and later checks
// use what earlier ones established, such as a professional that exists, a valid date and a slot
// on the grid. Nothing is written.
QString BookingRules::verdict(const Attempt& attempt) const {
    const qint64 clientId = idOf(attempt.clientId);
    QSqlQuery client =
        store_.run(QStringLiteral("SELECT autorizado FROM cliente WHERE id = ?"), {clientId});
    if (!client.next())
        return QStringLiteral("Cliente não encontrado. Entre novamente no aplicativo.");
    // Only "N" holds a customer back; any other value passes.
    if (client.value(0).toString() == QLatin1String("N"))
        return QStringLiteral(
                   "Seu cadastro ainda não está liberado para agendar pela internet. "
                   "Ligue para %1.")
            .arg(store_.setting(QStringLiteral("telefone")));

    const auto professional = schedule_.professional(idOf(attempt.professionalId));
    if (!professional)
        return QStringLiteral("Profissional não encontrado. Escolha o profissional novamente.");

    const qint64 serviceId = idOf(attempt.serviceId);
    // The join yields a row only when this professional is linked to the service, so an unknown
    // service and one that somebody else performs get the same refusal.
    QSqlQuery service = store_.run(
        QStringLiteral("SELECT s.nome, s.duracao FROM servico s JOIN profissional_servico ps"
                       " ON ps.idproduto = s.id WHERE s.id = ? AND ps.idfuncionario = ?"),
        {serviceId, professional->id});
    if (!service.next())
        return QStringLiteral("Este serviço não é realizado por %1. Escolha outro serviço.")
            .arg(professional->nome);
    const QString serviceName = service.value(0).toString();
    const int minutes = service.value(1).toInt();

    const QDate date = QDate::fromString(attempt.date, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return QStringLiteral("Data inválida. Escolha o dia novamente.");
    // A negative slot means the time is not on the grid. The lists below are indexed with this
    // value, so the test must come before them.
    const int first = SlotGrid::slotOfTime(attempt.time);
    if (first < 0)
        return QStringLiteral(
            "Horário inválido: os horários vão das 06:00 às 23:00, de dez em dez minutos.");

    if (!Schedule::worksOn(*professional, date))
        return QStringLiteral("%1 não atende %2. Escolha outro dia.")
            .arg(professional->nome, weekdayPhrase(Schedule::weekdayOf(date)));

    // Bookable until nine minutes past the start, as the day grid shows it.
    const QDateTime start(date,
                          QTime(SlotGrid::minuteOf(first) / 60, SlotGrid::minuteOf(first) % 60));
    // For a 14:00 start, 14:08:59 still passes and 14:09:00 is refused.
    if (clock_.now() >= start.addSecs(9 * 60))
        return QStringLiteral("Este horário já passou. Escolha um horário a partir de agora.");

    const QList<bool> open = schedule_.openOn(*professional, date);
    if (!open.at(first))
        return QStringLiteral("Este horário está fechado na agenda de %1. Escolha outro horário.")
            .arg(professional->nome);
    const QList<bool> booked = schedule_.bookedOn(professional->id, date);
    if (booked.at(first))
        return QStringLiteral("Este horário já está ocupado. Escolha outro horário.");
    const int slotCount = Schedule::slotsFor(minutes);
    // Slot 0 of the service was tested above with its own messages, so the loop starts at 1. With
    // first = 18 and five slots it looks at 19 to 22.
    for (int i = 1; i < slotCount; ++i) {
        const int slot = first + i;
        // The bound is tested first, which keeps at() inside both lists when a service would run
        // past the end of the day.
        if (slot >= SlotGrid::kCount || !open.at(slot) || booked.at(slot))
            return QStringLiteral(
                       "O serviço %1 leva %2 minutos e não cabe a partir das %3. "
                       "Escolha outro horário ou outro serviço.")
                .arg(serviceName)
                .arg(minutes)
                .arg(SlotGrid::timeOf(first));
    }

    for (const Schedule::Booking& own : schedule_.bookingsOfClient(clientId, date)) {
        // Both ranges exclude their end. An own booking at slot 12 with 3 slots covers 12 to 14,
        // so a new one from 15 does not clash, while one from 14 does.
        const bool overlaps =
            own.firstSlot < first + slotCount && first < own.firstSlot + own.slotCount;
        if (overlaps) {
            const auto other = schedule_.professional(own.professionalId);
            return QStringLiteral("Você já tem um agendamento neste horário, com %1.")
                .arg(other ? other->nome : QString());
        }
    }

    // Only "sempacote" refuses; a recommendation does not stop the booking.
    const PackageVerdict package = packageCheck(attempt.clientId, attempt.serviceId);
    if (package.saida == QLatin1String("sempacote"))
        return QStringLiteral("Você não tem sessões disponíveis de pacote para %1.")
            .arg(serviceName);
    return kAccepted;
}

// Judging and inserting share one transaction, and each refusal rolls it back. *bookingId is
// written only on success.
QString BookingRules::save(const Attempt& attempt, qint64* bookingId) const {
    store_.begin();
    const QString result = verdict(attempt);
    if (result != kAccepted) {
        store_.rollback();
        return result;
    }
    const qint64 serviceId = idOf(attempt.serviceId);
    const int minutes =
        store_.scalar(QStringLiteral("SELECT duracao FROM servico WHERE id = ?"), {serviceId})
            .toInt();
    // The time is stored as the grid spells its slot rather than as it was sent; price and kind
    // are cut to 20 characters.
    QSqlQuery insert = store_.run(
        QStringLiteral("INSERT INTO agenda (idcliente, idfuncionario, idproduto, data, hora,"
                       " slots, preco, tipo, criado_em) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {idOf(attempt.clientId), idOf(attempt.professionalId), serviceId, attempt.date,
         SlotGrid::timeOf(SlotGrid::slotOfTime(attempt.time)), Schedule::slotsFor(minutes),
         attempt.price.left(20), attempt.kind.left(20), clock_.stamp()});
    if (!insert.isActive() || !store_.commit()) {
        store_.rollback();
        return QStringLiteral("Não foi possível gravar o agendamento. Tente novamente.");
    }
    *bookingId = insert.lastInsertId().toLongLong();
    return kAccepted;
}

// Sessions left are the package's sessions minus the agenda rows for its session service dated
// from the contract day on, future ones included: 10 sessions and two such bookings leave 8. The
// dates are ISO text, so comparing them as text follows the calendar.
QList<BookingRules::Package> BookingRules::packagesOf(qint64 clientId) const {
    QList<Package> list;
    QSqlQuery query = store_.run(
        QStringLiteral(
            "SELECT p.nome, s.nome, p.idproduto_sessao, p.sessoes -"
            " (SELECT COUNT(*) FROM agenda a WHERE a.idcliente = cp.idcliente"
            "  AND a.idproduto = p.idproduto_sessao AND a.data >= cp.contratado_em)"
            " FROM cliente_pacote cp JOIN pacote p ON p.id = cp.idpacote"
            " JOIN servico s ON s.id = p.idproduto_sessao WHERE cp.idcliente = ? ORDER BY p.id"),
        {clientId});
    while (query.next()) {
        Package package{query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toLongLong(), query.value(3).toInt()};
        if (package.left > 0)
            list.append(package);
    }
    return list;
}

// Session services need a package with sessions left; other services can only earn a
// recommendation. An unknown service gives "naoencontrado". When several packages match, the
// lowest package id wins, as packagesOf() sorts by it.
BookingRules::PackageVerdict BookingRules::packageCheck(const QString& clientId,
                                                        const QString& serviceId) const {
    PackageVerdict result;
    QSqlQuery service = store_.run(
        QStringLiteral("SELECT nome, categoria, sessao_pacote FROM servico WHERE id = ?"),
        {idOf(serviceId)});
    if (!service.next()) {
        result.saida = QStringLiteral("naoencontrado");
        return result;
    }
    result.nomeservico = service.value(0).toString();
    const QString category = service.value(1).toString();
    const bool isSession = service.value(2).toInt() != 0;
    const QList<Package> packages = packagesOf(idOf(clientId));

    if (isSession) {
        for (const Package& package : packages) {
            if (package.sessionServiceId == idOf(serviceId)) {
                result.saida = QStringLiteral("negado");
                result.nomepacote = package.name;
                result.nomesessao = package.sessionName;
                return result;
            }
        }
        result.saida = QStringLiteral("sempacote");
        return result;
    }
    // A customer with sessions left of a package of the same kind is reminded of it.
    for (const Package& package : packages) {
        const QString sessionCategory =
            store_
                .scalar(QStringLiteral("SELECT categoria FROM servico WHERE id = ?"),
                        {package.sessionServiceId})
                .toString();
        // The category column defaults to an empty text, and without the first test two services
        // with no category would count as the same kind.
        if (!category.isEmpty() && sessionCategory == category) {
            result.saida = QStringLiteral("recomenda");
            result.nomepacote = package.name;
            result.nomesessao = package.sessionName;
            return result;
        }
    }
    result.saida = QStringLiteral("negado");
    return result;
}
