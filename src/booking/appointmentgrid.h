#pragma once

#include <QStringList>

#include <array>

#include "booking/appointmentlist.h"
#include "booking/touchgrid.h"

namespace booking {

class AppointmentModel;

// The grid `itensagendados`: the customer's appointments in six unsortable
// columns, rows 40 design units high. The id column takes no room. A tap
// selects its row; presses and drags (the stage's swipes) never do.
class AppointmentGrid : public TouchGrid {
    Q_OBJECT
public:
    static inline const QStringList kColumns = {
        QStringLiteral("Idagenda"), QStringLiteral("Servico"), QStringLiteral("Profissional"),
        QStringLiteral("Data"),     QStringLiteral("Hora"),    QStringLiteral("Cancelamento")};
    static constexpr int kCancelColumn = 5;
    // Design widths of all columns but the last, which takes the rest.
    static constexpr std::array<int, 5> kWidths = {0, 220, 220, 110, 100};
    static constexpr int kRowHeight = 40;

    explicit AppointmentGrid(QWidget* parent = nullptr);

    // Row height, the columns' order and widths, no sorting.
    void arrange();

    void clearItems();
    void addItem(const AppointmentItem& item);
    void removeItem(int row);
    int rowCount() const;
    AppointmentItem item(int row) const;
    // The first row holding `item`, or -1.
    int indexOf(const AppointmentItem& item) const;

    // Selects row r, kept within the rows present, and scrolls to it.
    void selectItem(int r);
    // Scrolls row r, kept within the rows present, into view.
    void scrollToItem(int r);
    // The selected row, or -1.
    int selectedRow() const;

protected:
    // A tap selects its row.
    void tapped(const QModelIndex& index) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Row height and column widths at the window's scale.
    void applyScale();
    QSizeF designScale() const;

    AppointmentModel* model_ = nullptr;
    bool arranged_ = false;
};

}  // namespace booking
