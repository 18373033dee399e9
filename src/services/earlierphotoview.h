#pragma once

#include <QPointer>
#include <QString>

#include "app/clip.h"

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPropertyAnimation;
class QPushButton;
class PictureLoader;
struct AppState;

namespace services {

class EarlierPhotosSession;

// A photo's date and time cut from its `datafoto` by fixed positions
// (year 0-3, month 5-6, day 8-9, time from 10 for 6 characters): `dia` is
// DD-MM-YYYY, `hora` a blank and HH:MM for YYYY-MM-DD HH:MM:SS. A short
// text gives short or empty parts.
struct PhotoWhen {
    QString dia;
    QString hora;
};
PhotoWhen photoWhen(const QString& datafoto);

// The enlarged view `visufoto` of screen 65: closed at step 1, the opening
// run, open at kOpenStep (where the enlarged photo starts loading and
// slides in) and the closing run back to closed.
class EarlierPhotoView : public Clip {
    Q_OBJECT
    Q_PROPERTY(double slide READ slide WRITE setSlide)
public:
    static constexpr int kOpenStep = 10;
    static constexpr int kSteps = 17;
    static constexpr int kSlideMs = 5000;
    static constexpr double kSlideFrom = -280;
    static constexpr double kSlideTo = 15;
    static constexpr double kScale = 1.2;
    static inline const QString kFolder = QStringLiteral("/sistema/imgclientes/ampli/");

    // `strip` is shown again by the back button.
    EarlierPhotoView(FrameTicker& ticker, QNetworkAccessManager& network, const AppState& app,
                     EarlierPhotosSession& session, QWidget* strip, QWidget* parent);

    bool isClosed() const { return currentStep() == 1 && !playing(); }
    bool isOpen() const { return currentStep() == kOpenStep && !playing(); }

    // The open state's script.
    void abreampliada();
    void onProgress(qint64 loaded, qint64 total);
    void completeHandler();
    // The back button.
    void voltar();

    double slide() const { return slide_; }
    void setSlide(double x);

    QPushButton* voltaanterior = nullptr;
    QLabel* txtdia = nullptr;
    QLabel* txthora = nullptr;
    QLabel* profissional = nullptr;
    QWidget* fundofoto = nullptr;
    QWidget* painel = nullptr;
    QProgressBar* carguinha = nullptr;
    QLabel* textinho = nullptr;
    QPointer<PictureLoader> leampliada;
    QPointer<QPropertyAnimation> slideTween;

protected:
    void paintStep(QPainter& painter, int step) override;

private:
    double shownAt(int step) const;
    void follow(int step);

    QNetworkAccessManager& network_;
    const AppState& app_;
    EarlierPhotosSession& session_;
    QPointer<QWidget> strip_;
    double slide_ = kSlideFrom;
};

}  // namespace services
