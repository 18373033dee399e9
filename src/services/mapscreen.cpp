/*
 * Shows the business's map page with a strip below it holding the name, a call button and the
 * address. setUp measures the name and places the rest of the strip from its width, then vermapa
 * opens the page through PageScreen. Name and address stay hidden until handleLoad sees a
 * successful load, while the call button shows at once. encerramapa undoes the visit and returns
 * to screen 2.
 */
#include "services/mapscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QtMath>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/stage.h"
#include "platform/addressopener.h"

namespace services {

namespace {
constexpr int kNameX = 9;
constexpr int kNameY = 408;
constexpr int kCallY = 403;
constexpr int kCallWidth = 150;
}  // namespace

MapScreen::MapScreen(PageServices services, platform::AddressOpener& opener)
    : PageScreen(26, std::move(services), QStringLiteral("animamapa"),
                 QStringLiteral("carregandomapa")),
      opener_(opener) {
    // Left with no width here, since its place depends on the name; setUp gives it one.
    mapendereco = controls::label(this, QStringLiteral("mapendereco"), QString(),
                                  QRect(0, 404, 0, 72), 15, Look::Caption);
    mapendereco->setTextFormat(Qt::PlainText);
    botaocall = controls::button(this, QStringLiteral("botaocall"), QStringLiteral("Ligar"),
                                 QRect(0, kCallY, kCallWidth, 48));
    botaocall->setAccessibleName(QStringLiteral("Ligar"));
    fechamapa = controls::button(this, QStringLiteral("fechamapa"), QStringLiteral("Fechar"),
                                 QRect(640, 408, 136, 48), Look::Secondary, 18);
    fechamapa->setAccessibleName(QStringLiteral("Fechar"));
}

void MapScreen::setUp() {
    mapendereco->hide();  // 1
    makeView();
    mapendereco->setText(app_.config.endereco.value_or(QString()));

    myLabel = new QLabel(this);  // 2
    myLabel->setObjectName(QStringLiteral("myLabel"));
    myLabel->setTextFormat(Qt::PlainText);
    myLabel->setText(app_.config.cliente.value_or(QString()));
    QFont f(QStringLiteral("Fonte1"));
    f.setStyleStrategy(QFont::PreferAntialias);
    myLabel->setFont(f);
    DesignArea::setFontSize(myLabel, 25);
    QPalette p = myLabel->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    myLabel->setPalette(p);
    // Sized to its text, in design units, from its left edge.
    const QSizeF scale = DesignArea::scaleOf(this);
    // The hint depends on the font, so it is read after the font and its size are set. It comes in
    // widget pixels and is divided back to design units: 150 pixels at scale 1.5 make 100.
    // Rounding up keeps the last letter from being cut.
    const QSize hint = myLabel->sizeHint();
    const int width = qCeil(hint.width() / scale.width());
    DesignArea::place(myLabel, QRect(kNameX, kNameY, width, qCeil(hint.height() / scale.height())));
    myLabel->raise();
    myLabel->hide();

    const int callX = width + 50;  // 3
    DesignArea::place(botaocall, QRect(callX, kCallY, kCallWidth, 48));
    botaocall->show();
    botaocall->raise();
    // The address fills the band between the call button and the close.
    const int addressX = callX + kCallWidth + 16;
    // A name 100 wide puts the button at 150 and the address at 316, with 316 units left before
    // 632. From a name of 416 on nothing is left, and qMax stops the width from going negative.
    DesignArea::place(mapendereco, QRect(addressX, 404, qMax(0, 632 - addressX), 72));

    vermapa();  // 4
    connect(fechamapa, &QPushButton::clicked, this, &MapScreen::encerramapa,
            Qt::UniqueConnection);  // 5
    connect(botaocall, &QPushButton::clicked, this, &MapScreen::callbotao, Qt::UniqueConnection);
}

void MapScreen::vermapa() {
    openPage(
        QStringLiteral("/mapa.php"), QStringLiteral("onKey2"), [this](QKeyEvent* e) { onKey2(e); },
        [this](bool ok) { handleLoad(ok); });
}

void MapScreen::onKey2(QKeyEvent* event) {
    stepHistory(event);
}

void MapScreen::handleLoad(bool ok) {
    if (loadSucceeded(ok)) {
        mapendereco->show();
        // encerramapa deletes the label and clears the pointer, hence the test.
        if (myLabel) {
            myLabel->show();
        }
    }
}

void MapScreen::encerramapa() {
    delete myLabel;
    myLabel = nullptr;
    collapse();
    botaocall->hide();
    stage_.goTo(2);
}

void MapScreen::callbotao() {
    // Built from its parts, not parsed from a text, so a `#` or `?` in the number stays in the
    // path and does not start a fragment or a query.
    QUrl tel;
    tel.setScheme(QStringLiteral("tel"));
    tel.setPath(app_.config.telefone.value_or(QString()));
    if (!opener_.open(tel)) {
        stage_.log(QStringLiteral("nada neste aparelho atende %1").arg(tel.toString()));
    }
}

}  // namespace services
