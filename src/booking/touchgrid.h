#pragma once

#include <QPointF>
#include <QTableView>

namespace booking {

// A grid driven by a finger: no sorting, editing or drag selection (rows are
// selected by code only), no horizontal scrolling, headers that do nothing
// when touched. A press that moved as far as a swipe is no tap on release,
// even when the swipe scrolled the pressed cell back under it.
class TouchGrid : public QTableView {
    Q_OBJECT
public:
    explicit TouchGrid(QWidget* parent = nullptr);

signals:
    // A finger down on a row.
    void rowPressed(int row);
    // A tap on a cell.
    void cellTapped(int row, int column);

protected:
    // A tap that was no swipe; emits cellTapped.
    virtual void tapped(const QModelIndex& index);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF pressedAt_;
    bool swiped_ = false;
};

}  // namespace booking
