// Push notifications: the set-up at start-up, the registration report, the
// message roads (a message while the app runs, a tapped notification's
// launch) and the notification box with its picture.
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/devlog.h"
#include "app/messagebox.h"
#include "platform/desktop/desktoppush.h"
#include "platform/desktop/pushlaunchform.h"
#include "services/notificationbox.h"
#include "services/notificationpictureloader.h"
#include "services/notificationresources.h"
#include "services/pushnotifications.h"
#include "services/servicessession.h"
#include "support/accessibility.h"
#include "support/blankscreen.h"
#include "support/pngbytes.h"
#include "support/testapp.h"

using services::NotificationBox;
using services::PushNotifications;
using testsupport::BlankScreen;
using testsupport::TestApp;

namespace {

// The scripted server looks answers up by host and path, so the report and the pictures each have
// their own host here. A request sent to the wrong host would not meet the answer a test has
// prepared.
const QString kReport = QStringLiteral("/sistema/php/registraidgcm.php");
const QString kDominiopa = QStringLiteral("espacobeleza.example");
const QString kPictures = QStringLiteral("fotos.espacobeleza.example");
const QString kSimple = QStringLiteral("SimpleNotification");
const QString kBitmap = QStringLiteral("BitmapNotification");

// One flat colour per picture lets a test tell which picture is on show from a single pixel. The
// size only has to differ from the size the box displays at.
QByteArray png(const QColor& color, QSize size = QSize(60, 40)) {
    return testsupport::pngBytes(size, color);
}

// Builds the full address a message carries in "info". Server scripts use only the path part, so
// pictureUrl("a.png") pairs with "/promo/a.png" in hold, answer, release and count.
QString pictureUrl(const QString& name) {
    return QStringLiteral("http://") + kPictures + QStringLiteral("/promo/") + name;
}

// An empty info leaves the key out of the map altogether instead of sending an empty value. A test
// that needs the title missing as well has to build its own map.
QVariantMap message(const QString& type, const QString& title, const QString& msg,
                    const QString& info = {}) {
    QVariantMap m{{"type", type}, {"title", title}, {"msg", msg}};
    if (!info.isEmpty()) {
        m.insert("info", info);
    }
    return m;
}

// The app on screen 1, with a blank screen 99 to leave it for.
struct Ready {
    // The report's good answer, a reply with no rows, is scripted before the launch, so it is in
    // place whenever a test grants an id. Tests that want another answer must call forget on this
    // one first.
    Ready()
        : app([](ScreenRegistry& r, AppServices&) {
              r.add(99, QStringLiteral("Blank99"), [] { return new BlankScreen(99, nullptr); });
          }) {
        app.server.answer(kDominiopa, kReport, ScriptedServer::rows({}));
        app.launch();
    }
    PushNotifications& push() { return app.subsystems.services->push; }
    NotificationBox* box() { return push().box(); }
    // Asks the platform for the current service on each call. Going to screen 1 runs the start-up
    // again and replaces the service, so a pointer kept from before that must not be used
    // afterwards.
    FakePush* service() { return app.platform.push(); }
    // Settles the app after the message, so that what the message changes directly can be checked
    // at once. Pictures still need a QTRY wait, since they depend on an answer from the server.
    void deliver(const QVariantMap& m) {
        service()->deliver(m);
        app.settle();
    }
    QString log() { return app.v().devLog().toPlainText(); }
    // The colour at the middle of the picture shown in the box.
    QColor shownColour() {
        // With no picture placed this returns an invalid QColor, which equals none of the test
        // colours, so a comparison fails cleanly and can be retried by QTRY_COMPARE.
        const QPixmap pixmap = box()->picture->pixmap();
        return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(pixmap.rect().center());
    }
    // Asks whether the box would be visible if the stage were, so the result depends on the box
    // being hidden or shown and not on whether the window is on a display.
    bool boxShown() { return box()->isVisibleTo(&app.v()); }
    TestApp app;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// test of the same name. Tests build their own app or service, so no message, id or picture
// carries over from one to the next.
class TestPush : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // Nothing is granted or delivered here: the values checked are those left by the start-up
    // alone, with the resource check, the update and the registration each made once.
    void startUpSetsTheServiceUpAndRegisters() {
        Ready r;
        FakePush* ex = r.service();
        QVERIFY(ex);
        QCOMPARE(ex->sender, QStringLiteral("123456789012"));
        QCOMPARE(ex->sounds,
                 (QStringList{"gcm/sound01.mp3", "gcm/sound02.mp3", "gcm/sound03.mp3"}));
        QCOMPARE(ex->icons, (QStringList{"gcm/icon01.png", "gcm/icon02.png", "gcm/icon03.png"}));
        // One badge per digit: ten entries, from gcm/0.png to gcm/9.png in order.
        QCOMPARE(ex->badges.size(), 10);
        QCOMPARE(ex->badges.first(), QStringLiteral("gcm/0.png"));
        QCOMPARE(ex->badges.last(), QStringLiteral("gcm/9.png"));
        QVERIFY(ex->vibrate);
        QVERIFY(ex->showWhileRunning);
        QCOMPARE(ex->checks, 1);
        QCOMPARE(ex->updates, 1);
        QCOMPARE(ex->registrations, 1);
        // The box already exists after the start-up, exactly once on the stage, but stays hidden
        // until a message calls for it.
        QVERIFY(!r.boxShown());
        QCOMPARE(r.app.v().findChildren<QWidget*>("fundopromo").size(), 1);
    }

