#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "booking/panelclip.h"

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
struct AppState;

namespace booking {

// The address of a professional's photo on the business's host: the folder
// "/sistema/imgclientes/" and the file name as one path segment, encoded
// once: a "#", "?" or "/" in the name stays part of the name.
QUrl photoAddress(const QString& dominio, const QString& fileName);

// Loads one picture by GET and shows it at 83 % of its width and 80 % of
// its height. Deleting it drops the load.
class PictureLoader : public QWidget {
    Q_OBJECT
public:
    static constexpr double kScaleX = 0.83;
    static constexpr double kScaleY = 0.80;

    PictureLoader(QNetworkAccessManager& network, QWidget* parent);
    void load(const QUrl& url);
    const QImage& picture() const { return picture_; }

signals:
    void progress(qint64 loaded, qint64 total);
    void complete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QNetworkAccessManager& network_;
    QImage picture_;
};

// The panel `fotofunc` of screen 5: the chosen professional's photo with
// the load's progress, the name and the speciality.
class ProfessionalPhotoPanel : public PanelClip {
    Q_OBJECT
public:
    static constexpr int kOpenStep = 10;
    static constexpr int kClosingLast = 18;
    static inline const QString kFolder = QStringLiteral("/sistema/imgclientes/");

    ProfessionalPhotoPanel(FrameTicker& ticker, QNetworkAccessManager& network, const AppState& app,
                           QWidget* parent);

    // Set by the opener before the panel plays.
    QString caminhoimagem;
    QString categoria;
    QString nomefunc;

    void chamaimagem(const QUrl& url);
    void onProgress(qint64 loaded, qint64 total);
    void completeHandler();
    void funcfec();

    QPushButton* btnfecha = nullptr;
    QLabel* quirapo = nullptr;
    QLabel* labellabel = nullptr;
    QLabel* txtcategoria = nullptr;
    QProgressBar* bar = nullptr;
    QPointer<PictureLoader> solvanha;

private:
    void opened();

    QNetworkAccessManager& network_;
    const AppState& app_;
};

}  // namespace booking
