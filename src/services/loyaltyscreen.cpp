/*
 * Builds the loyalty screen's widgets once and, on each visit, sends three requests in a row and
 * turns their answers into points and stars. setUp starts a fresh LoyaltySums and calls
 * consultapontos; its answer sends consultafidelidade, whose answer sends consultaparametros,
 * whose answer goes to showLevel. The handlers share the sums by pointer and carry their own Ask,
 * so a chain needs nothing from the screen until its last step. Results are written only there, so
 * the loading animation covers the whole chain.
 */
#include "services/loyaltyscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/screenref.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "services/loyaltypoints.h"

namespace services {

namespace {

// These labels mostly carry text from the app's state or the server. As plain text, a name holding
// `<b>` shows those characters, where QLabel would otherwise guess at rich text.
QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& at, int size, Look look,
                   Qt::Alignment align) {
    QLabel* l = controls::label(parent, name, QString(), at, size, look);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    return l;
}

}  // namespace

LoyaltyScreen::LoyaltyScreen(Stage& stage, FrameTicker& ticker, const AppState& app,
                             exchange::XmlExchange& exchange)
    : Screen(66), stage_(stage), app_(app), exchange_(exchange) {
    controls::titleBand(this, QStringLiteral("Fidelidade"));
    QWidget* card =
        controls::card(this, QStringLiteral("cartaofidelidade"), QRect(16, 76, 768, 320));
    clientefidelidade =
        plainLabel(card, QStringLiteral("clientefidelidade"), QRect(24, 16, 480, 36), 24,
                   Look::Heading, Qt::AlignLeft | Qt::AlignVCenter);
    empresafidelidade =
        plainLabel(card, QStringLiteral("empresafidelidade"), QRect(24, 52, 480, 28), 18,
                   Look::Caption, Qt::AlignLeft | Qt::AlignVCenter);
    txtpontos = plainLabel(card, QStringLiteral("txtpontos"), QRect(520, 8, 224, 56), 44,
                           Look::Heading, Qt::AlignRight | Qt::AlignVCenter);
    auto* unit = controls::label(card, QStringLiteral("legendapontos"), QStringLiteral("pontos"),
                                 QRect(520, 60, 224, 24), 16, Look::Caption);
    unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Five columns, 140 apart: x runs 48, 188, 328, 468, 608, and the last label ends at 728,
    // inside the 768 wide card. The place, the star and the label all centre on x + 60.
    for (int i = 0; i < 5; ++i) {
        const int x = 48 + i * 140;
        // A faint place for each star, so a missing one reads as still to earn.
        controls::card(card, QStringLiteral("lugarestrela%1").arg(i + 1),
                       QRect(x + 12, 100, 96, 96), Look::Card);
        // Made after its place: a later sibling is stacked on top, so the star covers the plate
        // but for a rim of 4 units.
        estrela[i] = new QSvgWidget(QStringLiteral(":/artwork/icon-star.svg"), card);
        estrela[i]->setObjectName(QStringLiteral("estrela%1").arg(i + 1));
        DesignArea::place(estrela[i], QRect(x + 16, 104, 88, 88));
        star[i] = plainLabel(card, QStringLiteral("star%1").arg(i + 1), QRect(x, 196, 120, 28), 18,
                             Look::Caption, Qt::AlignCenter);
    }
    visorestrela = plainLabel(card, QStringLiteral("visorestrela"), QRect(24, 240, 720, 56), 32,
                              Look::Heading, Qt::AlignCenter);

    // A child of the screen and not of the card, made after the card so that it lies over it.
    animafidelidade = new Spinner(ticker, this);
    animafidelidade->setObjectName(QStringLiteral("animafidelidade"));
    DesignArea::place(animafidelidade, QRect(360, 184, 80, 80));
    carregandofidelidade = controls::label(this, QStringLiteral("carregandofidelidade"),
                                           QStringLiteral("Carregando os seus pontos..."),
                                           QRect(160, 272, 480, 32), 20, Look::Heading);
    carregandofidelidade->setAlignment(Qt::AlignCenter);

    mingal = controls::bottomButton(this, QStringLiteral("mingal"), QStringLiteral("Voltar"), 160);
    mingal->setAccessibleName(mingal->text());
}

void LoyaltyScreen::setUp() {
    clientefidelidade->setText(app_.identity.nome.value_or(QString()));  // 1
    empresafidelidade->setText(app_.config.cliente.value_or(QString()));
    // The button outlives a visit while setUp runs on each one; without the unique connection, a
    // second visit would call minga twice for one click.
    connect(mingal, &QPushButton::clicked, this, &LoyaltyScreen::minga,
            Qt::UniqueConnection);  // 2
    // Stars lit by an earlier visit must not show while this one loads; showLevel lights them
    // again.
    for (QSvgWidget* s : estrela) {
        s->hide();  // 3
    }
    animafidelidade->show();
    animafidelidade->play();
    carregandofidelidade->show();
    // 4 and 6: a new chain from zero sums; a chain still out from an
    // earlier visit keeps its own.
    chain_ = std::make_shared<LoyaltySums>();
    // Has to come after the new chain is made, since the request's handler copies chain_ at this
    // point.
    consultapontos();  // 5
}

