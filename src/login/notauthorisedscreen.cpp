/*
 * Builds the card once in the constructor and fills in its text on set-up, from the identity's
 * name and the configured phone and client name. The text is HTML put together by a static
 * function from plain values, so it can be had without building a screen. The button's click goes
 * through closeapli to the stage, which ends the app.
 */
#include "login/notauthorisedscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTextDocument>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/stage.h"
#include "app/textformat.h"

// Both references are kept, so stage and state must outlive the screen. The title band reads the
// client name here, once; the notice reads it again in setUp.
NotAuthorisedScreen::NotAuthorisedScreen(Stage& stage, const AppState& state)
    : Screen(35), stage_(stage), state_(state) {
    controls::titleBand(this, state.config.cliente.value_or(QString()));
    auto* card = controls::card(this, QStringLiteral("cartaoaviso"), QRect(64, 96, 672, 272));
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/icon-lock.svg"), card);
    art->setObjectName(QStringLiteral("arteaviso"));
    DesignArea::place(art, QRect(32, 88, 96, 96));
    informacao =
        controls::label(card, QStringLiteral("informacao"), QString(), QRect(152, 8, 496, 256), 18);
    // Rich text is set outright so that Qt does not guess the format from the content.
    informacao->setTextFormat(Qt::RichText);
    TextFormat body;
    body.size = 18;
    body.align = Qt::AlignLeft | Qt::AlignTop;
    body.applyTo(informacao);
    btncloseapli = controls::bottomButton(this, QStringLiteral("btncloseapli"),
                                          QStringLiteral("Fechar o aplicativo"), 232, Look::Danger);
}

// The seven entries are joined by six line breaks, and an empty entry shows as a blank line.
// Markup is added after the values are escaped; escaping the finished line would show the tags as
// text.
QString NotAuthorisedScreen::notice(const QString& nome, const QString& telefone,
                                    const QString& cliente) {
    // pre-wrap keeps the values' own blanks, and the blank before the phone.
    const QStringList lines = {
        QString(),
        QString(),
        QStringLiteral("<b>") + (QStringLiteral("Prezado ") + nome + u'.').toHtmlEscaped() +
            QStringLiteral("</b>"),
        QString(),
        QStringLiteral("É necessário solicitar autorização para realizar marcação e utilizar os "
                       "demais serviços on-line")
            .toHtmlEscaped(),
        QStringLiteral("Para tanto ligue para").toHtmlEscaped() +
            QStringLiteral("<span style=\"color:#ff0000\">") +
            (QStringLiteral(" ") + telefone).toHtmlEscaped() + QStringLiteral("</span>."),
        (QStringLiteral("Direção ") + cliente).toHtmlEscaped(),
    };
    return QStringLiteral("<div style=\"white-space:pre-wrap; line-height:125%\">") +
           lines.join(QStringLiteral("<br>")) + QStringLiteral("</div>");
}

// Parsing the label's HTML in a temporary document drops the tags and turns escaped characters
// back into themselves.
QString NotAuthorisedScreen::informacaoText() const {
    QTextDocument document;
    document.setHtml(informacao->text());
    return document.toPlainText();
}

void NotAuthorisedScreen::setUp() {
    const AppState& state = state_;
    // A value that is not set counts as empty, so without a name the greeting reads "Prezado ."
    // and the other lines stay.
    informacao->setText(notice(state.identity.nome.value_or(QString()),
                               state.config.telefone.value_or(QString()),
                               state.config.cliente.value_or(QString())));
    // UniqueConnection keeps one connection however often setUp runs. It needs a member function
    // as the slot and does not work with a lambda.
    connect(btncloseapli, &QPushButton::clicked, this, &NotAuthorisedScreen::closeapli,
            Qt::UniqueConnection);
}

void NotAuthorisedScreen::closeapli() {
    stage_.endApp();
}
