#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;

// The server's picture folder on the business's host.
inline const QString kPictureFolder = QStringLiteral("/sistema/imgclientes/");

// The address of a picture in the server's picture folder: the file name as
// one path segment, encoded once, so a blank, "#", "?" or "/" in the name
// stays part of the name.
QUrl pictureAddress(const QString& dominio, const QString& fileName);
// The same in another folder of the host (a path ending in "/").
QUrl pictureAddress(const QString& dominio, const QString& folder, const QString& fileName);

// Loads one picture by GET and shows it at `scale` times its size. Deleting
// it drops the load. A failed load leaves the picture shown before.
class PictureLoader : public QWidget {
    Q_OBJECT
public:
    PictureLoader(QNetworkAccessManager& network, QSizeF scale, QWidget* parent);
    // The largest size shown, in design units: a bigger picture is fitted
    // inside, keeping its proportions. None by default.
    void setLargestShown(const QSize& design) { largest_ = design; }
    void load(const QUrl& url);
    const QImage& picture() const { return picture_; }
    QUrl lastAddress() const { return last_; }
    bool loaded() const { return !picture_.isNull(); }

    // The bar's value for a progress report (see loadprogress); 0 while the
    // total is unknown.
    static int progressValue(qint64 loaded, qint64 total);
    // "Carregando: N %" rounded up; "Carregando..." while the total is unknown.
    static QString progressCaption(qint64 loaded, qint64 total);

signals:
    void progress(qint64 loaded, qint64 total);
    void complete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize shownSize(const QSize& picture) const;

    QNetworkAccessManager& network_;
    QSizeF scale_;
    QSize largest_;
    QImage picture_;
    QUrl last_;
};
