/*
 * Fills a new store with a small demo beauty business and paints the pictures its rows refer to.
 * The rows are written in one transaction, in an order in which later steps can read what earlier
 * ones inserted: working days from the professionals, prices and durations from the services.
 * Pictures follow after the commit, since files cannot be rolled back. Dates are counted from the
 * moment handed to the constructor, so the demo has a recent past and a near future whenever it is
 * made. Rows refer to each other through fixed ids, and to pictures through file names.
 */
#include "demoseed.h"

#include <QDir>
#include <QSqlQuery>

#include "businessstore.h"
#include "passwordhash.h"
#include "picturefolder.h"
#include "picturepainter.h"
#include "schedule.h"

namespace {
// Customers, professionals and services are numbered separately, so kDemo and kAna are both 1 and
// the argument order of book() matters: the compiler cannot tell a customer's id from a
// professional's.
constexpr qint64 kDemo = 1;
constexpr qint64 kPending = 2;
constexpr qint64 kCarlos = 3;
constexpr qint64 kAna = 1;
constexpr qint64 kBruno = 2;
constexpr qint64 kCarla = 3;
constexpr qint64 kDiego = 4;
constexpr int kDrenagem = 9;

// Gives yyyy-MM-dd, the form BookingRules parses and the package query compares as text. Another
// format would break that comparison without an error.
QString isoDate(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// Minutes since midnight, as the hour columns hold them: 11:30 becomes 690.
int minutes(int hour, int minute) {
    return hour * 60 + minute;
}

// The fixed colours keep the same person recognisable in the profile picture and the visit
// pictures; only hair, style and top change. The values are given by position, so they must follow
// the order of Look's members.
PicturePainter::Look marianaLook(const QColor& hair, PicturePainter::Hair style,
                                 const QColor& top) {
    return {top,
            QColor(0xff, 0xf3, 0xe6),
            QColor(0xf1, 0xc2, 0x9b),
            hair,
            QColor(0xe8, 0x5d, 0x8a),
            style,
            false,
            false};
}
}  // namespace

// The day is taken from the given moment once, so a run that passes midnight still counts its
// dates from the same day.
DemoSeed::DemoSeed(const BusinessStore& store, const PictureFolder& pictures, const QDateTime& now,
                   const QString& dominiopa)
    : store_(store), pictures_(pictures), now_(now), today_(now.date()), dominiopa_(dominiopa) {}

// The && chain stops at the first step that fails, and the rollback then removes the rows of the
// steps before it. Professionals and services must stay ahead of the appointments:
// nextWorkingDay() and book() read their rows through the same connection, which sees them before
// the commit.
bool DemoSeed::run(QString* error) {
    store_.begin();
    const bool ok = seedBusiness() && seedClients() && seedProfessionals() && seedServices() &&
                    seedAppointments() && seedLoyalty() && seedPhotos() && seedVideos();
    if (!ok) {
        store_.rollback();
        *error = QStringLiteral("could not write the demo business");
        return false;
    }
    if (!store_.commit()) {
        *error = QStringLiteral("could not commit the demo business");
        return false;
    }
    // The rows are committed by now, so a failure while painting is reported but leaves them in
    // the store. The picture rows added from here on are outside that transaction.
    return paintPictures(error);
}

// Keys are matched by their exact text, so one spelled "twiter" is found only under that spelling.
// The phone number is also the one BookingRules puts into its refusal of customers who are not yet
// released.
bool DemoSeed::seedBusiness() {
    const QString web = QStringLiteral("http://www.") + dominiopa_;
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("nome"), QStringLiteral("Espaço Beleza & Cia")},
        {QStringLiteral("endereco"),
         QStringLiteral("Rua das Acácias, 123 - Jardim São João, São Paulo/SP")},
        {QStringLiteral("telefone"), QStringLiteral("(11) 4002-8922")},
        {QStringLiteral("youtube"), QStringLiteral("S")},
        {QStringLiteral("blog"), web + QStringLiteral("/blog")},
        {QStringLiteral("twiter"), web + QStringLiteral("/twitter")},
        {QStringLiteral("orkut"), web + QStringLiteral("/orkut")},
        {QStringLiteral("chave"), web + QStringLiteral("/facebook")},
        {QStringLiteral("valorpontos"), QStringLiteral("10.00")},
        {QStringLiteral("valor1"), QStringLiteral("10")},
        {QStringLiteral("valor2"), QStringLiteral("20")},
        {QStringLiteral("valor3"), QStringLiteral("30")},
        {QStringLiteral("valor4"), QStringLiteral("40")},
        {QStringLiteral("valor5"), QStringLiteral("50")},
        {QStringLiteral("valor6"), QStringLiteral("60")},
    };
    for (const auto& value : values)
        store_.setSetting(value.first, value.second);
    return true;
}

