#pragma once

#include <QWidget>

#include <vector>

namespace services {

class PhotoBox;

// The strip `recebe` of screen 65: holds one box per photo and moves as a
// whole. It keeps its width (the right edge of everything it holds) up to
// date as its boxes move, so a drift tick never measures its children.
class PhotoStrip : public QWidget {
    Q_OBJECT
public:
    // The drift's centre line and speed divisor, in design units.
    static constexpr double kCentre = 400;
    static constexpr double kDivisor = 40;
    static constexpr int kStage = 800;
    static constexpr int kHeight = 480;

    explicit PhotoStrip(QWidget* parent);

    void add(PhotoBox* box);
    int boxCount() const { return int(boxes_.size()); }
    PhotoBox* box(int i) const { return boxes_.at(std::size_t(i)); }

    // The strip's x on the screen and its width, in design units.
    double stripX() const { return x_; }
    double stripWidth() const { return width_; }
    void setStripX(double x);

    // One drift tick for the pointer last at design x `pointerX`.
    void drift(double pointerX);

private:
    void boxMoved(const PhotoBox* box);
    void placeLater();
    void place();

    std::vector<PhotoBox*> boxes_;
    double x_ = 0;
    double width_ = 0;
    const PhotoBox* widest_ = nullptr;
    bool placing_ = false;
};

}  // namespace services
