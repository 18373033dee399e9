/*
 * Plays the business's videos in a web view that is made anew for every video. setUp shows the
 * loading clips and asks the server for the list; the answer plays the first video and fills the
 * drop-down, whose choices go through the same video method. A page that loads well hides the
 * clips. Going back, closing the video, leaving the screen and starting another video all end in
 * closeVideo, so one view at most is alive.
 */
#include "services/videosscreen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QUrlQuery>
#include <QWidget>

#include "app/appstate.h"
#include "app/controls.h"
#include "app/designarea.h"
#include "app/screenref.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "buildsettings.h"
#include "exchange/xmlexchange.h"
#include "platform/webview.h"
#include "services/webviewplacing.h"

namespace services {

VideosScreen::VideosScreen(Stage& stage, FrameTicker& ticker, AppState& app, TextFormats& formats,
                           exchange::XmlExchange& exchange, MakeWebView makeView)
    : Screen(60),
      clips(this, ticker, QStringLiteral("animamapa"), QStringLiteral("carregandomapa")),
      stage_(stage),
      app_(app),
      formats_(formats),
      exchange_(exchange),
      makeView_(std::move(makeView)) {
    btnvoltavideo = controls::bottomButton(this, QStringLiteral("btnvoltavideo"),
                                           QStringLiteral("Voltar"), 160);
    btnvoltavideo->setAccessibleName(QStringLiteral("Voltar"));
    combovid = new QComboBox(this);
    combovid->setObjectName(QStringLiteral("combovid"));
    combovid->setCursor(Qt::PointingHandCursor);
    combovid->setAccessibleName(QStringLiteral("Vídeos"));
    DesignArea::place(combovid, QRect(200, 408, 400, 48));
    selecionarvideo =
        controls::button(this, QStringLiteral("selecionarvideo"), QStringLiteral("Fechar vídeo"),
                         QRect(616, 408, 160, 48), Look::Secondary, 18);
    selecionarvideo->setAccessibleName(QStringLiteral("Fechar vídeo"));
    setTabOrder(btnvoltavideo, combovid);
    setTabOrder(combovid, selecionarvideo);
}

QString VideosScreen::complementoUrl() const {
    return app_.settings.complementoUrl.value_or(QString());
}

void VideosScreen::setUp() {
    clips.show();
    app_.settings.complementoUrl = QString::fromUtf8(buildsettings::kVideoSite);  // 1
    // The answer appends to both lists, so a new visit has to start from empty ones or the earlier
    // titles would stand there twice.
    titvid.clear();
    linkvid.clear();
    cargavid();  // 2

    TextFormat vistavideo;  // 3
    vistavideo.font = QStringLiteral("Fonte1");
    vistavideo.bold = true;
    vistavideo.color = Qt::black;
    vistavideo.size = 20;
    vistavideo.applyTo(combovid);
    // The drop-down's list is a widget apart from the box, so it gets the format as well.
    vistavideo.applyTo(combovid->view());
    formats_.setDefault(vistavideo);

    // activated comes from the customer's own choice and not from clear or setCurrentIndex, so
    // filling the list starts no video. Qt::UniqueConnection keeps a repeated setUp from doubling
    // the calls.
    connect(combovid, &QComboBox::activated, this, &VideosScreen::change_combovideo,
            Qt::UniqueConnection);  // 4
    // Wired here rather than at the first play, so that a list that never
    // comes does not keep the customer on this screen.
    connect(btnvoltavideo, &QPushButton::clicked, this, &VideosScreen::voltavideo,
            Qt::UniqueConnection);
    connect(selecionarvideo, &QPushButton::clicked, this, &VideosScreen::selecionavideo,
            Qt::UniqueConnection);
}

void VideosScreen::cargavid() {
    const QUrl url = exchange::serverUrl(app_.config.dominio.value_or(QString()),
                                         QStringLiteral("/php/videos.php"));
    exchange::Handlers handlers;
    // The answer of a visit already ended is dropped: the next visit asks again.
    handlers.onComplete = [self = ScreenRef<VideosScreen>(this)](const exchange::Answer& answer) {
        if (!self) {
            return;
        }
        const exchange::RowListAnswer rows = answer.rows();
        VideosScreen& s = *self.get();
        s.videoUrl = rows.first(QStringLiteral("link")).value_or(QString());
        // Set again before watchUrl reads it through the shared state, whatever was written there
        // since setUp.
        s.app_.settings.complementoUrl = QString::fromUtf8(buildsettings::kVideoSite);
        // An answer with no rows plays nothing; the drop-down then holds just its prompt.
        if (rows.rowCount() > 0) {
            s.video(watchUrl(s.complementoUrl(), s.videoUrl));
        }
        // A row lacking titulo or link leaves that column shorter: its entry
        // reads as empty.
        for (int i = 0; i < rows.rowCount(); ++i) {
            s.titvid.append(rows.field(i, QStringLiteral("titulo")).value_or(QString()));
            s.linkvid.append(rows.field(i, QStringLiteral("link")).value_or(QString()));
        }
        s.cargavideocombo();
    };
    exchange_.post(url, exchange::BodyStyle::Root,
                   {{QStringLiteral("id"), app_.identity.cod.value_or(QString())}},
                   std::move(handlers));
}

void VideosScreen::cargavideocombo() {
    combovid->clear();
    combovid->setPlaceholderText(kPrompt);
    for (qsizetype i = 0; i < titvid.size(); ++i) {
        // The link travels as the entry's data, where change_combovideo finds it. value gives an
        // empty text when linkvid is shorter than titvid.
        combovid->addItem(titvid.at(i), linkvid.value(i));
    }
    combovid->setCurrentIndex(-1);  // the prompt shows
}

void VideosScreen::change_combovideo(int index) {
    if (index < 0) {
        return;
    }
    // The clips cover the new page until carregarcompleto hides them.
    clips.show();
    video(watchUrl(complementoUrl(), combovid->itemData(index).toString()));
}

void VideosScreen::video(const QUrl& address) {
    // The view still shown goes first: a hidden video must not go on sounding.
    closeVideo();
    // Without a view the method ends here, with the old one closed and none current.
    webview_ = makeView_();
    if (!webview_) {
        return;
    }
    attachView(*webview_, this, kWebViewRect);
    if (clips.shown()) {
        clips.show();  // in front of the new view
    }
    webview_->load(address);
    // A view replaced while loading may still report. The captured pointer is compared with the
    // current view and not dereferenced, so a late report cannot hide the clips of the page that
    // followed.
    webview_->onLoadFinished(
        [self = ScreenRef<VideosScreen>(this), view = webview_.get()](bool ok) {
            if (self && self->webview_.get() == view) {
                self->carregarcompleto(ok);
            }
        });
}

void VideosScreen::carregarcompleto(bool ok) {
    if (ok) {
        clips.hide();  // a page that failed leaves the clips up
    }
}

void VideosScreen::closeVideo() {
    // Going back closes the video and leaving the screen does so again; the second call finds no
    // view and returns.
    if (!webview_) {
        return;
    }
    webview_->reload();
    if (QWidget* w = webview_->widget()) {
        w->hide();
        // Taken off the screen before the view is disposed, so that the screen, as Qt parent, no
        // longer owns the widget.
        w->setParent(nullptr);
    }
    webview_->dispose();
    webview_.reset();
}

void VideosScreen::voltavideo() {
    closeVideo();
    stage_.goTo(2);
}

void VideosScreen::selecionavideo() {
    closeVideo();
}

void VideosScreen::onLeave() {
    closeVideo();
}

// Other query items of the base stay and an old "v" is replaced: a base query "v=1&x=2" with the
// id "a&b" becomes "x=2&v=a%26b".
QUrl VideosScreen::watchUrl(const QString& complementoUrl, const QString& id) {
    QUrl url(complementoUrl, QUrl::StrictMode);
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("v"));
    // Encoded here, so "&", "#", "+" or "%" in an id stay part of the value;
    // an empty id is still "v=".
    const QString value = QString::fromLatin1(QUrl::toPercentEncoding(id));
    query.addQueryItem(QStringLiteral("v"), value.isNull() ? QStringLiteral("") : value);
    url.setQuery(query);
    return url;
}

}  // namespace services
