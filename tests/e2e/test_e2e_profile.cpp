// The profile and the loyalty screens against the stand-in server in its
// own process: the demo customer saves the profile, changes the password,
// uploads a picture through the picture library and reads the stars.
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/mainview.h"
#include "app/messagebox.h"
#include "app/pictureloader.h"
#include "e2esteps.h"
#include "services/loyaltyscreen.h"
#include "services/profilescreen.h"
#include "support/probingplatform.h"
#include "support/testapp.h"

using services::ProfileScreen;

namespace {

// The other tests log in with this password again, so they count on the change to nova456 not
// outliving the server it was made on.
const QString kPassword = QStringLiteral("demo123");

// Matches are taken at any depth, in document order. No match gives an empty list, which callers
// read with value(0) to get an empty text. A parse error also counts as the end, so broken XML
// gives the texts found up to there.
QStringList elementTexts(const QByteArray& xml, const QString& name) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            texts.append(reader.readElementText());
        }
    }
    return texts;
}

// A text that is no number adds 0, and so does a name that does not occur.
double sum(const QByteArray& xml, const QString& name) {
    double total = 0;
    for (const QString& text : elementTexts(xml, name)) {
        total += text.toDouble();
    }
    return total;
}

// One run of the app against the stand-in, logged in.
struct Run {
    Run(const StandIn& server, const QString& login, const QString& password) {
        // The clock is set before the stage is built and stays fixed, because the upload test
        // expects its digits, down to the 89 milliseconds, in the stored file name.
        platform.clock_.at = QDateTime(QDate(2027, 1, 4), QTime(9, 5, 7, 89));
        view = testsupport::makeView(platform, server.proxy(), false);
        testsupport::showAndStart(*view);
        logIn(*view, login, password);
    }
    // Several widgets may bear the same name, so one that is visible within the stage is
    // preferred. If none is, the first match comes back although hidden, or null when the name is
    // unknown, which lets callers also check that something is hidden.
    template <class T = QWidget>
    T* find(const QString& name) const {
        for (T* w : view->findChildren<T*>(name)) {
            if (w->isVisibleTo(view.get())) {
                return w;
            }
        }
        return view->findChild<T*>(name);
    }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // No box gives an empty text rather than a failure, so a test can poll this until the message
    // appears.
    QString message() const {
        MessageBox* box = view->findChild<MessageBox*>();
        return box ? box->text() : QString();
    }
    // Waiting until the box is gone matters when two saves follow each other: both end in the same
    // text, and a box left over from the first would satisfy the wait for the second at once.
    void answerMessage() {
        MessageBox* box = view->findChild<MessageBox*>();
        QVERIFY(box);
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            if (b->text() == u"OK") {
                QTest::mouseClick(b, Qt::LeftButton);
            }
        }
        QTRY_VERIFY(!view->findChild<MessageBox*>());
    }
    // Tests read the fields right after this without waiting, so they rely on the save button
    // being enabled only when the profile can be used.
    void openProfile() {
        click(QStringLiteral("btnravipe"));
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 10, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(find<QPushButton>("btnsalvarcad")->isEnabled(), 20000);
    }
    ProfileScreen* profile() const { return qobject_cast<ProfileScreen*>(view->currentScreen()); }
    // Null while there is no such loader, so callers test the pointer before they ask for its
    // picture.
    PictureLoader* loader() const { return view->findChild<PictureLoader*>("loadercli"); }

    ProbingPlatform platform;
    // Declared after the platform so that it is destroyed before it, since the stage was built on
    // that platform.
    std::unique_ptr<MainView> view;
};

}  // namespace

