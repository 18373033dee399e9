/*
 * Builds the notification box once and offers its owner small switches for the picture and the
 * progress bar. The two are independent: placing a picture does not hide the bar, and showing
 * progress does not remove a picture, so the caller pairs the calls. They share the same area,
 * which is why the picture is lowered and the bar raised.
 */
#include "services/notificationbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/textformat.h"

namespace services {

namespace {
QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& design, int size) {
    QLabel* l = controls::label(parent, name, QString(), design, size);
    TextFormat format;
    format.size = size;
    format.align = Qt::AlignLeft | Qt::AlignTop;
    format.applyTo(l);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}
}  // namespace

NotificationBox::NotificationBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fundopromo"));
    setLook(this, Look::Card);
    // A QWidget subclass paints no style sheet background of its own unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    DesignArea::place(this, kBoxRect);

    titulo = controls::lineEdit(this, QStringLiteral("titulo"), QRect(5, 10, 395, 50), 22);
    titulo->setAccessibleName(QStringLiteral("Título"));

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("image"));
    // The proportions are not kept: a square picture is stretched to 395 by 300.
    picture->setScaledContents(true);
    DesignArea::place(picture, kPictureRect);
    picture->hide();

    mensagemsimples =
        plainLabel(this, QStringLiteral("mensagemsimples"), QRect(15, 80, 375, 280), 20);
    mensagem = plainLabel(this, QStringLiteral("mensagem"), QRect(5, 374, 395, 42), 16);

    barpromo = new QProgressBar(this);
    barpromo->setObjectName(QStringLiteral("barpromo"));
    barpromo->setRange(0, kBarSteps);
    barpromo->setTextVisible(false);
    barpromo->setAccessibleName(QStringLiteral("Carregando a imagem"));
    DesignArea::place(barpromo, QRect(55, 200, 295, 22));
    txtbarpromo = plainLabel(this, QStringLiteral("txtbarpromo"), QRect(55, 226, 295, 30), 18);
    txtbarpromo->setAlignment(Qt::AlignCenter);

    gcmbtn = controls::button(this, QStringLiteral("gcmbtn"), QStringLiteral("Fechar"),
                              QRect(143, 418, 120, 44), Look::Secondary, 18);
    gcmbtn->setAccessibleName(QStringLiteral("Fechar"));

    setTabOrder(titulo, gcmbtn);
    hideProgress();
    // QLineEdit emits textEdited for typing but not for setText, unlike textChanged.
    connect(titulo, &QLineEdit::textEdited, this, &NotificationBox::textEdited);
}

void NotificationBox::placePicture(const QImage& image) {
    picture->setPixmap(QPixmap::fromImage(image));
    picture->show();
    // The picture covers the places of mensagemsimples and the bar, so it goes beneath its
    // siblings.
    picture->lower();
}

void NotificationBox::removePicture() {
    picture->clear();
    picture->hide();
}

bool NotificationBox::holdsPicture() const {
    // isHidden looks at the picture's own flag, so the answer holds even while the box itself is
    // not on screen.
    return !picture->pixmap().isNull() && !picture->isHidden();
}

void NotificationBox::showProgress(std::optional<double> percent) {
    if (percent) {
        // An earlier busy call leaves the range at 0 to 0, where no value could be set. With the
        // range back, 49.5 percent becomes step 4950.
        barpromo->setRange(0, kBarSteps);
        const double clamped = std::clamp(*percent, 0.0, 100.0);
        barpromo->setValue(int(std::lround(clamped * kBarSteps / 100.0)));
        txtbarpromo->setText(percentText(*percent));
    } else {
        // An empty range is how QProgressBar is told to run busy.
        barpromo->setRange(0, 0);
        txtbarpromo->clear();
    }
    barpromo->show();
    txtbarpromo->show();
    barpromo->raise();
    txtbarpromo->raise();
}

void NotificationBox::hideProgress() {
    barpromo->hide();
    txtbarpromo->hide();
    txtbarpromo->clear();
}

std::optional<double> NotificationBox::barValue() const {
    // The maximum is 0 only in the busy state. Otherwise step 4950 reads back as 49.5.
    if (barpromo->maximum() == 0) {
        return std::nullopt;
    }
    return barpromo->value() * 100.0 / kBarSteps;
}

QString NotificationBox::percentText(double percent) {
    return QString::number(std::floor(percent + 0.5), 'f', 0) + u'%';
}

}  // namespace services
