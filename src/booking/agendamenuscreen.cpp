/*
 * Builds a menu of two cards and a back button, and turns each press into a change of screen. The
 * constructor lays the controls out once; setUp() then wires them, and the handlers do nothing but
 * ask the stage to go to a numbered screen.
 */
#include "booking/agendamenuscreen.h"

#include <QLabel>
#include <QPushButton>

#include "app/controls.h"
#include "app/stage.h"

namespace booking {

namespace {

// One of the menu's two choices: a card with its artwork, heading, a line
// on what it does and its button.
QPushButton* choice(QWidget* parent, const QString& name, const QRect& design,
                    const QString& artwork, const QString& heading, const QString& text,
                    const QString& caption) {
    // The bare name is kept for the button; the card, artwork, heading and text add a suffix to
    // it, such as btnaddagendacartao, so object names stay distinct.
    const controls::ArtCard made =
        controls::artCard(parent,
                          {name + QStringLiteral("cartao"), name + QStringLiteral("arte"),
                           name + QStringLiteral("titulo")},
                          design, artwork, heading);
    // Text and button are placed in the card's own coordinates with 32 units at either side: a
    // card 348 wide leaves 284.
    controls::label(made.card, name + QStringLiteral("texto"), text,
                    QRect(32, 116, design.width() - 64, 72), 17, Look::Caption);
    return controls::button(made.card, name, caption, QRect(32, 204, design.width() - 64, 56));
}

}  // namespace

AgendaMenuScreen::AgendaMenuScreen(Stage& stage) : Screen(15), stage_(stage) {
    controls::titleBand(this, QStringLiteral("Agenda"));
    btnaddagenda =
        choice(this, QStringLiteral("btnaddagenda"), QRect(40, 88, 348, 288),
               QStringLiteral(":/artwork/icon-calendar.svg"), QStringLiteral("Novo horário"),
               QStringLiteral("Escolha o profissional, o dia e o horário que preferir."),
               QStringLiteral("Agendar horário"));
    btnconsultaagenda =
        choice(this, QStringLiteral("btnconsultaagenda"), QRect(412, 88, 348, 288),
               QStringLiteral(":/artwork/agenda.svg"), QStringLiteral("Meus horários"),
               QStringLiteral("Veja os horários que você marcou e cancele o que não puder ir."),
               QStringLiteral("Meus agendamentos"));
    maisumvolta =
        controls::bottomButton(this, QStringLiteral("maisumvolta"), QStringLiteral("Voltar"), 160);
}

void AgendaMenuScreen::setUp() {
    // Repeated set-up must not add a second connection, or one press would call its handler twice.
    // Qt::UniqueConnection needs member functions, not lambdas, to tell.
    connect(btnaddagenda, &QPushButton::clicked, this, &AgendaMenuScreen::addagenda,
            Qt::UniqueConnection);
    connect(btnconsultaagenda, &QPushButton::clicked, this, &AgendaMenuScreen::consagenda,
            Qt::UniqueConnection);
    connect(maisumvolta, &QPushButton::clicked, this, &AgendaMenuScreen::maisvolta,
            Qt::UniqueConnection);
}

void AgendaMenuScreen::addagenda() {
    stage_.goTo(3);
}

void AgendaMenuScreen::consagenda() {
    stage_.goTo(16);
}

void AgendaMenuScreen::maisvolta() {
    stage_.goTo(2);
}

}  // namespace booking
