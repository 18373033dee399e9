#pragma once

#include <QImage>
#include <QWidget>

namespace services {

class SparkImage;

// Shows the spark image through the fireworks' colour filter, stretched over
// the layer; takes no taps.
class FireworksLayer : public QWidget {
    Q_OBJECT
public:
    FireworksLayer(const SparkImage& image, QWidget* parent);

    // The image changed: filter it again on the next paint.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SparkImage& image_;
    QImage shown_;
    bool stale_ = true;
};

}  // namespace services
