/*
 * Builds complete HTML pages as strings for the web host, the business's server and the video
 * site. webHost() and businessPage() pick a page by exact path and return nullopt for an unknown
 * one, which leaves the 404 to the caller. The page methods make a body and hand it to page(),
 * which adds the frame, the styles and the business's name. Names, prices and video titles are
 * read from the store on each call, so a change in the data shows on the next request. Text from
 * the store or the request must pass through esc() on its way into the markup.
 */
#include "webpages.h"

#include <QFile>
#include <QSqlQuery>
#include <iterator>

#include "businessstore.h"

namespace {
// Replaces <, >, & and double quotes, so the result fits element text and double-quoted
// attributes, but not single-quoted ones.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// Plain pointers to UTF-8 literals, which is why readers convert them with fromUtf8() before use.
struct Promotion {
    const char* title;
    const char* summary;
    const char* details;
};
// The position plus one is the number in a promo link, so reordering the entries changes what an
// existing link opens.
const Promotion kPromotions[] = {
    {"Semana da Beleza", "20% de desconto em escova e hidratação de segunda a quinta.",
     "Válido para agendamentos pelo aplicativo, de segunda a quinta-feira, das 9h às 17h. "
     "Não cumulativo com outras promoções."},
    {"Pacote Bem-Estar", "10 sessões de drenagem linfática com preço especial.",
     "Contrate na recepção e agende cada sessão pelo aplicativo. As sessões valem por seis meses."},
    {"Dia do Noivo", "Corte masculino e barba por um preço só às sextas.",
     "Às sextas-feiras, com o Bruno. Traga um amigo e ganhe 2 pontos de fidelidade."},
};
}  // namespace

// Keeps a reference, so the store must outlive the pages.
WebPages::WebPages(const BusinessStore& store) : store_(store) {}

// Takes the title as plain text and escapes it here, but inserts body as it is. Callers must
// escape what they put into body and must not escape the title, or its entities would show.
QString WebPages::page(const QString& title, const QString& body) const {
    // One arg() call with all three texts fills the markers in a single pass, so a "%1" inside
    // body isn't replaced again. The percent sign in "width:100%;" has no digit after it and
    // stays.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%1</title><style>"
               "body{margin:0;font-family:'DejaVu Sans',Arial,sans-serif;color:#003366;"
               "background:linear-gradient(#f4f8fc,#e3edf7);}"
               "header{background:#003366;color:#fff;padding:12px 20px;font-size:24px;}"
               "main{padding:12px 20px;} .card{background:#fff;border-radius:10px;padding:12px "
               "16px;"
               "margin:10px 0;box-shadow:0 1px 4px rgba(0,0,0,.15);}"
               "a{color:#003399;} .price{color:#ff0000;font-weight:bold;} .muted{color:#666;}"
               "table{border-collapse:collapse;width:100%;} td,th{padding:6px;text-align:left;"
               "border-bottom:1px solid #d5dde6;}"
               "</style></head><body><header>%2</header><main>%3</main></body></html>\n")
        .arg(esc(title), esc(store_.setting(QStringLiteral("nome"))), body);
}

std::optional<QString> WebPages::webHost(const QString& path) const {
    if (path == QLatin1String("/") || path == QLatin1String("/index.html"))
        return home();
    for (const char* network : {"blog", "twitter", "orkut", "facebook"}) {
        // The match is exact, so "/blog" gives a page while "/blog/" and "/Blog" don't.
        if (path == QLatin1Char('/') + QLatin1String(network))
            return social(QString::fromLatin1(network));
    }
    return std::nullopt;
}

// Expects the path without the folder of dominio, which the server's route() has already removed.
std::optional<QString> WebPages::businessPage(const QString& path, const QUrlQuery& query) const {
    if (path == QLatin1String("/pagina.php"))
        return promotions(query);
    if (path == QLatin1String("/mapa.php"))
        return map(query);
    if (path == QLatin1String("/servicos.php"))
        return services();
    return std::nullopt;
}

QString WebPages::home() const {
    // Links here start with a slash because this host has no folder prefix, unlike the business's
    // server.
    const QString body = QStringLiteral(
                             "<div class=\"card\"><h2>Bem-vindo!</h2><p>%1</p><p>Telefone: "
                             "<span class=\"price\">%2</span></p><p>Agende seus horários pelo "
                             "aplicativo do salão.</p></div>"
                             "<div class=\"card\"><a href=\"/blog\">Blog</a> · "
                             "<a href=\"/twitter\">Twitter</a> · <a href=\"/facebook\">Facebook</a>"
                             "</div>")
                             .arg(esc(store_.setting(QStringLiteral("endereco"))),
                                  esc(store_.setting(QStringLiteral("telefone"))));
    return page(QStringLiteral("Início"), body);
}

