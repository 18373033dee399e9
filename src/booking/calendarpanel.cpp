/*
 * Runs the calendar of the day grid screen as a clip whose steps trigger routines: one hides the
 * opening button, the open step builds a fresh picker from the shared grid state and the chosen
 * professional's closed weekdays, and the other two remove the picker and bring the button back.
 * Picking a day that is accepted, or pressing close, sets the clip going again. Weekdays without
 * service carry a label and a hover area, over which a drawn hand replaces the mouse pointer.
 */
#include "booking/calendarpanel.h"

#include <QCursor>
#include <QDate>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include <algorithm>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/frameticker.h"
#include "booking/bookingstate.h"
#include "booking/datepicker.h"
#include "booking/daygrid.h"
#include "booking/daygridbuilder.h"
#include "booking/helpoverlay.h"

namespace booking {

namespace {

// Between the title band and the bottom band of screen 5.
const QRect kArea(0, 64, 800, 336);
const QRect kPanel(8, 2, 784, 332);
const QSize kHand(40, 40);

// A weekday column of the picker, Monday = 0, from its weekday row down to
// its last row of days, in drawing units.
QRectF columnInDrawing(int column) {
    // Columns start 32 units apart and are 30 wide: column 0 spans 5 to 35, column 6 spans 197 to
    // 227.
    return QRectF(5 + 32 * column, 25, 30, 147);
}

// Drawing units to the panel's design units, as the picker is placed.
QRect toPanel(const QRectF& drawing) {
    const QPointF origin = CalendarPanel::kOrigin + CalendarPanel::kPickerAt;
    // Each axis has its own scale because the picker is stretched. The marks match its columns
    // only while opened() places it with the same origin and size constants.
    const qreal sx = CalendarPanel::kPickerSize.width() / DatePicker::kDrawnBounds.width();
    const qreal sy = CalendarPanel::kPickerSize.height() / DatePicker::kDrawnBounds.height();
    return QRectF(origin.x() + drawing.left() * sx, origin.y() + drawing.top() * sy,
                  drawing.width() * sx, drawing.height() * sy)
        .toRect();
}

// `dias` numbers weekdays from Sunday = 0; the columns start on Monday.
int columnOf(int weekday) {
    // Adding 6 instead of subtracting 1 keeps Sunday from going negative: 0 gives 6, 1 gives 0 and
    // 6 gives 5.
    return (weekday + 6) % 7;
}

// `dias` as the picker numbers weekdays, Monday = 1 to Sunday = 7.
QList<int> closedWeekdays(const QList<int>& dias) {
    QList<int> out;
    for (int weekday : dias) {
        // Numbers outside 0 to 6 are dropped; 0 and 3 come out as 7 and 3.
        if (weekday >= 0 && weekday <= 6) {
            out.append(columnOf(weekday) + 1);
        }
    }
    return out;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

CalendarPanel::CalendarPanel(FrameTicker& ticker, const platform::DeviceClock& clock, Host host,
                             QWidget* parent)
    : PanelClip(ticker, kOpenStep, kSteps, kSteps, kArea, kPanel, parent),
      ticker_(ticker),
      clock_(clock),
      host_(std::move(host)) {
    setObjectName(QStringLiteral("menudata"));
    QWidget* p = panel();
    static const std::array<const char*, 7> markerNames{"segunda", "terca",  "quarta", "quinta",
                                                        "sexta",   "sabado", "domingo"};
    static const std::array<const char*, 7> plainNames{"segundas", "tercas",  "quartas", "quintas",
                                                       "sextas",   "sabados", "domingos"};
    static const std::array<const char*, 7> hoverNames{
        "tester",      "testerterca",  "testerquarta", "testerquinta",
        "testersexta", "testersabado", "testerdomingo"};
    for (int c = 0; c < 7; ++c) {
        const QRect column = toPanel(columnInDrawing(c));
        auto* plain = new QWidget(p);
        plain->setObjectName(QString::fromLatin1(plainNames[c]));
        plain->setStyleSheet(QStringLiteral("background: #003366; border-radius: 2px;"));
        DesignArea::place(plain,
                          QRect(column.left() + 8, column.bottom() + 14, column.width() - 16, 5));
        plainMarks[c] = plain;
    }
    // The picker takes tester's stacking place when it opens: what is made
    // after tester stands over the picker.
    for (int c = 0; c < 7; ++c) {
        auto* area = new QWidget(p);
        area->setObjectName(QString::fromLatin1(hoverNames[c]));
        DesignArea::place(area, toPanel(columnInDrawing(c)));
        // Stays hidden until verificadia() finds this weekday among the closed ones.
        area->hide();
        hoverAreas[c] = area;
    }
    for (int c = 0; c < 7; ++c) {
        auto* marker = new QLabel(QStringLiteral("fechado"), p);
        marker->setObjectName(QString::fromLatin1(markerNames[c]));
        marker->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        marker->setStyleSheet(
            QStringLiteral("background: rgba(160, 0, 0, 46); color: #a00000; border-radius: 6px;"));
        DesignArea::setFontSize(marker, 11);
        DesignArea::place(marker, toPanel(columnInDrawing(c)));
        // Without this the label, made after the hover areas, would take the mouse and keep Enter
        // and Leave from an area beneath it.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->hide();
        markers[c] = marker;
    }
    text_txt = controls::label(p, QStringLiteral("text_txt"), QString(), QRect(452, 40, 312, 60),
                               22, Look::Heading);
    btnclosecal = controls::button(p, QStringLiteral("btnclosecal"), QStringLiteral("Fechar"),
                                   QRect(452, 200, 150, 48), Look::Primary, 18);
    btnajuda = controls::button(p, QStringLiteral("btnajuda"), QStringLiteral("Ajuda"),
                                QRect(614, 200, 150, 48), Look::Secondary, 18);

    // The help gets this panel's parent, so it is a sibling and not confined to the calendar's
    // bounds.
    filmeajuda = new HelpOverlay(ticker, HelpOverlay::Closer::Otherfunc, calendarHelp(), parent);
    filmeajuda->setObjectName(QStringLiteral("filmeajuda"));

    setRoutine(2, [this] { opening(); });
    setRoutine(kOpenStep, [this] { opened(); });
    setRoutine(kRemovesPickerStep, [this] { removePicker(); });
    setRoutine(kRewireStep, [this] { rewire(); });
}

CalendarPanel::~CalendarPanel() {
    // The override cursor belongs to the whole application, so destroying the panel while the hand
    // is out would otherwise leave the pointer hidden.
    showPointer();
}

void CalendarPanel::opening() {
    host_.botaoabrir->hide();
}

// Runs at each arrival at the open step, so it first hides the labels and hover areas of an
// earlier opening, then lets verificadia() show those of the present professional.
void CalendarPanel::opened() {
    for (QWidget* marker : markers) {  // 1
        marker->hide();
    }
    hideHoverAreas();
    // The unique flag keeps a second opening from adding a second handler, which would make one
    // press call closecal() twice.
    connect(btnclosecal, &QPushButton::clicked, this, &CalendarPanel::closecal,  // 2
            Qt::UniqueConnection);
    connect(btnajuda, &QPushButton::clicked, this, &CalendarPanel::ajudahelp, Qt::UniqueConnection);
    verificadia();  // 3
    const DayGridState& grid = *host_.grid;
    removePicker();
    cal = new DatePicker(clock_, panel());  // 4
    cal->setObjectName(QStringLiteral("cal"));
    cal->setClosedWeekdays(closedWeekdays(host_.chosen->dias));
    // toInt() drops the padding, 05 becoming 5, while the date texts below use the grid's strings
    // as they are.
    cal->setDatum(grid.diaa.toInt(), grid.mess.toInt(), grid.ano.toInt());
    host_.txtdataatual->setText(grid.diaa + u'/' + grid.mess + u'/' + grid.ano);  // 5
    cal->placeStretched(kOrigin + kPickerAt, kPickerSize);                        // 6
    cal->show();
    QWidget* tester = hoverAreas[0];  // 7
    cal->stackUnder(tester);
    tester->raise();
    connect(cal, &DatePicker::selected, this, &CalendarPanel::chosen);                     // 8
    text_txt->setText(QStringLiteral("A data é ") + grid.diaa + u'.' + grid.mess + u'.' +  // 9
                      grid.ano);
}

// For each closed weekday the plain bar gives way to the label: 0 marks the Sunday column, index
// 6.
void CalendarPanel::verificadia() {
    for (int weekday : host_.chosen->dias) {
        if (weekday < 0 || weekday > 6) {
            continue;
        }
        const int c = columnOf(weekday);
        plainMarks[c]->hide();
        markers[c]->show();
        hoverAreas[c]->show();
        // Qt keeps a filter object once per watched widget, so repeating this at the next opening
        // does not double the calls.
        hoverAreas[c]->installEventFilter(this);
    }
}

bool CalendarPanel::eventFilter(QObject* watched, QEvent* event) {
    if (std::find(hoverAreas.begin(), hoverAreas.end(), watched) != hoverAreas.end()) {
        if (event->type() == QEvent::Enter) {
            belurco();
        } else if (event->type() == QEvent::Leave) {
            belurcovolta();
        }
    }
    return PanelClip::eventFilter(watched, event);
}

// Copes with a second Enter before a Leave: the pointer is hidden one time, and an older hand goes
// before the new one is made.
void CalendarPanel::belurco() {
    hidePointer();
    removeHand();
    pincel_mc = new QSvgWidget(QStringLiteral(":/artwork/hand-point.svg"), panel());
    pincel_mc->setObjectName(QStringLiteral("pincel_mc"));
    pincel_mc->setAttribute(Qt::WA_TransparentForMouseEvents);
    DesignArea::place(pincel_mc, QRect(QPoint(0, 0), kHand));
    pincel_mc->raise();
    cursorPincel();
    pincel_mc->show();
    // The hand is the connection's context object, so deleting it also ends the following.
    connect(&ticker_, &FrameTicker::frame, pincel_mc, [this] { cursorPincel(); });
}

void CalendarPanel::belurcovolta() {
    showPointer();
    removeHand();
}

void CalendarPanel::cursorPincel() {
    if (pincel_mc) {
        pincel_mc->move(panel()->mapFromGlobal(QCursor::pos()));
    }
}

// Pointer and hand are put right here directly, so closing does not depend on a Leave event from
// areas about to be hidden.
void CalendarPanel::closecal() {
    showPointer();         // 1
    removeHand();          // 2
    hideHoverAreas();      // 3
    play();                // 4
    arranjo(*host_.grid);  // 5
}

void CalendarPanel::chosen() {
    const QString answer = cal->getDatum();  // 1
    // On this answer the method leaves early: the list gets a scroll request, the date label and
    // the mode keep their values, and the clip is not played.
    if (answer == u"passado") {              // 2
        host_.lista->scrollRequest(0);
        return;
    }
    const QStringList parts = answer.split(u'/');  // 3.1
    const int day = parts.value(0).toInt();
    const int month = parts.value(1).toInt();
    const int year = parts.value(2).toInt();
    DayGridState& grid = *host_.grid;
    const QDate serverToday(grid.anoverdadeiro.toInt(), grid.mesverdadeiro.toInt(),  // 3.2
                            grid.diaverdadeiro.toInt());
    const QDate picked(year, month, day);
    arranjo(grid);                                 // 3.3
    // The server's day decides, not the device clock. If it is 10/05/2024, picking 10/05 gives
    // true and 11/05 gives false.
    grid.atualizaatual = !(picked > serverToday);  // 3.4
    const QString dd = twoDigits(day);             // 3.5
    const QString mm = twoDigits(month);
    hideHoverAreas();                                                            // 3.6
    host_.txtdataatual->setText(dd + u'/' + mm + u'/' + QString::number(year));  // 3.7
    // Reads the label back, so its text must be set first; day 7 of month 3 is passed on as 07/03
    // and the year.
    host_.revela(host_.txtdataatual->text());                                    // 3.8
    host_.txtdataatual->show();                                                  // 3.9
    host_.mostradata->show();
    arranjo(grid);  // 3.10
    play();         // 3.11
}

void CalendarPanel::ajudahelp() {
    filmeajuda->raise();
    filmeajuda->play();
}

void CalendarPanel::removePicker() {
    if (cal) {
        // The picker may be in its own select event.
        cal->hide();
        cal->deleteLater();
        // Cleared at once although deletion waits for the event loop, so opened() can make a new
        // picker straight away and a repeated call does nothing.
        cal = nullptr;
    }
}

void CalendarPanel::rewire() {
    host_.botaoabrir->show();
    host_.wireOpen();
    host_.btnretu->show();
    host_.txtdataatual->show();
    host_.mostradata->show();
}

void CalendarPanel::hideHoverAreas() {
    for (QWidget* area : hoverAreas) {
        area->hide();
    }
}

void CalendarPanel::hidePointer() {
    if (!pointerHidden_) {
        // Qt stacks override cursors and each needs its own restore; the flag keeps the two
        // balanced when hiding or showing is asked for twice.
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        pointerHidden_ = true;
    }
}

void CalendarPanel::showPointer() {
    if (pointerHidden_) {
        QGuiApplication::restoreOverrideCursor();
        pointerHidden_ = false;
    }
}

void CalendarPanel::removeHand() {
    if (pincel_mc) {
        // Deleted directly, unlike the picker, because the calls come from the hover areas and the
        // close button, not from an event of the hand.
        delete pincel_mc;
        pincel_mc = nullptr;
    }
}

}  // namespace booking
