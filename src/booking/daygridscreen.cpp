/*
 * Runs the booking screen for one day: it shows the slots, keeps them fresh and opens the panels
 * for booking, calendar, photo and help. The constructor builds the widgets once and gives the
 * panels pointers and callbacks into them; setUp resets the shared grid state on entry and calls
 * begin. From then on a timer asks the session's DaySchedule for refreshes, which disable the
 * grid, load the bookings into the shared state and signal back so that begin draws again. A tap
 * on a slot stores its hour in that same state before the booking box opens.
 */
#include "booking/daygridscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/inputrouter.h"
#include "app/keyboardway.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "booking/bookingbox.h"
#include "booking/bookingsession.h"
#include "booking/calendarpanel.h"
#include "booking/daygrid.h"
#include "booking/helpoverlay.h"
#include "booking/photopanel.h"
#include "exchange/xmlexchange.h"

namespace booking {

DayGridScreen::DayGridScreen(Stage& stage, FrameTicker& ticker, InputRouter& input,
                             const AppState& app, exchange::XmlExchange& exchange,
                             DeviceServices& devices, BookingSession& session,
                             const platform::DeviceClock& clock)
    : Screen(5), stage_(stage), input_(input), session_(session) {
    controls::titleBand(this, QStringLiteral("Escolha o seu horário"));
    lista = new DayGrid(this);
    lista->setAccessibleName(QStringLiteral("Escolha o seu horário"));
    DesignArea::place(lista, QRect(24, 80, 496, 312));
    animagrade = new Spinner(ticker, this);
    animagrade->setObjectName(QStringLiteral("animagrade"));
    DesignArea::place(animagrade, QRect(232, 196, 80, 80));

    QWidget* card = controls::card(this, QStringLiteral("cartaodia"), QRect(544, 80, 232, 312));
    controls::label(card, QStringLiteral("rotuloprofissional"), QStringLiteral("Profissional"),
                    QRect(16, 12, 200, 22), 15, Look::Caption);
    nomefuncionario = controls::label(card, QStringLiteral("nomefuncionario"), QString(),
                                      QRect(16, 34, 200, 52), 19, Look::Heading);
    controls::label(card, QStringLiteral("rotulocodigo"), QStringLiteral("Código"),
                    QRect(16, 88, 80, 22), 15, Look::Caption);
    numerofuncionario = controls::label(card, QStringLiteral("numerofuncionario"), QString(),
                                        QRect(96, 88, 120, 22), 15, Look::Caption);
    auto* icon = new QSvgWidget(QStringLiteral(":/artwork/icon-calendar.svg"), card);
    icon->setObjectName(QStringLiteral("mostradata"));
    DesignArea::place(icon, QRect(16, 124, 44, 44));
    mostradata = icon;
    txtdataatual = controls::label(card, QStringLiteral("txtdataatual"), QString(),
                                   QRect(68, 128, 156, 36), 22, Look::Heading);
    txtdataatual->setWordWrap(false);
    botaoabrir = controls::button(card, QStringLiteral("botaoabrir"), QStringLiteral("Outro dia"),
                                  QRect(16, 184, 200, 48), Look::Primary, 18);
    btnfoto = controls::button(card, QStringLiteral("btnfoto"), QStringLiteral("Ver foto"),
                               QRect(16, 244, 200, 48), Look::Secondary, 18);
    btnretu =
        controls::bottomButton(this, QStringLiteral("btnretu"), QStringLiteral("Voltar"), 160);
    btnajudaroot = controls::button(this, QStringLiteral("btnajudaroot"), QStringLiteral("Ajuda"),
                                    QRect(616, 408, 160, 48), Look::Secondary, 18);

    // The clips last, over the rest of the screen.
    CalendarPanel::Host calendarHost;
    // The host holds plain copies of these pointers, so the widgets have to be made above this
    // point. The grid and the chosen professional are pointed to as well, and are therefore shared
    // with the calendar.
    calendarHost.botaoabrir = botaoabrir;
    calendarHost.txtdataatual = txtdataatual;
    calendarHost.mostradata = mostradata;
    calendarHost.btnretu = btnretu;
    calendarHost.lista = lista;
    calendarHost.grid = &session_.state.grid;
    calendarHost.chosen = &session_.state.chosen;
    calendarHost.revela = [this](const QString& shownDate) { session_.schedule.revela(shownDate); };
    // May run while the button is still connected from setUp: UniqueConnection then adds nothing,
    // and one tap still calls funcdata once.
    calendarHost.wireOpen = [this] {
        connect(botaoabrir, &QPushButton::clicked, this, &DayGridScreen::funcdata,
                Qt::UniqueConnection);
    };
    menudata = new CalendarPanel(ticker, clock, std::move(calendarHost), this);
    fotofunc = new ProfessionalPhotoPanel(ticker, *exchange.network(), app, this);
    filmeajudaroot = new HelpOverlay(ticker, HelpOverlay::Closer::Fechaajuda, dayGridHelp(), this);
    filmeajudaroot->setObjectName(QStringLiteral("filmeajudaroot"));
    BookingBox::Host host;
    host.txtdataatual = txtdataatual;
    host.nomefuncionario = nomefuncionario;
    host.numerofuncionario = numerofuncionario;
    host.grid = &session_.state.grid;
    host.enableGrid = [this] { lista->setEnabled(true); };
    // The timer is made in setUp, so it is null before the first entry. The member is read at call
    // time, which makes this stop the timer of the current entry.
    host.stopTimer = [this] {
        if (timer) {
            timer->stop();
        }
    };
    agendamento = new BookingBox(ticker, stage, app, exchange, devices, std::move(host), this);
    // The keyboard reads the photo over the grid before the card beside it,
    // and the bottom band last, after the panels over the rest.
    setTabOrder(lista, fotofunc->btnfecha);
    keyboardway::readLast(btnretu);
    keyboardway::readLast(btnajudaroot);

    // A refresh reports in two steps: gridDisabled as it starts, and rebuildWanted once its
    // bookings have been added to hor. The second leads to begin, which enables the grid again.
    DaySchedule& schedule = session_.schedule;
    connect(&schedule, &DaySchedule::gridDisabled, this,
            whileShown([this] { lista->setEnabled(false); }));
    connect(&schedule, &DaySchedule::rebuildWanted, this, whileShown([this] { begin(); }));
}

void DayGridScreen::setUp() {
    BookingState& s = session_.state;
    input_.onSwipe(this, QStringLiteral("onSwipe"), [this](const Swipe& w) { onSwipe(w); });  // 1
    lista->setEnabled(false);                                                                 // 2
    // An exact match, case included: any other text hides the button.
    btnfoto->setVisible(s.chosen.mostrafinal == u"True");                                     // 3
    // buildDay reads and changes these values, and arranjo arms the scroll flags. Both resets must
    // come before begin, or an entry would inherit what the last one left. A refresh calls begin
    // without them.
    s.grid.umavez = 1;                                                                        // 4
    s.grid.valorcoleta = 1;
    s.grid.chamaajuste = 1;
    animagrade->show();
    animagrade->play();
    arranjo(s.grid);
    connect(btnajudaroot, &QPushButton::clicked, this, &DayGridScreen::ajudahelproot,  // 5
            Qt::UniqueConnection);
    connect(btnfoto, &QPushButton::clicked, this, &DayGridScreen::funcfoto, Qt::UniqueConnection);
    botaoabrir->setCursor(Qt::PointingHandCursor);
    connect(botaoabrir, &QPushButton::clicked, this, &DayGridScreen::funcdata,
            Qt::UniqueConnection);
    btnretu->setCursor(Qt::PointingHandCursor);
    connect(btnretu, &QPushButton::clicked, this, &DayGridScreen::btnretufunc,
            Qt::UniqueConnection);
    nomefuncionario->setText(s.chosen.nnomefuncionario);  // 6
    numerofuncionario->setText(s.chosen.nfuncionario);
    // Both read dataservidor: uno keeps the server's own day, while cutClock sets the shown day
    // with its hour and minute. This has to precede begin, since buildDay reads completo and
    // diasemana.
    session_.schedule.uno();       // 7
    session_.schedule.cutClock();  // 8
    // Puts revela in today mode, where it asks for the server's clock first; when false, it
    // reloads the day on the label instead.
    s.grid.atualizaatual = true;   // 9
    // 10: one timer per entry, a child of the screen: the leave step stops it.
    timer = new QTimer(this);
    timer->setInterval(kRefreshMs);
    connect(timer, &QTimer::timeout, this, &DayGridScreen::chamaatualiza);
    timer->start();
    // 11: the grid's columns and rows are its own (DayGrid).
    begin();  // 12
}

void DayGridScreen::begin() {
    BookingState& s = session_.state;
    const GridBuild build = buildDay(s.grid, s.chosen);
    txtdataatual->setText(build.shownDate);
    lista->show(build);
    animagrade->hide();
    animagrade->stop();
    // begin runs again after each refresh; without UniqueConnection, a second run would make one
    // tap call editacamp twice.
    connect(lista, &DayGrid::rowRolledOver, this, &DayGridScreen::gridItemSelected,
            Qt::UniqueConnection);
    lista->setEnabled(true);
    connect(lista, &DayGrid::cellTapped, this, &DayGridScreen::editacamp, Qt::UniqueConnection);
}

void DayGridScreen::chamaatualiza() {
    // The label is data as well: in chosen-day mode revela splits its text at the slashes into
    // day, month and year, so a different display format would break the refresh. Today mode
    // ignores the text.
    session_.schedule.revela(txtdataatual->text());
}

void DayGridScreen::gridItemSelected(int row) {
    // Kept as the starting point from which onSwipe counts.
    session_.state.grid.rowID = row;
}

void DayGridScreen::editacamp(int row, int column) {
    // Only column 1 reacts, and the row must lie within 0 and rowCount() - 1: with 103 rows, 102
    // passes and 103 does not.
    if (column != 1 || row < 0 || row >= lista->rowCount()) {
        return;
    }
    // A refresh enables the grid under an open box: a tap then must not
    // play the box on (from its failure panel into a false success).
    if (!agendamento->isClosed()) {
        return;
    }
    const GridRow tapped = lista->row(row);
    // Stored before the status is tested, so a tap on an occupied slot changes it too, and before
    // abre, so the hour is already in the state shared with the box.
    session_.state.grid.escolhahora = tapped.hora;
    if (tapped.agendamento == kAgendar) {
        agendamento->abre();
        lista->setEnabled(false);
    }
}

void DayGridScreen::onSwipe(const Swipe& swipe) {
    // What counts is where the swipe began, not where it ended; one without vertical movement is
    // ignored.
    if (swipe.offsetY == 0 || !lista->rect().contains(lista->mapFromGlobal(swipe.from))) {
        return;
    }
    const std::optional<int>& rowID = session_.state.grid.rowID;
    if (!rowID) {
        lista->scrollRequest(0);
        return;
    }
    // Seven rows away from the last row rolled over: from row 20, a positive offset asks for row
    // 13 and a negative one for row 27.
    lista->scrollRequest(swipe.offsetY > 0 ? *rowID - 7 : *rowID + 7);
}

void DayGridScreen::ajudahelproot() {
    if (fotofunc->isOpen()) {
        fotofunc->funcfec();
    }
    filmeajudaroot->raise();
    filmeajudaroot->play();
}

void DayGridScreen::funcfoto() {
    if (fotofunc->isOpen()) {
        return;
    }
    const ChosenProfessional& chosen = session_.state.chosen;
    // Filled in before play, so the panel starts with the current professional; a missing value
    // becomes empty text.
    fotofunc->caminhoimagem = chosen.nomefinal.value_or(QString());
    fotofunc->categoria = chosen.formacao.value_or(QString());
    fotofunc->nomefunc = nomefuncionario->text();
    fotofunc->raise();
    fotofunc->play();
}

void DayGridScreen::funcdata() {
    // Comes before the check below, so the photo closes even if the calendar turns out to be
    // running already.
    if (fotofunc->isOpen()) {
        fotofunc->funcfec();
    }
    // The open button is hidden from the opening run on; a call by other
    // means must not restart a run.
    if (!menudata->isClosed()) {
        return;
    }
    txtdataatual->hide();
    mostradata->hide();
    btnretu->hide();
    menudata->raise();
    menudata->play();
}

void DayGridScreen::btnretufunc() {
    lista->clearRows();
    // Ends the refresh requests of this entry; the next setUp makes a new timer.
    timer->stop();
    stage_.goTo(3);
}

}  // namespace booking
