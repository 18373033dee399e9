/*
 * Shows one photo enlarged, with its date, time and professional, as a clip that is hidden at step
 * 1 and runs abreampliada() at kOpenStep. That method replaces the picture loader, starts the load
 * and the slide, and fills the texts; progress signals drive the bar until completeHandler() swaps
 * it for the texts. voltar() drops the loader, plays the clip on and asks the session to resume
 * the drift. The photo's index and its data come from the session's lists, so the index must be
 * set before the clip reaches kOpenStep.
 */
#include "services/earlierphotoview.h"

#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/loadprogress.h"
#include "app/pictureloader.h"
#include "app/textformat.h"
#include "services/earlierphotossession.h"

namespace services {

namespace {
constexpr int kPhotoY = 25;

// Plain text keeps markup characters in a photo's data from being read as rich text.
QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& at, int size, Look look) {
    QLabel* l = controls::label(parent, name, QString(), at, size, look);
    l->setTextFormat(Qt::PlainText);
    return l;
}

TextFormat progressFormat() {
    TextFormat f;
    f.font = QStringLiteral("Verdana");
    f.size = 14;
    f.color = QColor(0x003366);
    f.bold = true;
    return f;
}
}  // namespace

// "2015-03-09 14:30:00" gives `dia` "09-03-2015" and `hora` " 14:30". QString::mid() past the end
// gives nothing, so an empty text leaves just the two dashes in `dia`.
PhotoWhen photoWhen(const QString& datafoto) {
    const QString year = datafoto.mid(0, 4);
    const QString month = datafoto.mid(5, 2);
    const QString day = datafoto.mid(8, 2);
    return {day + u'-' + month + u'-' + year, datafoto.mid(10, 6)};
}

EarlierPhotoView::EarlierPhotoView(FrameTicker& ticker, QNetworkAccessManager& network,
                                   const AppState& app, EarlierPhotosSession& session,
                                   QWidget* strip, QWidget* parent)
    : Clip(ticker, kSteps, parent), network_(network), app_(app), session_(session), strip_(strip) {
    setObjectName(QStringLiteral("visufoto"));
    setStopSteps({1, kOpenStep});
    DesignArea::place(this, QRect(0, 0, DesignArea::kWidth, DesignArea::kHeight));

    fundofoto = controls::card(this, QStringLiteral("fundofoto"), QRect(7, 17, 496, 412));
    painel = controls::card(this, QStringLiteral("painel"), QRect(519, 17, 265, 300));
    controls::label(painel, QStringLiteral("rotulodia"), QStringLiteral("Data"),
                    QRect(16, 14, 233, 24), 16, Look::Caption);
    txtdia =
        plainLabel(painel, QStringLiteral("txtdia"), QRect(16, 38, 233, 36), 24, Look::Heading);
    controls::label(painel, QStringLiteral("rotulohora"), QStringLiteral("Hora"),
                    QRect(16, 86, 233, 24), 16, Look::Caption);
    txthora =
        plainLabel(painel, QStringLiteral("txthora"), QRect(16, 110, 233, 36), 24, Look::Heading);
    controls::label(painel, QStringLiteral("rotuloprofissional"), QStringLiteral("Profissional"),
                    QRect(16, 158, 233, 24), 16, Look::Caption);
    profissional = plainLabel(painel, QStringLiteral("profissional"), QRect(16, 182, 233, 100), 20,
                              Look::Heading);
    profissional->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    carguinha = new QProgressBar(this);
    carguinha->setObjectName(QStringLiteral("carguinha"));
    carguinha->setRange(0, loadprogress::kBarSteps);
    carguinha->setTextVisible(false);
    DesignArea::place(carguinha, QRect(535, 200, 233, 16));
    textinho =
        plainLabel(this, QStringLiteral("textinho"), QRect(535, 222, 233, 28), 14, Look::Heading);
    progressFormat().applyTo(textinho);
    carguinha->setAccessibleName(QStringLiteral("Carregando a foto"));

    voltaanterior =
        controls::button(this, QStringLiteral("voltaanterior"), QStringLiteral("Voltar"),
                         QRect(560, 408, 216, 48), Look::Secondary, 18);
    voltaanterior->setAccessibleName(QStringLiteral("Voltar"));

    connect(this, &Clip::stepChanged, this, &EarlierPhotoView::follow);
    setRoutine(kOpenStep, [this] { abreampliada(); });
    // Applies the closed state by hand, as the connection above was only just made.
    follow(1);
}

// Opacity of the sheet: it rises from 0 at step 1 to 1 at kOpenStep, then falls. Step 4 gives 3/9,
// about 0.33; step 17 gives 1 - 7/8 = 0.125, so the last step is still faintly drawn and only step
// 1 hides the view.
double EarlierPhotoView::shownAt(int step) const {
    if (step <= 1) {
        return 0;
    }
    if (step <= kOpenStep) {
        return double(step - 1) / (kOpenStep - 1);
    }
    return 1.0 - double(step - kOpenStep) / (kSteps - kOpenStep + 1);
}