QString WebPages::social(const QString& network) const {
    // Only the heading is capitalised, "blog" becoming "Blog"; the page title keeps the name as
    // given.
    const QString body = QStringLiteral(
                             "<div class=\"card\"><h2>%1</h2><p>Novidades, dicas e fotos do nosso "
                             "dia a dia.</p><p class=\"muted\">Página de demonstração.</p>"
                             "<p><a href=\"/\">Voltar ao início</a></p></div>")
                             .arg(esc(network.left(1).toUpper() + network.mid(1)));
    return page(network, body);
}

QString WebPages::promotions(const QUrlQuery& query) const {
    bool ok = false;
    // A missing or non-numeric promo clears ok, and 0 or 4 falls outside 1 to 3; each of these
    // leads to the full list instead of an error. promo=2 opens kPromotions[1].
    const int chosen = query.queryItemValue(QStringLiteral("promo")).toInt(&ok);
    const int count = int(std::size(kPromotions));
    if (ok && chosen >= 1 && chosen <= count) {
        const Promotion& p = kPromotions[chosen - 1];
        const QString body =
            QStringLiteral(
                "<div class=\"card\"><h2>%1</h2><p>%2</p><p>%3</p>"
                "<p><a href=\"pagina.php\">Todas as promoções</a></p></div>")
                .arg(esc(QString::fromUtf8(p.title)), esc(QString::fromUtf8(p.summary)),
                     esc(QString::fromUtf8(p.details)));
        // The title goes in unescaped because page() escapes it.
        return page(QString::fromUtf8(p.title), body);
    }
    QString body = QStringLiteral("<h2>Promoções</h2>");
    // The number is filled in by a second arg() call, which scans the titles and summaries already
    // inserted. These must not hold a percent sign followed by a digit; "20% de" is fine.
    for (int i = 0; i < count; ++i)
        body += QStringLiteral(
                    "<div class=\"card\"><h3>%1</h3><p>%2</p>"
                    "<a href=\"pagina.php?promo=%3\">Saiba mais</a></div>")
                    .arg(esc(QString::fromUtf8(kPromotions[i].title)),
                         esc(QString::fromUtf8(kPromotions[i].summary)))
                    .arg(i + 1);
    return page(QStringLiteral("Promoções"), body);
}

QString WebPages::map(const QUrlQuery& query) const {
    // Only the presence of the key counts, so trajeto=0 shows the directions too.
    if (query.hasQueryItem(QStringLiteral("trajeto"))) {
        const QString body = QStringLiteral(
                                 "<div class=\"card\"><h2>Como chegar</h2><ol>"
                                 "<li>Pela Av. São João, siga até a Rua das Acácias.</li>"
                                 "<li>Vire à direita; estamos no número indicado abaixo.</li>"
                                 "<li>Estacionamento conveniado na esquina.</li></ol>"
                                 "<p><b>%1</b><br>%2</p><p><a href=\"mapa.php\">Voltar ao mapa</a>"
                                 "</p></div>")
                                 .arg(esc(store_.setting(QStringLiteral("nome"))),
                                      esc(store_.setting(QStringLiteral("endereco"))));
        return page(QStringLiteral("Como chegar"), body);
    }
    // A drawn street map with the business's marker.
    const QString svg = QStringLiteral(
        "<svg viewBox=\"0 0 760 300\" width=\"100%\" role=\"img\" aria-label=\"Mapa\">"
        "<rect width=\"760\" height=\"300\" fill=\"#eef3e6\"/>"
        "<rect x=\"40\" y=\"30\" width=\"180\" height=\"90\" fill=\"#d7e8c8\"/>"
        "<rect x=\"520\" y=\"180\" width=\"200\" height=\"90\" fill=\"#d7e8c8\"/>"
        "<path d=\"M0 150 H760\" stroke=\"#fff\" stroke-width=\"26\"/>"
        "<path d=\"M380 0 V300\" stroke=\"#fff\" stroke-width=\"22\"/>"
        "<path d=\"M0 260 L760 60\" stroke=\"#fff\" stroke-width=\"14\"/>"
        "<text x=\"20\" y=\"142\" font-size=\"14\" fill=\"#777\">Rua das Acácias</text>"
        "<text x=\"390\" y=\"24\" font-size=\"14\" fill=\"#777\">Av. São João</text>"
        "<circle cx=\"430\" cy=\"122\" r=\"16\" fill=\"#ff0000\"/>"
        "<circle cx=\"430\" cy=\"122\" r=\"6\" fill=\"#fff\"/>"
        "<path d=\"M418 132 L430 160 L442 132 Z\" fill=\"#ff0000\"/></svg>");
    // The drawing goes in unescaped because it is markup; the two settings are escaped. The link
    // is relative, so it stays inside the folder when dominio has one.
    const QString body =
        QStringLiteral(
            "<div class=\"card\">%1<p><b>%2</b><br>%3</p>"
            "<p><a id=\"trajeto\" href=\"mapa.php?trajeto=1\">Como chegar</a></p></div>")
            .arg(svg, esc(store_.setting(QStringLiteral("nome"))),
                 esc(store_.setting(QStringLiteral("endereco"))));
    return page(QStringLiteral("Como chegar"), body);
}