// Covers the customer states the booking rules tell apart: Mariana and Carlos may book, while
// Paulo, with "N", is refused and told to call.
bool DemoSeed::seedClients() {
    struct Client {
        qint64 id;
        QString nome, loggin, senha, autorizado, nascimento, email, telres, telcom, cel, endereco,
            cep, cidade, estado, imagem;
    };
    // The demo customer's birthday falls in the seed's month, so the greeting shows.
    const QString birthday =
        QStringLiteral("1990-%1-12").arg(today_.month(), 2, 10, QLatin1Char('0'));
    // The entries are filled by position, in the order of the struct's fields. QString() marks a
    // detail the customer did not give; run() stores it as an empty text, as the columns do not
    // take NULL.
    const QList<Client> clients = {
        {kDemo, QStringLiteral("Mariana Oliveira Santos"), QStringLiteral("demo"),
         QStringLiteral("demo123"), QStringLiteral("S"), birthday,
         QStringLiteral("mariana@") + dominiopa_, QStringLiteral("(11) 3456-7890"),
         QStringLiteral("(11) 3030-4040"), QStringLiteral("(11) 98765-4321"),
         QStringLiteral("Rua das Palmeiras, 45, apto 12"), QStringLiteral("01310-100"),
         QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("mariana-perfil.jpg")},
        {kPending, QStringLiteral("Paulo Henrique Lima"), QStringLiteral("pendente"),
         QStringLiteral("demo123"), QStringLiteral("N"), QStringLiteral("1985-09-03"),
         QStringLiteral("paulo@") + dominiopa_, QStringLiteral("(11) 3222-1111"), QString(),
         QStringLiteral("(11) 97654-3210"), QStringLiteral("Avenida Brasil, 900"),
         QStringLiteral("04001-000"), QStringLiteral("São Paulo"), QStringLiteral("SP"), QString()},
        {kCarlos, QStringLiteral("Carlos Eduardo Rocha"), QStringLiteral("carlos"),
         QStringLiteral("carlos22"), QStringLiteral("S"), QStringLiteral("1978-02-20"),
         QStringLiteral("carlos@") + dominiopa_, QString(), QString(),
         QStringLiteral("(11) 96543-2109"), QStringLiteral("Rua Harmonia, 77"),
         QStringLiteral("05435-000"), QStringLiteral("São Paulo"), QStringLiteral("SP"), QString()},
    };
    for (const Client& c : clients) {
        // Each customer gets a salt of their own, and the same value goes into the digest and into
        // senha_sal, because the hash can be computed again only with the salt that made it.
        const QByteArray salt = PasswordHash::newSalt();
        if (!store_.exec(
                QStringLiteral(
                    "INSERT INTO cliente (id, nome, loggin, senha_sal, senha_hash, autorizado,"
                    " nascimento, email, telres, telcom, cel, endereco, cep, cidade, estado, "
                    "imagem)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {c.id, c.nome, c.loggin, salt, PasswordHash::digest(c.senha, salt), c.autorizado,
                 c.nascimento, c.email, c.telres, c.telcom, c.cel, c.endereco, c.cep, c.cidade,
                 c.estado, c.imagem}))
            return false;
    }
    return true;
}

