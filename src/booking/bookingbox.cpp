/*
 * Runs a booking from an empty form to its confirmation, inside a panel whose step decides which
 * of three pages shows. abre() plays to the form step, where montaformulario() copies the
 * customer, date, time and professional and asks for the services. Choosing a service starts a
 * check of it; the main button sends a verify request and, once that is accepted, a save request
 * with the same values. The answer moves the box to the failure or success step. Requests carry a
 * test from thisOpening(), so an answer that comes after its opening has ended changes nothing.
 */
#include "booking/bookingbox.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgWidget>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/deviceservices.h"
#include "app/keyboardway.h"
#include "app/screen.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "booking/helpoverlay.h"
#include "booking/packagenotice.h"
#include "booking/vibratinghint.h"
#include "exchange/xmlexchange.h"

namespace booking {

namespace {

constexpr int kFailureVibrationMs = 1000;
constexpr int kSuccessVibrationMs = 500;
// The verdict both the verify and the save request must return for the booking to go on; any other
// text counts as a refusal.
const QString kAccepted = QStringLiteral("aceito");

QLabel* caption(QWidget* parent, const QString& name, const QString& text, const QRect& design) {
    return controls::label(parent, name, text, design, 15, Look::Caption);
}

// A field that shows what the server or the customer's data say: plain text.
QLabel* field(QWidget* parent, const QString& name, const QRect& design, int fontSize,
              Look look = Look::Heading) {
    return controls::label(parent, name, QString(), design, fontSize, look);
}

// The three pages share the panel's whole area of 720 by 432; the step handler set up in the
// constructor decides which is shown.
QWidget* page(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    DesignArea::place(w, QRect(0, 0, 720, 432));
    return w;
}

QSvgWidget* art(QWidget* parent, const QString& name, const QString& file, const QRect& design) {
    auto* w = new QSvgWidget(file, parent);
    w->setObjectName(name);
    DesignArea::place(w, design);
    return w;
}

// A key the item lacks gives an empty text. carregaservico() relies on this, as it leaves out the
// fields the server did not send.
QString text(const QVariantMap& item, const QString& key) {
    return item.value(key).toString();
}

}  // namespace

void ServiceCombo::showPopup() {
    // Told before the list opens, so onOpen() has taken the pointing hand away by the time the
    // list shows.
    emit opened();
    QComboBox::showPopup();
}

BookingBox::BookingBox(FrameTicker& ticker, Stage& stage, const AppState& app,
                       exchange::XmlExchange& exchange, DeviceServices& devices, Host host,
                       QWidget* parent)
    : PanelClip(ticker, kFormStep, kClosingLast, kSuccessStep, QRect(0, 0, 800, 480),
                QRect(40, 24, 720, 432), parent),
      stage_(stage),
      app_(app),
      exchange_(exchange),
      devices_(devices),
      host_(std::move(host)) {
    setObjectName(QStringLiteral("agendamento"));
    setStopSteps({1, kFormStep, kFailureStep, kSuccessStep});
    gaiola.bold = true;
    gaiola.size = 18;
    gaiola.color = QColor(0x003366);

    // The form.
    form_ = page(panel(), QStringLiteral("formulario"));
    art(form_, QStringLiteral("arteagenda"), QStringLiteral(":/artwork/icon-calendar.svg"),
        QRect(24, 18, 48, 48));
    controls::label(form_, QStringLiteral("tituloagenda"), QStringLiteral("Agendar horário"),
                    QRect(84, 22, 440, 40), 24, Look::Heading);
    fechaagendamento =
        controls::button(form_, QStringLiteral("fechaagendamento"), QStringLiteral("Fechar"),
                         QRect(584, 18, 112, 44), Look::Secondary, 18);
    caption(form_, QStringLiteral("rotulocliente"), QStringLiteral("Cliente"),
            QRect(24, 80, 140, 20));
    caption(form_, QStringLiteral("rotulocodcliente"), QStringLiteral("Código"),
            QRect(168, 80, 56, 20));
    idcliente =
        field(form_, QStringLiteral("idcliente"), QRect(224, 80, 76, 20), 15, Look::Caption);
    nomecliente = field(form_, QStringLiteral("nomecliente"), QRect(24, 100, 276, 30), 19);
    caption(form_, QStringLiteral("rotulodata"), QStringLiteral("Data"), QRect(24, 142, 130, 20));
    dataagendamento = field(form_, QStringLiteral("dataagendamento"), QRect(24, 162, 150, 30), 20);
    caption(form_, QStringLiteral("rotulohora"), QStringLiteral("Horário"),
            QRect(180, 142, 120, 20));
    horaescolhida = field(form_, QStringLiteral("horaescolhida"), QRect(180, 162, 120, 30), 20);
    caption(form_, QStringLiteral("rotulopro"), QStringLiteral("Profissional"),
            QRect(24, 204, 140, 20));
    caption(form_, QStringLiteral("rotulocodpro"), QStringLiteral("Código"),
            QRect(168, 204, 56, 20));
    codfunc = field(form_, QStringLiteral("codfunc"), QRect(224, 204, 76, 20), 15, Look::Caption);
    nomepro = field(form_, QStringLiteral("nomepro"), QRect(24, 224, 276, 30), 19);

    QLabel* serviceCaption = caption(form_, QStringLiteral("rotuloservico"),
                                     QStringLiteral("Serviço"), QRect(368, 80, 200, 20));
    comboservice = new ServiceCombo(form_);
    comboservice->setObjectName(QStringLiteral("comboservice"));
    serviceCaption->setBuddy(comboservice);
    // The popup's view is a widget of its own; it gets the caption's text as its accessible name,
    // since the buddy link covers only the drop-down.
    comboservice->view()->setAccessibleName(serviceCaption->text());
    comboservice->setCursor(Qt::PointingHandCursor);
    DesignArea::place(comboservice, QRect(368, 100, 328, 44));
    auto* hand = art(form_, QStringLiteral("maozinha2"), QStringLiteral(":/artwork/hand-point.svg"),
                     QRect(306, 94, 56, 56));
    // The hand is only a hint, so clicks on it go to what lies beneath.
    hand->setAttribute(Qt::WA_TransparentForMouseEvents);
    maozinha2 = hand;
    labeldescricao = caption(form_, QStringLiteral("labeldescricao"), QStringLiteral("Descrição"),
                             QRect(368, 154, 200, 20));
    halo = field(form_, QStringLiteral("halo"), QRect(368, 174, 328, 94), 16, Look::Caption);
    halo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    halo->setStyleSheet(QStringLiteral("color: #003366;"));
    labelduracao = caption(form_, QStringLiteral("labelduracao"), QStringLiteral("Duração"),
                           QRect(368, 274, 140, 20));
    txtduracao = field(form_, QStringLiteral("txtduracao"), QRect(368, 294, 150, 28), 18);
    caption(form_, QStringLiteral("rotulopreco"), QStringLiteral("Valor (R$)"),
            QRect(528, 274, 168, 20));
    txtpreco = field(form_, QStringLiteral("txtpreco"), QRect(528, 294, 168, 28), 18);
    // Covers the area of the description's caption and text exactly, from 154 down to 268 (174 +
    // 94), and lies above them because it is made later.
    maozinha = new VibratingHint(ticker, devices_, form_);
    DesignArea::place(maozinha, QRect(368, 154, 328, 114));

    animagrava = new QWidget(form_);
    animagrava->setObjectName(QStringLiteral("animagrava"));
    DesignArea::place(animagrava, QRect(24, 296, 300, 48));
    auto* spinner = new Spinner(ticker, animagrava);
    spinner->setObjectName(QStringLiteral("animagravagiro"));
    DesignArea::place(spinner, QRect(0, 4, 40, 40));
    // Started once and left running; agendamento() and the handlers only show or hide the
    // animagrava around it.
    spinner->play();
    controls::label(animagrava, QStringLiteral("animagravatexto"),
                    QStringLiteral("Enviando o agendamento..."), QRect(48, 10, 252, 28), 17,
                    Look::Heading);

    btnoutradata =
        controls::button(form_, QStringLiteral("btnoutradata"), QStringLiteral("Outra data"),
                         QRect(24, 366, 150, 48), Look::Secondary, 18);
    btnoutropro =
        controls::button(form_, QStringLiteral("btnoutropro"), QStringLiteral("Outro profissional"),
                         QRect(186, 366, 214, 48), Look::Secondary, 18);
    ajudbtn = controls::button(form_, QStringLiteral("ajudbtn"), QStringLiteral("Ajuda"),
                               QRect(412, 366, 112, 48), Look::Secondary, 18);
    btnagendar = controls::button(form_, QStringLiteral("btnagendar"), QStringLiteral("AGENDAR"),
                                  QRect(536, 366, 160, 48), Look::Primary, 20);

    // The failure panel.
    failure_ = page(panel(), QStringLiteral("painelfalha"));
    art(failure_, QStringLiteral("artefalha"), QStringLiteral(":/artwork/icon-alert.svg"),
        QRect(24, 24, 64, 64));
    controls::label(failure_, QStringLiteral("titulofalha"),
                    QStringLiteral("Não foi possível agendar"), QRect(104, 34, 592, 44), 26,
                    Look::Heading);
    caption(failure_, QStringLiteral("rotuloinforme"),
            QStringLiteral("O estabelecimento respondeu:"), QRect(24, 108, 672, 22));
    txtinforme = field(failure_, QStringLiteral("txtinforme"), QRect(24, 132, 672, 124), 20);
    txtinforme->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption(failure_, QStringLiteral("rotulotelefone"), QStringLiteral("Dúvidas? Ligue para:"),
            QRect(24, 270, 400, 22));
    txttelefone = field(failure_, QStringLiteral("txttelefone"), QRect(24, 294, 420, 40), 26);
    penajaca = controls::button(failure_, QStringLiteral("penajaca"), QStringLiteral("Fechar"),
                                QRect(536, 366, 160, 48), Look::Primary, 20);

    // The success panel with its question, and the thank-you in its place.
    success_ = page(panel(), QStringLiteral("painelsucesso"));
    art(success_, QStringLiteral("artesucesso"), QStringLiteral(":/artwork/icon-check.svg"),
        QRect(24, 24, 64, 64));
    controls::label(success_, QStringLiteral("titulosucesso"),
                    QStringLiteral("Agendamento confirmado!"), QRect(104, 30, 592, 40), 26,
                    Look::Heading);
    outronomecliente =
        field(success_, QStringLiteral("outronomecliente"), QRect(104, 72, 592, 32), 20);
    controls::label(success_, QStringLiteral("textosucesso"),
                    QStringLiteral("Seu horário está reservado. Até breve!"),
                    QRect(104, 106, 592, 28), 17, Look::Caption);
    pergunta = controls::label(success_, QStringLiteral("pergunta"),
                               QStringLiteral("Deseja agendar outro horário?"),
                               QRect(24, 184, 672, 44), 24, Look::Heading);
    pergunta->setAlignment(Qt::AlignCenter);
    btnsim = controls::button(success_, QStringLiteral("btnsim"), QStringLiteral("Sim"),
                              QRect(170, 250, 170, 52), Look::Primary, 22);
    btnnao = controls::button(success_, QStringLiteral("btnnao"), QStringLiteral("Não"),
                              QRect(380, 250, 170, 52), Look::Secondary, 22);
    obrigado = controls::label(success_, QStringLiteral("obrigado"),
                               QStringLiteral("Obrigado pela preferência! Esperamos por você."),
                               QRect(24, 176, 672, 60), 24, Look::Heading);
    obrigado->setAlignment(Qt::AlignCenter);
    btmenu = controls::button(success_, QStringLiteral("btmenu"), QStringLiteral("Menu principal"),
                              QRect(130, 262, 220, 52), Look::Secondary, 20);
    btnfimdetudo = controls::button(success_, QStringLiteral("btnfimdetudo"),
                                    QStringLiteral("Sair do aplicativo"), QRect(370, 262, 220, 52),
                                    Look::Danger, 20);

    avisotreta = new PackageNotice(ticker, this);
    connect(avisotreta, &PackageNotice::choiceDropped, this,
            [this] { comboservice->setCurrentIndex(-1); });
    // Above the form's row of buttons, its help button among them.
    filmeajudaagenda = new HelpOverlay(ticker, HelpOverlay::Closer::Outrafech, bookingBoxHelp(),
                                       this, QRect(0, 0, 800, 384));
    filmeajudaagenda->setObjectName(QStringLiteral("filmeajudaagenda"));
    // The form's row of buttons is read after the help over the rest of it.
    for (QWidget* w : {btnoutradata, btnoutropro, ajudbtn, btnagendar}) {
        keyboardway::readLast(w);
    }

    // Step numbers rise from the form through the closing run to the failure and success steps, so
    // the form page stays visible while the box opens and closes.
    connect(this, &Clip::stepChanged, this, [this](int step) {
        form_->setVisible(step < kFailureStep);
        failure_->setVisible(step == kFailureStep);
        success_->setVisible(step == kSuccessStep);
    });
    // The routines run on reaching their steps. The form is emptied at step 2 so that no value of
    // the last opening is seen during the run, and filled at the form step.
    setRoutine(2, [this] { novoformulario(); });
    setRoutine(kFormStep, [this] { montaformulario(); });
    // The closing run ends in the closed state, before the two panels.
    setRoutine(kClosingLast, [this] { gotoAndStop(1); });
    setRoutine(kFailureStep, [this] { painelfalha(); });
    setRoutine(kSuccessStep, [this] { painelsucesso(); });
    gotoAndStop(1);
}

// Reads the state from the step and from whether the box is playing. Step 1 and the form step each
// have two meanings: at rest they are closed and form, in motion they are the start of opening and
// of closing. The tests run in rising step order, so each can assume the earlier ones failed.
BookingBox::State BookingBox::state() const {
    const int step = currentStep();
    if (step == 1) {
        return playing() ? State::Opening : State::Closed;
    }
    if (step < kFormStep) {
        return State::Opening;
    }
    if (step == kFormStep) {
        return playing() ? State::Closing : State::Form;
    }
    if (step <= kClosingLast) {
        return State::Closing;
    }
    if (step == kFailureStep) {
        return State::Failure;
    }
    return agradecido_ ? State::ThankYou : State::Success;
}

void BookingBox::abre() {
    // Works from the closed state only, so a second call during the run or with the form open does
    // not restart it. raise() puts the box over its siblings before it is seen.
    if (isClosed()) {
        raise();
        play();
    }
}

QString BookingBox::textoservico() const {
    // Without a choice this gives the prompt, which agendamento() compares with kPrompt and
    // kNoService to see why nothing is chosen.
    return comboservice->currentIndex() >= 0 ? comboservice->currentText() : prompt_;
}

BookingRequest BookingBox::pedido() const {
    // Values on the form's labels are read back from them, so what is sent is what the customer
    // saw. The service's id and name, nomeprotemp and saidasexo come from members, and unset
    // e-mail or configuration values go as empty texts.
    BookingRequest r;
    r.idcliente = idcliente->text();
    r.nome = nomecliente->text();
    r.emailcliente = app_.identity.emailcliente.value_or(QString());
    r.nomepro = nomeprotemp;
    r.idfuncionario = codfunc->text();
    r.datapronta = pegadata(dataagendamento->text());
    r.hora = horaescolhida->text();
    r.tipo = saidasexo;
    r.idproduto = idprodudotemp;
    r.nomeproduto = nomeproduto;
    r.preco = txtpreco->text();
    r.duracao = txtduracao->text();
    r.dominio = app_.config.dominio.value_or(QString());
    r.cliente = app_.config.cliente.value_or(QString());
    return r;
}

// Everything the form shows starts afresh at each opening.
void BookingBox::novoformulario() {
    for (QLabel* l : {idcliente, nomecliente, dataagendamento, horaescolhida, nomepro, codfunc}) {
        l->clear();
    }
    comboservice->clear();
    // An empty prompt means that the list has not arrived; agendamento() then asks for a choice
    // without sending anything.
    showPrompt(QString());
    // The six lists run in parallel, one entry per service, so they are emptied together.
    for (Column* list :
         {&idprodu, &nomeprodu, &precoprodu, &descriprodu, &duraprodu, &idfunprodu}) {
        list->clear();
    }
    halo->clear();
    txtduracao->clear();
    txtpreco->clear();
    labeldescricao->hide();
    labelduracao->hide();
    maozinha2->hide();
    maozinha->repousa();
    maozinha->show();
    animagrava->hide();
    btnagendar->setEnabled(true);
    avisotreta->gotoAndStop(1);
    filmeajudaagenda->gotoAndStop(1);
    nomeproduto.clear();
    idprodudotemp.clear();
    relata.clear();
    nomesessao.clear();
    nomepacote.clear();
    nomeescolhido.clear();
    informe.clear();
    pedido_.clear();
    // Needs thisOpening(): without its test, a late answer of an earlier opening could act on the
    // form that starts here.
    gravando_ = false;
    agradecido_ = false;
}

void BookingBox::montaformulario() {
    novoformulario();
    // A new number makes the requests of earlier openings stale. It must change before
    // listaservicos() takes it for its handlers.
    ++abertura_;
    animagrava->hide();  // 1
    btnagendar->setEnabled(true);
    maozinha2->hide();
    // The box keeps its own copy of these values; a later change in the host's labels does not
    // reach an open form.
    idcliente->setText(app_.identity.cod.value_or(QString()));  // 2
    nomecliente->setText(app_.identity.nome.value_or(QString()));
    dataagendamento->setText(host_.txtdataatual->text());
    horaescolhida->setText(host_.grid->escolhahora);
    nomepro->setText(host_.nomefuncionario->text());
    codfunc->setText(host_.numerofuncionario->text());
    labeldescricao->hide();  // 3
    labelduracao->hide();
    nomeprotemp = nomepro->text();
    // This routine runs at each opening, and Qt::UniqueConnection keeps one press from calling a
    // handler once per opening. It works with member functions, not with lambdas.
    connect(fechaagendamento, &QPushButton::clicked, this, &BookingBox::fechaagen,
            Qt::UniqueConnection);  // 4
    connect(btnoutradata, &QPushButton::clicked, this, &BookingBox::outradataagen,
            Qt::UniqueConnection);
    connect(btnoutropro, &QPushButton::clicked, this, &BookingBox::outroproagen,
            Qt::UniqueConnection);
    connect(ajudbtn, &QPushButton::clicked, this, &BookingBox::hw1, Qt::UniqueConnection);
    // Needs codfunc, filled above, as the professional whose services are asked for.
    listaservicos();               // 5: the lists were emptied above
    gaiola.applyTo(comboservice);  // 6
    gaiola.applyTo(comboservice->view());
    connect(comboservice, &ServiceCombo::opened, this, &BookingBox::onOpen, Qt::UniqueConnection);
    // activated comes only from the user's choice, unlike currentIndexChanged, so filling,
    // clearing or resetting the drop-down sends no check to the server.
    connect(comboservice, &QComboBox::activated, this, &BookingBox::change_comboservice,
            Qt::UniqueConnection);
    connect(btnagendar, &QPushButton::clicked, this, &BookingBox::agendamento,
            Qt::UniqueConnection);
    saidasexo = QStringLiteral("Misto");  // 7
}

bool BookingBox::screenLeft() const {
    // Climbs to the nearest Screen above the box and asks whether it was left. Without such a
    // parent the box counts as still in use.
    for (QObject* o = parent(); o; o = o->parent()) {
        if (auto* screen = qobject_cast<Screen*>(o)) {
            return screen->hasLeft();
        }
    }
    return false;
}

bool BookingBox::vale(int abertura) const {
    // An answer counts only if no newer opening has begun, the box is open and its screen has not
    // been left.
    return abertura == abertura_ && isOpen() && !screenLeft();
}

QUrl BookingBox::url(const QString& script) const {
    return exchange::serverUrl(app_.config.dominio.value_or(QString()),
                               QStringLiteral("/sistema/php/") + script);
}

std::function<BookingBox*()> BookingBox::thisOpening() {
    // The opening's number is copied now and compared when the answer arrives: a request sent in
    // opening 3 finds 4 after the box was opened again and gets null. QPointer covers a box
    // destroyed meanwhile. Handlers have to call this afresh and test the result before they touch
    // the box.
    return [self = QPointer<BookingBox>(this), abertura = abertura_] {
        return self && self->vale(abertura) ? self.data() : nullptr;
    };
}

void BookingBox::listaservicos() {
    exchange::Handlers handlers;
    // Only the completion counts: a lost list leaves the drop-down empty.
    handlers.onComplete = [current = thisOpening()](const exchange::Answer& answer) {
        BookingBox* self = current();
        if (!self) {
            return;
        }
        const exchange::RowListAnswer rows = answer.rows();
        // A field the row lacks is still appended, as no value, so that index i means the same
        // service in all six lists.
        for (int i = 0; i < rows.rowCount(); ++i) {
            self->idprodu.append(rows.field(i, QStringLiteral("idproduto")));
            self->nomeprodu.append(rows.field(i, QStringLiteral("nome")));
            self->precoprodu.append(rows.field(i, QStringLiteral("preco")));
            self->descriprodu.append(rows.field(i, QStringLiteral("descricao")));
            self->duraprodu.append(rows.field(i, QStringLiteral("duracao")));
            self->idfunprodu.append(rows.field(i, QStringLiteral("idfuncionario")));
        }
        self->carregaservico();
    };
    exchange_.post(url(QStringLiteral("listaservicos.php")), exchange::BodyStyle::Root,
                   {{QStringLiteral("idfuncionario"), codfunc->text()}}, std::move(handlers));
}

void BookingBox::showPrompt(const QString& prompt) {
    // prompt_ and the placeholder must stay the same text, since textoservico() returns the one
    // while the customer sees the other.
    prompt_ = prompt;
    comboservice->setPlaceholderText(prompt);
}

void BookingBox::carregaservico() {
    // Set once the list has arrived; from here on a missing choice is told apart from a missing
    // list.
    showPrompt(kPrompt);
    for (qsizetype i = 0; i < idprodu.size(); ++i) {
        QVariantMap item;
        const auto put = [&item](const QString& key, const Value& value) {
            if (value) {
                item.insert(key, *value);
            }
        };
        put(QStringLiteral("data"), idprodu.at(i));
        put(QStringLiteral("label"), nomeprodu.value(i));
        put(QStringLiteral("preco"), precoprodu.value(i));
        put(QStringLiteral("descricao"), descriprodu.value(i));
        put(QStringLiteral("duracao"), duraprodu.value(i));
        put(QStringLiteral("idfuncionario"), idfunprodu.value(i));
        comboservice->addItem(nomeprodu.value(i).value_or(QString()), item);
    }
    // QComboBox may make the first added item current by itself; -1 keeps the choice open and lets
    // the prompt show.
    comboservice->setCurrentIndex(-1);
    if (idprodu.isEmpty()) {
        showPrompt(kNoService);
        labeldescricao->hide();
        labelduracao->hide();
    }
}

void BookingBox::change_comboservice(int index) {
    if (index < 0) {
        return;
    }
    const QVariantMap item = comboservice->itemData(index).toMap();
    maozinha2->hide();  // 1
    nomeproduto = text(item, QStringLiteral("label"));
    idprodudotemp = text(item, QStringLiteral("data"));
    // verificasessao() sends idprodudotemp, so the id has to be set before this call.
    verificasessao();                                        // 2
    halo->setText(text(item, QStringLiteral("descricao")));  // 3
    txtduracao->setText(text(item, QStringLiteral("duracao")));
    txtpreco->setText(text(item, QStringLiteral("preco")));
    labeldescricao->setVisible(!halo->text().isEmpty());  // 4
    labelduracao->setVisible(!txtduracao->text().isEmpty());
}

void BookingBox::liberaagendar() {
    // A booking on its way keeps the button off: a second press would book twice.
    if (!gravando_) {
        btnagendar->setEnabled(true);
    }
}

void BookingBox::verificasessao() {
    // Off until the answer for this service is in, so that an unchecked service is not booked.
    btnagendar->setEnabled(false);
    // Each check gets its own number. If the customer picks one service as check 1 and another as
    // check 2, the late answer to 1 no longer equals checagem_ and is dropped, so it cannot
    // release the button or replace the texts of the newer choice.
    const int checagem = ++checagem_;
    const auto latest = [current = thisOpening(), checagem]() -> BookingBox* {
        BookingBox* box = current();
        return box && box->checagem_ == checagem ? box : nullptr;
    };
    exchange::Handlers handlers;
    handlers.onComplete = [latest](const exchange::Answer& answer) {
        BookingBox* box = latest();
        if (!box) {
            return;
        }
        const exchange::RecordAnswer record = answer.record();
        box->relata = record.verdict();
        box->nomesessao = record.field(QStringLiteral("nomesessao"));
        box->nomepacote = record.field(QStringLiteral("nomepacote"));
        box->nomeescolhido = record.field(QStringLiteral("nomeservico"));
        // The verdict decides what follows: negado just releases the button, recomenda also opens
        // the package notice, and any other text, an empty one included, refuses the service.
        if (box->relata == u"negado") {
            box->liberaagendar();
        } else if (box->relata == u"recomenda") {
            box->liberaagendar();
            // The notice takes its texts before play(), so it does not open with those of an
            // earlier check.
            box->avisotreta->teste = box->nomepacote;
            box->avisotreta->nose = box->nomesessao;
            box->avisotreta->noes = box->nomeescolhido;
            if (box->avisotreta->isClosed()) {
                box->avisotreta->play();
            }
            box->labeldescricao->hide();
            box->labelduracao->hide();
            box->halo->clear();
            box->txtduracao->clear();
        } else {
            // The service's name must be read before the choice is dropped; afterwards
            // textoservico() would give the prompt instead.
            box->halo->setText(kRefusal + box->textoservico());
            box->comboservice->setCurrentIndex(-1);
            box->labeldescricao->hide();
            box->labelduracao->hide();
            // With no choice left, the next press of the button only asks for a service.
            box->liberaagendar();
            box->txtduracao->clear();
        }
    };
    handlers.onReadFailure = [latest](const QString& description) {
        if (BookingBox* box = latest()) {
            box->stage_.showMessage(QStringLiteral("Ocorreu um erro y na consulta ao servidor:\n") +
                                    description);
        }
    };
    handlers.onIOError = [latest](const QString& description) {
        if (BookingBox* box = latest()) {
            box->stage_.showMessage(
                QStringLiteral("Ocoreu um erro na consulta ao banco de dados\n") + description);
        }
    };
    exchange_.post(url(QStringLiteral("verificasessao.php")), exchange::BodyStyle::Geral,
                   {{QStringLiteral("idcliente"), app_.identity.cod.value_or(QString())},
                    {QStringLiteral("idproduto"), idprodudotemp}},
                   std::move(handlers));
}

void BookingBox::agendamento() {
    if (gravando_) {
        return;
    }
    // Nothing chosen shows as kPrompt, or as an empty text while the list is not there; kNoService
    // means that the list came back without services. Only a shown service name reaches
    // pregrava().
    const QString shown = textoservico();
    if (shown == kPrompt || shown.isEmpty()) {
        halo->setText(kChooseHint);
        // The hint would lie over the text just written in halo, so it is hidden and the hand
        // beside the drop-down shown.
        maozinha->hide();
        maozinha2->show();
        if (shown.isEmpty()) {
            labeldescricao->hide();
        }
    } else if (shown == kNoService) {
        maozinha->show();
        maozinha->avisa();
        labeldescricao->hide();
    } else {
        animagrava->show();
        pregrava();
    }
}

void BookingBox::pregrava() {
    btnagendar->setEnabled(false);
    // Goes with the disabled button: a service picked meanwhile is still checked, and its answer
    // calls liberaagendar(), which must not turn the button on again. The form's closing buttons
    // wait for the flag too.
    gravando_ = true;
    // Kept as sent: the save step sends these very values again.
    pedido_ = pedido().values();
    const auto current = thisOpening();
    exchange::Handlers handlers;
    handlers.onComplete = [current](const exchange::Answer& answer) {
        BookingBox* box = current();
        if (!box) {
            return;
        }
        box->gravando_ = false;
        // informe is set before the step changes because painelfalha() shows it.
        box->informe = answer.record().verdict();
        if (box->informe == kAccepted) {
            box->chamafinal();
        } else {
            box->gotoAndStop(kFailureStep);
        }
    };
    handlers.onReadFailure = [current](const QString& description) {
        if (BookingBox* box = current()) {
            box->gravando_ = false;
            box->stage_.showMessage(QStringLiteral("Ocorreu um erro na consulta ao servidor:\n") +
                                    description);
        }
    };
    handlers.onIOError = [current](const QString& description) {
        if (BookingBox* box = current()) {
            box->gravando_ = false;
            box->stage_.showMessage(
                QStringLiteral("Ocoreu um erro na consulta ao banco de dados\n") + description);
        }
    };
    exchange_.post(url(QStringLiteral("verificaaagendamento.php")), exchange::BodyStyle::Geral,
                   pedido_, std::move(handlers));
}

void BookingBox::chamafinal() {
    // Runs only after an accepted verify and holds the form in the same way until the save is
    // answered, so between the two requests no press can start another booking.
    btnagendar->setEnabled(false);
    gravando_ = true;
    const auto current = thisOpening();
    exchange::Handlers handlers;
    handlers.onComplete = [current](const exchange::Answer& answer) {
        BookingBox* box = current();
        if (!box) {
            return;
        }
        box->gravando_ = false;
        box->informe = answer.record().verdict();
        // Here success needs the server's word on the save itself; the accepted verify is not
        // enough.
        box->gotoAndStop(box->informe == kAccepted ? kSuccessStep : kFailureStep);
    };
    // A lost or unreadable answer leaves the customer not knowing whether
    // the booking exists: say so, and let the next press verify again (the
    // verify step refuses a slot the lost save did take).
    handlers.onReadFailure = [current](const QString&) {
        if (BookingBox* box = current()) {
            box->gravando_ = false;
            box->animagrava->hide();
            box->btnagendar->setEnabled(true);
            box->stage_.showMessage(kSaveUnconfirmed);
        }
    };
    handlers.onIOError = handlers.onReadFailure;
    exchange_.post(url(QStringLiteral("gravaagendamento.php")), exchange::BodyStyle::Geral, pedido_,
                   std::move(handlers));
}

void BookingBox::painelfalha() {
    devices_.vibrate(kFailureVibrationMs);
    txtinforme->setText(informe);
    txttelefone->setText(app_.config.telefone.value_or(QString()));
    connect(penajaca, &QPushButton::clicked, this, &BookingBox::jaca, Qt::UniqueConnection);
}

void BookingBox::painelsucesso() {
    devices_.vibrate(kSuccessVibrationMs);
    outronomecliente->setText(app_.identity.nome.value_or(QString()));
    // The panel starts with the question: state() gives Success until cliquenao() sets the flag,
    // and the thank-you's widgets are hidden because they share the question's place.
    agradecido_ = false;
    obrigado->hide();
    btmenu->hide();
    btnfimdetudo->hide();
    pergunta->show();
    btnsim->show();
    btnnao->show();
    connect(btnsim, &QPushButton::clicked, this, &BookingBox::cliquesim, Qt::UniqueConnection);
    connect(btnnao, &QPushButton::clicked, this, &BookingBox::cliquenao, Qt::UniqueConnection);
    connect(btmenu, &QPushButton::clicked, this, &BookingBox::vaimenu, Qt::UniqueConnection);
    connect(btnfimdetudo, &QPushButton::clicked, this, &BookingBox::fimdetudo,
            Qt::UniqueConnection);
}

void BookingBox::fechaagen() {
    // While a verify or save is out its answer must still be told.
    if (!isOpen() || gravando_) {
        return;
    }
    // From the form step play() runs the closing steps, whose last routine goes to step 1; the box
    // is then ready for abre() again.
    play();
    host_.enableGrid();
}

void BookingBox::outradataagen() {
    // While a verify or save is out its answer must still be told.
    if (!isOpen() || gravando_) {
        return;
    }
    host_.enableGrid();
    play();
}

void BookingBox::outroproagen() {
    if (gravando_) {
        return;
    }
    // The host's timer is stopped first and goTo() comes last, as it leaves the screen that holds
    // this box.
    host_.stopTimer();
    stage_.goTo(3);
}

void BookingBox::hw1() {
    // raise() puts the help over the box's other children, and starting at step 2 replays it from
    // the beginning even if it is open.
    filmeajudaagenda->raise();
    filmeajudaagenda->gotoAndPlay(2);
}

void BookingBox::onOpen() {
    maozinha2->hide();
}

void BookingBox::jaca() {
    // Goes straight to closed: the closing run starts at the form step, not here. The grid is
    // given back so that another time can be chosen.
    gotoAndStop(1);
    host_.enableGrid();
}

void BookingBox::cliquesim() {
    // The grid stays as it is, because screen 3 replaces the one it belongs to.
    host_.stopTimer();
    stage_.goTo(3);
}

void BookingBox::cliquenao() {
    // The step stays the success step; only this flag makes state() give ThankYou from now on.
    agradecido_ = true;
    pergunta->hide();
    btnsim->hide();
    btnnao->hide();
    obrigado->show();
    btmenu->show();
    btnfimdetudo->show();
}

void BookingBox::vaimenu() {
    host_.stopTimer();
    stage_.goTo(2);
}

void BookingBox::fimdetudo() {
    // No timer is stopped here, as the whole app ends at once.
    stage_.endApp();
}

}  // namespace booking
