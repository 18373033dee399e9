#pragma once

#include "booking/daygridbuilder.h"
#include "booking/touchgrid.h"

namespace booking {

class DayGridModel;

// The day grid `lista`: two unsortable columns "Hora" and "Agendamento",
// rows 40 design units high, every cell drawn by customRender.
class DayGrid : public TouchGrid {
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showEvent(QShowEvent* event) override;
    // Row height, column widths and header font from the window's scale.
    void applyScale();

    DayGridModel* model_ = nullptr;
};

}  // namespace booking
