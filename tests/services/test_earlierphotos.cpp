// Screen 65: the earlier photos' strip, its drift and the enlarged view,
// against a scripted server.
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QtTest>

#include <optional>

#include "app/designarea.h"
#include "app/pictureloader.h"
#include "app/spinner.h"
#include "services/earlierphotosscreen.h"
#include "services/earlierphotossession.h"
#include "services/earlierphotoview.h"
#include "services/photobox.h"
#include "services/photostrip.h"
#include "services/photothumbnail.h"
#include "support/accessibility.h"
#include "support/pngbytes.h"
#include "support/testapp.h"

using services::EarlierPhotosScreen;
using services::EarlierPhotosSession;
using services::EarlierPhotoView;
using services::PhotoBox;
using services::PhotoStrip;
using testsupport::TestApp;

namespace {

// The paths come from the screens' own constants, so the scripted routes follow them. Picture
// names are appended straight to the two folders, with nothing between.
const QString kList = EarlierPhotosScreen::kList;
const QString kThumbs = EarlierPhotosScreen::kFolder;
const QString kEnlarged = EarlierPhotoView::kFolder;

// An unset member leaves its field out of the answered row altogether, which differs from a field
// that is there but empty.
struct Photo {
    std::optional<QString> nomefoto;
    std::optional<QString> datafoto;
    std::optional<QString> profissional;
};

QByteArray listAnswer(const QList<Photo>& photos) {
    QList<ScriptedServer::Fields> rows;
    int id = 1;
    for (const Photo& p : photos) {
        ScriptedServer::Fields f{{"idfoto", QString::number(id++)}};
        if (p.nomefoto) {
            f.append({"nomefoto", *p.nomefoto});
        }
        if (p.datafoto) {
            f.append({"datafoto", *p.datafoto});
        }
        if (p.profissional) {
            f.append({"profissional", *p.profissional});
        }
        rows.append(f);
    }
    return ScriptedServer::rows(rows, QStringLiteral("foto"));
}

QByteArray pngOf(const QSize& size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 6));
    p.drawEllipse(QRect(QPoint(0, 0), size).adjusted(20, 20, -20, -20));
    p.end();
    return testsupport::pngBytes(image);
}

const QSize kThumbSize(180, 150);
const QSize kEnlargedSize(400, 330);

// Photo i gets month i % 12 + 1 and one of three names in turn. photos(3) ends with foto2.png,
// 2026-03-12 14:30:00 and Bruno Lima, values that rowLackingAField counts on.
QList<Photo> photos(int n) {
    static const QStringList who = {"Ana Souza", "Carla Dias", "Bruno Lima"};
    QList<Photo> list;
    for (int i = 0; i < n; ++i) {
        list.append({QStringLiteral("foto%1.png").arg(i),
                     QStringLiteral("2026-%1-12 14:30:00").arg(i % 12 + 1, 2, 10, QLatin1Char('0')),
                     who.at(i % who.size())});
    }
    return list;
}

