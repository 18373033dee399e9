/*
 * Turns the rows of an answer into SocialLinks and judges the caption.
 */
#include "services/sociallinks.h"

#include "exchange/xmlexchange.h"

namespace services {

SocialLinks SocialLinks::read(const exchange::Answer& answer) {
    const exchange::RowListAnswer rows = answer.rows();
    const auto value = [&rows](const char* name) {
        return rows.first(QString::fromLatin1(name)).value_or(QString());
    };
    SocialLinks links;
    links.youtube = value("youtube");
    links.blog = value("blog");
    links.twiter = value("twiter");
    links.orkut = value("orkut");
    links.chave = value("chave");
    return links;
}

bool SocialLinks::showsCaption() const {
    // An empty youtube is not "N", so the caption shows even with no link; "N" with just chave set
    // shows it too.
    const bool noLink = blog.isEmpty() && twiter.isEmpty() && orkut.isEmpty() && chave.isEmpty();
    return !(youtube == QStringLiteral("N") && noLink);
}

}  // namespace services