QString WebPages::services() const {
    QString body = QStringLiteral("<h2>Nossos serviços</h2>");
    // The inner joins list a service once for each professional who offers it and leave out
    // professionals with none. Sorting by p.id first keeps a professional's rows together, which
    // the grouping below relies on.
    QSqlQuery query = store_.run(QStringLiteral(
        "SELECT p.nome, p.formacao, s.nome, s.descricao, s.duracao, s.preco_centavos FROM servico s"
        " JOIN profissional_servico ps ON ps.idproduto = s.id"
        " JOIN profissional p ON p.id = ps.idfuncionario ORDER BY p.id, s.nome"));
    // Name of the professional whose card is being filled; open tells whether a table still awaits
    // its closing tags.
    QString current;
    bool open = false;
    while (query.next()) {
        const QString professional = query.value(0).toString();
        // A change of name closes the card before, if there is one, and starts the next.
        if (professional != current) {
            if (open)
                body += QStringLiteral("</table></div>");
            body += QStringLiteral(
                        "<div class=\"card\"><h3>%1 <span class=\"muted\">· %2</span>"
                        "</h3><table>")
                        .arg(esc(professional), esc(query.value(1).toString()));
            current = professional;
            open = true;
        }
        // The store holds centavos: 4550 becomes 45.50 and then "R$ 45,50". QString::number()
        // writes a dot whatever the locale, so the replacement is enough; thousands get no
        // separator, as in "R$ 1234,56".
        const QString price =
            QStringLiteral("R$ ") + QString::number(query.value(5).toLongLong() / 100.0, 'f', 2)
                                        .replace(QLatin1Char('.'), QLatin1Char(','));
        body += QStringLiteral(
                    "<tr><td><b>%1</b><br><span class=\"muted\">%2</span></td>"
                    "<td>%3 min</td><td class=\"price\">%4</td></tr>")
                    .arg(esc(query.value(2).toString()), esc(query.value(3).toString()),
                         query.value(4).toString(), price);
    }
    // Closes the last card, which no change of name follows. With no rows, open is still false and
    // the page has just its heading and footer.
    if (open)
        body += QStringLiteral("</table></div>");
    body += QStringLiteral(
        "<p class=\"muted\">Agende pelo aplicativo. <a href=\"mapa.php?trajeto=1\">Como "
        "chegar</a></p>");
    return page(QStringLiteral("Serviços"), body);
}

// The id comes from the request, so it is bound as a parameter and not joined into the SQL.
std::optional<QString> WebPages::watchPage(const QString& videoId) const {
    QSqlQuery query =
        store_.run(QStringLiteral("SELECT titulo FROM video WHERE link = ?"), {videoId});
    // No row means an unknown video; the caller then answers with missingVideoPage().
    if (!query.next())
        return std::nullopt;
    const QString title = query.value(0).toString();
    // Markers are filled by number, not by position, so %3 may stand first and still gets
    // kVideoPath. That path doesn't contain the id: each video plays the same file, and only the
    // title and id differ.
    const QString body = QStringLiteral(
                             "<div class=\"card\"><video id=\"video\" src=\"%3\" autoplay "
                             "loop playsinline controls style=\"width:100%;max-height:240px;"
                             "background:#111;border-radius:8px\"></video>"
                             "<h2>%1</h2><p class=\"muted\">Vídeo %2</p></div>")
                             .arg(esc(title), esc(videoId), kVideoPath);
    return page(title, body);
}

// Reads the clip from the program's Qt resources whole into memory on each call; if the resource
// can't be opened the answer is 404.
HttpReply WebPages::videoFile() const {
    QFile file(QStringLiteral(":/media/demo.webm"));
    if (!file.open(QIODevice::ReadOnly))
        return HttpReply::notFound();
    return HttpReply{QHttpServerResponder::StatusCode::Ok, "video/webm", file.readAll()};
}

// Shows the requested id, escaped. The 404 status isn't set here but by the caller.
QString WebPages::missingVideoPage(const QString& videoId) const {
    return page(QStringLiteral("Vídeo não encontrado"),
                QStringLiteral("<div class=\"card\"><h2>Vídeo não encontrado</h2>"
                               "<p class=\"muted\">%1</p></div>")
                    .arg(esc(videoId)));
}
