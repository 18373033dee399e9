#include "booking/photopanel.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/textformat.h"
#include "exchange/xmlexchange.h"

namespace booking {

namespace {
const QRect kPhoto(18, 20, 220, 280);
// The bar counts hundredths of a per cent: the fraction shows too.
constexpr int kBarSteps = 10000;
}  // namespace

QUrl photoAddress(const QString& dominio, const QString& fileName) {
    QUrl url = exchange::serverUrl(dominio, ProfessionalPhotoPanel::kFolder);
    // Encoded here as one segment and handed over as encoded: QUrl would
    // otherwise take "/" as a separator, or encode our "%" a second time.
    url.setPath(
        url.path(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(fileName)),
        QUrl::TolerantMode);
    return url;
}

PictureLoader::PictureLoader(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent), network_(network) {
    setObjectName(QStringLiteral("solvanha"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureLoader::load(const QUrl& url) {
    QNetworkReply* reply = network_.get(QNetworkRequest(url));
    // Owned by the loader: removing the loader drops the load with it.
    reply->setParent(this);
    connect(reply, &QNetworkReply::downloadProgress, this, &PictureLoader::progress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            return;
        }
        const QImage image = QImage::fromData(reply->readAll());
        if (image.isNull()) {
            return;
        }
        picture_ = image;
        const QRect at = DesignArea::designRect(this);
        DesignArea::place(this, QRect(at.topLeft(), QSize(qRound(image.width() * kScaleX),
                                                          qRound(image.height() * kScaleY))));
        update();
        emit complete();
    });
}

void PictureLoader::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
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
    bar->setRange(0, kBarSteps);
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

void ProfessionalPhotoPanel::opened() {
    solvanha = new PictureLoader(network_, panel());  // 1
    DesignArea::place(solvanha, kPhoto);
    solvanha->show();
    chamaimagem(photoAddress(app_.config.dominio.value_or(QString()), caminhoimagem));  // 2
    quirapo->setText(nomefunc);                                                         // 3
    txtcategoria->setText(categoria);
    connect(btnfecha, &QPushButton::clicked, this, &ProfessionalPhotoPanel::funcfec,
            Qt::UniqueConnection);  // 4
}

void ProfessionalPhotoPanel::chamaimagem(const QUrl& url) {
    if (!solvanha) {
        return;
    }
    connect(solvanha, &PictureLoader::progress, this, &ProfessionalPhotoPanel::onProgress);
    connect(solvanha, &PictureLoader::complete, this, &ProfessionalPhotoPanel::completeHandler);
    solvanha->load(url);
}

void ProfessionalPhotoPanel::onProgress(qint64 loaded, qint64 total) {
    bar->show();
    labellabel->show();
    // Without a total there is nothing to count against.
    if (total <= 0) {
        labellabel->setText(QStringLiteral("Carregando..."));
        return;
    }
    const qint64 part = qBound<qint64>(0, loaded, total);
    bar->setValue(int(part * kBarSteps / total));
    // Rounded up in whole numbers: 0.2 % shows as 1, 99.01 % as 100.
    const qint64 shown = (part * 100 + total - 1) / total;
    labellabel->setText(QStringLiteral("Carregando: %1 %").arg(shown));
}

void ProfessionalPhotoPanel::completeHandler() {
    bar->hide();
    labellabel->hide();
}

void ProfessionalPhotoPanel::funcfec() {
    if (solvanha) {
        solvanha->hide();
        solvanha->deleteLater();
        solvanha = nullptr;
    }
    play();
}

}  // namespace booking