    // Uses the real desktop service on the package directory in place of the fake one, so a file
    // that is listed but not packaged is noticed here.
    void theResourcesArePackagedWithTheApp() {
        platform::DesktopPushService push(QStringLiteral(APP_PACKAGE_DIR));
        QSignalSpy errors(&push, &platform::PushService::resourceError);
        push.setSounds(services::NotificationResources::sounds());
        push.setIcons(services::NotificationResources::icons());
        push.setCountBadges(services::NotificationResources::countBadges());
        push.updateResources();
        // Gives the event loop time to bring a late resourceError; without the wait, a count of
        // zero could simply be too early.
        QTest::qWait(20);
        QCOMPARE(errors.size(), 0);
        for (const QString& icon : services::NotificationResources::icons() +
                                       services::NotificationResources::countBadges()) {
            // Loading each picture proves that it decodes, not just that the file exists. Sounds
            // are checked only through the error signal above.
            QVERIFY2(!QImage(QStringLiteral(APP_PACKAGE_DIR "/") + icon).isNull(),
                     qPrintable(icon));
        }
    }

    // The id has to be in the platform before launch, because the start-up is what looks for it.
    // That rules out Ready, which launches in its constructor. A held id leads to neither a
    // registration nor a report.
    void anIdHeldAlreadyIsNotRegisteredAgain() {
        TestApp app;
        app.platform.pushId = QStringLiteral("held-id");
        app.launch();
        QCOMPARE(app.platform.push()->registrations, 0);
        QCOMPARE(app.server.count(kReport), 0);
    }

