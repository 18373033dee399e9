#pragma once

#include "app/pictureloader.h"

namespace services {

// A photo's thumbnail in the strip, carrying the photo's index. Only a
// loaded thumbnail takes taps (and the Enter or Space key once focused).
class PhotoThumbnail : public PictureLoader {
    Q_OBJECT
public:
    PhotoThumbnail(QNetworkAccessManager& network, int index, QWidget* parent);
    int index() const { return index_; }

signals:
    void tapped(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void becomeTappable();

    int index_;
    bool pressed_ = false;
};

}  // namespace services
