#pragma once

#include <QRectF>
#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QPropertyAnimation;

namespace services {

class PhotoThumbnail;

// One photo's box in the strip: the outline of its frame, the thumbnail and
// the caption "clique +". In the box's own coordinates frame i lies at
// (105 i, 130) and the box starts where the strip starts, shifted right by
// its offset, which fans out from 0 to 105 i. The widget covers only what
// the box draws, so boxes far apart never paint over each other.
class PhotoBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double offset READ offset WRITE setOffset)
public:
    static constexpr int kStep = 105;
    static constexpr int kFrameY = 130;
    static constexpr int kFrameSide = 200;
    static constexpr int kFanOutMs = 5000;
    static constexpr int kFadeInMs = 10000;
    static inline const QColor kFrameColour = QColor(0xCDEDF9);

    PhotoBox(QNetworkAccessManager& network, int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    double offset() const { return offset_; }
    void setOffset(double offset);

    // The frame in the strip's coordinates, and the right edge of all the box
    // draws there.
    QRectF frameInStrip() const;
    double stripRight() const;

    // Starts the fan-out from 0 to 105 i over 5 s.
    void fanOut();
    // Starts the caption's fade-in over 10 s.
    void fadeInCaption();

    PhotoThumbnail* thumbnail = nullptr;
    QLabel* caption = nullptr;
    QPropertyAnimation* fanOutTween = nullptr;
    QPropertyAnimation* fadeInTween = nullptr;

signals:
    // The box moved or grew: the strip's width may have changed.
    void extentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double origin() const { return offset_ + kStep * index_; }
    QRect content() const;
    void place();

    int index_;
    double offset_ = 0;
};

}  // namespace services