    void theIdIsReportedToTheBareDomainEveryTime() {
        Ready r;
        const QString id = QStringLiteral("APA91-segredo-7f3a");
        // The same id is granted twice and must give two reports: there is no skipping of an id
        // that was already sent.
        r.service()->grant(id);
        r.service()->grant(id);
        QTRY_COMPARE(r.app.server.count(kReport), 2);
        const ScriptedServer::Request sent = r.app.server.requestsTo(kReport).first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.host, kDominiopa);
        QCOMPARE(sent.contentType, QByteArray("text/xml"));
        QDomDocument body;
        QVERIFY(body.setContent(sent.body));
        QDomElement root = body.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("root"));
        // The body holds the id and nothing else: a root element with a single deviceid child.
        QCOMPARE(root.childNodes().size(), 1);
        QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("deviceid"));
        QCOMPARE(root.firstChildElement().text(), id);
        // The count above shows only that the requests arrived. Settling lets their answers be
        // handled before checking that no good answer caused an unregistration.
        r.app.settle();
        QCOMPARE(r.service()->unregistrations, 0);
        // The log may name the address reported to, but must not contain the device id itself.
        QVERIFY(r.log().contains(QStringLiteral("registraidgcm.php")));
        QVERIFY(!r.log().contains(id));
    }

    // Follows three start-ups: the first report fails and drops the id, the second start registers
    // anew, and the third finds an id held and leaves it alone.
    void aFailedReportRegistersAgainAtTheNextStart() {
        Ready r;
        r.app.server.forget(kDominiopa, kReport);
        r.app.server.fail(kDominiopa, kReport);
        r.service()->grant(QStringLiteral("first-id"));
        // The failure unregisters and empties the held id. That empty id is what makes the next
        // start-up register again; nothing else carries the retry.
        QTRY_COMPARE(r.service()->unregistrations, 1);
        QVERIFY(r.app.platform.pushId.isEmpty());
        // Later checks are made relative to this count, so they do not depend on how many requests
        // the failed report took.
        const int reports = r.app.server.count(kReport);
        r.app.settle();
        QCOMPARE(r.app.server.count(kReport), reports);  // not repeated in the run
        r.app.server.forget(kDominiopa, kReport);
        r.app.server.answer(kDominiopa, kReport, "not xml at all");
        // Going to screen 1 again is the tests' way to repeat the start-up without a new app. It
        // creates a second service whose counters begin at zero, so the one registration seen
        // below belongs to this start.
        r.app.v().goTo(1);
        r.app.settle();
        QCOMPARE(r.app.platform.pushes.size(), 2);
        QCOMPARE(r.service()->registrations, 1);
        r.service()->grant(QStringLiteral("second-id"));
        QTRY_COMPARE(r.app.server.count(kReport), reports + 1);
        r.app.settle();
        // An unreadable answer changes nothing: the id stays held.
        QCOMPARE(r.service()->unregistrations, 0);
        // Third start, on another fresh service: with second-id still held, its registration count
        // stays at zero.
        r.app.v().goTo(1);
        r.app.settle();
        QCOMPARE(r.service()->registrations, 0);
        QVERIFY(!r.log().contains(QStringLiteral("first-id")));
        QVERIFY(!r.log().contains(QStringLiteral("second-id")));
    }

    void errorsGoToTheLogOnly() {
        Ready r;
        // Set after Ready has already started the app once, so the start-up must run again to meet
        // the missing icon. The service is fetched only after that, since the first one has been
        // replaced.
        r.app.platform.missingPushResources = {QStringLiteral("gcm/icon02.png")};
        r.app.v().goTo(1);
        r.app.settle();
        FakePush* ex = r.service();
        emit ex->error(QStringLiteral("erro-a"));
        emit ex->recoverableError(QStringLiteral("erro-b"));
        emit ex->registrationError(QStringLiteral("SERVICE_NOT_AVAILABLE"));
        r.app.settle();
        for (const char* text : {"erro-a", "erro-b", "SERVICE_NOT_AVAILABLE", "gcm/icon02.png"}) {
            QVERIFY2(r.log().contains(QLatin1String(text)), text);
        }
        QVERIFY(!r.app.messageBox());
        QVERIFY(!r.boxShown());
        // The single registration is the one made by the start-up; the registration error adds no
        // second attempt and no message box.
        QCOMPARE(ex->registrations, 1);  // nothing retried
    }

    void aSimpleMessageShowsPlainTextOverAnyScreen() {
        Ready r;
        r.app.v().goTo(99);
        r.app.settle();
        // The markup is sent on purpose: it has to appear letter for letter, since text from a
        // message must not be treated as rich text.
        r.deliver(message(kSimple, "<b>Promoção</b>", "Corte <i>pela metade</i> do preço"));
        QVERIFY(r.boxShown());
        QCOMPARE(r.box()->titulo->text(), QStringLiteral("<b>Promoção</b>"));
        QCOMPARE(r.box()->mensagemsimples->text(),
                 QStringLiteral("Corte <i>pela metade</i> do preço"));
        QCOMPARE(r.box()->mensagemsimples->textFormat(), Qt::PlainText);
        QCOMPARE(r.box()->mensagem->textFormat(), Qt::PlainText);
        // The two text labels exclude each other: a simple message fills mensagemsimples and
        // leaves mensagem empty, a picture message does the reverse.
        QVERIFY(r.box()->mensagem->text().isEmpty());
        QVERIFY(!r.box()->holdsPicture());
        QCOMPARE(r.push().tipo, kSimple);
        QCOMPARE(r.push().conteudo, QStringLiteral("Corte <i>pela metade</i> do preço"));
        // The box belongs to the stage: it stays over the next screen.
        NotificationBox* box = r.box();
        r.app.v().goTo(1);
        r.app.settle();
        QCOMPARE(r.box(), box);
    }

    void theBoxRendersWithTextAndItsControlsHaveNames() {
        Ready r;
        r.app.v().goTo(99);
        r.app.settle();
        r.deliver(message(kSimple, "Semana da beleza",
                          "Escova com 20% de desconto de segunda a quarta. Agende pelo app!"));
        QVERIFY(r.boxShown());
        // Checked with the box open, so its own controls are on show too; an empty list means that
        // every control has an accessible name.
        QCOMPARE(testsupport::unnamedControls(&r.app.v()), QStringList());
        r.app.render(QStringLiteral("push-box-text"));
    }

    void aPictureMessageShowsTheTitleFirstThenThePicture() {
        Ready r;
        r.app.v().goTo(99);
        r.app.settle();
        // Holding the answer back freezes the moment between text and picture, so the title and
        // message can be checked while no picture is there yet.
        r.app.server.hold(kPictures, "/promo/a.png", png(Qt::red));
        r.deliver(message(kBitmap, "Novidade", "Conheça o novo espaço", pictureUrl("a.png")));
        QVERIFY(r.boxShown());
        QCOMPARE(r.box()->titulo->text(), QStringLiteral("Novidade"));
        QCOMPARE(r.box()->mensagem->text(), QStringLiteral("Conheça o novo espaço"));
        QVERIFY(r.box()->mensagemsimples->text().isEmpty());
        QVERIFY(!r.box()->holdsPicture());
        // Wait for the request to reach the server before releasing it, as there must be a held
        // answer to release.
        QTRY_COMPARE(r.app.server.heldCount("/promo/a.png"), 1);
        r.app.server.release("/promo/a.png");
        QTRY_VERIFY(r.box()->holdsPicture());
        QCOMPARE(r.shownColour(), QColor(Qt::red));
        // The label has a fixed 395 by 300 area whatever the picture measures; the one sent here
        // is 60 by 40.
        QCOMPARE(r.box()->picture->geometry(),
                 QRect(NotificationBox::kPictureRect.topLeft(), QSize(395, 300)));
        // Once the picture is placed, the progress bar and its text are put away and the text is
        // emptied, so no old percentage is left for the next load.
        QVERIFY(r.box()->barpromo->isHidden());
        QVERIFY(r.box()->txtbarpromo->isHidden());
        QVERIFY(r.box()->txtbarpromo->text().isEmpty());
        QCOMPARE(testsupport::unnamedControls(&r.app.v()), QStringList());
        r.app.render(QStringLiteral("push-box-picture"));
    }

    void aSimpleMessageAfterAPictureTakesThePictureOut() {
        Ready r;
        r.app.server.answer(kPictures, "/promo/a.png", png(Qt::red), 200, "image/png");
        r.deliver(message(kBitmap, "Foto", "Com foto", pictureUrl("a.png")));
        QTRY_VERIFY(r.box()->holdsPicture());
        // The next message must undo all that the picture message set: the picture goes, and so
        // does the text in mensagem.
        r.deliver(message(kSimple, "Texto", "Sem foto"));
        QCOMPARE(r.box()->titulo->text(), QStringLiteral("Texto"));
        QVERIFY(r.box()->mensagem->text().isEmpty());
        QCOMPARE(r.box()->mensagemsimples->text(), QStringLiteral("Sem foto"));
        QVERIFY(!r.box()->holdsPicture());
    }

    // Red is placed first, then green and blue are both under way at once. Blue is released before
    // green, so the older load finishes last and must be discarded instead of replacing the newer
    // picture.
    void twoPicturesInARowPlaceOnlyTheLatest() {
        Ready r;
        r.app.server.answer(kPictures, "/promo/first.png", png(Qt::red), 200, "image/png");
        r.deliver(message(kBitmap, "Um", "Primeira", pictureUrl("first.png")));
        QTRY_VERIFY(r.box()->holdsPicture());
        // The second message's first picture load is held; a third comes on top.
        r.app.server.hold(kPictures, "/promo/slow.png", png(Qt::green));
        r.app.server.hold(kPictures, "/promo/last.png", png(Qt::blue));
        r.deliver(message(kBitmap, "Dois", "Segunda", pictureUrl("slow.png")));
        // Makes sure the second load has really begun before the third message arrives; otherwise
        // no load would be there to overtake.
        QTRY_COMPARE(r.app.server.heldCount("/promo/slow.png"), 1);
        r.deliver(message(kBitmap, "Três", "Terceira", pictureUrl("last.png")));
        QTRY_COMPARE(r.app.server.heldCount("/promo/last.png"), 1);
        // The earlier picture stays until the new one takes its place.
        QCOMPARE(r.shownColour(), QColor(Qt::red));
        r.app.server.release("/promo/last.png");
        QTRY_COMPARE(r.shownColour(), QColor(Qt::blue));
        r.app.server.release("/promo/slow.png");
        // A discarded picture gives no sign to wait for, so a fixed pause gives it the chance to
        // appear wrongly before the colour is checked again.
        QTest::qWait(100);
        r.app.settle();
        QCOMPARE(r.shownColour(), QColor(Qt::blue));
        // The new picture replaces the old label; a second label named "image" would mean that
        // pictures pile up in the box.
        QCOMPARE(r.box()->findChildren<QLabel*>("image").size(), 1);
    }

    void aPictureAfterCloseShowsTheEarlierOneUntilLoaded() {
        Ready r;
        r.app.server.answer(kPictures, "/promo/a.png", png(Qt::red), 200, "image/png");
        r.deliver(message(kBitmap, "Um", "Primeira", pictureUrl("a.png")));
        QTRY_VERIFY(r.box()->holdsPicture());
        // Closing only hides the box. Its picture and the message values remain, which is why red
        // is back on show when the next message opens the box.
        r.app.click("gcmbtn");
        QVERIFY(!r.boxShown());
        QCOMPARE(r.push().tipo, kBitmap);  // the values stay
        r.app.server.hold(kPictures, "/promo/b.png", png(Qt::blue));
        r.deliver(message(kBitmap, "Dois", "Segunda", pictureUrl("b.png")));
        QVERIFY(r.boxShown());
        QCOMPARE(r.shownColour(), QColor(Qt::red));
        QTRY_COMPARE(r.app.server.heldCount("/promo/b.png"), 1);
        r.app.server.release("/promo/b.png");
        QTRY_COMPARE(r.shownColour(), QColor(Qt::blue));
    }

    void aLoadUnderWayGoesOnAfterClose() {
        Ready r;
        r.app.server.hold(kPictures, "/promo/a.png", png(Qt::red));
        r.deliver(message(kBitmap, "Um", "Primeira", pictureUrl("a.png")));
        QTRY_COMPARE(r.app.server.heldCount("/promo/a.png"), 1);
        r.app.click("gcmbtn");
        r.app.server.release("/promo/a.png");
        // The box is hidden, so the end of the load is seen in the image that push keeps. The
        // arriving picture must not reopen the box.
        QTRY_VERIFY(!r.push().image.isNull());
        QVERIFY(!r.boxShown());
    }

    void aMessageWithoutInfoReloadsTheEarlierPicture() {
        Ready r;
        r.app.server.answer(kPictures, "/promo/a.png", png(Qt::red), 200, "image/png");
        r.deliver(message(kBitmap, "Um", "Primeira", pictureUrl("a.png")));
        QTRY_VERIFY(r.box()->holdsPicture());
        // Neither title nor info is present. Fields missing from a message keep their earlier
        // values, so the kept address is loaded a second time under the kept title.
        QVariantMap noInfo{{"type", kBitmap}, {"msg", "Sem endereço"}};
        r.deliver(noInfo);
        QTRY_COMPARE(r.app.server.count("/promo/a.png"), 2);
        QCOMPARE(r.box()->titulo->text(), QStringLiteral("Um"));  // title kept too
        QCOMPARE(r.box()->mensagem->text(), QStringLiteral("Sem endereço"));
        QCOMPARE(r.push().nomeimagem, pictureUrl("a.png"));
    }

    void picturesComeOnlyOverHttp_data() {
        QTest::addColumn<QString>("info");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("qrc") << "qrc:/style/app.qss";
        QTest::newRow("ftp") << "ftp://fotos.espacobeleza.example/a.png";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
        QTest::newRow("no host") << "http:///a.png";
        QTest::newRow("not an address") << "::::";
    }
    void picturesComeOnlyOverHttp() {
        QFETCH(QString, info);
        Ready r;
        r.deliver(message(kBitmap, "Foto", "Texto", info));
        // Only the picture is refused: the box still opens with the message's text.
        QVERIFY(r.boxShown());
        QTest::qWait(50);
        r.app.settle();
        QVERIFY(r.push().image.isNull());
        QVERIFY(!r.box()->holdsPicture());
        QVERIFY(r.log().contains(QStringLiteral("endereço de imagem recusado")));
    }

    void aFailedPictureLoadPlacesNothing() {
        Ready r;
        // Puts the bar at 30 of 120, or 25%, before the failing loads, so that there is a progress
        // display for them to leave standing.
        r.push().nacarga(30, 120);
        // Two kinds of failure: an error status, and a 200 answer labelled as a picture whose
        // bytes do not decode.
        r.app.server.answer(kPictures, "/promo/gone.png", "não achei", 404, "text/plain");
        r.app.server.answer(kPictures, "/promo/bad.png", "not a picture", 200, "image/png");
        r.deliver(message(kBitmap, "Foto", "Texto", pictureUrl("gone.png")));
        QTRY_COMPARE(r.app.server.count("/promo/gone.png"), 1);
        r.deliver(message(kBitmap, "Foto", "Texto", pictureUrl("bad.png")));
        QTRY_COMPARE(r.app.server.count("/promo/bad.png"), 1);
        QTest::qWait(100);
        r.app.settle();
        QVERIFY(r.push().image.isNull());
        QVERIFY(!r.box()->holdsPicture());
        // The bar and the text keep what the last progress report set.
        QVERIFY(!r.box()->barpromo->isHidden());
        QVERIFY(!r.box()->txtbarpromo->text().isEmpty());
    }

    // Both rows do carry a type, one unknown and one empty. Either must close a box that an
    // earlier message opened.
    void anUnknownTypeHidesTheBox_data() {
        QTest::addColumn<QVariantMap>("second");
        QTest::newRow("other type") << QVariantMap{{"type", "Outra"}, {"title", "x"}};
        QTest::newRow("empty type") << QVariantMap{{"type", ""}};
    }
    void anUnknownTypeHidesTheBox() {
        QFETCH(QVariantMap, second);
        Ready r;
        r.deliver(message(kSimple, "Aberta", "Texto"));
        QVERIFY(r.boxShown());
        r.deliver(second);
        QVERIFY(!r.boxShown());
    }

    // The bar gets the exact share and the text a whole number with halves rounded up: 99 of 200
    // gives a bar of 49.5 and "50%", 1 of 8 gives 12.5 and "13%".
    void progressShowsTheUnroundedBarAndARoundedText_data() {
        QTest::addColumn<qint64>("loaded");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("text");
        QTest::newRow("99 of 200") << qint64(99) << qint64(200) << 49.5 << "50%";
        QTest::newRow("1 of 8") << qint64(1) << qint64(8) << 12.5 << "13%";
        QTest::newRow("1 of 3") << qint64(1) << qint64(3) << 33.33 << "33%";
        QTest::newRow("all") << qint64(200) << qint64(200) << 100.0 << "100%";
        QTest::newRow("none yet") << qint64(0) << qint64(200) << 0.0 << "0%";
    }
    void progressShowsTheUnroundedBarAndARoundedText() {
        QFETCH(qint64, loaded);
        QFETCH(qint64, total);
        QFETCH(double, bar);
        QFETCH(QString, text);
        Ready r;
        // Calls the progress handler directly, so the numbers are exact and no picture load is
        // needed.
        r.push().nacarga(loaded, total);
        QVERIFY(!r.box()->barpromo->isHidden());
        QVERIFY(r.box()->barValue().has_value());
        // The tolerance is needed for 1 of 3: 33.3333 differs from the 33.33 in the row by about
        // 0.003.
        QVERIFY(qAbs(*r.box()->barValue() - bar) < 0.01);
        QCOMPARE(r.box()->txtbarpromo->text(), text);
    }

    void anUnknownTotalShowsNoNumber() {
        Ready r;
        // Qt reports a total of -1 when the download size is unknown. The bar is shown without a
        // value then, and a total of 0 must likewise give no percentage, since there is nothing to
        // divide by.
        r.push().nacarga(5000, -1);
        QVERIFY(!r.box()->barpromo->isHidden());
        QVERIFY(!r.box()->barValue().has_value());
        QVERIFY(r.box()->txtbarpromo->text().isEmpty());
        r.push().nacarga(5000, 0);
        QVERIFY(r.box()->txtbarpromo->text().isEmpty());
    }

    void aLaunchWithAMessageShowsTheBox() {
        TestApp app;
        app.launch();
        // The launch hands the message over as an argument in the form that PushLaunchForm writes,
        // standing for a tapped notification.
        app.platform.life.launch({platform::PushLaunchForm::write(
            message(kSimple, "Lembrete", "Seu horário é amanhã às 10:00"))});
        app.settle();
        auto* box = app.find<NotificationBox>("fundopromo");
        QVERIFY(box->isVisibleTo(&app.v()));
        QCOMPARE(box->titulo->text(), QStringLiteral("Lembrete"));
        QCOMPARE(box->mensagemsimples->text(), QStringLiteral("Seu horário é amanhã às 10:00"));
        QCOMPARE(app.v().currentNumber(), 1);
        // A second launch is not handled.
        box->gcmbtn->click();
        app.platform.life.launch(
            {platform::PushLaunchForm::write(message(kSimple, "Outra", "Outra"))});
        app.settle();
        QVERIFY(!box->isVisibleTo(&app.v()));
        QCOMPARE(box->titulo->text(), QStringLiteral("Lembrete"));
        // Until the start-up runs again.
        app.v().goTo(1);
        app.settle();
        app.platform.life.launch(
            {platform::PushLaunchForm::write(message(kSimple, "Outra", "Outra"))});
        app.settle();
        QVERIFY(box->isVisibleTo(&app.v()));
        QCOMPARE(box->titulo->text(), QStringLiteral("Outra"));
    }

    void aLaunchWithoutAMessageShowsNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no argument") << QStringList{};
        QTest::newRow("not the form") << QStringList{"--verbose"};
        // The type is a known one, so this row would open the box if the incomplete escape "%4",
        // which lacks its second hex digit, were let through.
        QTest::newRow("broken escape") << QStringList{"type=SimpleNotification&msg=%4"};
    }
    void aLaunchWithoutAMessageShowsNothing() {
        QFETCH(QStringList, arguments);
        Ready r;
        // An earlier message left its values; the start-up runs again.
        r.deliver(message(kSimple, "Antiga", "Antiga"));
        // Running the start-up again hides the box but leaves tipo as it was. A launch that fell
        // back on those old values would therefore open the box, and the check below would notice.
        r.app.v().goTo(1);
        r.app.settle();
        QVERIFY(!r.boxShown());
        QCOMPARE(r.push().tipo, kSimple);
        r.app.platform.life.launch(arguments);
        r.app.settle();
        QVERIFY(!r.boxShown());
        // That launch was the one handled: a later one is ignored.
        r.app.platform.life.launch(
            {platform::PushLaunchForm::write(message(kSimple, "Nova", "Nova"))});
        r.app.settle();
        QVERIFY(!r.boxShown());
    }

    void aRepeatedStartUpDeliversEachMessageOnce() {
        Ready r;
        // QPointer turns null when its object is destroyed, which lets the test check that the
        // earlier service is gone without touching freed memory.
        QPointer<FakePush> first = r.service();
        r.app.v().goTo(1);
        r.app.settle();
        QVERIFY(r.service() != first);
        QVERIFY(!first);  // the earlier service went with its handlers
        int shown = 0;
        connect(r.box()->titulo, &QLineEdit::textChanged, [&shown] { ++shown; });
        r.deliver(message(kSimple, "Uma vez", "Texto"));
        QCOMPARE(shown, 1);
    }

    void theBoxStaysUnderAnOpenMessageBox() {
        Ready r;
        r.app.v().showMessage(QStringLiteral("Aviso"));
        r.deliver(message(kSimple, "Título", "Texto"));
        QVERIFY(r.boxShown());
        // Qt stacks sibling widgets in the order of the children list, later ones on top. A
        // smaller index for the notification box therefore means that it lies below the message
        // box, though it was shown later.
        const QObjectList order = r.app.v().children();
        QObject* messageBox = r.app.messageBox();
        QVERIFY(messageBox);
        QVERIFY(order.indexOf(r.box()) < order.indexOf(messageBox));
    }

    // Filling the title from a message must stay silent, while typing in it is reported. Typing a
    // single character gives exactly one signal.
    void onlyTheCustomersTitleEditIsReported() {
        Ready r;
        QSignalSpy edits(r.box(), &NotificationBox::textEdited);
        r.deliver(message(kSimple, "Título", "Texto"));
        QCOMPARE(edits.size(), 0);
        r.app.type("titulo", "!");
        QCOMPARE(edits.size(), 1);
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPush)
#include "test_push.moc"