void EarlierPhotoView::follow(int step) {
    setVisible(step != 1);
}

void EarlierPhotoView::paintStep(QPainter& painter, int step) {
    QColor sheet(0xf4f8fd);
    sheet.setAlphaF(shownAt(step));
    painter.fillRect(rect(), sheet);
}

void EarlierPhotoView::abreampliada() {
    // 1: a new loader each time; the texts wait for the picture.
    if (slideTween) {
        slideTween->stop();
        delete slideTween;
    }
    if (leampliada) {
        // deleteLater() acts only when the event loop runs again, so the old picture is hidden
        // now.
        leampliada->hide();
        leampliada->deleteLater();
    }
    leampliada = new PictureLoader(network_, QSizeF(kScale, kScale), this);
    leampliada->setObjectName(QStringLiteral("leampliada"));
    DesignArea::place(leampliada, QRect(qRound(kSlideTo), kPhotoY, 0, 0));
    for (QWidget* w : {fundofoto, static_cast<QWidget*>(txtdia), static_cast<QWidget*>(txthora),
                       static_cast<QWidget*>(profissional), painel}) {
        w->hide();
    }
    leampliada->show();
    leampliada->raise();
    // Raised after the loader, or the picture could cover the button and take its clicks.
    voltaanterior->raise();
    carguinha->setValue(0);
    textinho->setText(PictureLoader::progressCaption(0, 0));
    carguinha->show();
    textinho->show();

    // Both signals are wired before load(), so that nothing it emits straight away is lost.
    connect(leampliada, &PictureLoader::progress, this, &EarlierPhotoView::onProgress);  // 2
    connect(leampliada, &PictureLoader::complete, this,
            &EarlierPhotoView::completeHandler);  // 3

    // The index is read once, so the picture and its texts belong to the same photo.
    // QStringList::value() gives an empty string for an index out of range, such as the initial
    // -1.
    const int n = session_.numeroarray;
    leampliada->load(
        pictureAddress(app_.config.dominio.value_or(QString()), kFolder, session_.nomf2.value(n)));

    slideTween = new QPropertyAnimation(this, "slide", this);  // 5
    slideTween->setStartValue(kSlideFrom);
    slideTween->setEndValue(kSlideTo);
    slideTween->setDuration(kSlideMs);
    // OutQuint starts fast and settles slowly: after half of the 5 seconds 1 - 0.5^5, about 0.97
    // of the 295 units, is done and the photo stands near x = 6.
    slideTween->setEasingCurve(QEasingCurve::OutQuint);
    setSlide(kSlideFrom);
    slideTween->start();

    // 6, 7: a list shorter than the photos reads as an empty text.
    const PhotoWhen when = photoWhen(session_.dataf2.value(n));
    txthora->setText(when.hora);
    txtdia->setText(when.dia);
    profissional->setText(session_.nompro2.value(n));

    // This runs at each opening; without the unique connection every opening would add one more
    // voltar() call per click.
    connect(voltaanterior, &QPushButton::clicked, this, &EarlierPhotoView::voltar,
            Qt::UniqueConnection);  // 8
}

// The setter behind the animated `slide` property. It reads the loader's present size back and
// changes only the position, so a size set during the slide is kept.
void EarlierPhotoView::setSlide(double x) {
    slide_ = x;
    if (leampliada) {
        const QRect at = DesignArea::designRect(leampliada);
        DesignArea::place(leampliada, QRect(QPoint(qRound(x), kPhotoY), at.size()));
    }
}

void EarlierPhotoView::onProgress(qint64 loaded, qint64 total) {
    carguinha->setValue(PictureLoader::progressValue(loaded, total));
    textinho->setText(PictureLoader::progressCaption(loaded, total));
}

void EarlierPhotoView::completeHandler() {
    carguinha->hide();
    textinho->hide();
    // The labels sit inside `painel` but were hidden one by one, so showing `painel` alone would
    // leave them hidden.
    for (QWidget* w : {fundofoto, static_cast<QWidget*>(txtdia), static_cast<QWidget*>(txthora),
                       static_cast<QWidget*>(profissional), painel}) {
        w->show();
    }
}

void EarlierPhotoView::voltar() {
    // The button stays wired from an earlier opening: during a run it is
    // no way back yet.
    if (!isOpen()) {
        return;
    }
    if (strip_) {
        strip_->show();  // 1
    }
    if (slideTween) {
        slideTween->stop();
    }
    if (leampliada) {
        leampliada->hide();  // 2
        leampliada->deleteLater();
        // Cleared at once, since the QPointer would go null only when the loader is really
        // deleted; until then setSlide() could still move it.
        leampliada = nullptr;
    }
    play();                       // 3
    session_.resumeDriftLater();  // 4
}

}  // namespace services
