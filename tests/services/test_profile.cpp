// The profile screen (10): the registration data, its save and the photo
// roads with the upload, against a scripted server.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/designarea.h"
#include "app/devlog.h"
#include "app/pictureloader.h"
#include "services/photoupload.h"
#include "services/profilescreen.h"
#include "support/accessibility.h"
#include "support/pngbytes.h"
#include "support/testapp.h"

using services::ProfileScreen;
using testsupport::TestApp;

namespace {

// The four places the screen talks to: load, save, upload, and the folder of the photos. kFolder
// ends in a slash, so a photo's path is just the folder with the name added.
const QString kCadastro = QStringLiteral("/sistema/php/cadastro.php");
const QString kSave = QStringLiteral("/sistema/php/atualizacadastro.php");
const QString kUpload = QStringLiteral("/sistema/php/upload2.php");
const QString kFolder = QStringLiteral("/sistema/imgclientes/");

// Real PNG bytes in a chosen size and colour, so a test can tell by the decoded size or the raw
// bytes which picture it is looking at.
QByteArray png(int width, int height, QColor color) {
    return testsupport::pngBytes(QSize(width, height), color);
}

// A complete accepted profile. Its "nome" differs from the login's name on purpose of the checks:
// a field showing it would prove that the answer was used where the login should be.
QByteArray profileAnswer(const QString& imagem = QStringLiteral("mariana.png")) {
    return ScriptedServer::record({{"saida", "aceito"},
                                   {"nome", "Nome do servidor"},
                                   {"telres", "(11) 3333-4444"},
                                   {"endereco", "Rua das Flores, 12"},
                                   {"cidade", "São Paulo"},
                                   {"estado", "SP"},
                                   {"cep", "01000-000"},
                                   {"telcom", "(11) 2222-1111"},
                                   {"cel", "(11) 99999-8888"},
                                   {"nascimento", "1990-01-15"},
                                   {"email", "mariana@example.com"},
                                   {"loggin", "mariana"},
                                   {"senha", "segredo"},
                                   {"imagem", imagem}});
}

// The text of each direct child of the body's root, in order.
QList<std::pair<QString, QString>> bodyChildren(const QByteArray& body) {
    QList<std::pair<QString, QString>> all;
    QXmlStreamReader reader(body);
    // The first call enters the root element; the calls in the loop then stop at its children and
    // return false at the root's end.
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        // readElementText() resolves the escapes and reads past the child's end tag, so the next
        // turn starts at the following sibling. It expects plain text, without nested elements.
        all.append({name, reader.readElementText()});
    }
    return all;
}

// Logged in as customer 42 on screen 10, the profile answered or held.
struct OnProfile {
    // The constructor already enters screen 10, so what the first request needs must be scripted
    // before that or passed in. With `hold` the profile request waits until a test releases it.
    explicit OnProfile(bool hold = false, const QByteArray& answer = profileAnswer()) {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        app.v().state().identity.nome = QStringLiteral("Mariana Oliveira");
        // The fixed clock makes upload names predictable: 2027-01-04 09:30:15.250 becomes the
        // stamp 20270104093015250.
        app.platform.clock_.at = QDateTime(QDate(2027, 1, 4), QTime(9, 30, 15, 250));
        app.server.answer(TestApp::kDominio, kFolder + "mariana.png", png(200, 240, Qt::darkCyan),
                          200, "image/png");
        if (hold) {
            app.server.hold(TestApp::kDominio, kCadastro, answer);
        } else {
            app.server.answer(TestApp::kDominio, kCadastro, answer);
        }
        app.launch();
        app.v().goTo(10);
    }
    ProfileScreen* screen() { return qobject_cast<ProfileScreen*>(app.v().currentScreen()); }
    QLineEdit* edit(const char* name) { return app.find<QLineEdit>(QString::fromLatin1(name)); }
    QPushButton* save() { return app.find<QPushButton>("btnsalvarcad"); }
    // Searched under the main view because the loader is a child of the view and not of the
    // screen.
    PictureLoader* loader() { return app.v().findChild<PictureLoader*>("loadercli"); }
    // The save button turns on only once the profile has been read, so it serves as the sign of a
    // finished load. The photo may still be on its way then, and tests that need it wait for it
    // separately.
    void loaded() { QTRY_VERIFY(save()->isEnabled()); }
    // A picture file the customer picks, under `name`.
    QString pictureFile(const QString& name) {
        // The file lies in a temporary directory that goes away with this object. `name` sets only
        // the file's name; the content is the same 120 by 90 PNG even under a .jpg name.
        const QString path = files.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The data reaches the disk when `f` closes at the end of this function, before the caller
        // uses the path.
        f.write(png(120, 90, Qt::magenta));
        return path;
    }
    TestApp app;
    QTemporaryDir files;
};

}  // namespace

