/*
 * Shows a day's slots as a two-column table and replays the scroll requests that come with them.
 * show() passes the rows to the model, which updates in place or resets, and then turns each
 * request into a selected row scrolled into view. Sizes are kept in design units and converted to
 * pixels by applyScale(), which runs at construction and again on every show and resize.
 */
#include "booking/daygrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

#include "app/designarea.h"
#include "booking/customrender.h"

namespace booking {

namespace {
constexpr int kRowHeight = 40;
constexpr int kHoraWidth = 150;
constexpr int kHeaderFontPx = 16;
}  // namespace

// The grid's rows, read-only: "Hora" then "Agendamento".
class DayGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        // The table is flat: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 2;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // checkIndex also rejects an index outside the current rows, so the lookup below stays in
        // range.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) {
            return {};
        }
        const GridRow& row = rows_[index.row()];
        return index.column() == 0 ? row.hora : row.agendamento;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        return section == 0 ? QStringLiteral("Hora") : QStringLiteral("Agendamento");
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Same row count: changed in place, so the view keeps its scroll and
    // selection; otherwise a reset.
    void setRows(const QList<GridRow>& rows) {
        if (rows.size() == rows_.size()) {
            rows_ = rows;
            // With no rows the last index would be row -1, so nothing is announced.
            if (!rows_.isEmpty()) {
                emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, 1), {Qt::DisplayRole});
            }
            return;
        }
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

    // Unchecked; DayGrid::row() tests the range before calling.
    const GridRow& row(int r) const { return rows_[r]; }

private:
    QList<GridRow> rows_;
};

DayGrid::DayGrid(QWidget* parent) : TouchGrid(parent), model_(new DayGridModel(this)) {
    setObjectName(QStringLiteral("lista"));
    setModel(model_);
    setItemDelegate(new customRender(this));
    // Rows are selected by scroll requests only.
    setMouseTracking(true);
    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(1);
    // A section must exist before its mode is set, so this has to follow setModel().
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);

    // The view emits entered for a hovering pointer only while mouse tracking is on; a press
    // reported by TouchGrid feeds the same signal.
    connect(this, &QAbstractItemView::entered, this,
            [this](const QModelIndex& index) { emit rowRolledOver(index.row()); });
    connect(this, &TouchGrid::rowPressed, this, &DayGrid::rowRolledOver);
    applyScale();
}

void DayGrid::show(const GridBuild& build) {
    // Compared before setRows(), after which both counts are equal.
    const bool fresh = build.rows.size() != rowCount();
    model_->setRows(build.rows);
    if (fresh) {
        // A new set of rows is shown from its first row, laid out now so
        // the scroll requests below see the new range.
        executeDelayedItemsLayout();
        scrollToTop();
    }
    // One repaint for the whole run of requests rather than a blit of the
    // view for each.
    const bool updates = viewport()->updatesEnabled();
    viewport()->setUpdatesEnabled(false);
    // Order matters: each request replaces the selection, so the last one decides the row left
    // selected.
    for (int r : build.scrolls) {
        scrollRequest(r);
    }
    // Puts back the earlier state, so updates a caller had already turned off stay off.
    viewport()->setUpdatesEnabled(updates);
}

void DayGrid::clearRows() {
    model_->setRows({});
}

int DayGrid::rowCount() const {
    return model_->rowCount();
}

GridRow DayGrid::row(int r) const {
    // A row out of range answers a default-made GridRow instead of reading past the list.
    return r >= 0 && r < rowCount() ? model_->row(r) : GridRow{};
}

void DayGrid::scrollRequest(int r) {
    const int rows = rowCount();
    if (rows == 0) {
        return;
    }
    // With 20 rows, a request for 25 lands on row 19 and a negative one on row 0.
    const QModelIndex index = model_->index(std::clamp(r, 0, rows - 1), 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A reset lays the rows out later; the scroll range must be right now.
    executeDelayedItemsLayout();
    scrollTo(index, EnsureVisible);
}

int DayGrid::selectedRow() const {
    // Counts rows selected across both columns, which the Rows flag in scrollRequest() ensures.
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int DayGrid::topRow() const {
    // Takes the row at the viewport's top edge, even if partly scrolled off; -1 when there is
    // none.
    return rowAt(0);
}

void DayGrid::resizeEvent(QResizeEvent* event) {
    // Sizes are set first, so the base class handles the event with the new ones.
    applyScale();
    TouchGrid::resizeEvent(event);
}

void DayGrid::showEvent(QShowEvent* event) {
    // The grid may have joined another window since construction, so the scale is read again.
    applyScale();
    TouchGrid::showEvent(event);
}

void DayGrid::applyScale() {
    const double sy = customRender::heightScale(this);
    const QVariant scale = window()->property("designScale");
    // A window without the property counts as unscaled; at a width scale of 0.5 the first column
    // gets 75 pixels.
    const double sx = scale.isValid() ? scale.toSizeF().width() : 1.0;
    // Never below one pixel, however small the scale; at 0.5 a row is 20 pixels high.
    const int rowHeight = qMax(1, qRound(kRowHeight * sy));
    // Setting the size again would lay out the rows for nothing on each resize.
    if (verticalHeader()->defaultSectionSize() != rowHeight) {
        verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    // Only the first column is sized; the second stretches over what is left.
    horizontalHeader()->resizeSection(0, qMax(1, qRound(kHoraWidth * sx)));
    QFont headerFont = horizontalHeader()->font();
    headerFont.setBold(true);
    headerFont.setPixelSize(qMax(1, qRound(kHeaderFontPx * sy)));
    // The font is replaced only when it differs, which spares the header a needless relayout.
    if (headerFont != horizontalHeader()->font()) {
        horizontalHeader()->setFont(headerFont);
    }
}

}  // namespace booking