// Logged in, on screen 65 with the list answered and every picture there.
struct OnPhotos {
    // Pictures and list are scripted before goTo(65), as entering the screen sends the request.
    // With answered = false the list route stays unset, and the test holds, fails or garbles it
    // itself.
    explicit OnPhotos(const QList<Photo>& list, bool answered = true) {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        const QList<QColor> colours = {QColor(0xc0392b), QColor(0x2980b9), QColor(0x27ae60),
                                       QColor(0x8e44ad)};
        int i = 0;
        for (const Photo& p : list) {
            if (p.nomefoto) {
                const QColor c = colours.at(i++ % colours.size());
                app.server.answer(TestApp::kDominio, kThumbs + *p.nomefoto, pngOf(kThumbSize, c),
                                  200, "image/png");
                app.server.answer(TestApp::kDominio, kEnlarged + *p.nomefoto,
                                  pngOf(kEnlargedSize, c), 200, "image/png");
            }
        }
        if (answered) {
            app.server.answer(TestApp::kDominio, kList, listAnswer(list));
        }
        app.launch();
        app.v().goTo(65);
    }
    // The cast gives null on another screen, so this and the helpers built on it may be used only
    // while screen 65 is current.
    EarlierPhotosScreen* screen() const {
        return qobject_cast<EarlierPhotosScreen*>(app.v().currentScreen());
    }
    PhotoStrip* strip() const { return screen()->recebe; }
    EarlierPhotoView* view() const { return screen()->visufoto; }
    EarlierPhotosSession& session() const { return screen()->session(); }
    PhotoBox* box(int i) const { return strip()->box(i); }
    void waitForBoxes(int n) { QTRY_COMPARE(strip()->boxCount(), n); }
    void waitForThumbnails() {
        // Goes by the boxes there at this moment; with none yet it passes at once. Call
        // waitForBoxes() first.
        for (int i = 0; i < strip()->boxCount(); ++i) {
            QTRY_VERIFY(box(i)->thumbnail->loaded());
        }
    }
    // Every box at the end of its fan-out, every caption faded in.
    void endTweens() {
        for (int i = 0; i < strip()->boxCount(); ++i) {
            // Setting the time to the full length writes the tween's end value, which spares the
            // test 5 seconds of fan-out and 10 of fade-in.
            box(i)->fanOutTween->setCurrentTime(PhotoBox::kFanOutMs);
            box(i)->fadeInTween->setCurrentTime(PhotoBox::kFadeInMs);
        }
        app.settle();
    }
    // The pointer hovering at stage pixel (x, y). A cursor already there
    // reports no move: it comes from one pixel up first.
    void pointAt(int x, int y = 240) {
        QTest::mouseMove(app.view.get(), QPoint(x, y - 1));
        QTest::mouseMove(app.view.get(), QPoint(x, y));
    }
    // The click goes straight to the thumbnail, so it works wherever the strip has been moved to.
    void tapThumbnail(int i) {
        QWidget* t = box(i)->thumbnail;
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }
    void openView(int i) {
        // The tap itself takes the view to step 2, so kOpenStep - 2 frames more bring it to the
        // open step.
        tapThumbnail(i);
        app.step(EarlierPhotoView::kOpenStep - 2);
        QVERIFY(view()->isOpen());
    }

    mutable TestApp app;
};

}  // namespace

