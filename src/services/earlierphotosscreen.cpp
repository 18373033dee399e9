/*
 * Shows the customer's earlier photos as a strip of thumbnails and opens a tapped one in a larger
 * view. setUp() empties the session's lists and posts the request; the answer fills the lists row
 * by row, and cargadeimagens() then makes one box per photo name. The strip, the view and this
 * screen share the session, which carries the lists and the index of the opened photo between
 * them.
 */
#include "services/earlierphotosscreen.h"

#include <QLabel>
#include <QPushButton>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/screenref.h"
#include "app/spinner.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "services/earlierphotossession.h"
#include "services/earlierphotoview.h"
#include "services/photobox.h"
#include "services/photostrip.h"
#include "services/photothumbnail.h"

namespace services {

namespace {
// A thumbnail's name for a screen reader: the photo's date and professional.
QString thumbnailName(const QString& datafoto, const QString& professional) {
    // With no professional the name ends after the date, so a reader does not announce a stray
    // comma.
    QString name = QStringLiteral("Foto de ") + photoWhen(datafoto).dia;
    if (!professional.isEmpty()) {
        name += QStringLiteral(", ") + professional;
    }
    return name;
}
}  // namespace

EarlierPhotosScreen::EarlierPhotosScreen(Stage& stage, FrameTicker& ticker, const AppState& app,
                                         exchange::XmlExchange& exchange,
                                         EarlierPhotosSession& session)
    : Screen(65), stage_(stage), app_(app), exchange_(exchange), session_(session) {
    // The pointer's hovering counts for the drift.
    setMouseTracking(true);
    controls::titleBand(this, QStringLiteral("Fotos anteriores"));
    recebe = new PhotoStrip(this);

    animamapa = new Spinner(ticker, this);
    animamapa->setObjectName(QStringLiteral("animamapa"));
    DesignArea::place(animamapa, QRect(360, 176, 80, 80));
    carregandomapa = controls::label(this, QStringLiteral("carregandomapa"),
                                     QStringLiteral("Carregando as suas fotos..."),
                                     QRect(160, 268, 480, 32), 20, Look::Heading);
    carregandomapa->setAlignment(Qt::AlignCenter);

    doisvolta =
        controls::bottomButton(this, QStringLiteral("doisvolta"), QStringLiteral("Voltar"), 160);
    doisvolta->setAccessibleName(QStringLiteral("Voltar"));

    // Made after the strip, which it is given, so it starts out above it.
    visufoto = new EarlierPhotoView(ticker, *exchange.network(), app, session, recebe, this);
}

void EarlierPhotosScreen::setUp() {
    session_.setStrip(recebe);
    animamapa->show();
    animamapa->play();
    carregandomapa->show();
    // The lists must be empty before the request goes out, since the answer appends to them; rows
    // of an earlier visit would otherwise appear again.
    session_.emptyLists();     // 1
    carregafoto();             // 2
    session_.prego = true;     // 3
    session_.registerDrift();  // 4
    // Being unique, the connection stays single even if the set-up runs again, and one tap leads
    // back once.
    connect(doisvolta, &QPushButton::clicked, this, &EarlierPhotosScreen::vixivolta,
            Qt::UniqueConnection);  // 5
}

void EarlierPhotosScreen::carregafoto() {
    // Without a configured domain or customer code, empty texts are passed on instead.
    const QUrl url = exchange::serverUrl(app_.config.dominio.value_or(QString()), kList);
    exchange::Handlers handlers;
    // The lists are this visit's: an answer for a visit that is over is
    // dropped, as the next visit empties them and asks again.
    handlers.onComplete =
        [self = ScreenRef<EarlierPhotosScreen>(this)](const exchange::Answer& answer) {
            if (!self) {
                return;
            }
            self->listAnswered();  // before reading: an unreadable answer hides them too
            const exchange::RowListAnswer rows = answer.rows();
            EarlierPhotosSession& s = self->session_;
            // No rows means no boxes: the loading clips are already gone and the strip stays
            // empty.
            for (int i = 0; i < rows.rowCount(); ++i) {
                // A row short of a field leaves that list shorter.
                if (const auto name = rows.field(i, QStringLiteral("nomefoto"))) {
                    s.nomf2.append(*name);
                }
                if (const auto date = rows.field(i, QStringLiteral("datafoto"))) {
                    s.dataf2.append(*date);
                }
                if (const auto who = rows.field(i, QStringLiteral("profissional"))) {
                    s.nompro2.append(*who);
                }
            }
            self->cargadeimagens();
        };
    // A failed transfer does nothing: the loading clips go on.
    exchange_.post(url, exchange::BodyStyle::Root,
                   {{QStringLiteral("id"), app_.identity.cod.value_or(QString())}},
                   std::move(handlers));
}

// Undoes what setUp() started. The spinner is stopped as well as hidden, so it does not go on
// playing unseen.
void EarlierPhotosScreen::listAnswered() {
    animamapa->hide();
    animamapa->stop();
    carregandomapa->hide();
}

void EarlierPhotosScreen::cargadeimagens() {
    const QString dominio = app_.config.dominio.value_or(QString());
    for (int i = 0; i < session_.nomf2.size(); ++i) {
        // The index given to the box is the photo's place in `nomf2`, and the dates and
        // professionals are read at the same place.
        auto* box = new PhotoBox(*exchange_.network(), i);  // 1
        recebe->add(box);
        box->fanOut();  // 2
        PhotoThumbnail* thumbnail = box->thumbnail;
        // The loop is bounded by `nomf2` alone. value() gives an empty text past the end of a
        // shorter list, where at() would be out of range.
        thumbnail->setAccessibleName(
            thumbnailName(session_.dataf2.value(i), session_.nompro2.value(i)));
        // Connected before the picture is asked for, so a tap does not depend on the load having
        // finished.
        connect(thumbnail, &PhotoThumbnail::tapped, this, &EarlierPhotosScreen::abrefoto);
        thumbnail->load(pictureAddress(dominio, kFolder, session_.nomf2.at(i)));  // 3
        box->fadeInCaption();                                                     // 4
    }
    // The view stays over the strip and its boxes.
    visufoto->raise();
}

void EarlierPhotosScreen::abrefoto(int index) {
    // The index is stored before the view starts to play, because the view works from the same
    // session.
    session_.numeroarray = index;
    // The strip makes way for the opened photo, and `prego`, true since the set-up, turns false
    // with it.
    recebe->hide();
    session_.prego = false;
    visufoto->gotoAndPlay(2);
}

void EarlierPhotosScreen::vixivolta() {
    // A request still under way is not cancelled here; its handler finds the screen gone and drops
    // the answer.
    stage_.goTo(2);
}

}  // namespace services
