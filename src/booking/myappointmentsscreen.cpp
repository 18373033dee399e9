/*
 * Runs the appointments screen from building its widgets to cancelling a booking. Each setUp()
 * notes the server's day and calls chamaagendamento(), which empties the grid and posts the list
 * request; the answer then fills the grid or opens the empty notice. A tap on a cancel cell goes
 * through remove(), a question to the customer and sendRemoval(), and an accepted verdict leads to
 * removalAccepted(), which loads the list again. Answers come later than the calls that asked for
 * them, so the handlers hold the screen through a ScreenRef and test it before they touch a
 * member.
 */
#include "booking/myappointmentsscreen.h"

#include <QLabel>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/deviceservices.h"
#include "app/inputrouter.h"
#include "app/screenref.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "booking/appointmentgrid.h"
#include "booking/appointmentlist.h"
#include "booking/bookingstate.h"
#include "booking/clientnamenotice.h"
#include "exchange/xmlexchange.h"

namespace booking {

namespace {
// Compared as it stands, so a verdict in another case, or an empty one, counts as a refusal in
// sendRemoval().
const QString kAccepted = QStringLiteral("aceito");
constexpr int kVibrateMs = 300;
}  // namespace

// Only builds and places the widgets. The requests, the signal connections and the swipe handling
// wait for setUp(), because they depend on the state at the time of entry.
MyAppointmentsScreen::MyAppointmentsScreen(Stage& stage, FrameTicker& ticker, InputRouter& input,
                                           const AppState& app, DeviceServices& devices,
                                           TextFormats& formats, exchange::XmlExchange& exchange)
    : Screen(16),
      stage_(stage),
      input_(input),
      app_(app),
      devices_(devices),
      formats_(formats),
      exchange_(exchange) {
    controls::titleBand(this, QStringLiteral("Meus agendamentos"));
    itensagendados = new AppointmentGrid(this);
    itensagendados->setAccessibleName(QStringLiteral("Meus agendamentos"));
    // The widest grid the design allows: the cancel column takes what is left.
    DesignArea::place(itensagendados, QRect(8, 76, 784, 316));

    animafidelidade = new Spinner(ticker, this);
    animafidelidade->setObjectName(QStringLiteral("animafidelidade"));
    DesignArea::place(animafidelidade, QRect(360, 176, 80, 80));
    carregandofidelidade = controls::label(this, QStringLiteral("carregandofidelidade"),
                                           QStringLiteral("Carregando os seus agendamentos..."),
                                           QRect(160, 268, 480, 32), 20, Look::Heading);
    carregandofidelidade->setAlignment(Qt::AlignCenter);

    animavazio = new ClientNameNotice(ticker, app.identity, this);
    // Over the grid's empty rows, below its header.
    DesignArea::place(animavazio, QRect(104, 116, 592, 264));

    doisvolta =
        controls::bottomButton(this, QStringLiteral("doisvolta"), QStringLiteral("Voltar"), 160);
    auto* hint = controls::label(this, QStringLiteral("dicacancelar"),
                                 QStringLiteral("Toque em Cancelar para desmarcar um horário."),
                                 QRect(208, 416, 568, 32), 16, Look::Caption);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TextFormat MyAppointmentsScreen::visual() {
    TextFormat format;
    format.bold = true;
    format.size = 17;
    return format;
}

// The day key has to be taken before chamaagendamento() runs, since the request carries it as
// datadodia. A server date that is not set goes to dayKeyOf() as an empty string.
void MyAppointmentsScreen::setUp() {
    // Shown from the entry until the list's first answer.
    animafidelidade->show();
    animafidelidade->play();
    carregandofidelidade->show();
    diapararetorno = dayKeyOf(app_.dataservidor.value_or(QString()));  // 1
    itensagendados->arrange();                                         // 2
    const TextFormat format = visual();
    format.applyTo(itensagendados);  // 3
    formats_.setDefault(format);
    itensagendados->clearSelection();  // 4
    chamaagendamento();                // 5
    connect(itensagendados, &AppointmentGrid::cellTapped, this, &MyAppointmentsScreen::remove,
            Qt::UniqueConnection);  // 6
    connect(itensagendados, &AppointmentGrid::rowPressed, this,
            [this](int row) { touched_ = row; });
    input_.enableSwipes();
    input_.onSwipe(this, QStringLiteral("noescorrega"), [this](const Swipe& s) { noescorrega(s); });
    connect(doisvolta, &QPushButton::clicked, this, &MyAppointmentsScreen::maisdoisvolta,
            Qt::UniqueConnection);
}

// Serves both the entry and the reload after a cancellation, so two loads can be under way at
// once. If a reload starts while load 1 is pending, loads_ becomes 2: answer 1 finds 1 != 2 and
// adds no rows, and answer 2 fills the grid. Without the number both answers would append their
// items and appointments would show twice.
void MyAppointmentsScreen::chamaagendamento() {
    itensagendados->clearItems();  // 1
    const int load = ++loads_;
    const QUrl url = exchange::serverUrl(app_.config.dominio.value_or(QString()),
                                         QStringLiteral("/sistema/php/cancelaagenda.php"));
    exchange::Handlers handlers;
    // The load number is captured by value, while loads_ is read when the answer comes; the
    // comparison below rests on that difference.
    handlers.onComplete = [self = ScreenRef<MyAppointmentsScreen>(this),
                           load](const exchange::Answer& answer) {
        if (!self) {
            return;
        }
        self->listAnswered();  // 4: first, so an unreadable answer hides them too
        if (load != self->loads_) {
            return;  // a later load emptied the grid and fills it
        }
        const AppointmentList list = AppointmentList::from(appointmentRows(answer));  // 3
        // Tested only after the load number, so an outdated empty answer cannot put the notice
        // over a grid that a later load is filling.
        if (list.nada) {
            self->animavazio->open();
            return;
        }
        for (const AppointmentItem& item : list.items) {
            self->itensagendados->addItem(item);
        }
    };
    // A failed transfer does nothing: the loading animation goes on.
    exchange_.post(url, exchange::BodyStyle::Geral,
                   {{QStringLiteral("id"), app_.identity.cod.value_or(QString())},
                    {QStringLiteral("datadodia"), diapararetorno}},
                   std::move(handlers));  // 2
}

// Runs for outdated answers too, and after a reload that showed no loading animation, so it has to
// work when these widgets are already hidden.
void MyAppointmentsScreen::listAnswered() {
    animafidelidade->hide();
    animafidelidade->stop();
    carregandofidelidade->hide();
}

// First step of a cancellation; nothing is sent from here. The row is checked against the current
// row count because it is used to fetch the item below: with three rows, 0 to 2 pass, and -1 or 3
// is dropped without a vibration or a question.
void MyAppointmentsScreen::remove(int row, int column) {
    if (column != AppointmentGrid::kCancelColumn || row < 0 || row >= itensagendados->rowCount()) {
        return;  // 1
    }
    devices_.vibrate(kVibrateMs);  // 2
    // The tapped item itself is kept: a swipe may move the selection before
    // the answer comes.
    const AppointmentItem tapped = itensagendados->item(row);
    // The reply arrives in the callback as the button's label, so "Sim" must read the same in the
    // button list and in the comparison. With any other reply nothing is sent.
    stage_.showMessage(QStringLiteral("DESEJA REMOVER O AGENDAMENTO?"),
                       {QStringLiteral("Sim"), QStringLiteral("Não")},
                       [self = ScreenRef<MyAppointmentsScreen>(this), tapped](const QString& b) {
                           if (self && b == u"Sim") {
                               self->sendRemoval(tapped);  // 3
                           }
                       });
}

// Sends the details of the kept item rather than a row number, as the grid may be reloaded or
// scrolled before the server replies.
void MyAppointmentsScreen::sendRemoval(const AppointmentItem& tapped) {
    const QUrl url = exchange::serverUrl(app_.config.dominio.value_or(QString()),
                                         QStringLiteral("/sistema/php/removeagendamento.php"));
    // The handlers capture the stage itself through this reference. Using stage_ inside them would
    // reach through the screen, which may be gone by then; the stage has to outlive the request.
    Stage& stage = stage_;
    exchange::Handlers handlers;
    // The stage shows the verdicts even once the screen is left; the grid
    // work needs the screen.
    handlers.onComplete = [self = ScreenRef<MyAppointmentsScreen>(this), &stage,
                           tapped](const exchange::Answer& answer) {
        // Read before the screen is tested, because the verdict decides on the message even when
        // there is no screen left to store it in.
        const QString verdict = answer.record().verdict();  // 5
        if (self) {
            self->saida = verdict;
        }
        // An accepted removal brings up no message; with the screen gone it ends here silently.
        if (verdict == kAccepted) {
            if (self) {
                self->removalAccepted(tapped);
            }
            return;
        }
        stage.showMessage(QStringLiteral("Não existe este agendamento no banco de dados"));
    };
    // An answer that can't be read and a transfer that fails each show their own message and leave
    // the grid as it was, so the appointment stays listed.
    handlers.onReadFailure = [&stage](const QString& description) {
        stage.showMessage(QStringLiteral("Ocorreu um erro na consulta ao servidor:\n") +
                          description);
    };
    handlers.onIOError = [&stage](const QString& failure) {
        stage.showMessage(QStringLiteral("Ocoreu um erro na consulta ao banco de dados\n") +
                          failure);
    };
    const ClientIdentity& who = app_.identity;
    // Here "id" is the appointment's Idagenda, while the list request sends the customer's cod
    // under the same field name. Identity and configuration values that are not set go out as
    // empty strings.
    exchange_.post(url, exchange::BodyStyle::Root,
                   {{QStringLiteral("id"), tapped.Idagenda},
                    {QStringLiteral("servico"), tapped.Servico},
                    {QStringLiteral("profissional"), tapped.Profissional},
                    {QStringLiteral("data"), tapped.Data},
                    {QStringLiteral("hora"), tapped.Hora},
                    {QStringLiteral("nome"), who.nome.value_or(QString())},
                    {QStringLiteral("email"), who.emailcliente.value_or(QString())},
                    {QStringLiteral("dominio"), app_.config.dominio.value_or(QString())},
                    {QStringLiteral("telefone"), app_.config.telefone.value_or(QString())}},
                   std::move(handlers));  // 4
}

// The index is looked up now, not carried over from the tap, since rows may have moved while the
// question and the request were open. The reload at the end clears the grid again, so what stays
// on show comes from the server's list and not from the local removal.
void MyAppointmentsScreen::removalAccepted(const AppointmentItem& tapped) {
    // The tapped row, wherever it is now; not the selected one.
    const int at = itensagendados->indexOf(tapped);
    itensagendados->removeItem(at);
    itensagendados->scrollToItem(at);
    itensagendados->clearSelection();
    chamaagendamento();  // no loading animation this time
}

// A swipe counts from the row last touched on this visit (pressed or
// tapped; a hovering pointer is no touch), else from the selected row, else
// from row 0. A selection past either end stops at the first or last row.
int MyAppointmentsScreen::swipeStart() const {
    // This is a row number, not an appointment: after a reload it points at whatever now stands in
    // that position.
    if (touched_) {
        return *touched_;
    }
    // A negative row means that nothing is selected.
    const int selected = itensagendados->selectedRow();
    return selected >= 0 ? selected : 0;
}

// Moves the selection against the sign of the offset: from row 7, a positive offsetY selects row 2
// and a negative one row 12. The swipe's starting point is in global coordinates, so it is mapped
// into the grid before the test; swipes that begin outside the grid or have no vertical part are
// ignored.
void MyAppointmentsScreen::noescorrega(const Swipe& swipe) {
    if (swipe.offsetY == 0 ||
        !itensagendados->rect().contains(itensagendados->mapFromGlobal(swipe.from))) {
        return;
    }
    const int start = swipeStart();
    itensagendados->selectItem(swipe.offsetY > 0 ? start - kSwipeRows : start + kSwipeRows);
}

void MyAppointmentsScreen::maisdoisvolta() {
    stage_.goTo(15);
}

}  // namespace booking