// The professionals go in before the blocked stretches, because the search for Carla's course day
// reads her row back from the store.
bool DemoSeed::seedProfessionals() {
    struct Professional {
        qint64 id;
        QString nome, formacao, foto;
        QString off;  // weekday letters of Schedule::kWeekdayColumns, Sunday first: 'S' = off
        int abre, fecha, pausaDe, pausaAte;
    };
    // In "SSNNNNN" Ana is off on Sunday and Monday; in "NSSNNNN" Diego is off on Monday and
    // Tuesday but works on Sunday. Diego's pause from 0 to 0 is empty, since the end is exclusive.
    const QList<Professional> list = {
        {kAna, QStringLiteral("Ana Paula Ribeiro"), QStringLiteral("Cabeleireira e colorista"),
         QStringLiteral("ana-ribeiro.jpg"), QStringLiteral("SSNNNNN"), minutes(9, 0),
         minutes(18, 0), minutes(12, 0), minutes(13, 0)},
        {kBruno, QStringLiteral("Bruno Carvalho"), QStringLiteral("Barbeiro"),
         QStringLiteral("bruno-carvalho.jpg"), QStringLiteral("SNNNNNN"), minutes(10, 0),
         minutes(20, 0), minutes(15, 0), minutes(15, 30)},
        {kCarla, QStringLiteral("Carla Mendes"), QStringLiteral("Manicure e pedicure"),
         QStringLiteral("carla-mendes.jpg"), QStringLiteral("SNNSNNN"), minutes(8, 0),
         minutes(17, 0), minutes(11, 30), minutes(12, 30)},
        {kDiego, QStringLiteral("Diego Santos"), QStringLiteral("Massoterapeuta"), QString(),
         QStringLiteral("NSSNNNN"), minutes(13, 0), minutes(22, 0), 0, 0},
    };
    for (const Professional& p : list) {
        QVariantList days;
        // The letters are read Sunday first, the order in which the INSERT below names its weekday
        // columns; changing one without the other would shift the days off. Each text needs seven
        // letters, as at() does not allow an index past the end.
        for (int day = 0; day < 7; ++day)
            days.append(p.off.at(day) == QLatin1Char('S') ? QStringLiteral("S")
                                                          : QStringLiteral("N"));
        // Three lists are joined to fill the 15 marks: 4 values before the weekdays, 7 weekdays
        // and 4 times.
        if (!store_.exec(
                QStringLiteral("INSERT INTO profissional (id, nome, formacao, foto, domingo,"
                               " segunda, terca, quarta, quinta, sexta, sabado, abre, fecha,"
                               " pausa_de, pausa_ate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                               " ?, ?, ?, ?)"),
                QVariantList{p.id, p.nome, p.formacao, p.foto} + days +
                    QVariantList{p.abre, p.fecha, p.pausaDe, p.pausaAte}))
            return false;
    }
    // Ana works Saturday mornings only; Carla is away on a course one morning.
    const QDate course = nextWorkingDay(kCarla, today_.addDays(2));
    // A weekly block fills diasemana and leaves data NULL; a single block does the reverse. Here 6
    // is Saturday. The exclusive end of 23:10 also covers a slot starting at 23:00. The course is
    // placed on a day Carla works, as on a day off it would change nothing.
    return store_.exec(
               QStringLiteral("INSERT INTO bloqueio (idfuncionario, diasemana, de, ate,"
                              " motivo) VALUES (?, 6, ?, ?, ?)"),
               {kAna, minutes(14, 0), minutes(23, 10), QStringLiteral("Sábado só pela manhã")}) &&
           store_.exec(QStringLiteral("INSERT INTO bloqueio (idfuncionario, data, de, ate, motivo)"
                                      " VALUES (?, ?, ?, ?, ?)"),
                       {kCarla, isoDate(course), minutes(9, 0), minutes(12, 0),
                        QStringLiteral("Curso de atualização")});
}

