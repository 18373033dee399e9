/*
 * Shows appointments in a table whose rows live in a small read-only model and whose look comes
 * from a delegate. The grid's methods change the model, which tells the view of each change, and
 * they check or clamp row numbers before the model sees them. Selection is made here through the
 * selection model, from a tap or from selectItem(). Design sizes become pixels in applyScale(),
 * which does nothing until arrange() has run and then follows each resize and show.
 */
#include "booking/appointmentgrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

#include <algorithm>

#include "app/designarea.h"
#include "booking/customrender.h"

namespace booking {

namespace {
constexpr int kHeaderFontPx = 15;
// The cancel action reads as a link that removes something.
const QColor kCancelInk = QColor(0xC62828);

// The case order must match AppointmentGrid::kColumns, which supplies the headings and the column
// count; another column needs a case here too, or its cells stay empty.
QString valueAt(const AppointmentItem& item, int column) {
    switch (column) {
        case 0:
            return item.Idagenda;
        case 1:
            return item.Servico;
        case 2:
            return item.Profissional;
        case 3:
            return item.Data;
        case 4:
            return item.Hora;
        case AppointmentGrid::kCancelColumn:
            return item.Cancelamento;
        default:
            return {};
    }
}

// Rows alternate as on the day grid; the cancel cell is a red underlined link.
class AppointmentRender : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A date, a time or the cancel action is read whole: a font too wide
    // for its narrow column (wide system fonts) gives up a few pixels first.
    static void fit(QStyleOptionViewItem* option) {
        const QStyle* style = option->widget ? option->widget->style() : nullptr;
        const int margin = style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1 : 4;
        // The room is the cell less the margin on both sides that Qt's styles leave around item
        // text: a cell 100 wide with margin 4 leaves 92.
        const int room = option->rect.width() - 2 * margin;
        const int size = option->font.pixelSize();
        // At 16 px the sizes tried are 16, 15, 14 and 13, as 16 * 3 / 4 is 12; if none fits, 13
        // stays and the text is elided. A font set in points reports -1 and is left alone.
        for (int px = size; px > size * 3 / 4; --px) {
            option->font.setPixelSize(px);
            if (QFontMetrics(option->font).horizontalAdvance(option->text) <= room) {
                return;
            }
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base fills in the text and font of the cell, which fit() below measures, so it has
        // to run first.
        QStyledItemDelegate::initStyleOption(option, index);
        const bool names = index.column() == 1 || index.column() == 2;
        option->displayAlignment = (names ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
        option->textElideMode = Qt::ElideRight;
        option->state &= ~QStyle::State_HasFocus;
        if (index.column() == AppointmentGrid::kCancelColumn) {
            option->font.setUnderline(true);
            option->palette.setColor(QPalette::Text, kCancelInk);
            option->palette.setColor(QPalette::HighlightedText, QColor(0xFFFFFF));
        }
        if (!names) {
            fit(option);
        }
        // The base took its metrics from the font before it was changed; the new ones keep layout
        // and eliding true to the font drawn.
        option->fontMetrics = QFontMetrics(option->font);
        // A selected row gets no stripe, so its highlight shows and the cancel cell's white text
        // stays readable on it.
        if (!(option->state & QStyle::State_Selected)) {
            option->backgroundBrush =
                index.row() % 2 == 0 ? customRender::kAlterna1 : customRender::kAlterna2;
        }
    }
};
}  // namespace

// The grid's items, read-only, in the order of AppointmentGrid::kColumns.
class AppointmentModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(items_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(AppointmentGrid::kColumns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) {
            return {};
        }
        return valueAt(items_[index.row()], index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        return AppointmentGrid::kColumns.value(section);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void clear() {
        beginResetModel();
        items_.clear();
        endResetModel();
    }
    void append(const AppointmentItem& item) {
        const int at = int(items_.size());
        // Views must hear of the insertion before the list changes; first and last are the same
        // row, numbered as the old size.
        beginInsertRows({}, at, at);
        items_.append(item);
        endInsertRows();
    }
    void remove(int row) {
        beginRemoveRows({}, row, row);
        items_.removeAt(row);
        endRemoveRows();
    }

    const QList<AppointmentItem>& items() const { return items_; }

private:
    QList<AppointmentItem> items_;
};

AppointmentGrid::AppointmentGrid(QWidget* parent)
    : TouchGrid(parent), model_(new AppointmentModel(this)) {
    setObjectName(QStringLiteral("itensagendados"));
    setModel(model_);
    setItemDelegate(new AppointmentRender(this));
    // Rows are selected by taps and swipes only.
    setFocusPolicy(Qt::NoFocus);
    // Lets scaled columns be narrower than the style's own minimum.
    horizontalHeader()->setMinimumSectionSize(0);
}

void AppointmentGrid::arrange() {
    setSortingEnabled(false);
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < int(kWidths.size()); ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    header->setSectionResizeMode(kCancelColumn, QHeaderView::Stretch);
    // Width 0: the id is carried, never seen.
    setColumnHidden(0, kWidths[0] == 0);
    // Must be set before applyScale(), which returns at once without it.
    arranged_ = true;
    applyScale();
}

void AppointmentGrid::clearItems() {
    model_->clear();
}

void AppointmentGrid::addItem(const AppointmentItem& item) {
    model_->append(item);
}

void AppointmentGrid::removeItem(int row) {
    if (row >= 0 && row < rowCount()) {
        model_->remove(row);
    }
}

int AppointmentGrid::rowCount() const {
    return model_->rowCount();
}

AppointmentItem AppointmentGrid::item(int row) const {
    // A row out of range gives an item with empty fields, so callers may pass the -1 of
    // selectedRow().
    return row >= 0 && row < rowCount() ? model_->items().at(row) : AppointmentItem{};
}

int AppointmentGrid::indexOf(const AppointmentItem& item) const {
    return int(model_->items().indexOf(item));
}

void AppointmentGrid::selectItem(int r) {
    if (rowCount() == 0) {
        return;
    }
    // With five rows, 9 becomes 4 and -1 becomes 0. Column 1 stands for the row because column 0
    // is hidden.
    const QModelIndex index = model_->index(std::clamp(r, 0, rowCount() - 1), 1);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(index.row());
}

void AppointmentGrid::scrollToItem(int r) {
    if (rowCount() == 0) {
        return;
    }
    // Rows added or removed are laid out later; the scroll range must be right now.
    executeDelayedItemsLayout();
    scrollTo(model_->index(std::clamp(r, 0, rowCount() - 1), 1), EnsureVisible);
}

int AppointmentGrid::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void AppointmentGrid::tapped(const QModelIndex& index) {
    // Selected before the base sees the tap, so selectedRow() already gives the tapped row there.
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    TouchGrid::tapped(index);
}

void AppointmentGrid::resizeEvent(QResizeEvent* event) {
    applyScale();
    TouchGrid::resizeEvent(event);
}

void AppointmentGrid::showEvent(QShowEvent* event) {
    applyScale();
    TouchGrid::showEvent(event);
}

QSizeF AppointmentGrid::designScale() const {
    return DesignArea::scaleOf(this);
}

void AppointmentGrid::applyScale() {
    if (!arranged_) {
        return;
    }
    const QSizeF s = designScale();
    const int rowHeight = qMax(1, qRound(kRowHeight * s.height()));
    // Set only on a change, as a new section size lays out the rows again.
    if (verticalHeader()->defaultSectionSize() != rowHeight) {
        verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    QFont headerFont = font();
    headerFont.setBold(true);
    headerFont.setPixelSize(qMax(1, qRound(kHeaderFontPx * s.height())));
    if (headerFont != horizontalHeader()->font()) {
        horizontalHeader()->setFont(headerFont);
    }
    // Column 0 is hidden and the cancel column stretches, so only 1 to 4 are sized: at half scale
    // 110, 110, 55 and 50.
    for (int c = 1; c < int(kWidths.size()); ++c) {
        horizontalHeader()->resizeSection(c, qRound(kWidths[std::size_t(c)] * s.width()));
    }
}

}  // namespace booking