// Nearly all tests build an OnProfile of their own, so no screen, server or file passes from one
// to the next. The exceptions are the failed load, which needs an app without a good answer, and
// the upload names, which need no app.
class TestProfile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // The profile request is held, so the test can see the screen as it stands between entering
    // and the answer.
    void setUpAsksForTheProfileWithTheSaveButtonOff() {
        OnProfile on(true);
        ProfileScreen* screen = on.screen();
        QVERIFY(screen);
        QVERIFY(!on.save()->isEnabled());
        QVERIFY(!on.app.shown("bar"));
        QVERIFY(!on.app.shown("labellabel"));
        QCOMPARE(on.save()->text(), QStringLiteral("Salvar Alterações"));
        // The request goes out through the event loop, so it must be waited for before it can be
        // looked at.
        QTRY_COMPARE(on.app.server.heldCount(kCadastro), 1);
        const ScriptedServer::Request sent = on.app.server.requestsTo(kCadastro).first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.host, TestApp::kDominio);
        QCOMPARE(sent.contentType, QByteArray("text/xml"));
        QVERIFY2(sent.body.contains("<geral><idusuario>42</idusuario></geral>"), sent.body);
        // The loader stands on the main view itself, not on the screen.
        QVERIFY(on.loader());
        QCOMPARE(on.loader()->parentWidget(), on.app.view.get());
        QCOMPARE(DesignArea::designRect(on.loader()).topLeft(), QPoint(481, 55));
        // Still off although the request has arrived: sending it is not enough, only the answer
        // turns the button on.
        QVERIFY(!on.save()->isEnabled());
        on.app.server.release(kCadastro);
        on.loaded();
    }

    void theAnswerFillsTheFieldsAndThePhoto() {
        QByteArray answer = profileAnswer();
        // Were the text not found, nothing would be removed and the check for an empty cadcep
        // below would fail, so the case cannot pass by accident.
        answer.replace("<cep>01000-000</cep>", "");  // a field the answer lacks
        OnProfile on(false, answer);
        on.loaded();
        ProfileScreen* screen = on.screen();
        // The name is the login's, not the answer's.
        QCOMPARE(screen->cadnome->text(), QStringLiteral("Mariana Oliveira"));
        QCOMPARE(screen->cadtelres->text(), QStringLiteral("(11) 3333-4444"));
        QCOMPARE(screen->cadendereco->text(), QStringLiteral("Rua das Flores, 12"));
        QCOMPARE(screen->cadcidade->text(), QStringLiteral("São Paulo"));
        QCOMPARE(screen->cadestado->text(), QStringLiteral("SP"));
        QCOMPARE(screen->cadcep->text(), QString());
        QCOMPARE(screen->cadtelcom->text(), QStringLiteral("(11) 2222-1111"));
        QCOMPARE(screen->cadtelcel->text(), QStringLiteral("(11) 99999-8888"));
        QCOMPARE(screen->cadnascimento->text(), QStringLiteral("1990-01-15"));
        QCOMPARE(screen->cademail->text(), QStringLiteral("mariana@example.com"));
        QCOMPARE(screen->cadlogin->text(), QStringLiteral("mariana"));
        QCOMPARE(screen->cadsenha->text(), QStringLiteral("segredo"));
        QCOMPARE(screen->cadsenha->echoMode(), QLineEdit::Password);
        // The display text is what the field paints; with the password mode set it holds masking
        // characters while text() keeps the real value.
        QVERIFY(!screen->cadsenha->displayText().contains(QStringLiteral("segredo")));
        QCOMPARE(screen->imagemcli, QStringLiteral("mariana.png"));
        // Shown at 1.4 times its size.
        QTRY_VERIFY(!on.loader()->picture().isNull());
        // 200 by 240 at 1.4 times gives 280 by 336, with the top left corner unchanged.
        QCOMPARE(DesignArea::designRect(on.loader()), QRect(481, 55, 280, 336));
        QCOMPARE(on.app.server.count(kFolder + "mariana.png"), 1);
        on.app.render("10-profile");
        const QStringList unnamed = testsupport::unnamedControls(on.app.view.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
        QCOMPARE(on.save()->accessibleName(), QStringLiteral("Salvar Alterações"));
        QCOMPARE(screen->cademail->accessibleName(), QStringLiteral("E-mail"));
        QCOMPARE(screen->cadsenha->accessibleName(), QStringLiteral("Senha"));
    }

    void thePhotoNameIsOnePathSegment_data() {
        QTest::addColumn<QString>("imagem");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << "" << kFolder + "erroimagemmobile.jpg";
        // Unencoded, # would start the fragment and ? the query, and the server would be asked for
        // "minha foto" alone. The empty query checked below shows that ? stayed in the path.
        QTest::newRow("blank, # and ?") << "minha foto#1?.png" << kFolder + "minha foto#1?.png";
        // The percent sign is a character of the name: %2F must arrive as these three characters
        // and not turn into a slash.
        QTest::newRow("percent and slash") << "a%2Fb/c.png" << kFolder + "a%2Fb/c.png";
    }
    void thePhotoNameIsOnePathSegment() {
        QFETCH(QString, imagem);
        QFETCH(QString, path);
        OnProfile on(false, profileAnswer(imagem));
        on.loaded();
        QTRY_COMPARE(on.app.server.count(path), 1);
        const ScriptedServer::Request asked = on.app.server.requestsTo(path).first();
        QCOMPARE(asked.host, TestApp::kDominio);
        QCOMPARE(asked.method, QByteArray("GET"));
        QVERIFY(asked.query.isEmpty());
    }

    // The two failures differ in what they leave: an unreadable answer still puts the login's name
    // in its field, a failed transfer leaves it blank. Their messages differ by the line break
    // after "Erro".
    void aFailedLoadKeepsTheSaveButtonOff_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("name");
        QTest::newRow("unreadable answer") << true << "Erro\n"
                                           << "Mariana Oliveira";
        QTest::newRow("failed transfer") << false << "Erro"
                                         << "";
    }
    void aFailedLoadKeepsTheSaveButtonOff() {
        QFETCH(bool, unreadable);
        QFETCH(QString, start);
        QFETCH(QString, name);
        // OnProfile would enter the screen with a readable answer, so this test sets up the app
        // itself and scripts the failure before goTo(10).
        TestApp app;
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        app.v().state().identity.nome = QStringLiteral("Mariana Oliveira");
        if (unreadable) {
            app.server.answerUnreadable(TestApp::kDominio, kCadastro);
        } else {
            app.server.answer(TestApp::kDominio, kCadastro, "erro", 500);
        }
        app.launch();
        app.v().goTo(10);
        QTRY_VERIFY(app.messageBox());
        const QString text = app.messageText();
        QVERIFY2(text.startsWith(start), qPrintable(text));
        // What follows "Erro" is the failure's description, at once.
        QVERIFY(text.size() > start.size());
        // This also separates the two messages: were "Erro" followed by a line break in the failed
        // transfer, the character at this place would be a space character and the check would
        // fail.
        QVERIFY(!text.at(start.size()).isSpace());
        auto* screen = qobject_cast<ProfileScreen*>(app.v().currentScreen());
        QCOMPARE(screen->cadnome->text(), name);
        QCOMPARE(screen->cadtelres->text(), QString());
        QVERIFY(!app.find<QPushButton>("btnsalvarcad")->isEnabled());
        app.answerMessage();
        app.settle();
        // Checked again after the box is closed, since answering the message must not turn the
        // button on: a save would then send empty fields over the stored data.
        QVERIFY(!app.find<QPushButton>("btnsalvarcad")->isEnabled());
        // Without a profile there is no photo name, so nothing may be asked from the photo folder,
        // not even the picture used for an empty name.
        for (const ScriptedServer::Request& r : app.server.requests()) {
            QVERIFY2(!r.path.startsWith(kFolder), qPrintable(r.path));
        }
    }

    void theSaveSendsTheFieldsButNotNameNorBirthDate() {
        OnProfile on;
        on.loaded();
        ProfileScreen* screen = on.screen();
        // The save is scripted only after loading, which is early enough because it is sent on a
        // click.
        on.app.server.answer(TestApp::kDominio, kSave,
                             ScriptedServer::record({{"saida", "aceito"}}));
        // Both fields can be edited on the screen, but neither value may appear in the body; they
        // are changed to words found nowhere else so the search in the body is certain.
        screen->cadnome->setText(QStringLiteral("Outro Nome"));
        screen->cadnascimento->setText(QStringLiteral("2000-12-31"));
        // These characters have a meaning in XML. Sent raw they would break the body;
        // bodyChildren() decodes them, so the comparison shows that they were escaped.
        screen->cadsenha->setText(QStringLiteral("nova<&>"));
        screen->cadcidade->setText(QStringLiteral("Campinas"));
        on.app.click("btnsalvarcad");
        QTRY_COMPARE(on.app.server.count(kSave), 1);
        const ScriptedServer::Request sent = on.app.server.requestsTo(kSave).first();
        // The lists are compared in order, so a field that is moved, added or left out fails the
        // test even when the values are right. "Campinas" shows that edited text is sent and not
        // the loaded one.
        const QList<std::pair<QString, QString>> expected = {{"idusuario", "42"},
                                                             {"telres", "(11) 3333-4444"},
                                                             {"telcom", "(11) 2222-1111"},
                                                             {"cel", "(11) 99999-8888"},
                                                             {"email", "mariana@example.com"},
                                                             {"endereco", "Rua das Flores, 12"},
                                                             {"cep", "01000-000"},
                                                             {"cidade", "Campinas"},
                                                             {"estado", "SP"},
                                                             {"senha", "nova<&>"},
                                                             {"loggin", "mariana"}};
        QCOMPARE(bodyChildren(sent.body), expected);
        QVERIFY(sent.body.startsWith("<geral>"));
        QVERIFY(!sent.body.contains("Outro Nome"));
        QVERIFY(!sent.body.contains("2000-12-31"));
        QTRY_COMPARE(on.app.messageText(), QStringLiteral("ATUALIZADO COM SUCESSO"));
        on.app.answerMessage();
        // Still enabled: every tap sends one more.
        QVERIFY(on.save()->isEnabled());
        on.app.click("btnsalvarcad");
        on.app.click("btnsalvarcad");
        // One save from before and two more make three; taps are neither merged nor dropped.
        QTRY_COMPARE(on.app.server.count(kSave), 3);
        QCOMPARE(screen->cadnome->text(), QStringLiteral("Outro Nome"));
    }

    // `kind` picks how the server behaves: a readable verdict, an unreadable body or a failed
    // transfer. `verdict` matters only for the first. Of the verdicts tried, "aceito" is the
    // success; "nada" and an empty one both count as refused.
    void theSaveReportsItsOutcome_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("start");
        QTest::newRow("accepted") << "answer"
                                  << "aceito"
                                  << "ATUALIZADO COM SUCESSO";
        QTest::newRow("refused") << "answer"
                                 << "nada"
                                 << "Não foi possível atualizar";
        QTest::newRow("empty verdict") << "answer"
                                       << ""
                                       << "Não foi possível atualizar";
        QTest::newRow("unreadable") << "unreadable"
                                    << ""
                                    << "Ocorreu um erro na consulta ao servidor:\n";
        QTest::newRow("failed transfer") << "fail"
                                         << ""
                                         << "Ocoreu um erro na consulta ao banco de dados\n";
    }
    void theSaveReportsItsOutcome() {
        QFETCH(QString, kind);
        QFETCH(QString, verdict);
        QFETCH(QString, start);
        OnProfile on;
        on.loaded();
        if (kind == u"answer") {
            on.app.server.answer(TestApp::kDominio, kSave,
                                 ScriptedServer::record({{"saida", verdict}}));
        } else if (kind == u"unreadable") {
            on.app.server.answerUnreadable(TestApp::kDominio, kSave);
        } else {
            on.app.server.answer(TestApp::kDominio, kSave, "", 503);
        }
        // An unsaved edit, made so that the end of the test can show that neither success nor
        // failure reloads or clears the fields.
        on.screen()->cadcep->setText(QStringLiteral("99999-000"));
        on.app.click("btnsalvarcad");
        QTRY_VERIFY(on.app.messageBox());
        const QString text = on.app.messageText();
        // A verdict has a fixed text and is compared whole. The other two messages end in a
        // description of the failure, so only their start is fixed and something must follow it.
        if (kind == u"answer") {
            QCOMPARE(text, start);
        } else {
            QVERIFY2(text.startsWith(start) && text.size() > start.size(), qPrintable(text));
        }
        QCOMPARE(on.app.v().currentNumber(), 10);
        QCOMPARE(on.screen()->cadcep->text(), QStringLiteral("99999-000"));
        QVERIFY(on.save()->isEnabled());
    }

    // Follows one photo the whole way: picked, sent under a new name, then fetched back from the
    // photo folder and shown.
    void aPickedPictureGoesUpUnderANameOfItsOwn() {
        OnProfile on;
        on.loaded();
        on.app.server.answer(TestApp::kDominio, kUpload, "ok");
        // The name is built from the cod, the clock down to the millisecond and the picked file's
        // suffix in lower case: "minha foto #1.JPG" keeps only ".jpg".
        const QString unique = QStringLiteral("42_20270104093015250.jpg");
        // The server gives back a red picture of 100 by 50, not the magenta one of 120 by 90 that
        // was sent, so the size on screen proves that it was fetched and not taken from the local
        // file.
        on.app.server.answer(TestApp::kDominio, kFolder + unique, png(100, 50, Qt::red), 200,
                             "image/png");
        // The outcome must be set before the click, since the fake picker is opened by it.
        on.app.platform.libraryScript = {FakePictureSource::Outcome::Pick,
                                         on.pictureFile(QStringLiteral("minha foto #1.JPG"))};
        on.app.click("btnarquivo");
        QCOMPARE(on.app.platform.library()->opens, 1);
        QTRY_COMPARE(on.app.server.count(kUpload), 1);
        const ScriptedServer::Request sent = on.app.server.requestsTo(kUpload).first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.host, TestApp::kDominio);
        QCOMPARE(sent.query, QStringLiteral("caminho=42"));
        QVERIFY(sent.contentType.startsWith("multipart/form-data"));
        QVERIFY2(sent.body.contains("filename=\"" + unique.toUtf8() + "\""), sent.body.left(400));
        // The file's bytes must be in the body unchanged, while nothing of the customer's own file
        // name may be there.
        QVERIFY(sent.body.contains(png(120, 90, Qt::magenta)));
        QVERIFY(!sent.body.contains("minha foto"));
        QCOMPARE(on.screen()->nomedaimagem, unique);
        QTRY_COMPARE(on.app.server.count(kFolder + unique), 1);
        QTRY_COMPARE(on.loader()->picture().size(), QSize(100, 50));
        // 100 by 50 at 1.4 times gives 140 by 70.
        QCOMPARE(DesignArea::designRect(on.loader()), QRect(481, 55, 140, 70));
        QVERIFY(!on.app.shown("bar"));
        QVERIFY(!on.app.shown("labellabel"));
        QVERIFY(on.app.platform.life.exitCodes.isEmpty());
    }

    void theCodGoesInTheQueryEncoded() {
        OnProfile on;
        on.loaded();
        // Changed after the profile was loaded: the upload uses the cod as it is when the picture
        // is picked.
        on.app.v().state().identity.cod = QStringLiteral("4 2&x=1");
        on.app.server.answer(TestApp::kDominio, kUpload, "ok");
        on.app.platform.cameraScript = {FakePictureSource::Outcome::Pick,
                                        on.pictureFile(QStringLiteral("foto.jpg"))};
        on.app.click("btncamera");
        QTRY_COMPARE(on.app.server.count(kUpload), 1);
        const ScriptedServer::Request sent = on.app.server.requestsTo(kUpload).first();
        // In the query the blank, & and = are percent-encoded; left as they are, & would start a
        // second parameter. In the file name the same characters become underscores.
        QCOMPARE(sent.query, QStringLiteral("caminho=4%202%26x%3D1"));
        QVERIFY2(sent.body.contains("filename=\"4_2_x_1_20270104093015250.jpg\""),
                 sent.body.left(400));
    }

    // The name is computed from cod, time and path alone, so it needs neither screen nor existing
    // files. From the path only the suffix is used.
    void uploadNames_data() {
        QTest::addColumn<QString>("cod");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "42"
                               << "/x/foto.jpg"
                               << "42_20270104093015250.jpg";
        QTest::newRow("upper-case suffix") << "7"
                                           << "/x/IMG 01.PNG"
                                           << "7_20270104093015250.png";
        // A quote or a line break in the file name would end the quoted value in the multipart
        // header. They stand before the suffix here and so fall away.
        QTest::newRow("quote and line break") << "9"
                                              << "/x/a\"b\r\nc.jpeg"
                                              << "9_20270104093015250.jpeg";
        // A suffix with a character that does not belong in one is not repaired but replaced by
        // ".jpg".
        QTest::newRow("odd suffix") << "9"
                                    << "/x/foto.j\"g"
                                    << "9_20270104093015250.jpg";
        // Without a cod the name starts with "cliente", so it never begins with the bare
        // underscore.
        QTest::newRow("no id") << ""
                               << "/x/foto.gif"
                               << "cliente_20270104093015250.gif";
    }
    void uploadNames() {
        QFETCH(QString, cod);
        QFETCH(QString, file);
        QFETCH(QString, name);
        const QDateTime at(QDate(2027, 1, 4), QTime(9, 30, 15, 250));
        QCOMPARE(services::PhotoUpload::uploadName(cod, at, file), name);
    }

    // The bar shows the exact share while the text rounds up to the next whole percent: 1 of 1000
    // is 0.1 on the bar but "1 %" in words, and 99.01 already reads "100 %".
    void progressShowsOnTheBarAndInPercent_data() {
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("barPercent");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 of 1000") << qint64(1) << qint64(1000) << 0.1 << "Carregando: 1 %";
        QTest::newRow("half") << qint64(500) << qint64(1000) << 50.0 << "Carregando: 50 %";
        QTest::newRow("99.01 %") << qint64(9901) << qint64(10000) << 99.01 << "Carregando: 100 %";
        QTest::newRow("all") << qint64(1000) << qint64(1000) << 100.0 << "Carregando: 100 %";
        // Qt reports -1 when it does not know the total. Then, as with a total of 0, there is
        // nothing to divide by: the bar stays at 0 and the text gives no number.
        QTest::newRow("no total") << qint64(300) << qint64(-1) << 0.0 << "Carregando...";
        QTest::newRow("zero total") << qint64(300) << qint64(0) << 0.0 << "Carregando...";
    }
    void progressShowsOnTheBarAndInPercent() {
        QFETCH(qint64, sent);
        QFETCH(qint64, total);
        QFETCH(double, barPercent);
        QFETCH(QString, text);
        OnProfile on;
        on.loaded();
        ProfileScreen* screen = on.screen();
        // Called directly with chosen figures, since the reports of a real transfer cannot be
        // foreseen.
        screen->onProgress(sent, total);
        QVERIFY(on.app.shown("bar"));
        QVERIFY(on.app.shown("labellabel"));
        // Value over maximum gives the percentage whatever scale the bar uses. A scale of 100
        // whole steps could not reach 0.1 or 99.01.
        QCOMPARE(screen->bar->value() * 100.0 / screen->bar->maximum(), barPercent);
        QCOMPARE(screen->labellabel->text(), text);
        const QFont font = screen->labellabel->font();
        QVERIFY(font.bold());
        QCOMPARE(font.family(), QStringLiteral("Verdana"));
        QCOMPARE(screen->labellabel->palette().color(QPalette::WindowText), QColor(0x003366));
        if (sent == 1) {
            on.app.render("10-profile-upload");
        }
    }

    void aFailedUploadIsNoCompletion() {
        OnProfile on;
        on.loaded();
        // The first photo must be there before it is copied; otherwise the comparison at the end
        // would set one empty picture against another.
        QTRY_VERIFY(!on.loader()->picture().isNull());
        const QImage before = on.loader()->picture();
        on.app.server.answer(TestApp::kDominio, kUpload, "erro", 500);
        on.app.platform.libraryScript = {FakePictureSource::Outcome::Pick,
                                         on.pictureFile(QStringLiteral("foto.jpg"))};
        on.app.click("btnarquivo");
        QTRY_COMPARE(on.app.server.count(kUpload), 1);
        on.screen()->onProgress(400, 1000);  // the last report before it failed
        on.app.settle();
        QTest::qWait(50);
        on.app.settle();
        QVERIFY(on.app.shown("bar"));
        QCOMPARE(on.screen()->labellabel->text(), QStringLiteral("Carregando: 40 %"));
        // Uploaded photos start with the cod and an underscore. The search is limited to them
        // because the profile's own photo was rightly fetched from the same folder.
        for (const ScriptedServer::Request& r : on.app.server.requests()) {
            QVERIFY2(!r.path.startsWith(kFolder + "42_"), qPrintable(r.path));
        }
        // After a failure the old photo stays, the bar stops at its last value, and no message
        // appears.
        QCOMPARE(on.loader()->picture(), before);
        QVERIFY(!on.app.messageBox());
    }

    void aBigPictureIsFittedIntoThePhotoArea() {
        OnProfile on(false, profileAnswer(QStringLiteral("grande.png")));
        // The photo is asked for only after the profile has been answered, so scripting it here,
        // before loaded() runs the event loop, is in time.
        on.app.server.answer(TestApp::kDominio, kFolder + "grande.png", png(1000, 800, Qt::gray),
                             200, "image/png");
        on.loaded();
        QTRY_VERIFY(!on.loader()->picture().isNull());
        // 1.4 times would cover the whole screen and its buttons.
        QCOMPARE(DesignArea::designRect(on.loader()), QRect(481, 55, 311, 248));
    }

    void onlyTheUploadStartedLastShows() {
        OnProfile on;
        on.loaded();
        // Both uploads have to be under way together, so they are held until the second one has
        // started.
        on.app.server.hold(TestApp::kDominio, kUpload, "ok");
        const QString first = QStringLiteral("42_20270104093015250.jpg");
        const QString second = QStringLiteral("42_20270104093016250.jpg");
        // Both photos can be fetched, so a request for the first would be answered and counted and
        // not fail unseen.
        for (const QString& name : {first, second}) {
            on.app.server.answer(TestApp::kDominio, kFolder + name, png(10, 10, Qt::blue), 200,
                                 "image/png");
        }
        on.app.platform.library()->pick(on.pictureFile(QStringLiteral("a.jpg")));
        // One second later the stamp ends in 16250 instead of 15250; with a standing clock both
        // uploads would have the same name and could not be told apart.
        on.app.platform.clock_.at = on.app.platform.clock_.at.addSecs(1);
        on.app.platform.library()->pick(on.pictureFile(QStringLiteral("b.jpg")));
        QCOMPARE(on.screen()->nomedaimagem, second);
        QTRY_COMPARE(on.app.server.heldCount(kUpload), 2);
        on.app.server.release(kUpload);
        QTRY_COMPARE(on.app.server.count(kFolder + second), 1);
        on.app.settle();
        // The wait gives the first upload's end the time to ask for its photo, which the count
        // below rules out.
        QTest::qWait(50);
        on.app.settle();
        QCOMPARE(on.app.server.count(kFolder + first), 0);
    }

    void theRoadsWithoutADeviceDoNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("camera") << "btncamera";
        QTest::newRow("library") << "btnarquivo";
    }
    void theRoadsWithoutADeviceDoNothing() {
        QFETCH(QString, button);
        OnProfile on;
        on.loaded();
        // Switched off after the screen is up, so whether a device exists is asked at the tap and
        // not when entering.
        on.app.platform.hasCamera = false;
        on.app.platform.hasLibrary = false;
        on.app.click(button);
        on.app.settle();
        QCOMPARE(on.app.platform.camera()->opens, 0);
        QCOMPARE(on.app.platform.library()->opens, 0);
        QCOMPARE(on.app.server.count(kUpload), 0);
    }

    // Neither way of getting no picture starts an upload or opens a message. The reason of an
    // error goes to the development log only.
    void aCancelOrAnErrorOfThePickerSendsNothing() {
        OnProfile on;
        on.loaded();
        on.app.platform.libraryScript = {FakePictureSource::Outcome::Cancel, {}};
        on.app.click("btnarquivo");
        on.app.settle();
        on.app.platform.libraryScript = {FakePictureSource::Outcome::Fail,
                                         QStringLiteral("sem acesso às fotos")};
        on.app.click("btnarquivo");
        on.app.settle();
        on.app.platform.cameraScript = {FakePictureSource::Outcome::Cancel, {}};
        on.app.click("btncamera");
        on.app.settle();
        // Two clicks opened the library and one the camera, so the missing uploads come from the
        // outcomes and not from pickers that never opened.
        QCOMPARE(on.app.platform.library()->opens, 2);
        QCOMPARE(on.app.platform.camera()->opens, 1);
        QCOMPARE(on.app.server.count(kUpload), 0);
        QVERIFY(on.app.v().devLog().toPlainText().contains(QStringLiteral("sem acesso às fotos")));
        QVERIFY(!on.app.messageBox());
        QVERIFY(on.app.platform.life.exitCodes.isEmpty());
    }

    void backGoesToTheMenuAndTakesThePhotoOff() {
        OnProfile on;
        on.loaded();
        // A QPointer turns null when its object is deleted, so the test can watch the loader's end
        // without reading a dead pointer.
        QPointer<PictureLoader> loader = on.loader();
        QVERIFY(loader);
        on.app.click("botox");
        QCOMPARE(on.app.v().currentNumber(), 2);
        on.app.settle();
        // The loader belongs to the main view and does not go away with the screen by itself. It
        // must be out of sight at once, whether or not its deletion has already happened.
        QVERIFY(!loader || !loader->isVisible());
        QTRY_VERIFY(!loader);
    }

    void enteringAgainMakesANewLoaderAndLoadsAgain() {
        OnProfile on;
        on.loaded();
        QPointer<PictureLoader> first = on.loader();
        on.app.click("botox");
        on.app.v().goTo(10);
        // The new visit has a profile request of its own; waiting for its button makes sure that
        // the second load has finished.
        QTRY_VERIFY(on.save()->isEnabled());
        QTRY_VERIFY(!first);
        QVERIFY(on.loader());
        // Two loaders with one name would make the search by name ambiguous and leave an old photo
        // lying over the new screen.
        QCOMPARE(on.app.v().findChildren<PictureLoader*>("loadercli").size(), 1);
        QCOMPARE(on.app.server.count(kCadastro), 2);
        QTRY_COMPARE(on.app.server.count(kFolder + "mariana.png"), 2);
    }

    // The customer leaves while the profile is still on its way. The late answer must not create a
    // loader over the menu or ask for the photo.
    void aLateAnswerTouchesNoScreen() {
        OnProfile on(true);
        QTRY_COMPARE(on.app.server.heldCount(kCadastro), 1);
        on.app.click("botox");
        on.app.server.release(kCadastro);
        on.app.settle();
        // The absence of an effect can only be seen after the answer has had time to arrive.
        QTest::qWait(50);
        on.app.settle();
        QCOMPARE(on.app.v().currentNumber(), 2);
        QVERIFY(!on.app.v().findChild<PictureLoader*>("loadercli"));
        QCOMPARE(on.app.server.count(kFolder + "mariana.png"), 0);
    }
};

QTEST_MAIN(TestProfile)
#include "test_profile.moc"