// Each service is inserted together with its link to the one professional who performs it. Without
// the link BookingRules refuses the service as not performed by that person.
bool DemoSeed::seedServices() {
    struct Service {
        qint64 id;
        QString nome;
        int centavos, duracao;
        QString descricao, categoria;
        int sessao;
        qint64 profissional;
    };
    // Prices are in centavos and durations in minutes, so 8000 and 50 mean 80.00 and 50 minutes.
    // Only the drainage is marked as a package session. The relaxing massage shares its category
    // "corpo", so a customer with sessions left who picks the massage gets "recomenda" from the
    // package check.
    const QList<Service> list = {
        {1, QStringLiteral("Corte feminino"), 8000, 50,
         QStringLiteral("Corte com lavagem e finalização."), QStringLiteral("cabelo"), 0, kAna},
        {2, QStringLiteral("Coloração"), 15000, 90,
         QStringLiteral("Coloração completa com produtos sem amônia."), QStringLiteral("cabelo"), 0,
         kAna},
        {3, QStringLiteral("Escova"), 5500, 40,
         QStringLiteral("Escova modeladora, lisa ou com cachos."), QStringLiteral("cabelo"), 0,
         kAna},
        {4, QStringLiteral("Corte masculino"), 4500, 30,
         QStringLiteral("Corte na tesoura ou na máquina, com acabamento."),
         QStringLiteral("cabelo"), 0, kBruno},
        {5, QStringLiteral("Barba"), 3500, 20, QStringLiteral("Barba com toalha quente e navalha."),
         QStringLiteral("barba"), 0, kBruno},
        {6, QStringLiteral("Manicure"), 3500, 30, QStringLiteral("Cutilagem e esmaltação."),
         QStringLiteral("unhas"), 0, kCarla},
        {7, QStringLiteral("Pedicure"), 4000, 40,
         QStringLiteral("Cutilagem, esfoliação e esmaltação."), QStringLiteral("unhas"), 0, kCarla},
        {8, QStringLiteral("Massagem relaxante"), 12000, 60,
         QStringLiteral("Massagem corporal com óleos aromáticos."), QStringLiteral("corpo"), 0,
         kDiego},
        {kDrenagem, QStringLiteral("Drenagem linfática"), 13000, 60,
         QStringLiteral("Sessão do Pacote Bem-Estar: drenagem manual."), QStringLiteral("corpo"), 1,
         kDiego},
    };
    // The || makes either failed insert end the step, and run() then rolls back the services
    // already written.
    for (const Service& s : list) {
        if (!store_.exec(
                QStringLiteral("INSERT INTO servico (id, nome, preco_centavos, duracao,"
                               " descricao, categoria, sessao_pacote) VALUES"
                               " (?, ?, ?, ?, ?, ?, ?)"),
                {s.id, s.nome, s.centavos, s.duracao, s.descricao, s.categoria, s.sessao}) ||
            !store_.exec(QStringLiteral("INSERT INTO profissional_servico (idfuncionario,"
                                        " idproduto) VALUES (?, ?)"),
                         {s.profissional, s.id}))
            return false;
    }
    // The contract is dated 30 days back, ahead of the past drainage appointment seeded from day
    // -21 on. That booking and the upcoming one both count against the 10 sessions, which leaves
    // Mariana 8.
    return store_.exec(QStringLiteral("INSERT INTO pacote (id, nome, idproduto_sessao, sessoes)"
                                      " VALUES (1, ?, ?, 10)"),
                       {QStringLiteral("Pacote Bem-Estar (10 sessões)"), kDrenagem}) &&
           store_.exec(QStringLiteral("INSERT INTO cliente_pacote (idcliente, idpacote,"
                                      " contratado_em) VALUES (?, 1, ?)"),
                       {kDemo, isoDate(today_.addDays(-30))});
}

// Counts from itself as the first candidate, then moves forward. For Diego, a Monday gives the
// Wednesday after two steps. Seven steps cover a whole week, so the loop also ends for somebody
// who never works; an unknown professional gets the start date back unchanged.
QDate DemoSeed::nextWorkingDay(qint64 professionalId, const QDate& from) const {
    const auto professional = Schedule(store_).professional(professionalId);
    QDate day = from;
    for (int i = 0; professional && i < 7 && !Schedule::worksOn(*professional, day); ++i)
        day = day.addDays(1);
    return day;
}

