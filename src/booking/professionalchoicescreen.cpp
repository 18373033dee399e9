/*
 * Loads the professionals from the server, offers them in a drop-down and hands the one picked on
 * to the schedule. Each visit begins in setUp, which empties the session's lists and posts the
 * request; the answer fills those lists row by row, and carregacombo copies them into the combo
 * box, a whole row per item. change_combofunc then works from the picked item alone, unpacking it
 * into the session's chosen professional. setUp disables the combo box, the answer enables it and
 * a pick disables it again.
 */
#include "booking/professionalchoicescreen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/keyboardway.h"
#include "app/screenref.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "booking/bookingsession.h"
#include "booking/helpoverlay.h"
#include "exchange/xmlexchange.h"

namespace booking {

namespace {

// The weekday elements, Monday first, and the weekday number each stands
// for when it is "S" (0 = Sunday).
const std::array<QString, 7> kWeekdays = {QStringLiteral("segunda"), QStringLiteral("terca"),
                                          QStringLiteral("quarta"),  QStringLiteral("quinta"),
                                          QStringLiteral("sexta"),   QStringLiteral("sabado"),
                                          QStringLiteral("domingo")};
// Runs parallel to kWeekdays, index for index: domingo comes last there, so 0 comes last here.
constexpr std::array<int, 7> kWeekdayNumbers = {1, 2, 3, 4, 5, 6, 0};

// A spinner with its caption, shown while something loads.
QWidget* waiting(QWidget* parent, const QString& name, const QString& caption, FrameTicker& ticker,
                 Spinner** spinner) {
    QWidget* box = controls::card(parent, name, QRect(120, 280, 560, 112));
    auto* s = new Spinner(ticker, box);
    // The spinner in animaespera is named animaesperagiro; the one in animahora goes by bordo
    // instead.
    s->setObjectName(name == QStringLiteral("animahora") ? QStringLiteral("bordo")
                                                         : name + QStringLiteral("giro"));
    DesignArea::place(s, QRect(24, 20, 72, 72));
    controls::label(box, name + QStringLiteral("texto"), caption, QRect(112, 32, 424, 48), 20,
                    Look::Heading);
    // Null is allowed, for a caller that has no need to restart the spinner later.
    if (spinner) {
        *spinner = s;
    }
    s->play();
    return box;
}

// Leaves an absent value out of the map instead of storing an empty text, so that take can still
// tell the two apart.
void put(QVariantMap& item, const QString& key, const Value& value) {
    if (value) {
        item.insert(key, *value);
    }
}

// The reverse of put: a key that was left out comes back as no value, a stored empty text as an
// empty text.
Value take(const QVariantMap& item, const QString& key) {
    const auto it = item.constFind(key);
    return it == item.constEnd() ? Value() : Value(it->toString());
}

}  // namespace

ProfessionalChoiceScreen::ProfessionalChoiceScreen(Stage& stage, FrameTicker& ticker,
                                                   const AppState& app,
                                                   exchange::XmlExchange& exchange,
                                                   BookingSession& session)
    : Screen(3), stage_(stage), app_(app), exchange_(exchange), session_(session) {
    controls::titleBand(this, QStringLiteral("Agendar horário"));
    const controls::ArtCard made =
        controls::artCard(this,
                          {QStringLiteral("cartaoprofissional"), QStringLiteral("arteprofissional"),
                           QStringLiteral("tituloprofissional")},
                          QRect(40, 80, 720, 184), QStringLiteral(":/artwork/icon-person.svg"),
                          QStringLiteral("Com quem você quer agendar?"));
    QWidget* card = made.card;
    combofunc = new QComboBox(card);
    combofunc->setObjectName(QStringLiteral("combofunc"));
    made.heading->setBuddy(combofunc);
    // The popup list is a widget of its own, which the buddy label does not name.
    combofunc->view()->setAccessibleName(made.heading->text());
    combofunc->setCursor(Qt::PointingHandCursor);
    DesignArea::place(combofunc, QRect(24, 112, 672, 52));
    animaespera = waiting(this, QStringLiteral("animaespera"),
                          QStringLiteral("Carregando os profissionais..."), ticker, nullptr);
    animahora = waiting(this, QStringLiteral("animahora"),
                        QStringLiteral("Carregando a agenda do dia..."), ticker, &bordo);
    btnhelpfunc = controls::button(this, QStringLiteral("btnhelpfunc"), QStringLiteral("Ajuda"),
                                   QRect(616, 408, 160, 48), Look::Secondary, 18);
    back2 = controls::bottomButton(this, QStringLiteral("back2"), QStringLiteral("Voltar"), 160);
    ajudafunc = new ProfessionalHelpOverlay(ticker, combofunc, this);
    // The bottom band is read last, left to right, after the help over the rest.
    keyboardway::readLast(back2);
    keyboardway::readLast(btnhelpfunc);
}

// Undoes what an earlier visit may have left behind: a completed pick leaves the combo box
// disabled, animahora showing and both buttons disconnected.
void ProfessionalChoiceScreen::setUp() {
    combofunc->setEnabled(false);  // 1
    animaespera->show();
    animahora->hide();
    session_.state.professionals.clear();  // 2
    session_.state.grid.hor.clear();
    cargacombofunc();     // 3
    TextFormat quebolto;  // 4
    quebolto.bold = true;
    quebolto.size = 22;
    quebolto.color = QColor(0x003366);
    quebolto.applyTo(combofunc);
    quebolto.applyTo(combofunc->view());
    // activated is sent for a user's pick only, even of the row already current, so the clear and
    // setCurrentIndex calls in carregacombo choose nobody. The unique connection keeps one pick
    // from running the slot twice after several visits.
    connect(combofunc, &QComboBox::activated, this, &ProfessionalChoiceScreen::change_combofunc,
            Qt::UniqueConnection);  // 5
    session_.state.chosen.dias.clear();
    // change_combofunc cuts this connection and the next, so they are made again here. After
    // back2func they are still in place, and the unique connection then adds no second one.
    connect(btnhelpfunc, &QPushButton::clicked, this, &ProfessionalChoiceScreen::ajudahelpfunc,
            Qt::UniqueConnection);
    connect(back2, &QPushButton::clicked, this, &ProfessionalChoiceScreen::back2func,
            Qt::UniqueConnection);
}

void ProfessionalChoiceScreen::cargacombofunc() {
    const QUrl url = exchange::serverUrl(app_.config.dominio.value_or(QString()),
                                         QStringLiteral("/sistema/php/profissional.php"));
    exchange::Handlers handlers;
    // The answer of a visit already ended is dropped: the next visit emptied
    // the lists and asked again.
    handlers.onComplete = [this, self = ScreenRef<ProfessionalChoiceScreen>(this),
                           &list = session_.state.professionals](const exchange::Answer& answer) {
        // Tested before `this` or `list` is touched; a late answer would otherwise add its rows to
        // those of the next visit.
        if (!self) {
            return;
        }
        const exchange::RowListAnswer rows = answer.rows();
        for (int i = 0; i < rows.rowCount(); ++i) {
            // Each row appends one entry to every list, absent fields included, so that index i
            // means the same professional in all of them.
            list.idf.append(rows.field(i, QStringLiteral("idfuncionario")));
            list.nom.append(rows.field(i, QStringLiteral("nome")));
            for (std::size_t d = 0; d < kWeekdays.size(); ++d) {
                list.weekdays[d].append(rows.field(i, kWeekdays[d]));
            }
            for (int n = 1; n <= slot::kCount; ++n) {
                // Slots count from 1, the array from 0: slot 2, whose element is hora61, goes to
                // index 1.
                list.professionalSlotFlags[std::size_t(n - 1)].append(rows.field(i, slot::name(n)));
            }
            list.mosfoto.append(rows.field(i, QStringLiteral("mostrafoto")));
            list.nomfoto.append(rows.field(i, QStringLiteral("nomefoto")));
            list.form.append(rows.field(i, QStringLiteral("formacao")));
        }
        carregacombo();
    };
    exchange_.post(url, exchange::BodyStyle::Root,
                   {{QStringLiteral("id"), app_.identity.cod.value_or(QString())}},
                   std::move(handlers));
}

// Rebuilds the drop-down from the session's lists. idf and nom must reach list.size(), as they are
// read with at(); the other lists are read with value(), which gives an absent value past their
// end.
void ProfessionalChoiceScreen::carregacombo() {
    const ProfessionalList& list = session_.state.professionals;
    combofunc->clear();  // 1
    combofunc->setPlaceholderText(kPrompt);
    for (int i = 0; i < list.size(); ++i) {  // 2
        QVariantMap item;
        put(item, QStringLiteral("data"), list.idf.at(i));
        put(item, QStringLiteral("label"), list.nom.at(i));
        for (std::size_t d = 0; d < kWeekdays.size(); ++d) {
            put(item, kWeekdays[d], list.weekdays[d].value(i));
        }
        for (int n = 1; n <= slot::kCount; ++n) {
            put(item, slot::name(n), list.professionalSlotFlags[std::size_t(n - 1)].value(i));
        }
        put(item, QStringLiteral("mofo"), list.mosfoto.value(i));
        put(item, QStringLiteral("nofo"), list.nomfoto.value(i));
        put(item, QStringLiteral("formaca"), list.form.value(i));
        // The item carries the whole row as its data, so a pick needs no second look into the
        // lists.
        combofunc->addItem(list.nom.at(i).value_or(QString()), item);
    }
    combofunc->setCurrentIndex(-1);  // 3: the prompt shows
    combofunc->setEnabled(true);
    // Opens the list unasked, once it is filled and enabled.
    combofunc->showPopup();
    animaespera->hide();  // 4
}

void ProfessionalChoiceScreen::change_combofunc(int index) {
    if (index < 0) {
        return;
    }
    // From here on neither the help nor the way back reacts while the day is being loaded; the
    // next setUp connects them again.
    disconnect(btnhelpfunc, &QPushButton::clicked, this,
               &ProfessionalChoiceScreen::ajudahelpfunc);  // 1
    disconnect(back2, &QPushButton::clicked, this, &ProfessionalChoiceScreen::back2func);
    animahora->show();  // 2
    bordo->play();
    ChosenProfessional& chosen = session_.state.chosen;
    chosen.dias.clear();  // 3
    combofunc->setEnabled(false);
    combofunc->hidePopup();
    const QVariantMap item = combofunc->itemData(index).toMap();  // 4
    chosen.funcionario = take(item, QStringLiteral("data"));
    chosen.nomefuncionario = take(item, QStringLiteral("label"));
    for (std::size_t d = 0; d < kWeekdays.size(); ++d) {
        chosen.weekdays[d] = take(item, kWeekdays[d]);
    }
    for (int n = 1; n <= slot::kCount; ++n) {
        chosen.chosenSlotFlags[std::size_t(n - 1)] = take(item, slot::name(n));
    }
    chosen.mostrafinal = take(item, QStringLiteral("mofo"));
    chosen.nomefinal = take(item, QStringLiteral("nofo"));
    chosen.formacao = take(item, QStringLiteral("formaca"));
    // Turns away an absent id as well as an empty one, which also makes the dereference of
    // funcionario below valid.
    if (!chosen.funcionario || chosen.funcionario->isEmpty()) {
        stage_.log(QStringLiteral("profissional sem id: nada é pedido"));
        return;  // 5: stays loading the day, as the only way on would name no one
    }
    for (std::size_t d = 0; d < kWeekdays.size(); ++d) {
        // An absent flag is unequal to "S", like any other text. With segunda and domingo at "S",
        // dias becomes 1, 0: the order of kWeekdays, not ascending.
        if (chosen.weekdays[d] == u"S") {
            chosen.dias.append(kWeekdayNumbers[d]);
        }
    }
    chosen.nnomefuncionario = chosen.nomefuncionario.value_or(QString());
    chosen.nfuncionario = *chosen.funcionario;
    // Comes last, when the choice and its weekdays are all in the session.
    session_.schedule.chamafuncionario();
}

void ProfessionalChoiceScreen::ajudahelpfunc() {
    // Raised on each use, so that no sibling widget lies over the help.
    ajudafunc->raise();
    ajudafunc->play();
}

// Drops the ids and the items, and closes the popup, which carregacombo may have left open. The
// other lists stay filled until the next setUp clears them.
void ProfessionalChoiceScreen::back2func() {
    session_.state.professionals.idf.clear();
    combofunc->clear();
    combofunc->hidePopup();
    stage_.goTo(15);
}

}  // namespace booking