// Each test starts its own server and its own app, then compares what the app shows or sends with
// what the server answers when asked directly.
class TestEndToEndProfile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void theProfileIsSavedAndThePasswordChanged() {
        StandIn server;
        QVERIFY(server.start());
        {
            // The enclosing block ends this app before the new password is tried, so the second
            // login starts from a fresh stage and platform.
            Run run(server, QStringLiteral("demo"), kPassword);
            QCOMPARE(run.view->currentNumber(), 2);
            run.openProfile();
            ProfileScreen* screen = run.profile();
            QCOMPARE(screen->cadnome->text(), run.view->state().identity.nome.value_or("?"));
            QCOMPARE(screen->cadlogin->text(), QStringLiteral("demo"));
            // The stand-in keeps only a digest: the field comes empty.
            QCOMPARE(screen->cadsenha->text(), QString());
            const QString dominio = run.view->state().config.dominio.value_or(QString());
            const QByteArray who = "<geral><idusuario>" +
                                   run.view->state().identity.cod.value_or("").toUtf8() +
                                   "</idusuario></geral>";

            // An empty password keeps the one there is.
            screen->cadcidade->setText(QStringLiteral("Campinas"));
            // A new birth date is typed along with the city, but only the city may reach the
            // stored record: the checks after the save expect Campinas there and no 1999-09-09.
            screen->cadnascimento->setText(QStringLiteral("1999-09-09"));
            run.click(QStringLiteral("btnsalvarcad"));
            QTRY_COMPARE_WITH_TIMEOUT(run.message(), QStringLiteral("ATUALIZADO COM SUCESSO"),
                                      20000);
            run.answerMessage();
            const QByteArray stored = server.post(dominio, "/sistema/php/cadastro.php", who);
            QCOMPARE(elementTexts(stored, "cidade"), QStringList{"Campinas"});
            QVERIFY(!elementTexts(stored, "nascimento").contains("1999-09-09"));

            screen->cadsenha->setText(QStringLiteral("nova456"));
            run.click(QStringLiteral("btnsalvarcad"));
            QTRY_COMPARE_WITH_TIMEOUT(run.message(), QStringLiteral("ATUALIZADO COM SUCESSO"),
                                      20000);
            run.answerMessage();
            // The password went as typed, in the body only.
            bool sentOnce = false;
            // Exactly one request may carry the new password in its body, and the query of every
            // recorded request is searched too, whatever its path. A body recorded as an object
            // rather than a text gives an empty string here and so does not match.
            for (const QJsonObject& r : server.records()) {
                if (r["path"].toString() == u"/sistema/php/atualizacadastro.php" &&
                    r["body"].toString().contains("<senha>nova456</senha>")) {
                    QVERIFY(!sentOnce);
                    sentOnce = true;
                }
                QVERIFY(!r["query"].toString().contains("nova456"));
            }
            QVERIFY(sentOnce);
        }
        // The next login works with the new password only.
        const QByteArray oldOne = server.post(
            testsupport::TestApp::kDominio, "/sistema/php/loggin.php",
            "<root><nomeusuario>demo</nomeusuario><senhausuario>demo123</senhausuario></root>");
        // The refusal is read from the server's answer itself, which is also the failure message.
        // The new password then goes through the app, where screen 2 means the login was accepted.
        QVERIFY2(oldOne.contains("negado"), oldOne);
        Run again(server, QStringLiteral("demo"), QStringLiteral("nova456"));
        QCOMPARE(again.view->currentNumber(), 2);
    }

    void aPictureFromTheLibraryIsStoredUnderItsOwnNameAndShown() {
        StandIn server;
        QVERIFY(server.start());
        Run run(server, QStringLiteral("demo"), kPassword);
        run.openProfile();
        // The picture the profile starts with must have arrived before another is chosen, so that
        // its late arrival cannot be mixed up with the uploaded one.
        QTRY_VERIFY_WITH_TIMEOUT(run.loader() && !run.loader()->picture().isNull(), 20000);
        const QString cod = run.view->state().identity.cod.value_or(QString());
        const QString dominio = run.view->state().config.dominio.value_or(QString());

        QTemporaryDir files;
        // The space and the # would need escaping in an address. Neither may turn up in the stored
        // name, which is built from the customer and the clock alone.
        const QString path = files.filePath(QStringLiteral("minha foto #1.png"));
        // The size is the mark by which this picture is recognised later: in the loader, in the
        // server's copy and on the second visit. The fill is needed because a new QImage holds
        // uninitialised pixels.
        QImage picture(150, 100, QImage::Format_RGB32);
        picture.fill(QColor(0x336699));
        QVERIFY(picture.save(path, "PNG"));
        // The pick has to be scripted before the click, which is what opens the picture library.
        run.platform.libraryScript = {FakePictureSource::Outcome::Pick, path};
        run.click(QStringLiteral("btnarquivo"));

        // The digits are the platform's clock without separators: 2027-01-04, 09:05:07 and 089
        // milliseconds give 20270104, 090507 and 089.
        const QString unique = cod + QStringLiteral("_20270104090507089.png");
        QTRY_COMPARE_WITH_TIMEOUT(run.loader()->picture().size(), QSize(150, 100), 20000);
        QCOMPARE(run.profile()->nomedaimagem, unique);
        QVERIFY(!run.find<QWidget>("bar")->isVisibleTo(run.view.get()));
        QJsonObject upload;
        for (const QJsonObject& r : server.records()) {
            if (r["path"].toString() == u"/sistema/php/upload2.php") {
                QVERIFY(upload.isEmpty());  // one send
                upload = r;
            }
        }
        // With no upload recorded the object is still empty, its method reads as an empty text and
        // the test fails here.
        QCOMPARE(upload["method"].toString(), QStringLiteral("POST"));
        QCOMPARE(upload["query"].toString(), QStringLiteral("caminho=") + cod);
        QCOMPARE(upload["body"].toObject()["fileName"].toString(), unique);
        // Stored under that name, and the profile now names it.
        QCOMPARE(QImage::fromData(server.get(dominio, "/sistema/imgclientes/" + unique)).size(),
                 QSize(150, 100));
        const QByteArray who = "<geral><idusuario>" + cod.toUtf8() + "</idusuario></geral>";
        QCOMPARE(elementTexts(server.post(dominio, "/sistema/php/cadastro.php", who), "imagem"),
                 QStringList{unique});
        QCOMPARE(run.platform.life.exitCodes, QList<int>{});

        // Shown again on the next visit.
        run.click(QStringLiteral("botox"));
        QTRY_COMPARE(run.view->currentNumber(), 2);
        // The old loader must be gone before the profile is opened again, or the next wait would
        // be met by the picture it still holds.
        QTRY_VERIFY(!run.loader());
        run.openProfile();
        QTRY_VERIFY_WITH_TIMEOUT(run.loader() && !run.loader()->picture().isNull(), 20000);
        QCOMPARE(run.loader()->picture().size(), QSize(150, 100));
        QCOMPARE(run.profile()->imagemcli, unique);
    }

    void theDemoCustomerReadsTheStars() {
        StandIn server;
        QVERIFY(server.start());
        Run run(server, QStringLiteral("demo"), kPassword);
        const QString dominio = run.view->state().config.dominio.value_or(QString());
        const QByteArray who = "<root><idcliente>" +
                               run.view->state().identity.cod.value_or("").toUtf8() +
                               "</idcliente></root>";
        // What the stand-in says, asked apart from the app.
        const QByteArray bought = server.post(dominio, "/sistema/php/consultapontos.php", who);
        const QByteArray bonus = server.post(dominio, "/sistema/php/consultafidelidade.php", who);
        const QByteArray params = server.post(dominio, "/sistema/php/consultaparametros.php", who);
        const double perPoint = elementTexts(params, "valorpontos").value(0).toDouble();
        // A missing valorpontos reads as 0, so this stops the test before the division below.
        QVERIFY(perPoint > 0);
        // Purchases less discounts are turned into points, then the bonus entries are added and
        // taken off. With subtotals of 500, discounts of 20, 10 per point, and bonuses of 5 and 3
        // off, that is 480 / 10 + 5 - 3 = 50.
        const double exact = (sum(bought, "subtotal") - sum(bought, "desconto")) / perPoint +
                             sum(bonus, "acrescimo") - sum(bonus, "desconto");
        // Halves round up: 49.5 gives 50 and 49.4 gives 49.
        const int points = int(std::floor(exact + 0.5));
        QList<int> t;
        for (int i = 1; i <= 6; ++i) {
            t.append(elementTexts(params, QStringLiteral("valor%1").arg(i)).value(0).toInt());
        }
        int stars = 0;
        // Level n runs from t[n-1] to t[n] with both ends included, and the loop stops at the
        // first match, so a shared bound belongs to the lower level. With bounds 0, 10, 20, 30, 40
        // and 50, 20 points give two stars, and five stars start at 50.
        for (int level = 1; level <= 4 && stars == 0; ++level) {
            if (t[level - 1] <= points && points <= t[level]) {
                stars = level;
            }
        }
        if (stars == 0 && points >= t[5]) {
            stars = 5;
        }
        QVERIFY2(stars > 0, "the demo customer has stars");

        run.click(QStringLiteral("btnfidelidade"));
        QTRY_COMPARE_WITH_TIMEOUT(run.view->currentNumber(), 66, 20000);
        auto* screen = qobject_cast<services::LoyaltyScreen*>(run.view->currentScreen());
        // The texts and stars are compared without further waiting, so the loading sign has to be
        // gone first.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->carregandofidelidade->isVisibleTo(screen), 20000);
        QCOMPARE(screen->txtpontos->text(), QString::number(points));
        int shown = 0;
        for (QSvgWidget* s : screen->estrela) {
            shown += s->isVisibleTo(screen) ? 1 : 0;
        }
        QCOMPARE(shown, stars);
        QCOMPARE(screen->visorestrela->text(), stars == 1
                                                   ? QStringLiteral("1 ESTRELA")
                                                   : QStringLiteral("%1 ESTRELAS").arg(stars));
        QCOMPARE(screen->clientefidelidade->text(), run.view->state().identity.nome.value_or("?"));
        QCOMPARE(screen->empresafidelidade->text(), run.view->state().config.cliente.value_or("?"));
    }
};

QTEST_MAIN(TestEndToEndProfile)
#include "test_e2e_profile.moc"