// Writes straight into the agenda without asking BookingRules, which would refuse appointments in
// the past. Nothing here checks for clashes, so callers must pick times that do not overlap.
bool DemoSeed::book(qint64 clientId, qint64 professionalId, qint64 serviceId, const QDate& date,
                    const QString& time) {
    QSqlQuery service = store_.run(
        QStringLiteral("SELECT preco_centavos, duracao FROM servico WHERE id = ?"), {serviceId});
    if (!service.next())
        return false;
    // The agenda keeps the price as text with two decimals: 13000 centavos become "130.00".
    // Dividing by 100.0 rather than 100 keeps the centavos.
    const QString price = QString::number(service.value(0).toInt() / 100.0, 'f', 2);
    // The booking is stamped 40 days back, earlier than the oldest seeded appointment, so none
    // seems to have been made after it took place. The slot count comes from the service's
    // duration, as it does in BookingRules::save().
    return store_.exec(
        QStringLiteral("INSERT INTO agenda (idcliente, idfuncionario, idproduto, data, hora, slots,"
                       " preco, tipo, criado_em) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {clientId, professionalId, serviceId, isoDate(date), time,
         Schedule::slotsFor(service.value(1).toInt()), price, QStringLiteral("Misto"),
         now_.addDays(-40).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
}

// Mariana gets two past and two coming appointments, and Carlos takes a time with each of the four
// professionals, so their agendas are not empty. Two searches can end on the same day: on a Sunday
// both of Ana's coming appointments fall on Tuesday, where 10:00 and 14:00 keep them apart.
// Diego's 16:00 and 18:00, an hour each, do the same.
bool DemoSeed::seedAppointments() {
    return book(kDemo, kDiego, kDrenagem, nextWorkingDay(kDiego, today_.addDays(-21)),
                QStringLiteral("15:00")) &&
           book(kDemo, kAna, 1, nextWorkingDay(kAna, today_.addDays(-10)),
                QStringLiteral("10:00")) &&
           book(kDemo, kAna, 3, nextWorkingDay(kAna, today_.addDays(1)), QStringLiteral("10:00")) &&
           book(kDemo, kDiego, kDrenagem, nextWorkingDay(kDiego, today_.addDays(2)),
                QStringLiteral("16:00")) &&
           book(kCarlos, kAna, 3, nextWorkingDay(kAna, today_), QStringLiteral("14:00")) &&
           book(kCarlos, kBruno, 4, nextWorkingDay(kBruno, today_), QStringLiteral("11:00")) &&
           book(kCarlos, kDiego, 8, nextWorkingDay(kDiego, today_), QStringLiteral("18:00")) &&
           book(kCarlos, kCarla, 6, nextWorkingDay(kCarla, today_.addDays(1)),
                QStringLiteral("15:00"));
}

// Purchases and bonus entries are dated by days before today, so the history keeps its spacing
// whenever the seed runs.
bool DemoSeed::seedLoyalty() {
    struct Purchase {
        qint64 client;
        int daysAgo;
        QString what;
        int subtotal, discount;
    };
    // Amounts are in centavos, and the discount stays in a column of its own instead of being
    // taken off the subtotal: the first instalment is stored as 12000 and 2000, not as 10000.
    const QList<Purchase> purchases = {
        {kDemo, 75, QStringLiteral("Coloração"), 15000, 0},
        {kDemo, 50, QStringLiteral("Pacote Bem-Estar (1ª parcela)"), 12000, 2000},
        {kDemo, 30, QStringLiteral("Corte feminino"), 8000, 0},
        {kDemo, 10, QStringLiteral("Manicure, pedicure e escova"), 13500, 500},
        {kCarlos, 20, QStringLiteral("Corte masculino"), 4500, 0},
    };
    for (const Purchase& p : purchases) {
        if (!store_.exec(
                QStringLiteral("INSERT INTO compra (idcliente, data, descricao,"
                               " subtotal_centavos, desconto_centavos) VALUES"
                               " (?, ?, ?, ?, ?)"),
                {p.client, isoDate(today_.addDays(-p.daysAgo)), p.what, p.subtotal, p.discount}))
            return false;
    }
    struct Bonus {
        int daysAgo;
        QString why;
        int plus, minus;
    };
    // Each entry either adds or takes away, with the other column at 0. In total 7 are added and 3
    // taken away, so the entries come to 4.
    const QList<Bonus> bonuses = {
        {60, QStringLiteral("Bônus de aniversário"), 5, 0},
        {40, QStringLiteral("Indicação de amiga"), 2, 0},
        {15, QStringLiteral("Resgate: escova"), 0, 3},
    };
    // The bonus rows all belong to Mariana; Carlos has a purchase but no bonus entry.
    for (const Bonus& b : bonuses) {
        if (!store_.exec(QStringLiteral("INSERT INTO bonus (idcliente, data, motivo, acrescimo,"
                                        " desconto) VALUES (?, ?, ?, ?, ?)"),
                         {kDemo, isoDate(today_.addDays(-b.daysAgo)), b.why, b.plus, b.minus}))
            return false;
    }
    return true;
}

// Only the rows are written here. paintPictures() later reads them back and makes a file for each
// name, so a photo added to this list gets its picture without further code.
bool DemoSeed::seedPhotos() {
    struct Photo {
        int daysAgo;
        QString time, name;
        qint64 professional;
    };
    // The list runs from the newest visit to the oldest. Ids are given in the order of insertion,
    // and paintPictures() sorts by id, so the position here also decides which look and title a
    // photo gets.
    const QList<Photo> photos = {
        {10, QStringLiteral("11:00:00"), QStringLiteral("mariana-anterior-1.jpg"), kAna},
        {30, QStringLiteral("10:40:00"), QStringLiteral("mariana-anterior-2.jpg"), kAna},
        {75, QStringLiteral("14:30:00"), QStringLiteral("mariana-anterior-3.jpg"), kAna},
        {120, QStringLiteral("09:30:00"), QStringLiteral("mariana-anterior-4.jpg"), kCarla},
        {150, QStringLiteral("16:00:00"), QStringLiteral("mariana-anterior-5.jpg"), kAna},
    };
    // Date and time are joined as "yyyy-MM-dd HH:mm:ss". paintPictures() cuts the first ten
    // characters off again as the date, so the date must stay in front and keep its length.
    for (const Photo& p : photos) {
        if (!store_.exec(
                QStringLiteral("INSERT INTO foto (idcliente, nomefoto, datafoto,"
                               " idfuncionario) VALUES (?, ?, ?, ?)"),
                {kDemo, p.name, isoDate(today_.addDays(-p.daysAgo)) + QLatin1Char(' ') + p.time,
                 p.professional}))
            return false;
    }
    return true;
}

// The link column is UNIQUE, so repeating one would fail the insert and with it the whole seed.
// The description is left to its default, an empty text.
bool DemoSeed::seedVideos() {
    const QList<QPair<QString, QString>> videos = {
        {QStringLiteral("Conheça o Espaço Beleza & Cia"), QStringLiteral("tourEspaco1")},
        {QStringLiteral("Cuidados com cabelos coloridos"), QStringLiteral("cabeloCor22")},
        {QStringLiteral("Massagem relaxante: como funciona"), QStringLiteral("massagem333")},
        {QStringLiteral("Unhas perfeitas em casa"), QStringLiteral("unhasCasa44")},
    };
    for (const auto& video : videos) {
        if (!store_.exec(QStringLiteral("INSERT INTO video (titulo, link) VALUES (?, ?)"),
                         {video.first, video.second}))
            return false;
    }
    return true;
}

// An owner of 0 is stored as NULL, the mark of the business's own pictures. The invalid QVariant
// is what makes it NULL, since run() changes only null strings into empty texts. Adding a name
// again replaces its owner, because the name is the primary key.
bool DemoSeed::addPicture(const QString& name, qint64 ownerId) {
    return store_.exec(
        QStringLiteral("INSERT OR REPLACE INTO arquivo (nome, idcliente) VALUES (?, ?)"),
        {name, ownerId > 0 ? QVariant(ownerId) : QVariant()});
}

// Needs the rows of seedPhotos() and an existing folder, hence ensure() before anything is drawn.
// Each file is saved before its row is added, so a picture that could not be written is not listed
// in arquivo.
bool DemoSeed::paintPictures(QString* error) {
    if (!pictures_.ensure()) {
        *error = QStringLiteral("could not make the picture folder");
        return false;
    }
    using Hair = PicturePainter::Hair;
    using Look = PicturePainter::Look;
    struct Portrait {
        QString name;
        Look look;
        QSize size;
        qint64 owner;
    };
    // The names must equal those in the professionals' foto column and in Mariana's imagem, as
    // nothing else ties a file to its person. Diego has no photo name and so no portrait. The last
    // value is the owner: 0 for the professionals, Mariana's id for her profile picture.
    const QList<Portrait> portraits = {
        {QStringLiteral("ana-ribeiro.jpg"),
         Look{QColor(0xd6, 0xe9, 0xff), QColor(0xf7, 0xfb, 0xff), QColor(0xe8, 0xb8, 0x92),
              QColor(0x8a, 0x3b, 0x1e), QColor(0x00, 0x66, 0x99), Hair::Long, false, false},
         QSize(240, 300), 0},
        {QStringLiteral("bruno-carvalho.jpg"),
         Look{QColor(0xe4, 0xf5, 0xe0), QColor(0xfa, 0xff, 0xf7), QColor(0xc6, 0x8e, 0x62),
              QColor(0x2b, 0x1d, 0x14), QColor(0x33, 0x33, 0x33), Hair::Short, true, false},
         QSize(240, 300), 0},
        {QStringLiteral("carla-mendes.jpg"),
         Look{QColor(0xff, 0xe4, 0xec), QColor(0xff, 0xf8, 0xfa), QColor(0x9c, 0x68, 0x4a),
              QColor(0x1e, 0x12, 0x0c), QColor(0xcc, 0x33, 0x66), Hair::Curly, false, true},
         QSize(240, 300), 0},
        {QStringLiteral("mariana-perfil.jpg"),
         marianaLook(QColor(0x6b, 0x3e, 0x26), Hair::Long, QColor(0xff, 0xe0, 0xcc)),
         QSize(200, 240), kDemo},
    };
    // The error names the picture that failed, whether it was the file or its row that could not
    // be written.
    for (const Portrait& p : portraits) {
        if (!PicturePainter::saveJpeg(PicturePainter::portrait(p.look, p.size),
                                      QDir(pictures_.root()).absoluteFilePath(p.name)) ||
            !addPicture(p.name, p.owner)) {
            *error = QStringLiteral("could not write %1").arg(p.name);
            return false;
        }
    }
    const QString noPhoto = QStringLiteral("erroimagemmobile.jpg");
    const QString promo = QStringLiteral("promocao.jpg");
    // The || chain saves both files before it adds either row and stops at the first failure, so
    // the message covers the two pictures together.
    if (!PicturePainter::saveJpeg(PicturePainter::noPhoto(QSize(200, 240)),
                                  QDir(pictures_.root()).absoluteFilePath(noPhoto)) ||
        !PicturePainter::saveJpeg(
            PicturePainter::promotion(QStringLiteral("Semana da Beleza"),
                                      QStringLiteral("20% de desconto em escova e hidratação"),
                                      QSize(395, 300)),
            QDir(pictures_.root()).absoluteFilePath(promo)) ||
        !addPicture(noPhoto, 0) || !addPicture(promo, 0)) {
        *error = QStringLiteral("could not write the business pictures");
        return false;
    }

    // Earlier visits: a thumbnail in imgclientes/ and its enlarged copy in ampli/.
    QSqlQuery photos = store_.run(
        QStringLiteral("SELECT f.nomefoto, f.datafoto, f.idfuncionario FROM foto f ORDER BY f.id"));
    // Looks and titles are matched to the photos by position, five of each for the five seeded
    // photos.
    const QList<Look> looks = {
        marianaLook(QColor(0x6b, 0x3e, 0x26), Hair::Long, QColor(0xff, 0xe0, 0xcc)),
        marianaLook(QColor(0x3a, 0x22, 0x16), Hair::Long, QColor(0xe0, 0xee, 0xff)),
        marianaLook(QColor(0xb3, 0x4a, 0x1f), Hair::Long, QColor(0xff, 0xe9, 0xc7)),
        marianaLook(QColor(0x6b, 0x3e, 0x26), Hair::Bun, QColor(0xf0, 0xe4, 0xff)),
        marianaLook(QColor(0x5a, 0x33, 0x20), Hair::Bun, QColor(0xdf, 0xf6, 0xef)),
    };
    const QStringList titles = {QStringLiteral("Corte feminino"), QStringLiteral("Escova"),
                                QStringLiteral("Coloração"), QStringLiteral("Manicure"),
                                QStringLiteral("Penteado")};
    int index = 0;
    // The query stays open while rows are added in the loop. That does not disturb it, because the
    // additions go to arquivo and the query reads foto.
    while (photos.next()) {
        const QString name = photos.value(0).toString();
        const QDate date = QDate::fromString(photos.value(1).toString().left(10), Qt::ISODate);
        // The remainder keeps the index inside the list when there are more photos than looks: a
        // sixth photo, index 5, would start again with the first look.
        const Look& look = looks.at(index % looks.size());
        const QString title = titles.at(index % titles.size());
        // The date drawn into the picture is day first, as Brazilian readers expect, unlike the
        // ISO form in the store.
        const QString shown = date.toString(QStringLiteral("dd/MM/yyyy"));
        // The same scene is drawn twice, at 180 by 150 and at 400 by 330, instead of scaling one
        // up. Both files carry the same name in different folders, so one row in arquivo serves
        // for the two.
        if (!PicturePainter::saveJpeg(PicturePainter::visit(look, title, shown, QSize(180, 150)),
                                      QDir(pictures_.root()).absoluteFilePath(name)) ||
            !PicturePainter::saveJpeg(PicturePainter::visit(look, title, shown, QSize(400, 330)),
                                      QDir(pictures_.enlargedRoot()).absoluteFilePath(name)) ||
            !addPicture(name, 0)) {
            *error = QStringLiteral("could not write %1").arg(name);
            return false;
        }
        ++index;
    }
    return true;
}
