#include "app/optionspanel.h"

#include <QLabel>
#include <QPushButton>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/keyboardway.h"

OptionsPanel::OptionsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("options_mc"));
    setLook(this, Look::Sheet);
    DesignArea::place(this, QRect(0, 392, DesignArea::kWidth, 88));
    controls::label(this, QStringLiteral("optionstitle"), QStringLiteral("Opções"),
                    QRect(32, 24, 300, 40), 22, Look::Heading);
    botao = controls::button(this, QStringLiteral("botao"), QStringLiteral("Sair do aplicativo"),
                             QRect(520, 16, 248, 56), Look::Danger, 20);
    hide();
}

void OptionsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // It lies over the bottom band of the screen shown.
    keyboardway::readLast(botao);
}
