#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;

// A picture on the business's host: `folder` (a path ending in "/") and the
// file name as one path segment, encoded once, so a blank, "#", "?" or "/"
// in the name stays part of the name.
QUrl pictureAddress(const QString& dominio, const QString& folder, const QString& fileName);

// Loads one picture by GET and shows it at its own size times `scale`, from
// the top left of where it was placed. Deleting it drops the load.
class PictureLoader : public QWidget {
    Q_OBJECT
public:
    PictureLoader(QNetworkAccessManager& network, QSizeF scale, QWidget* parent);
    void load(const QUrl& url);
    const QImage& picture() const { return picture_; }
    bool loaded() const { return !picture_.isNull(); }

    // A progress bar's steps: hundredths of a per cent, so the fraction shows.
    static constexpr int kProgressSteps = 10000;
    // The bar's value for a progress report; 0 while the total is unknown.
    static int progressValue(qint64 loaded, qint64 total);
    // "Carregando: N %" with N rounded up (0.2 % shows 1, 99.01 % shows 100);
    // "Carregando..." while the total is unknown, never a division by it.
    static QString progressCaption(qint64 loaded, qint64 total);

signals:
    void progress(qint64 loaded, qint64 total);
    void complete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QNetworkAccessManager& network_;
    QSizeF scale_;
    QImage picture_;
};
