/*
 * Shows the customer a notice that compares the session of their package with the service they
 * chose, and lets them go on or choose again. The owner sets teste, nose and noes before the clip
 * reaches its open step, where opened() turns them into the text and the two labels. Step 2 of
 * each opening empties the text area first, because opened() appends to it. Both buttons play the
 * clip on into its closing run, and btnpatola also emits choiceDropped().
 */
#include "booking/packagenotice.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTextCursor>
#include <QTextEdit>

#include "app/controls.h"
#include "app/designarea.h"

namespace booking {

namespace {

// Serves as the end of the closing run and as the clip's number of steps, so the run takes steps 9
// to 14 and no step follows it.
constexpr int kClosingLast = 14;

// Expects text that is already escaped, as it goes into the markup unchanged. The two-argument
// arg() replaces both places in one pass, so a "%1" or "%2" inside a name stays as it is.
QString bold(const QString& text, const QString& color = QString()) {
    return color.isEmpty()
               ? QStringLiteral("<b>%1</b>").arg(text)
               : QStringLiteral("<b><span style=\"color:%1\">%2</span></b>").arg(color, text);
}

// The ten runs of the notice. The names come from the server: escaped.
QString noticeHtml(const QString& teste, const QString& nose, const QString& noes) {
    // Escaping turns a name such as "A & B" into "A &amp; B", so it can't be read as markup. The
    // paragraph's pre-wrap style keeps the leading spaces put before some names, which HTML would
    // otherwise collapse.
    const QString red = QStringLiteral("#ff0000");
    const QString session = nose.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") +
           QStringLiteral("Detectamos que o sr(a) tem contratado ") +
           bold(u' ' + teste.toHtmlEscaped()) + QStringLiteral(", que tem como sessão ") +
           bold(session + u'.', red) + QStringLiteral("<br/>") +
           QStringLiteral("No momento seu agendamento é ") +
           bold(noes.toHtmlEscaped(), QStringLiteral("#006699")) + u'.' + QStringLiteral("<br/>") +
           QStringLiteral(
               "Se estiver correto prossiga com o agendamento, porém se for a sessão "
               "do seu pacote que deseja agendar volte e selecione ") +
           bold(QStringLiteral("  ") + session, red) + u'.' + QStringLiteral("</p>");
}

// A one-line label that starts empty and gets its text at each opening. With wrapping off, a long
// name does not break into a second line in a row only 26 units high.
QLabel* plain(QWidget* parent, const QString& name, const QRect& design, const QString& color) {
    QLabel* l = controls::label(parent, name, QString(), design, 18);
    l->setWordWrap(false);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return l;
}

}  // namespace

// The area is 800 by 480, so unlike kHelpArea, which ends at 400, it also covers the bottom band.
// The panel is centred in it: (800 - 600) / 2 = 100 and (480 - 408) / 2 = 36.
PackageNotice::PackageNotice(FrameTicker& ticker, QWidget* parent)
    : PanelClip(ticker, kOpenStep, kClosingLast, kClosingLast, QRect(0, 0, 800, 480),
                QRect(100, 36, 600, 408), parent) {
    setObjectName(QStringLiteral("avisotreta"));
    QWidget* p = panel();
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/icon-package.svg"), p);
    art->setObjectName(QStringLiteral("artepacote"));
    DesignArea::place(art, QRect(24, 18, 56, 56));
    QLabel* title =
        controls::label(p, QStringLiteral("titulopacote"), QStringLiteral("Você tem um pacote"),
                        QRect(92, 26, 480, 40), 24, Look::Heading);
    leitor = new QTextEdit(p);
    leitor->setObjectName(QStringLiteral("leitor"));
    // The buddy link lets assistive tools announce the text area under the title.
    title->setBuddy(leitor);
    leitor->setReadOnly(true);
    leitor->setFrameShape(QFrame::NoFrame);
    leitor->setStyleSheet(QStringLiteral("color: #333333; background: transparent;"));
    DesignArea::setFontSize(leitor, 17);
    DesignArea::place(leitor, QRect(24, 82, 552, 178));
    controls::label(p, QStringLiteral("rotulosessao"), QStringLiteral("Sessão do pacote:"),
                    QRect(24, 266, 176, 26), 16, Look::Caption);
    nomese =
        plain(p, QStringLiteral("nomese"), QRect(200, 266, 376, 26), QStringLiteral("#ff0000"));
    controls::label(p, QStringLiteral("rotuloservico"), QStringLiteral("Seu agendamento:"),
                    QRect(24, 296, 176, 26), 16, Look::Caption);
    nomees =
        plain(p, QStringLiteral("nomees"), QRect(200, 296, 376, 26), QStringLiteral("#006699"));
    btnpatola = controls::button(p, QStringLiteral("btnpatola"), QStringLiteral("Escolher outro"),
                                 QRect(24, 338, 250, 48), Look::Secondary, 18);
    btnforja = controls::button(p, QStringLiteral("btnforja"), QStringLiteral("Prosseguir"),
                                QRect(376, 338, 200, 48), Look::Primary, 18);
    // A fresh area at each opening: one notice at a time.
    setRoutine(2, [this] { leitor->clear(); });
    setRoutine(kOpenStep, [this] { opened(); });
}

// Runs at every opening, so the connections are unique; otherwise each opening would add another
// call per click.
void PackageNotice::opened() {
    QTextCursor end(leitor->document());
    end.movePosition(QTextCursor::End);
    end.insertHtml(noticeHtml(teste, nose, noes));
    nomese->setText(nose);
    nomees->setText(noes);
    connect(btnforja, &QPushButton::clicked, this, &PackageNotice::endforja, Qt::UniqueConnection);
    connect(btnpatola, &QPushButton::clicked, this, &PackageNotice::endpatola,
            Qt::UniqueConnection);
}

// Clicks count only while the notice rests open. A second click during the closing run finds
// isOpen() false and does not call play() again.
void PackageNotice::endforja() {
    if (isOpen()) {
        play();
    }
}

// The signal follows play(), so a directly connected receiver finds the notice already on its way
// out.
void PackageNotice::endpatola() {
    if (isOpen()) {
        play();
        emit choiceDropped();
    }
}

}  // namespace booking
