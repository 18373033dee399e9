/*
 * Lays out the birthday card in design coordinates and fills it the first time it shows. The
 * constructor leaves the text fields empty and the days-left panel hidden; the first show event
 * calls fill(), which reads the customer, the business name and `faltam` from the session, so the
 * birthday test must have run by then. A numeric `faltam` brings up the days-left panel, anything
 * else plays the cheer in the same strip of the card.
 */
#include "services/birthdaycard.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSvgWidget>

#include <cmath>

#include "app/appstate.h"
#include "app/clip.h"
#include "app/designarea.h"
#include "app/look.h"
#include "services/birthdaysession.h"

namespace services {

namespace {

// A line of "Parabéns!" that swells and settles while the days-left panel is
// not shown.
class Cheer : public Clip {
public:
    Cheer(FrameTicker& ticker, QWidget* parent) : Clip(ticker, 40, parent) {}

protected:
    void paintStep(QPainter& p, int step) override {
        // The sine makes one full turn over steps(), so beat stays between 0 and 1 and the last
        // step leads smoothly into the first. A quarter of the way through beat is 1 and the text
        // takes 50% of the height; at three quarters beat is 0 and it takes 42%.
        const double beat = 0.5 + 0.5 * std::sin(step * 2 * 3.14159265 / steps());
        QFont f(QStringLiteral("Fonte1"));
        f.setBold(true);
        // A pixel size must be above zero, hence the floor of 1 for a clip with no height yet.
        f.setPixelSize(qMax(1, int(height() * (0.42 + 0.08 * beat))));
        p.setFont(f);
        p.setPen(QColor::fromRgbF(0.8, 0.1 + 0.15 * beat, 0.35));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Parabéns!"));
    }
};

// The format is always set, because a label left to itself guesses whether its text is markup.
// Wrapping starts on; one-line fields turn it off afterwards.
QLabel* textField(QWidget* parent, const QString& objectName, const QRect& design, int fontSize,
                  Qt::TextFormat format) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setTextFormat(format);
    l->setWordWrap(true);
    DesignArea::setFontSize(l, fontSize);
    DesignArea::place(l, design);
    return l;
}

}  // namespace

BirthdayCard::BirthdayCard(const BirthdaySession& session, FrameTicker& ticker, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("saidatexto"));
    setAttribute(Qt::WA_StyledBackground, false);

    mulher = new QWidget(this);
    mulher->setObjectName(QStringLiteral("mulher"));
    DesignArea::place(mulher, QRect(12, 12, 112, 132));
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/birthday-cake.svg"), mulher);
    art->setObjectName(QStringLiteral("bolo"));
    DesignArea::place(art, QRect(16, 0, 80, 98));
    nome = textField(mulher, QStringLiteral("nome"), QRect(0, 100, 112, 30), 20, Qt::PlainText);
    nome->setAlignment(Qt::AlignCenter);
    nome->setWordWrap(false);
    setLook(nome, Look::Heading);

    txtnomecli =
        textField(this, QStringLiteral("txtnomecli"), QRect(132, 16, 196, 124), 19, Qt::RichText);
    txtnomecli->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLook(txtnomecli, Look::Heading);
    textosaida =
        textField(this, QStringLiteral("textosaida"), QRect(16, 148, 312, 128), 13, Qt::RichText);
    textosaida->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLook(textosaida, Look::Heading);

    anima2 = new Cheer(ticker, this);
    anima2->setObjectName(QStringLiteral("anima2"));
    DesignArea::place(anima2, QRect(16, 280, 312, 48));

    dias = new QWidget(this);
    dias->setObjectName(QStringLiteral("dias"));
    setLook(dias, Look::Navy);
    DesignArea::place(dias, QRect(40, 280, 264, 48));
    textofaltam =
        textField(dias, QStringLiteral("textofaltam"), QRect(8, 2, 64, 44), 30, Qt::PlainText);
    textofaltam->setAlignment(Qt::AlignCenter);
    textofaltam->setWordWrap(false);
    setLook(textofaltam, Look::OnNavyTitle);
    faltamtexto =
        textField(dias, QStringLiteral("faltamtexto"), QRect(76, 2, 180, 44), 14, Qt::PlainText);
    faltamtexto->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    setLook(faltamtexto, Look::OnNavy);
    dias->hide();
}

QString BirthdayCard::firstName(const QString& nome) {
    // "Ana Maria" gives "Ana"; a name without a blank comes back whole, and an empty one stays
    // empty.
    const qsizetype blank = nome.indexOf(u' ');
    return blank < 0 ? nome : nome.left(blank);
}

// The result is rich text, so only `cliente` is escaped: an ampersand or angle bracket in the
// business's name then shows as typed instead of being read as markup.
QString BirthdayCard::greeting(const QString& cliente) {
    return QStringLiteral(
               "<b>Você tem o dom de amar e de fazer de cada dia um presente para quem está ao "
               "seu lado. Hoje celebramos você, com votos de muita saúde, alegria e paz ao lado "
               "dos amigos e da Família</b><br>") +
           cliente.toHtmlEscaped();
}

void BirthdayCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again after each hide, so the flag limits the filling to the first one;
    // later changes in the session do not reach the card.
    if (!filled_) {
        filled_ = true;
        fill();
    }
}

void BirthdayCard::fill() {
    dias->hide();
    const QString full = session_.state.identity.nome.value_or(QString());
    nome->setText(firstName(full));
    // This label reads markup, so the name is escaped here, while `nome` is plain text and takes
    // it raw.
    txtnomecli->setText(QStringLiteral("<b>") + full.toHtmlEscaped() + QStringLiteral("</b><br>"));
    textosaida->setText(greeting(session_.state.config.cliente.value_or(QString())));
    bool isNumber = false;
    const int left = session_.check.faltam.toInt(&isNumber);
    // An empty `faltam` does not convert, which is how the day itself and the days after it reach
    // the cheer. Born on the 20th, the 17th gives "3" with "dias" and the 19th gives "1" with
    // "dia".
    if (isNumber) {
        textofaltam->setText(session_.check.faltam);
        faltamtexto->setText(left == 1 ? QStringLiteral("dia para o seu aniversário!")
                                       : QStringLiteral("dias para o seu aniversário!"));
        dias->show();
        anima2->hide();
    } else {
        anima2->play();
    }
}

void BirthdayCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border is drawn half outside its path, so the inset keeps it from being cut: at a height
    // of 344 the pen is 3.44 wide and 1.72 of it falls outside, within the 2 left free.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double radius = height() * 0.05;
    p.setPen(QPen(QColor(0xFFC100), qMax(2.0, height() * 0.01)));
    p.setBrush(QColor(255, 255, 255, 245));
    p.drawRoundedRect(r, radius, radius);
}

}  // namespace services
