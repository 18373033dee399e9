#pragma once

#include <QTableView>

#include "booking/daygridbuilder.h"

namespace booking {

class DayGridModel;

// The day grid `lista`: two unsortable columns "Hora" and "Agendamento",
// rows 40 design units high, every cell drawn by customRender.
class DayGrid : public QTableView {
    Q_OBJECT
public:
    explicit DayGrid(QWidget* parent = nullptr);

    // Shows a build: its rows (a build with as many rows as the grid holds
    // keeps the scroll position), then its scroll requests in order.
    void show(const GridBuild& build);
    void clearRows();
    int rowCount() const;
    GridRow row(int r) const;

    // Selects row r and scrolls by the least distance that brings it into
    // view; never past the first or the last row present.
    void scrollRequest(int r);
    // The selected row, or -1.
    int selectedRow() const;
    // The row shown at the top of the view.
    int topRow() const;

signals:
    // The pointer or a finger came over a row.
    void rowRolledOver(int row);
    // A tap on a cell.
    void cellTapped(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showEvent(QShowEvent* event) override;
    // Row height, column widths and header font from the window's scale.
    void applyScale();

    // The press moved as far as a swipe: its release is no tap, even when the
    // swipe scrolled the pressed row back under it.
    QPointF pressedAt_;
    bool swiped_ = false;
    DayGridModel* model_ = nullptr;
};

}  // namespace booking
