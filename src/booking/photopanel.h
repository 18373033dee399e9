#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include "app/pictureloader.h"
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

// The panel `fotofunc` of screen 5: the chosen professional's photo with
// the load's progress, the name and the speciality.
class ProfessionalPhotoPanel : public PanelClip {
    Q_OBJECT
public:
    static constexpr int kOpenStep = 10;
    static constexpr int kClosingLast = 18;
    static inline const QString kFolder = kPictureFolder;
    // The photo shows at 83 % of its width and 80 % of its height.
    static constexpr double kScaleX = 0.83;
    static constexpr double kScaleY = 0.80;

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
