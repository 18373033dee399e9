// The earlier photos against the stand-in: the demo customer's strip, one
// photo enlarged with its date, time and professional, and back.
#include <QLabel>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/designarea.h"
#include "app/mainview.h"
#include "app/pictureloader.h"
#include "e2esteps.h"
#include "services/earlierphotosscreen.h"
#include "services/earlierphotossession.h"
#include "services/earlierphotoview.h"
#include "services/photobox.h"
#include "services/photostrip.h"
#include "services/photothumbnail.h"
#include "support/probingplatform.h"
#include "support/testapp.h"

namespace {

// Each row's fields, read apart from the app.
QList<QMap<QString, QString>> rowsOf(const QByteArray& xml) {
    QList<QMap<QString, QString>> rows;
    QXmlStreamReader reader(xml);
    // The reader goes down one level per loop: root, row, field. readElementText() also consumes
    // the field's end tag, so the inner loop stops at the row's end tag and the outer one goes on
    // to the next row. A field name repeated within a row keeps its last text, and XML that breaks
    // off ends both loops with the rows read so far.
    reader.readNextStartElement();  // root
    while (reader.readNextStartElement()) {
        QMap<QString, QString> row;
        while (reader.readNextStartElement()) {
            row.insert(reader.name().toString(), reader.readElementText());
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace

class TestEndToEndPhotos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void enlargeAnEarlierPhotoAndComeBack() {
        // Locals are destroyed in reverse order, so the stage goes first, then its platform, and
        // the server outlives both.
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        logIn(*view, QStringLiteral("demo"));
        QCOMPARE(view->currentNumber(), 2);

        const QString dominio = view->state().config.dominio.value_or("");
        const QByteArray body =
            "<root><id>" + view->state().identity.cod.value_or("").toUtf8() + "</id></root>";
        const QList<QMap<QString, QString>> held =
            rowsOf(server.post(dominio, services::EarlierPhotosScreen::kList, body));
        // The second row is the one opened below, so one photo would not be enough.
        QVERIFY2(held.size() >= 2, "the demo customer has earlier photos");

        QTest::mouseClick(view->findChild<QPushButton*>("btngaleria"), Qt::LeftButton);
        QCOMPARE(view->currentNumber(), 65);
        auto* screen = qobject_cast<services::EarlierPhotosScreen*>(view->currentScreen());
        QVERIFY(screen);
        services::PhotoStrip* strip = screen->recebe;
        QTRY_COMPARE_WITH_TIMEOUT(strip->boxCount(), int(held.size()), 20000);
        // The strip must keep the server's order: box i, nomf2 at i and row i all stand for the
        // same photo, and the click below relies on it.
        for (int i = 0; i < strip->boxCount(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(strip->box(i)->thumbnail->loaded(), 20000);
            QCOMPARE(screen->session().nomf2.at(i), held.at(i).value("nomefoto"));
        }

        const int chosen = 1;
        const QMap<QString, QString> photo = held.at(chosen);
        services::PhotoThumbnail* thumb = strip->box(chosen)->thumbnail;
        QTest::mouseClick(thumb, Qt::LeftButton, {}, thumb->rect().center());
        QVERIFY(!strip->isVisible());
        services::EarlierPhotoView* v = screen->visufoto;
        QTRY_VERIFY_WITH_TIMEOUT(v->isOpen(), 20000);
        // leampliada may still be null while this is polled, so the pointer is tested before
        // loaded().
        QTRY_VERIFY_WITH_TIMEOUT(v->leampliada && v->leampliada->loaded(), 20000);
        QVERIFY(v->txtdia->isVisible());
        // The stand-in keeps YYYY-MM-DD HH:MM:SS.
        const QString datafoto = photo.value("datafoto");
        // A datafoto of "2026-12-03 14:30:00" must read "03-12-2026" here, and " 14:30" with its
        // leading space in txthora.
        QCOMPARE(v->txtdia->text(),
                 datafoto.mid(8, 2) + u'-' + datafoto.mid(5, 2) + u'-' + datafoto.left(4));
        QCOMPARE(v->txthora->text(), u' ' + datafoto.mid(11, 5));
        QCOMPARE(v->profissional->text(), photo.value("profissional"));
        // The enlarged copy is the larger one, from ampli/.
        QVERIFY(v->leampliada->picture().width() > thumb->picture().width());
        bool enlargedAsked = false;
        // The width alone does not tell where the picture came from, so the server's log must also
        // hold a GET for this photo's name under kFolder.
        for (const LoggedRequest& r : server.log()) {
            enlargedAsked = enlargedAsked ||
                            (r.method == u"GET" && r.path == services::EarlierPhotoView::kFolder +
                                                                 photo.value("nomefoto"));
        }
        QVERIFY(enlargedAsked);

        QTest::mouseClick(v->voltaanterior, Qt::LeftButton);
        // The strip must be back directly after the click, while the closing and the session's
        // prego flag may take longer and are waited for before the screen is left.
        QVERIFY(strip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(v->isClosed(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(screen->session().prego, 5000);
        QTest::mouseClick(view->findChild<QPushButton*>("doisvolta"), Qt::LeftButton);
        QCOMPARE(view->currentNumber(), 2);
    }
};

QTEST_MAIN(TestEndToEndPhotos)
#include "test_e2e_photos.moc"
