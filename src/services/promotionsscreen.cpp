/*
 * Shows the promotions page in the inherited web view, under a heading and with a closing button.
 * `setUp` hides the heading, makes the view and then opens the page through `verfato`. The load's
 * result comes back to `handleLoad2`, which brings the heading out on success only, and `fato`
 * leaves for screen 2.
 */
#include "services/promotionsscreen.h"

#include <QLabel>
#include <QPushButton>

#include "app/controls.h"
#include "app/stage.h"

namespace services {

PromotionsScreen::PromotionsScreen(PageServices services)
    : PageScreen(20, std::move(services), QStringLiteral("animapromo"),
                 QStringLiteral("carregandopromo")) {
    dizeres = controls::label(this, QStringLiteral("dizeres"),
                              QStringLiteral("Promoções exclusivas para clientes do aplicativo"),
                              QRect(200, 408, 576, 48), 20, Look::Heading);
    pizza = controls::bottomButton(this, QStringLiteral("pizza"), QStringLiteral("Fechar"), 160);
    pizza->setAccessibleName(QStringLiteral("Fechar"));
}

void PromotionsScreen::setUp() {
    // A repeated set-up hides the heading again, so it never stands over a page that has yet to
    // load.
    dizeres->hide();  // 1
    makeView();       // 2
    verfato();        // 3
    // The unique type keeps a second set-up from adding a second connection: one tap runs `fato`
    // once.
    connect(pizza, &QPushButton::clicked, this, &PromotionsScreen::fato,
            Qt::UniqueConnection);  // 4
}

void PromotionsScreen::verfato() {
    openPage(
        QStringLiteral("/pagina.php"), QStringLiteral("nachave"),
        [this](QKeyEvent* e) { nachave(e); }, [this](bool ok) { handleLoad2(ok); });
}

void PromotionsScreen::nachave(QKeyEvent* event) {
    stepHistory(event);
}

void PromotionsScreen::handleLoad2(bool ok) {
    if (loadSucceeded(ok)) {
        dizeres->show();
    }
}

void PromotionsScreen::fato() {
    collapse();
    stage_.goTo(2);
}

}  // namespace services
