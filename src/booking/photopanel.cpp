/*
 * Shows a professional's photo, name and speciality in a panel that slides over the grid. The
 * opener sets the three strings before it plays the clip; step 2 wipes what the last opening left,
 * and at the open step opened() creates a new PictureLoader and starts the load. The loader's
 * signals drive the bar and its caption. funcfec() drops the loader and plays the clip closed, so
 * no photo carries over to the next opening.
 */
#include "booking/photopanel.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/loadprogress.h"
#include "app/textformat.h"

namespace booking {

namespace {
const QRect kPhoto(18, 20, 220, 280);
}  // namespace

QUrl photoAddress(const QString& dominio, const QString& fileName) {
    return pictureAddress(dominio, ProfessionalPhotoPanel::kFolder, fileName);
}

ProfessionalPhotoPanel::ProfessionalPhotoPanel(FrameTicker& ticker, QNetworkAccessManager& network,
                                               const AppState& app, QWidget* parent)
    // Over the grid alone: the photo, help and calendar buttons stay at hand.
    : PanelClip(ticker, kOpenStep, kClosingLast, kClosingLast, QRect(16, 72, 512, 328),
                QRect(0, 0, 512, 328), parent, Veil::None),
      network_(network),
      app_(app) {
    setObjectName(QStringLiteral("fotofunc"));
    QWidget* p = panel();
    quirapo = controls::label(p, QStringLiteral("quirapo"), QString(), QRect(250, 24, 246, 64), 24,
                              Look::Heading);
    txtcategoria = controls::label(p, QStringLiteral("txtcategoria"), QString(),
                                   QRect(250, 92, 246, 56), 18, Look::Caption);
    bar = new QProgressBar(p);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setRange(0, loadprogress::kBarSteps);
    bar->setTextVisible(false);
    DesignArea::place(bar, QRect(250, 176, 246, 16));
    labellabel =
        controls::label(p, QStringLiteral("labellabel"), QString(), QRect(250, 198, 246, 24), 10);
    TextFormat progressFormat;
    progressFormat.font = QStringLiteral("Verdana");
    progressFormat.size = 10;
    progressFormat.color = QColor(0x003366);
    progressFormat.bold = true;
    progressFormat.applyTo(labellabel);
    btnfecha = controls::button(p, QStringLiteral("btnfecha"), QStringLiteral("Fechar"),
                                QRect(250, 260, 246, 48), Look::Primary, 18);
    // Each opening starts with an empty panel: no name nor progress of the
    // last one while the new one slides in.
    setRoutine(2, [this] {
        quirapo->clear();
        txtcategoria->clear();
        bar->setValue(0);
        bar->hide();
        labellabel->clear();
        labellabel->hide();
    });
    setRoutine(kOpenStep, [this] { opened(); });
}

// The loader has to exist before chamaimagem(), which does nothing without one. The labels are
// filled here because step 2 has cleared them.
void ProfessionalPhotoPanel::opened() {
    solvanha = new PictureLoader(network_, QSizeF(kScaleX, kScaleY), panel());  // 1
    solvanha->setObjectName(QStringLiteral("solvanha"));
    DesignArea::place(solvanha, kPhoto);
    // A child widget added to a parent that is already visible stays hidden until it is shown.
    solvanha->show();
    chamaimagem(photoAddress(app_.config.dominio.value_or(QString()), caminhoimagem));  // 2
    quirapo->setText(nomefunc);                                                         // 3
    txtcategoria->setText(categoria);
    connect(btnfecha, &QPushButton::clicked, this, &ProfessionalPhotoPanel::funcfec,
            Qt::UniqueConnection);  // 4
}

// Connects before loading, so that no early signal is missed. The connections are not unique ones:
// the method counts on being called once per loader, as opened() does.
void ProfessionalPhotoPanel::chamaimagem(const QUrl& url) {
    if (!solvanha) {
        return;
    }
    connect(solvanha, &PictureLoader::progress, this, &ProfessionalPhotoPanel::onProgress);
    connect(solvanha, &PictureLoader::complete, this, &ProfessionalPhotoPanel::completeHandler);
    solvanha->load(url);
}

// The bar and caption appear with the first report, so a load that reports no progress never shows
// them.
void ProfessionalPhotoPanel::onProgress(qint64 loaded, qint64 total) {
    bar->show();
    labellabel->show();
    bar->setValue(PictureLoader::progressValue(loaded, total));
    labellabel->setText(PictureLoader::progressCaption(loaded, total));
}

void ProfessionalPhotoPanel::completeHandler() {
    bar->hide();
    labellabel->hide();
}

// The photo disappears at once instead of sliding out with the panel. deleteLater() leaves the
// object alive until control returns to the event loop, so the pointer is cleared by hand; until
// then it would still pass the null tests.
void ProfessionalPhotoPanel::funcfec() {
    if (solvanha) {
        solvanha->hide();
        solvanha->deleteLater();
        solvanha = nullptr;
    }
    play();
}

}  // namespace booking
