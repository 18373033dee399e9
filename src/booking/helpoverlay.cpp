/*
 * Builds the help panels of the booking screens and closes them again. A page function supplies a
 * title and topics, which layHelp turns into labels and pictures on a fixed-size panel, returning
 * the close button. Both overlay classes are PanelClips that run along numbered steps, and a
 * routine set on the open step connects that button. Tapping it calls play(), the same call that a
 * screen uses to open the help. The professional's help also opens the list of a combo box at a
 * later step.
 */
#include "booking/helpoverlay.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include "app/controls.h"
#include "app/designarea.h"

namespace booking {

namespace {

// Added to the open step to give the clip's later step numbers: 10 + 8 = 18, or 8 + 8 = 16 for
// Otherfunc.
constexpr int kClosingSteps = 8;
const QSize kPanel(640, 356);

// The help's card, centred in the overlay's area.
QRect panelIn(const QRect& area) {
    // Only the area's size is used, so the result is relative to the overlay's own corner. An area
    // of 800 by 480 gives (80, 62); with a height of 360 the margin would be 2, and qMax raises it
    // to 8.
    return QRect(
        QPoint((area.width() - kPanel.width()) / 2, qMax(8, (area.height() - kPanel.height()) / 2)),
        kPanel);
}

// The help's words and pictures inside the panel; returns its close button.
QPushButton* layHelp(QWidget* panel, const HelpPage& page, const QString& closeName) {
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/icon-help.svg"), panel);
    art->setObjectName(QStringLiteral("arteajuda"));
    DesignArea::place(art, QRect(28, 14, 44, 44));
    controls::label(panel, QStringLiteral("tituloajuda"), page.title, QRect(84, 16, 520, 40), 24,
                    Look::Heading);
    // Rows start at 68 and advance by 56, so four topics begin at 68, 124, 180 and 236. The last
    // text ends at 290, just above the button at 298; a fifth would start at 292 and run into it.
    int y = 68;
    for (qsizetype i = 0; i < page.topics.size(); ++i) {
        const HelpTopic& topic = page.topics.at(i);
        auto* icon = new QSvgWidget(topic.artwork, panel);
        icon->setObjectName(QStringLiteral("arteitem%1").arg(i + 1));
        // The 4 centres the picture beside its text: (54 - 46) / 2.
        DesignArea::place(icon, QRect(32, y + 4, 46, 46));
        QLabel* text = controls::label(panel, QStringLiteral("textoitem%1").arg(i + 1), topic.text,
                                       QRect(96, y, 516, 54), 16);
        text->setStyleSheet(QStringLiteral("color: #003366;"));
        y += 56;
    }
    return controls::button(panel, closeName, QStringLiteral("Entendi"), QRect(444, 298, 168, 44),
                            Look::Primary, 20);
}

}  // namespace

HelpPage professionalChoiceHelp() {
    return {QStringLiteral("Como escolher o profissional"),
            {{QStringLiteral(":/artwork/icon-person.svg"),
              QStringLiteral("Toque na caixa de seleção e escolha com quem você quer ser "
                             "atendido.")},
             {QStringLiteral(":/artwork/help-grid.svg"),
              QStringLiteral("Em seguida aparece a agenda do dia desse profissional, com os "
                             "horários livres para agendar.")},
             {QStringLiteral(":/artwork/icon-scissors.svg"),
              QStringLiteral("O serviço você escolhe depois, ao tocar no horário desejado.")},
             {QStringLiteral(":/artwork/icon-exit.svg"),
              QStringLiteral("“Voltar” leva de volta ao menu da agenda.")}}};
}

// The quoted words repeat kAgendar, kOcupado and kIndisponivel, and the minute repeats the
// screen's kRefreshMs. Nothing ties them together in code, so a change there has to be made here
// by hand.
HelpPage dayGridHelp() {
    return {QStringLiteral("Como agendar o seu horário"),
            {{QStringLiteral(":/artwork/help-grid.svg"),
              QStringLiteral("Cada linha é um horário de dez minutos: “AGENDAR” está livre, "
                             "“OCUPADO” já foi reservado e “Indisponível” não tem atendimento.")},
             {QStringLiteral(":/artwork/hand-point.svg"),
              QStringLiteral("Toque em “AGENDAR” no horário desejado para escolher o serviço e "
                             "confirmar.")},
             {QStringLiteral(":/artwork/icon-refresh.svg"),
              QStringLiteral("A lista se atualiza sozinha a cada minuto: um horário pode ser "
                             "reservado por outra pessoa enquanto você olha.")},
             {QStringLiteral(":/artwork/icon-calendar.svg"),
              QStringLiteral("“Outro dia” abre o calendário; “Ver foto” mostra a foto e a "
                             "especialidade do profissional.")}}};
}

HelpPage calendarHelp() {
    return {QStringLiteral("Como escolher outro dia"),
            {{QStringLiteral(":/artwork/icon-calendar.svg"),
              QStringLiteral("Toque no dia desejado: a agenda passa a mostrar os horários desse "
                             "dia.")},
             {QStringLiteral(":/artwork/hand-point.svg"),
              QStringLiteral("As setas do alto do calendário passam de um mês para outro.")},
             {QStringLiteral(":/artwork/icon-alert.svg"),
              QStringLiteral("Os dias da semana marcados são os dias em que o profissional não "
                             "atende.")},
             {QStringLiteral(":/artwork/icon-exit.svg"),
              QStringLiteral("“Fechar” volta para a agenda sem mudar o dia.")}}};
}

HelpPage bookingBoxHelp() {
    return {QStringLiteral("Como confirmar o agendamento"),
            {{QStringLiteral(":/artwork/icon-scissors.svg"),
              QStringLiteral("Escolha o serviço na caixa de seleção. A descrição, a duração e o "
                             "valor aparecem logo abaixo.")},
             {QStringLiteral(":/artwork/icon-package.svg"),
              QStringLiteral("Se você tem um pacote contratado, o aplicativo avisa antes de "
                             "agendar.")},
             {QStringLiteral(":/artwork/icon-check.svg"),
              QStringLiteral("Toque em “AGENDAR” para confirmar. A resposta aparece em seguida.")},
             {QStringLiteral(":/artwork/icon-calendar.svg"),
              QStringLiteral("“Outra data” e “Outro profissional” mudam a escolha; “Fechar” "
                             "volta para a agenda.")}}};
}

// Takes the closer as a parameter because the constructor needs the result for its base class,
// before closer_ has been set.
int HelpOverlay::openStepOf(Closer closer) {
    return closer == Closer::Otherfunc ? 8 : 10;
}

HelpOverlay::HelpOverlay(FrameTicker& ticker, Closer closer, const HelpPage& page, QWidget* parent,
                         const QRect& area)
    : PanelClip(ticker, openStepOf(closer), openStepOf(closer) + kClosingSteps,
                openStepOf(closer) + kClosingSteps, area, panelIn(area), parent),
      closer_(closer) {
    // The object name differs by closer, so overlays of different kinds can be told apart by their
    // buttons.
    const QString name = closer == Closer::Fechaajuda  ? QStringLiteral("btnfechaajuda")
                         : closer == Closer::Otherfunc ? QStringLiteral("otherclose")
                                                       : QStringLiteral("outrobtnfecha");
    closeButton_ = layHelp(panel(), page, name);
    // The button is connected at the open step and not here, so the first tap that counts is one
    // on the opened panel.
    setRoutine(openStep(), [this] { opened(); });
}

// Runs each time the clip reaches its open step. UniqueConnection keeps a second opening from
// adding a second connection, which would call play() twice for one tap.
void HelpOverlay::opened() {
    switch (closer_) {
        case Closer::Fechaajuda:
            connect(closeButton_, &QPushButton::clicked, this, &HelpOverlay::fechaajuda,
                    Qt::UniqueConnection);
            break;
        case Closer::Otherfunc:
            connect(closeButton_, &QPushButton::clicked, this, &HelpOverlay::otherfunc,
                    Qt::UniqueConnection);
            break;
        case Closer::Outrafech:
            connect(closeButton_, &QPushButton::clicked, this, &HelpOverlay::outrafech,
                    Qt::UniqueConnection);
            break;
    }
}

// This and the two slots below do the same thing; opened connects just the one that belongs to
// closer_.
void HelpOverlay::fechaajuda() {
    play();
}

void HelpOverlay::otherfunc() {
    play();
}

void HelpOverlay::outrafech() {
    play();
}

// Works like HelpOverlay but has a fixed area and open step, and it keeps the combo box that it
// opens afterwards. The box is not owned here and has to be alive when that step runs.
ProfessionalHelpOverlay::ProfessionalHelpOverlay(FrameTicker& ticker, QComboBox* combofunc,
                                                 QWidget* parent)
    : PanelClip(ticker, kOpenStep, kOpenStep + kClosingSteps, kOpenStep + kClosingSteps, kHelpArea,
                panelIn(kHelpArea), parent),
      combofunc_(combofunc) {
    setObjectName(QStringLiteral("ajudafunc"));
    outroend = layHelp(panel(), professionalChoiceHelp(), QStringLiteral("outroend"));
    // Repeats with each opening, hence the unique connection to endoutro.
    setRoutine(kOpenStep, [this] {
        connect(outroend, &QPushButton::clicked, this, &ProfessionalHelpOverlay::endoutro,
                Qt::UniqueConnection);
    });
    // Once the help is out of the way, the choice it explained is offered.
    setRoutine(kOpensListStep, [this] { combofunc_->showPopup(); });
}

// Sets the clip going again from the open panel, which also brings it to the step that shows the
// list.
void ProfessionalHelpOverlay::endoutro() {
    play();
}

}  // namespace booking