// Each test that needs the screen builds its own OnPhotos, and with it a fresh app and scripted
// server, so no answer or strip position carries over.
class TestEarlierPhotos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // The request, then an empty list: the loading clips go, nothing else
    // comes and only the back button acts.
    void noPhoto() {
        OnPhotos s({}, false);
        // A held answer waits for release(), which keeps the loading state still long enough to
        // inspect the request and render the clips.
        s.app.server.hold(TestApp::kDominio, kList, "<root></root>");
        QVERIFY(s.app.shown("animamapa"));
        QVERIFY(s.app.shown("carregandomapa"));
        QTRY_COMPARE(s.app.server.heldCount(kList), 1);
        const ScriptedServer::Request sent = s.app.server.requestsTo(kList).first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.host, TestApp::kDominio);
        QCOMPARE(sent.contentType, QByteArray("text/xml"));
        QVERIFY(sent.body.contains("<root><id>42</id></root>"));
        QVERIFY(s.session().prego);
        s.app.render("65-photos-loading");
        s.app.server.release(kList);
        QTRY_VERIFY(!s.app.shown("animamapa"));
        QVERIFY(!s.app.shown("carregandomapa"));
        QCOMPARE(s.strip()->boxCount(), 0);
        QVERIFY(s.session().nomf2.isEmpty());
        // With enough photos this pointer would pull the strip left by 7.5 a tick, (400 - 700) /
        // 40. An empty strip is narrower than the stage and rests at 1.
        s.pointAt(700);
        s.app.step(5);
        QCOMPARE(s.strip()->stripX(), 1.0);
        QVERIFY(!s.app.messageBox());
        QVERIFY(s.view()->isClosed());
        QVERIFY(testsupport::unnamedControls(s.app.view.get()).isEmpty());
        s.app.click("doisvolta");
        QCOMPARE(s.app.v().currentNumber(), 2);
    }

    // A failed transfer keeps the loading clips; an unreadable list hides
    // them and leaves an empty strip, with no message either way.
    void failures_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("failed transfer") << false;
        QTest::newRow("unreadable list") << true;
    }
    void failures() {
        QFETCH(bool, unreadable);
        OnPhotos s({}, false);
        if (unreadable) {
            s.app.server.answerUnreadable(TestApp::kDominio, kList);
        } else {
            s.app.server.fail(TestApp::kDominio, kList);
        }
        // The request is waited for first, then 100 ms for its outcome: a failed transfer changes
        // nothing on screen that could be waited for.
        QTRY_VERIFY(s.app.server.count(kList) >= 1);
        QTest::qWait(100);
        s.app.settle();
        QCOMPARE(s.app.shown("animamapa"), !unreadable);
        QCOMPARE(s.app.shown("carregandomapa"), !unreadable);
        QCOMPARE(s.strip()->boxCount(), 0);
        QVERIFY(!s.app.messageBox());
    }

    // The boxes fan out from 105 to 210 apart; thumbnails unscaled at
    // (105 i + 10, 135) of their box; captions fade in.
    void stripAfterTheFanOut() {
        const QList<Photo> list = photos(5);
        OnPhotos s(list);
        s.waitForBoxes(5);
        QCOMPARE(s.session().nomf2,
                 (QStringList{"foto0.png", "foto1.png", "foto2.png", "foto3.png", "foto4.png"}));
        QCOMPARE(s.session().nompro2.size(), 5);
        for (int i = 0; i < 5; ++i) {
            PhotoBox* b = s.box(i);
            // Held at its start: the tweens run on the clock.
            QCOMPARE(b->fanOutTween->state(), QAbstractAnimation::Running);
            // Paused first, since a running tween would move on from 0 before the checks are done.
            b->fanOutTween->pause();
            b->fanOutTween->setCurrentTime(0);
            QCOMPARE(b->frameInStrip(), QRectF(105 * i, 130, 200, 200));
            QCOMPARE(b->fanOutTween->duration(), 5000);
            QCOMPARE(b->fanOutTween->easingCurve().type(), QEasingCurve::OutQuint);
            // The tween carries an offset added to the box's starting place, not a position. Box 4
            // starts at 420 and ends 420 further on, at 840.
            QCOMPARE(b->fanOutTween->endValue().toDouble(), 105.0 * i);
            QCOMPARE(b->fadeInTween->duration(), 10000);
            QCOMPARE(b->fadeInTween->easingCurve().type(), QEasingCurve::OutQuint);
            QCOMPARE(b->caption->text(), QStringLiteral("clique +"));
            QCOMPARE(b->caption->font().family(), QStringLiteral("Fonte1"));
            QVERIFY(b->caption->font().bold());
            QCOMPARE(b->caption->property("designFontPx").toInt(), 18);
            QCOMPARE(b->caption->palette().color(QPalette::WindowText), QColor(0x666666));
            QVERIFY(b->caption->alignment() & Qt::AlignHCenter);
            QCOMPARE(DesignArea::designRect(b->caption).width(), 200);
        }
        s.waitForThumbnails();
        s.endTweens();
        for (int i = 0; i < 5; ++i) {
            PhotoBox* b = s.box(i);
            QCOMPARE(b->frameInStrip(), QRectF(210 * i, 130, 200, 200));
            // The thumbnail at its own size, 10 right of and 5 below the frame.
            const QRect thumb = DesignArea::designRect(b->thumbnail);
            QCOMPARE(thumb.size(), kThumbSize);
            const QRect box = DesignArea::designRect(b);
            // The thumbnail's rectangle is relative to its box, so the box's corner is added: for
            // box 2, 420 + 10 = 430 across and 130 + 5 = 135 down.
            QCOMPARE(QRect(thumb.translated(box.topLeft())), QRect(210 * i + 10, 135, 180, 150));
            QCOMPARE(s.app.server.requestsTo(kThumbs + list[i].nomefoto.value()).first().method,
                     QByteArray("GET"));
        }
        // Four steps of 210 plus the last box's own 200 give 1040; no gap follows the last box.
        QCOMPARE(s.strip()->stripWidth(), 210.0 * 4 + 200);
        QVERIFY(testsupport::unnamedControls(s.app.view.get()).isEmpty());
        QCOMPARE(s.box(1)->thumbnail->accessibleName(),
                 QStringLiteral("Foto de 12-02-2026, Carla Dias"));
        s.app.render("65-photos-strip");
    }

    // Narrower than the stage, the strip ends every tick at x 1, wherever
    // the pointer is; from four photos on it drifts between its bounds.
    void fewPhotosStayAtOne_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<double>("after");
        // Widths run 200, 410 and 620 for one to three photos, all under the stage's 800, so there
        // is no room to drift.
        QTest::newRow("one, pointer left") << 1 << 0 << 1.0;
        QTest::newRow("two, pointer right") << 2 << 799 << 1.0;
        QTest::newRow("three, pointer right") << 3 << 799 << 1.0;
        // 830 wide: at most 30 to the left, in ticks of 9.975.
        QTest::newRow("four, pointer right") << 4 << 799 << -30.0;
        QTest::newRow("four, pointer left") << 4 << 0 << 1.0;
    }
    void fewPhotosStayAtOne() {
        QFETCH(int, count);
        QFETCH(int, pointer);
        QFETCH(double, after);
        OnPhotos s(photos(count));
        s.waitForBoxes(count);
        s.endTweens();
        s.pointAt(pointer);
        // The four-photo strip needs four ticks: from 1 to -8.975, -18.95, -28.925 and then -30,
        // where 800 - 830 stops it. The rest of the 20 show that it stays.
        s.app.step(20);
        QCOMPARE(s.strip()->stripX(), after);
        QCOMPARE(DesignArea::designRect(s.strip()).x(), qRound(after));
    }

    // v = (400 - p) / 40 per tick, p the pointer's last x in design units.
    void pointerSpeed_data() {
        QTest::addColumn<double>("pointer");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("at 0: right by 10") << 0.0 << -500.0 << -490.0;
        QTest::newRow("at 800: left by 10") << 800.0 << -500.0 << -510.0;
        QTest::newRow("at 400: still") << 400.0 << -500.0 << -500.0;
        QTest::newRow("at 500: left by 2.5") << 500.0 << -500.0 << -502.5;
        // 10 photos: 2090 wide, so x stays between -1290 and 1.
        QTest::newRow("lower bound") << 800.0 << -1285.0 << -1290.0;
        // -5 + 10 = 5 is cut back to 1, just as -1285 - 10 = -1295 is cut to 800 - 2090 = -1290 in
        // the row above.
        QTest::newRow("upper bound is 1") << 0.0 << -5.0 << 1.0;
    }
    void pointerSpeed() {
        QFETCH(double, pointer);
        QFETCH(double, from);
        QFETCH(double, to);
        OnPhotos s(photos(10));
        s.waitForBoxes(10);
        s.endTweens();
        s.strip()->setStripX(from);
        // drift() is called directly: one tick's move, with no frame stepped, and for a pointer at
        // 800, which hovering over an 800-wide view cannot reach.
        s.strip()->drift(pointer);
        QCOMPARE(s.strip()->stripX(), to);
    }

    // The pointer is read in design units on a stretched stage, and the
    // drift acts once per tick however often screen 65 was entered.
    void driftOnAStretchedStage() {
        OnPhotos s(photos(10));
        s.waitForBoxes(10);
        s.app.v().goTo(2);
        // The second entry matters: if each entry hooked the drift up once more, a tick would move
        // the strip by 10 instead of 5.
        s.app.v().goTo(65);
        s.waitForBoxes(10);
        s.endTweens();
        s.app.v().resize(1600, 960);
        s.app.settle();
        s.pointAt(1200, 480);  // design x 600: left by 5
        // Set after the pointer has moved, so the ticks below start from a known place: -100 - 5 =
        // -105, then two more make -115.
        s.strip()->setStripX(-100);
        s.app.step();
        QCOMPARE(s.strip()->stripX(), -105.0);
        s.app.step(2);
        QCOMPARE(s.strip()->stripX(), -115.0);
        // Gone from screen 65, the tick does nothing.
        PhotoStrip* old = s.strip();
        EarlierPhotosSession& session = s.session();
        s.app.v().goTo(2);
        // The strip drifts only while prego is true. It is set here so that having left the
        // screen, and not a stopped drift, is the reason the strip stays put.
        session.prego = true;
        s.app.step(3);
        QVERIFY(!old || old->stripX() == -115.0);
    }

    // The width the drift bounds against is the strip's as it is at that
    // tick: narrower while the boxes still fan out.
    void widthFollowsTheFanOut() {
        OnPhotos s(photos(4));
        s.waitForBoxes(4);
        for (int i = 0; i < 4; ++i) {
            // Both calls are needed: the pause keeps the clock from widening the strip while the
            // ticks run.
            s.box(i)->fanOutTween->pause();
            s.box(i)->fanOutTween->setCurrentTime(0);
        }
        QCOMPARE(s.strip()->stripWidth(), 105.0 * 3 + 200);
        s.pointAt(799);
        s.app.step(5);
        // 105 x 3 + 200 = 515, narrower than 800, so the pointer at the right edge moves nothing
        // yet.
        QCOMPARE(s.strip()->stripX(), 1.0);
        for (int i = 0; i < 4; ++i) {
            s.box(i)->fanOutTween->setCurrentTime(PhotoBox::kFanOutMs);
        }
        QCOMPARE(s.strip()->stripWidth(), 210.0 * 3 + 200);
        // No new pointer move is sent: the last position still counts, and five ticks of 9.975
        // from 1 are enough to reach 800 - 830 = -30.
        s.app.step(5);
        QCOMPARE(s.strip()->stripX(), -30.0);
        s.app.settle();
        QCOMPARE(DesignArea::designRect(s.strip()), QRect(-30, 0, 830, 480));
    }

    // Only a loaded thumbnail opens the enlarged view: not its caption, not
    // its frame, not a thumbnail that never loaded.
    void captionFrameAndMissingThumbnailOpenNothing() {
        QList<Photo> list = photos(2);
        list.append({QStringLiteral("sumiu.png"), QStringLiteral("2026-05-01 10:00:00"),
                     QStringLiteral("Ana Souza")});
        OnPhotos s(list);
        // OnPhotos scripted this thumbnail with the others. Taking the route away afterwards
        // leaves a box whose picture cannot load.
        s.app.server.forget(TestApp::kDominio, kThumbs + "sumiu.png");
        s.waitForBoxes(3);
        QTRY_VERIFY(s.box(0)->thumbnail->loaded());
        QTRY_VERIFY(s.box(1)->thumbnail->loaded());
        QTRY_COMPARE(s.app.server.count(kThumbs + "sumiu.png"), 1);
        // The request has gone out, but its failure shows in nothing that could be waited for,
        // hence the fixed pause.
        QTest::qWait(50);
        s.app.settle();
        s.endTweens();
        PhotoBox* b = s.box(0);
        QTest::mouseClick(b->caption, Qt::LeftButton, {}, b->caption->rect().center());
        // Inside the frame, right of the thumbnail.
        const QSizeF scale = DesignArea::scaleOf(b);
        // The thumbnail spans 10 to 190 of a 200-wide box, so design x 195 hits just the frame
        // beside it. Scaling turns design units into the widget's pixels.
        QTest::mouseClick(b, Qt::LeftButton, {},
                          QPoint(qRound(195 * scale.width()), qRound(100 * scale.height())));
        QWidget* missing = s.box(2)->thumbnail;
        QVERIFY(!s.box(2)->thumbnail->loaded());
        QTest::mouseClick(s.box(2), Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseClick(missing, Qt::LeftButton);
        // More frames than a real tap needs to open the view; had one of the clicks counted, the
        // view would no longer be closed.
        s.app.step(EarlierPhotoView::kOpenStep);
        QVERIFY(s.view()->isClosed());
        QVERIFY(!s.view()->isVisible());
        QVERIFY(s.strip()->isVisible());
        QVERIFY(s.session().prego);
        QCOMPARE(s.app.server.count(kEnlarged + list[0].nomefoto.value()), 0);
        // The missing one's caption still fades in.
        QCOMPARE(s.box(2)->fadeInTween->currentValue().toDouble(), 1.0);
    }

    // The tap stops the drift and hides the strip; the open state loads the
    // enlarged photo with its progress, slides it in and fills the texts.
    void tapOpensTheEnlargedView() {
        // In a URL a bare # starts the fragment and a bare ? the query, so the name reaches the
        // server whole only if it is percent-encoded.
        const QString name = QStringLiteral("visita 3 #a?b.png");
        QList<Photo> list = photos(3);
        list[1] = {name, QStringLiteral("2026-03-12 14:30:00"), QStringLiteral("Ana Souza")};
        OnPhotos s(list);
        // The answer that OnPhotos scripted is dropped for a held one, before the view asks for
        // the picture, so that the loading state can be seen.
        s.app.server.forget(TestApp::kDominio, kEnlarged + name);
        s.app.server.hold(TestApp::kDominio, kEnlarged + name,
                          pngOf(kEnlargedSize, QColor(0x2980b9)));
        s.waitForBoxes(3);
        s.waitForThumbnails();
        s.endTweens();
        EarlierPhotoView* v = s.view();
        s.tapThumbnail(1);
        QCOMPARE(s.session().numeroarray, 1);
        QVERIFY(!s.strip()->isVisible());
        QVERIFY(!s.session().prego);
        QCOMPARE(v->currentStep(), 2);
        QVERIFY(v->playing());
        QVERIFY(!v->leampliada);
        // From step 2, kOpenStep - 3 frames lead to the step just before the open one; the single
        // frame after it must make the change.
        s.app.step(EarlierPhotoView::kOpenStep - 3);
        QVERIFY(!v->isOpen());
        s.app.step();
        QVERIFY(v->isOpen());
        QVERIFY(v->leampliada);
        // The casts give the list one element type, as the members have different widget types.
        // isVisibleTo(v) asks about each widget's state within the view, whether or not the view
        // itself is on screen.
        for (QWidget* w :
             {v->fundofoto, static_cast<QWidget*>(v->txtdia), static_cast<QWidget*>(v->txthora),
              static_cast<QWidget*>(v->profissional), v->painel}) {
            QVERIFY(!w->isVisibleTo(v));
        }
        QVERIFY(v->carguinha->isVisibleTo(v));
        QVERIFY(v->textinho->isVisibleTo(v));
        QCOMPARE(v->slideTween->startValue().toDouble(), -280.0);
        QCOMPARE(v->slideTween->endValue().toDouble(), 15.0);
        QCOMPARE(v->slideTween->duration(), 5000);
        QCOMPARE(v->slideTween->easingCurve().type(), QEasingCurve::OutQuint);
        QCOMPARE(DesignArea::designRect(v->leampliada).topLeft(), QPoint(-280, 25));
        QCOMPARE(v->txtdia->text(), QStringLiteral("12-03-2026"));
        QCOMPARE(v->txthora->text(), QStringLiteral(" 14:30"));
        QCOMPARE(v->profissional->text(), QStringLiteral("Ana Souza"));
        QCOMPARE(v->profissional->textFormat(), Qt::PlainText);
        // The odd name is one path segment, whole.
        QTRY_COMPARE(s.app.server.heldCount(kEnlarged + name), 1);
        QCOMPARE(s.app.server.requestsTo(kEnlarged + name).first().method, QByteArray("GET"));
        QVERIFY(s.app.server.requestsTo(kEnlarged + name).first().query.isEmpty());
        QCOMPARE(s.app.server.count(kThumbs + name), 1);
        s.app.render("65-photos-enlarged-loading");
        s.app.server.release(kEnlarged + name);
        QTRY_VERIFY(v->leampliada->loaded());
        // The served picture is 400 x 330, so the view draws it 1.2 times as large on both axes.
        QCOMPARE(DesignArea::designRect(v->leampliada).size(), QSize(480, 396));
        v->slideTween->setCurrentTime(EarlierPhotoView::kSlideMs);
        QCOMPARE(DesignArea::designRect(v->leampliada).topLeft(), QPoint(15, 25));
        for (QWidget* w :
             {v->fundofoto, static_cast<QWidget*>(v->txtdia), static_cast<QWidget*>(v->txthora),
              static_cast<QWidget*>(v->profissional), v->painel}) {
            QVERIFY(w->isVisibleTo(v));
        }
        QVERIFY(!v->carguinha->isVisibleTo(v));
        QVERIFY(!v->textinho->isVisibleTo(v));
        QVERIFY(testsupport::unnamedControls(s.app.view.get()).isEmpty());
        s.app.render("65-photos-enlarged");
    }

    void progress_data() {
        QTest::addColumn<qint64>("loaded");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        // The percentage is rounded up while the bar is not: 1 of 500 is 0.2 %, shown as 1 %, and
        // the bar, in ten-thousandths, stands at 20.
        QTest::newRow("0.2 % shows 1") << qint64(1) << qint64(500) << "Carregando: 1 %" << 20;
        QTest::newRow("99.01 % shows 100")
            << qint64(9901) << qint64(10000) << "Carregando: 100 %" << 9901;
        // Without a usable total there is no share to work out, so the text gives no number and
        // the bar stays at 0.
        QTest::newRow("unknown total") << qint64(300) << qint64(-1) << "Carregando..." << 0;
        QTest::newRow("zero total") << qint64(300) << qint64(0) << "Carregando..." << 0;
    }
    void progress() {
        QFETCH(qint64, loaded);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QFETCH(int, bar);
        OnPhotos s(photos(1));
        s.app.server.forget(TestApp::kDominio, kEnlarged + "foto0.png");
        // Held and not released, so no real progress arrives to overwrite the values passed to
        // onProgress() by hand.
        s.app.server.hold(TestApp::kDominio, kEnlarged + "foto0.png", "");
        s.waitForBoxes(1);
        s.waitForThumbnails();
        s.openView(0);
        EarlierPhotoView* v = s.view();
        v->onProgress(loaded, total);
        QCOMPARE(v->textinho->text(), text);
        QCOMPARE(v->carguinha->value(), bar);
        QCOMPARE(v->textinho->font().family(), QStringLiteral("Verdana"));
        QVERIFY(v->textinho->font().bold());
        QCOMPARE(v->textinho->property("designFontPx").toInt(), 14);
        QCOMPARE(v->textinho->palette().color(QPalette::WindowText), QColor(0x003366));
    }

    // The date's parts are put in reverse order around two fixed dashes, a missing part counting
    // as empty: 2026 alone gives --2026, and an empty text gives just the dashes.
    void photoWhen_data() {
        QTest::addColumn<QString>("datafoto");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("hora");
        // The time is cut to hours and minutes and keeps the blank before it; with no time there
        // is no blank either.
        QTest::newRow("with seconds") << "2026-03-12 14:30:00"
                                      << "12-03-2026"
                                      << " 14:30";
        QTest::newRow("without seconds") << "2026-03-12 14:30"
                                         << "12-03-2026"
                                         << " 14:30";
        QTest::newRow("no time") << "2026-03-12"
                                 << "12-03-2026"
                                 << "";
        QTest::newRow("year only") << "2026"
                                   << "--2026"
                                   << "";
        QTest::newRow("empty") << ""
                               << "--"
                               << "";
    }
    void photoWhen() {
        QFETCH(QString, datafoto);
        QFETCH(QString, dia);
        QFETCH(QString, hora);
        const services::PhotoWhen when = services::photoWhen(datafoto);
        QCOMPARE(when.dia, dia);
        QCOMPARE(when.hora, hora);
    }

    // A row short of a field makes that list shorter; the last photo then
    // reads the missing entry as an empty text.
    void rowLackingAField_data() {
        QTest::addColumn<bool>("lacksProfessional");
        QTest::newRow("no profissional") << true;
        QTest::newRow("no datafoto") << false;
    }
    void rowLackingAField() {
        QFETCH(bool, lacksProfessional);
        QList<Photo> list = photos(3);
        list[0].datafoto = QStringLiteral("2026-01-05");  // no time part
        if (lacksProfessional) {
            // A row adds only the fields it has, so the lists no longer line up: nompro2 holds Ana
            // Souza and Bruno Lima, and index 2 lies past its end. The label must then be empty.
            list[1].profissional.reset();
        } else {
            list[1].datafoto.reset();
        }
        OnPhotos s(list);
        s.waitForBoxes(3);
        QCOMPARE(s.session().nompro2.size(), lacksProfessional ? 2 : 3);
        QCOMPARE(s.session().dataf2.size(), lacksProfessional ? 3 : 2);
        s.waitForThumbnails();
        QVERIFY(testsupport::unnamedControls(s.app.view.get()).isEmpty());
        s.openView(2);
        EarlierPhotoView* v = s.view();
        if (lacksProfessional) {
            QCOMPARE(v->profissional->text(), QString());
            QCOMPARE(v->txtdia->text(), QStringLiteral("12-03-2026"));
        } else {
            QCOMPARE(v->profissional->text(), QStringLiteral("Bruno Lima"));
            QCOMPARE(v->txtdia->text(), QStringLiteral("--"));
            QCOMPARE(v->txthora->text(), QString());
        }
        s.app.click("voltaanterior");
        // kSteps frames let the closing run finish, so that the next tap starts from a closed
        // view.
        s.app.step(EarlierPhotoView::kSteps);
        // The first photo has no time. Its empty hour must replace what the label held, " 14:30"
        // in the case without a professional.
        s.openView(0);
        QCOMPARE(v->txtdia->text(), QStringLiteral("05-01-2026"));
        QCOMPARE(v->txthora->text(), QString());
    }

    // Back: the strip shows at once but stands still for one second; a
    // picture that comes after the view closed changes nothing.
    void backStillForOneSecond() {
        OnPhotos s(photos(10));
        s.app.server.forget(TestApp::kDominio, kEnlarged + "foto3.png");
        s.app.server.hold(TestApp::kDominio, kEnlarged + "foto3.png",
                          pngOf(kEnlargedSize, Qt::red));
        s.waitForBoxes(10);
        s.waitForThumbnails();
        s.endTweens();
        s.strip()->setStripX(-300);
        s.openView(3);
        EarlierPhotoView* v = s.view();
        QTRY_COMPARE(s.app.server.heldCount(kEnlarged + "foto3.png"), 1);
        // This pointer would pull the strip left by 9.975 a tick, so a strip that stays at -300 is
        // being held back and not merely left alone.
        s.pointAt(799);
        s.app.click("voltaanterior");
        QElapsedTimer since;
        since.start();
        QVERIFY(s.strip()->isVisible());
        QVERIFY(!v->leampliada);
        QVERIFY(v->playing());
        s.app.step(5);
        QCOMPARE(s.strip()->stripX(), -300.0);
        QVERIFY(!s.session().prego);
        s.app.server.release(kEnlarged + "foto3.png");
        // With the five frames above this makes kSteps - kOpenStep + 1: to the last step and one
        // beyond it, where the view is closed again.
        s.app.step(EarlierPhotoView::kSteps - EarlierPhotoView::kOpenStep - 4);
        QVERIFY(v->isClosed());
        QVERIFY(!v->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(s.session().prego, 3000);
        // A lower limit of 950 ms leaves 50 ms for a timer that fires a little early.
        QVERIFY(since.elapsed() >= 950);
        QVERIFY(!v->painel->isVisibleTo(v));
        s.app.step();
        QVERIFY(s.strip()->stripX() < -300.0);
    }

    // Every entry starts anew: empty lists, a new request and strip.
    void reentryStartsAnew() {
        OnPhotos s(photos(2));
        s.waitForBoxes(2);
        s.waitForThumbnails();
        s.openView(1);
        s.app.click("voltaanterior");
        // Leaves within the second in which prego is still false; the new entry has to start with
        // it true all the same.
        s.app.click("doisvolta");
        QCOMPARE(s.app.v().currentNumber(), 2);
        s.app.v().goTo(65);
        // Read before the new answer is in: the lists are emptied on entry, not when the rows
        // arrive.
        QVERIFY(s.session().nomf2.isEmpty());
        QVERIFY(s.session().prego);
        s.waitForBoxes(2);
        QCOMPARE(s.session().nomf2.size(), 2);
        QCOMPARE(s.app.server.count(kList), 2);
        QVERIFY(s.view()->isClosed());
        // A thumbnail reached by the keyboard opens with Enter.
        s.waitForThumbnails();
        QWidget* thumb = s.box(1)->thumbnail;
        QCOMPARE(thumb->focusPolicy(), Qt::StrongFocus);
        thumb->setFocus();
        // Return does what a tap does: it stores the index and takes the view to step 2.
        QTest::keyClick(thumb, Qt::Key_Return);
        QCOMPARE(s.session().numeroarray, 1);
        QCOMPARE(s.view()->currentStep(), 2);
    }
};

QTEST_MAIN(TestEarlierPhotos)
#include "test_earlierphotos.moc"