// Posts the customer's code as the one field `idcliente`. Ask is copied into each handler, so all
// three requests go to the same server for the same customer even if the app's state changes
// between them. The exchange is held as a bare pointer and must outlive the chain.
void LoyaltyScreen::Ask::send(const QString& script,
                              std::function<void(const exchange::Answer&)> read) const {
    exchange::Handlers handlers;
    // A failed transfer or an unreadable answer ends the chain silently: the
    // loading animation stays.
    handlers.onComplete = std::move(read);
    exchange->post(exchange::serverUrl(dominio, QStringLiteral("/sistema/php/") + script),
                   exchange::BodyStyle::Root, {{QStringLiteral("idcliente"), cod}},
                   std::move(handlers));
}

void LoyaltyScreen::consultapontos() {
    const Ask ask{&exchange_, app_.config.dominio.value_or(QString()),
                  app_.identity.cod.value_or(QString())};
    // The handler keeps its own copy of the chain pointer, so the sums stay alive after the screen
    // has moved on to a newer chain. It touches no member of the screen: `self` is only handed on.
    ask.send(
        QStringLiteral("consultapontos.php"), [self = ScreenRef<LoyaltyScreen>(this), ask,
                                               chain = chain_](const exchange::Answer& answer) {
            const exchange::RowListAnswer rows = answer.rows();
            // Rows of 100 less 10 and of 50 with no discount give sub 150, desc 10 and
            // resultpontos 140. A missing field counts as 0, and with no rows resultpontos stays
            // 0.
            for (int i = 0; i < rows.rowCount(); ++i) {
                chain->sub +=
                    loyalty::summand(rows.field(i, QStringLiteral("subtotal")).value_or(QString()));
                chain->desc +=
                    loyalty::summand(rows.field(i, QStringLiteral("desconto")).value_or(QString()));
                chain->resultpontos = chain->sub - chain->desc;
            }
            consultafidelidade(self, ask, chain);
        });
}

// Static, so that it can run when the screen that began the chain is no longer there.
void LoyaltyScreen::consultafidelidade(ScreenRef<LoyaltyScreen> self, const Ask& ask,
                                       const Chain& chain) {
    ask.send(QStringLiteral("consultafidelidade.php"), [self, ask,
                                                        chain](const exchange::Answer& answer) {
        const exchange::RowListAnswer rows = answer.rows();
        for (int i = 0; i < rows.rowCount(); ++i) {
            // Unlike the purchases' discounts, these two are already in points, so they are kept
            // apart and join the sum only after the money has been divided by valorpontos.
            chain->acrescimo +=
                loyalty::summand(rows.field(i, QStringLiteral("acrescimo")).value_or(QString()));
            chain->desconto +=
                loyalty::summand(rows.field(i, QStringLiteral("desconto")).value_or(QString()));
        }
        consultaparametros(self, ask, chain);
    });
}

void LoyaltyScreen::consultaparametros(ScreenRef<LoyaltyScreen> self, const Ask& ask,
                                       const Chain& chain) {
    ask.send(QStringLiteral("consultaparametros.php"),
             [self, chain](const exchange::Answer& answer) {
                 // The answers of an earlier visit's chain change nothing here.
                 if (self && self->chain_ == chain) {
                     // `self` is tested first, so chain_ is read only from a live screen.
                     // Comparing pointers, not sums, tells two visits apart even when their values
                     // are equal.
                     self->showLevel(answer, *chain);
                 }
             });
}

// With resultpontos 140, valorpontos "10", acrescimo 5 and desconto 2 the points are 14 + 5 - 2 =
// 17. Against thresholds 5, 10, 15, 20, 25, 30 that falls between the third and fourth, so three
// stars show. Exactly 15 points would give two, as the lower row is met first.
void LoyaltyScreen::showLevel(const exchange::Answer& answer, const LoyaltySums& sums) {
    const exchange::RowListAnswer rows = answer.rows();
    // An absent parameter becomes an empty text: a threshold of 0, or no points at all when it is
    // valorpontos.
    const auto first = [&rows](const QString& name) {
        return rows.first(name).value_or(QString());
    };
    const std::optional<qint32> points =
        loyalty::points(sums.resultpontos, first(QStringLiteral("valorpontos")), sums.acrescimo,
                        sums.desconto);  // 1, 2
    // No finite points (no amount per point): no number and no star.
    txtpontos->setText(points ? QString::number(*points) : QString());  // 3
    loyalty::Thresholds t{};
    for (int i = 0; i < 6; ++i) {
        const QString text = first(QStringLiteral("valor%1").arg(i + 1));
        // Six thresholds but five labels: valor6 only feeds the ladder. The label shows the
        // server's text as it came, while the threshold loses its fraction, so "100.5" is shown
        // and 100 is compared.
        if (i < 5) {
            star[i]->setText(text);  // 4
        }
        t[i] = loyalty::threshold(text);  // 5
    }
    // Without points the level is 0, which hides every star below and keeps the empty optional
    // from being read.
    const int level = points ? loyalty::stars(*points, t) : 0;  // 6
    for (int i = 0; i < 5; ++i) {
        estrela[i]->setVisible(i < level);
    }
    if (level > 0) {
        visorestrela->setText(loyalty::caption(level));
    }
    animafidelidade->hide();  // 7
    animafidelidade->stop();
    carregandofidelidade->hide();
}

void LoyaltyScreen::minga() {
    stage_.goTo(2);
}

}  // namespace services
