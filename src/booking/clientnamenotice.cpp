/*
 * Shows a card whose look follows the step counter inherited from Clip. open() starts the run, and
 * each stepChanged signal reaches showStep(), which works out visibility, position and opacity
 * from the step alone. A routine on the last step fills in the name.
 */
#include "booking/clientnamenotice.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSvgWidget>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"

namespace booking {

namespace {
constexpr int kWidth = 592;
constexpr int kHeight = 264;
// How far below its place the card starts its run, in design units.
constexpr int kRise = 48;
}  // namespace

ClientNameNotice::ClientNameNotice(FrameTicker& ticker, const ClientIdentity& identity,
                                   QWidget* parent)
    : Clip(ticker, kOpen, parent), identity_(identity) {
    setObjectName(QStringLiteral("animavazio"));
    // Nothing in it is tapped; the grid under it keeps its input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStopSteps({kClosed, kOpen});

    card_ = controls::card(this, QStringLiteral("cartaovazio"), QRect(0, 0, kWidth, kHeight));
    // The card owns this effect, and showStep() casts the card's effect back to this exact type,
    // so another kind here would break that cast.
    card_->setGraphicsEffect(new QGraphicsOpacityEffect(card_));
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/agenda.svg"), card_);
    art->setObjectName(QStringLiteral("artevazio"));
    DesignArea::place(art, QRect(32, 64, 136, 136));
    controls::label(card_, QStringLiteral("saudacaovazio"), QStringLiteral("Olá,"),
                    QRect(200, 24, 360, 28), 18, Look::Caption);
    nomcliente = controls::label(card_, QStringLiteral("nomcliente"), QString(),
                                 QRect(200, 50, 360, 60), 24, Look::Heading);
    controls::label(card_, QStringLiteral("avisovazio"),
                    QStringLiteral("Você não tem nenhum agendamento marcado."),
                    QRect(200, 116, 360, 56), 19, Look::Heading);
    controls::label(card_, QStringLiteral("dicavazio"),
                    QStringLiteral("Para marcar um horário, volte e escolha Agendar horário."),
                    QRect(200, 180, 360, 52), 16, Look::Caption);

    // The name is read when the run reaches kOpen, so identity_ must outlive the notice; a missing
    // name gives an empty label.
    setRoutine(kOpen, [this] { nomcliente->setText(identity_.nome.value_or(QString())); });
    connect(this, &Clip::stepChanged, this, &ClientNameNotice::showStep);
    // The connection reports only later changes, so the starting state is applied by hand.
    showStep(kClosed);
}

void ClientNameNotice::open() {
    // playing() covers a run that has started but not yet left kClosed.
    if (currentStep() == kClosed && !playing()) {
        play();
    }
}

void ClientNameNotice::showStep(int step) {
    setVisible(step != kClosed);
    // The opening run rises into place and fades in.
    const double done = double(step - kClosed) / (kOpen - kClosed);
    // Step 1 gives done 0, so top 48 and opacity 0; step 4 gives 3/9, so top 32; step 10 gives top
    // 0 and full opacity.
    DesignArea::place(card_, QRect(0, qRound(kRise * (1 - done)), kWidth, kHeight));
    static_cast<QGraphicsOpacityEffect*>(card_->graphicsEffect())->setOpacity(done);
}

}  // namespace booking
