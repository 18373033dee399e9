/*
 * Shows the customer's record for editing, saves it and replaces the profile photo. The
 * constructor lays out the widgets; setUp() then wires them, requests the record and creates the
 * photo loader, and the answer fills the fields, loads the photo and unlocks saving. A picture
 * from the camera or the library goes through upload(), and once stored it is loaded back from the
 * server by its new name. The photo loader is a child of the main view and not of this screen, so
 * the screen has to remove it itself.
 */
#include "services/profilescreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/loadprogress.h"
#include "app/pictureloader.h"
#include "app/screenref.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "exchange/xmlexchange.h"
#include "platform/picturesource.h"
#include "platform/platformservices.h"
#include "services/photoupload.h"

namespace services {

namespace {

// The one verdict that counts as a successful save in salvacad(); any other text shows the failure
// message.
const QString kAccepted = QStringLiteral("aceito");
const QString kNoPhoto = QStringLiteral("erroimagemmobile.jpg");

// Two columns of labelled fields beside the photo.
constexpr int kColumnX[2] = {16, 248};
constexpr int kFieldWidth = 216;
constexpr int kFirstRowY = 70;
constexpr int kRowPitch = 56;

// Row 5, column 1 gives x 248, y 70 + 5 * 56 = 350. That last row ends at 406, just above the
// buttons placed at 408, so a seventh row would run into them.
QRect cell(int row, int column) {
    return QRect(kColumnX[column], kFirstRowY + row * kRowPitch, kFieldWidth, kRowPitch);
}

}  // namespace

// Only builds: no request is sent and no button is connected until setUp(). Both picture sources
// are made for the main view, while the uploader is a child of this screen and goes with it.
ProfileScreen::ProfileScreen(Stage& stage, QWidget& mainView, const AppState& app,
                             TextFormats& formats, exchange::XmlExchange& exchange,
                             platform::PlatformServices& platform)
    : Screen(10),
      stage_(stage),
      mainView_(mainView),
      app_(app),
      formats_(formats),
      exchange_(exchange),
      camera_(platform.makeCamera(&mainView)),
      library_(platform.makePictureLibrary(&mainView)),
      uploads_(new PhotoUpload(exchange, platform.clock(), this)) {
    controls::titleBand(this, QStringLiteral("Meu cadastro"));
    // In reading order, which is also the focus order.
    cadnome = field(QStringLiteral("cadnome"), QStringLiteral("Nome"), cell(0, 0));
    cadnascimento =
        field(QStringLiteral("cadnascimento"), QStringLiteral("Nascimento"), cell(0, 1));
    cadtelres =
        field(QStringLiteral("cadtelres"), QStringLiteral("Telefone residencial"), cell(1, 0));
    cadtelcom =
        field(QStringLiteral("cadtelcom"), QStringLiteral("Telefone comercial"), cell(1, 1));
    cadtelcel = field(QStringLiteral("cadtelcel"), QStringLiteral("Celular"), cell(2, 0));
    cademail = field(QStringLiteral("cademail"), QStringLiteral("E-mail"), cell(2, 1));
    cadendereco = field(QStringLiteral("cadendereco"), QStringLiteral("Endereço"), cell(3, 0));
    cadcep = field(QStringLiteral("cadcep"), QStringLiteral("CEP"), cell(3, 1));
    cadcidade = field(QStringLiteral("cadcidade"), QStringLiteral("Cidade"), cell(4, 0));
    cadestado = field(QStringLiteral("cadestado"), QStringLiteral("Estado"), cell(4, 1));
    cadlogin = field(QStringLiteral("cadlogin"), QStringLiteral("Login"), cell(5, 0));
    cadsenha = field(QStringLiteral("cadsenha"), QStringLiteral("Senha"), cell(5, 1));
    cadsenha->setEchoMode(QLineEdit::Password);

    // Under the photo: the upload's percent text and its bar.
    labellabel = controls::label(this, QStringLiteral("labellabel"), QString(),
                                 QRect(481, 390, 160, 18), 14);
    labellabel->setTextFormat(Qt::PlainText);
    labellabel->setWordWrap(false);
    TextFormat percent;
    percent.font = QStringLiteral("Verdana");
    percent.size = 14;
    percent.color = QColor(0x003366);
    percent.bold = true;
    percent.applyTo(labellabel);
    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setAccessibleName(QStringLiteral("Envio da foto"));
    loadprogress::prepare(bar);
    DesignArea::place(bar, QRect(645, 394, 140, 10));

    botox = controls::bottomButton(this, QStringLiteral("botox"), QStringLiteral("Voltar"), 120);
    btnsalvarcad =
        controls::button(this, QStringLiteral("btnsalvarcad"), QStringLiteral("Salvar Alterações"),
                         QRect(160, 408, 240, 48), Look::Primary, 18);
    btncamera = controls::button(this, QStringLiteral("btncamera"), QStringLiteral("Tirar foto"),
                                 QRect(481, 408, 148, 48), Look::Secondary, 17);
    btnarquivo =
        controls::button(this, QStringLiteral("btnarquivo"), QStringLiteral("Escolher foto"),
                         QRect(637, 408, 148, 48), Look::Secondary, 15);
    // The caption doubles as the accessible name, so the buttons need their text before this loop.
    for (QPushButton* b : {botox, btnsalvarcad, btncamera, btnarquivo}) {
        b->setAccessibleName(b->text());
    }
    // By default focus follows the order of creation, which would put botox ahead of the other
    // buttons. The chain moves it to the end, after the last field and the three actions.
    setTabOrder(cadsenha, btnsalvarcad);
    setTabOrder(btnsalvarcad, btncamera);
    setTabOrder(btncamera, btnarquivo);
    setTabOrder(btnarquivo, botox);
}

ProfileScreen::~ProfileScreen() {
    // Any way off the screen leaves no photo over the next one.
    takeLoaderOff();
}

// Splits a cell into a 14 high caption and a 40 high edit, which leaves 2 of the 56 unit row as a
// gap. The label is named after the edit, "cadcep" giving "cadceplabel", and the buddy link ties
// the two together.
QLineEdit* ProfileScreen::field(const QString& name, const QString& caption, const QRect& at) {
    QLabel* label =
        controls::label(this, name + QStringLiteral("label"), caption,
                        QRect(at.x() + 4, at.y(), at.width() - 4, 14), 12, Look::Caption);
    QLineEdit* edit =
        controls::lineEdit(this, name, QRect(at.x(), at.y() + 14, at.width(), 40), 16);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    return edit;
}

// The connections are unique, so running this again does not make a click or a pick fire its slot
// twice.
void ProfileScreen::setUp() {
    // Locked until profileAnswered() has filled the fields. Saving earlier would post the empty
    // edits over the customer's stored data.
    btnsalvarcad->setEnabled(false);  // 1
    bar->hide();
    labellabel->hide();
    connect(botox, &QPushButton::clicked, this, &ProfileScreen::chamabotox,
            Qt::UniqueConnection);  // 2
    cadclium();                     // 3
    // Its parent is the main view, so destroying this screen does not destroy it; takeLoaderOff()
    // has to.
    loadercli = new PictureLoader(*exchange_.network(), QSizeF(kPhotoScale, kPhotoScale),
                                  &mainView_);  // 4
    loadercli->setObjectName(QStringLiteral("loadercli"));
    loadercli->setLargestShown(kLargestPhoto);
    // Only the position is fixed here; the size starts at zero, as there is no picture yet.
    DesignArea::place(loadercli, QRect(kPhotoAt, QSize(0, 0)));
    loadercli->show();
    connect(btncamera, &QPushButton::clicked, this, &ProfileScreen::chamacamera,
            Qt::UniqueConnection);  // 5
    connect(btnarquivo, &QPushButton::clicked, this, &ProfileScreen::cargaarquivo,
            Qt::UniqueConnection);
    // Camera and library end in the same upload(). Cancel and failure are connected for the
    // library alone.
    connect(camera_.get(), &platform::PictureSource::picked, this, &ProfileScreen::upload,
            Qt::UniqueConnection);
    connect(library_.get(), &platform::PictureSource::picked, this, &ProfileScreen::upload,
            Qt::UniqueConnection);
    connect(library_.get(), &platform::PictureSource::canceled, this,
            &ProfileScreen::browseCanceled, Qt::UniqueConnection);
    connect(library_.get(), &platform::PictureSource::failed, this, &ProfileScreen::mediaError,
            Qt::UniqueConnection);
    connect(uploads_, &PhotoUpload::progress, this, &ProfileScreen::onProgress,
            Qt::UniqueConnection);
    connect(uploads_, &PhotoUpload::completed, this, &ProfileScreen::completeHandler,
            Qt::UniqueConnection);
    formats_.teste.applyTo(btnsalvarcad);  // 6
    btnsalvarcad->setText(QStringLiteral("Salvar Alterações"));
    connect(btnsalvarcad, &QPushButton::clicked, this, &ProfileScreen::salvacad,
            Qt::UniqueConnection);
}

// Asks for the record by the customer's id; a missing host or id is sent as an empty string. The
// answer handler needs this screen and so holds a checked reference to it, while the two failure
// handlers capture just the stage and can show their message after the screen has gone.
void ProfileScreen::cadclium() {
    Stage& stage = stage_;
    exchange::Handlers handlers;
    handlers.onComplete = [self = ScreenRef<ProfileScreen>(this)](const exchange::Answer& answer) {
        // The customer may have left before the answer came, and then it is dropped.
        if (self) {
            self->profileAnswered(answer);
        }
    };
    handlers.onReadFailure = [&stage](const QString& description) {
        stage.showMessage(QStringLiteral("Erro\n") + description);
    };
    handlers.onIOError = [&stage](const QString& failure) {
        stage.showMessage(QStringLiteral("Erro") + failure);
    };
    exchange_.post(exchange::serverUrl(app_.config.dominio.value_or(QString()),
                                       QStringLiteral("/sistema/php/cadastro.php")),
                   exchange::BodyStyle::Geral,
                   {{QStringLiteral("idusuario"), app_.identity.cod.value_or(QString())}},
                   std::move(handlers));
}

void ProfileScreen::profileAnswered(const exchange::Answer& answer) {
    // The name first: it shows even when the answer cannot be read.
    cadnome->setText(app_.identity.nome.value_or(QString()));  // 1
    const exchange::RecordAnswer record = answer.record();
    // Pairs each edit with the server's own field name, which is not always the edit's name
    // without "cad": cadtelcel reads "cel" and cadlogin reads "loggin". salvacad() posts under the
    // same names, so a renamed field has to change in both places.
    const std::pair<QLineEdit*, QString> fields[] = {
        {cadtelres, QStringLiteral("telres")}, {cadendereco, QStringLiteral("endereco")},
        {cadcidade, QStringLiteral("cidade")}, {cadestado, QStringLiteral("estado")},
        {cadcep, QStringLiteral("cep")},       {cadtelcom, QStringLiteral("telcom")},
        {cadtelcel, QStringLiteral("cel")},    {cadnascimento, QStringLiteral("nascimento")},
        {cademail, QStringLiteral("email")},   {cadlogin, QStringLiteral("loggin")},
        {cadsenha, QStringLiteral("senha")},
    };
    for (const auto& [edit, name] : fields) {
        edit->setText(record.field(name));  // 2
        // Setting the text leaves the cursor at its end, which would scroll a long address so that
        // its beginning is hidden.
        edit->setCursorPosition(0);
    }
    // No `imagem` at all reads as none: the no-photo picture.
    imagemcli = record.field(QStringLiteral("imagem"));  // 3
    chamaimagem(pictureAddress(app_.config.dominio.value_or(QString()),
                               imagemcli.isEmpty() ? kNoPhoto : imagemcli));
    // Comes last, when the edits hold the server's values and a save would send back what was
    // loaded plus the customer's changes.
    btnsalvarcad->setEnabled(true);  // 4
}

// Without a loader the request is ignored, which is the case before setUp() and after
// takeLoaderOff(). An upload that completes once the loader is gone therefore does no harm here.
void ProfileScreen::chamaimagem(const QUrl& url) {
    if (loadercli) {
        loadercli->load(url);
    }
}

// Posts all ten editable fields whether or not they changed, so clearing an edit sends an empty
// value. The texts are read at the moment of the click, and later typing does not alter the
// request. The button is not locked meanwhile, so a second click sends a second request.
void ProfileScreen::salvacad() {
    Stage& stage = stage_;
    exchange::Handlers handlers;
    // The verdicts show whatever screen is on by then.
    handlers.onComplete = [&stage](const exchange::Answer& answer) {
        stage.showMessage(answer.record().verdict() == kAccepted
                              ? QStringLiteral("ATUALIZADO COM SUCESSO")
                              : QStringLiteral("Não foi possível atualizar"));
    };
    handlers.onReadFailure = [&stage](const QString& description) {
        stage.showMessage(QStringLiteral("Ocorreu um erro na consulta ao servidor:\n") +
                          description);
    };
    handlers.onIOError = [&stage](const QString& failure) {
        stage.showMessage(QStringLiteral("Ocoreu um erro na consulta ao banco de dados\n") +
                          failure);
    };
    // The name and the birth date are not the customer's to change here.
    exchange_.post(exchange::serverUrl(app_.config.dominio.value_or(QString()),
                                       QStringLiteral("/sistema/php/atualizacadastro.php")),
                   exchange::BodyStyle::Geral,
                   {{QStringLiteral("idusuario"), app_.identity.cod.value_or(QString())},
                    {QStringLiteral("telres"), cadtelres->text()},
                    {QStringLiteral("telcom"), cadtelcom->text()},
                    {QStringLiteral("cel"), cadtelcel->text()},
                    {QStringLiteral("email"), cademail->text()},
                    {QStringLiteral("endereco"), cadendereco->text()},
                    {QStringLiteral("cep"), cadcep->text()},
                    {QStringLiteral("cidade"), cadcidade->text()},
                    {QStringLiteral("estado"), cadestado->text()},
                    {QStringLiteral("senha"), cadsenha->text()},
                    {QStringLiteral("loggin"), cadlogin->text()}},
                   std::move(handlers));
}

void ProfileScreen::chamacamera() {
    // No camera: the button does nothing. A cancelled or failed capture
    // does nothing either.
    if (camera_->available()) {
        camera_->open();
    }
}

// Opening returns no picture here; the result comes later through the signals connected in
// setUp().
void ProfileScreen::cargaarquivo() {
    if (library_->available()) {
        library_->open();
    }
}

// Cancelling changes nothing: the photo shown and any upload under way stay as they are.
void ProfileScreen::browseCanceled() {}

// Goes to the log only; the customer sees no message from here.
void ProfileScreen::mediaError(const QString& description) {
    stage_.log(QStringLiteral("mediaError: ") + description);
}

// The name is kept as soon as the upload starts, not when it ends. Picking another picture
// meanwhile overwrites it, and PhotoUpload then reports only the newer one.
void ProfileScreen::upload(const QString& filePath) {
    nomedaimagem = uploads_->start(app_.config.dominio.value_or(QString()),
                                   app_.identity.cod.value_or(QString()), filePath);
}

// Both widgets start hidden in setUp() and are hidden again by completeHandler(), so progress
// shows only around a transfer.
void ProfileScreen::onProgress(qint64 sent, qint64 total) {
    loadprogress::report(bar, labellabel, sent, total);
}

// A failed upload never gets here: the bar and the text keep their last
// state and the photo shown stays.
void ProfileScreen::completeHandler(const QString& name) {
    bar->hide();
    labellabel->hide();
    // Loads the stored copy from the server by the name it was sent under, not the local file.
    chamaimagem(pictureAddress(app_.config.dominio.value_or(QString()), name));
}

// The loader lies over the main view, so it is taken off along with the change of screen and does
// not wait for the destructor.
void ProfileScreen::chamabotox() {
    stage_.goTo(2);
    takeLoaderOff();
}

// Can be called repeatedly: leaving by the button and then destroying the screen both come here,
// and the second call finds a null pointer. The loader is hidden first because deleteLater()
// removes it only when control is back in the event loop, and until then it would still be drawn.
void ProfileScreen::takeLoaderOff() {
    if (loadercli) {
        loadercli->hide();
        loadercli->deleteLater();
        loadercli = nullptr;
    }
}

}  // namespace services
