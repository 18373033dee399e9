// Logging in from screen 1.
#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include "app/devlog.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using testsupport::BlankScreen;
using testsupport::TestApp;

namespace {
const QString kLogin = QStringLiteral("/sistema/php/loggin.php");

// Builds the record the login page sends back. Without `autorizado` the field is left out
// altogether, which is not the same as sending it empty: loginAnswer("aceito") has seven fields,
// loginAnswer("aceito", "N") has an eighth, and an empty string gives an eighth with no text.
QByteArray loginAnswer(const QString& saida, const std::optional<QString>& autorizado = {}) {
    ScriptedServer::Fields f{
        {"cod", "42"},     {"nome", "Maria da Silva"},      {"nascimento", "1990-03-15"},
        {"saida", saida},  {"data", "2027-01-04 09:30:00"}, {"email", "maria@exemplo.com.br"},
        {"ip", "10.0.0.1"}};
    if (autorizado) {
        f.append({"autorizado", *autorizado});
    }
    return ScriptedServer::record(f);
}

// The app with screens 2, 35 and 55 standing in as blanks, online and ready.
struct Ready {
    // The cached copies must be written before launch, so that the start finds them whole and
    // shows the log-in buttons without a fetch. The online report comes last, because the buttons
    // wait for it.
    Ready()
        : app([](ScreenRegistry& r, AppServices&) {
              for (int n : {2, 35, 55}) {
                  // The number is captured by copy, since the factory can be called after the loop
                  // variable is gone.
                  r.add(n, QString("Blank%1").arg(n), [n] { return new BlankScreen(n, nullptr); });
              }
          }) {
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        app.launch();
        app.report(true);
    }
    // Sets the texts directly instead of typing them, so no key event reaches the screen and
    // nothing is sent before the test clicks or presses Enter.
    void fill(const QString& login, const QString& password) {
        app.find<QLineEdit>("txtlogin")->setText(login);
        app.find<QLineEdit>("txtsenha")->setText(password);
    }
    TestApp app;
};
}  // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { testsupport::initTestEnvironment(); }

    void emptyFieldsAreNoticed_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("message");
        // With both fields empty the login is the one complained about, which pins the order of
        // the checks: login first, then password.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "VOCÊ DEVE PREENCHER O LOGIN"
                                    << "Você deve preencher o Login";
        QTest::newRow("password empty") << "maria"
                                        << ""
                                        << "VOCÊ DEVE PREENCHER A SENHA"
                                        << "Você deve preencher a Senha";
        QTest::newRow("login empty") << ""
                                     << "x"
                                     << "VOCÊ DEVE PREENCHER O LOGIN"
                                     << "Você deve preencher o Login";
    }
    // The same gap is reported in two ways: a tap on the button gives a toast in capitals and no
    // message box, while Enter in the field gives a message box in mixed case and no further
    // toast.
    void emptyFieldsAreNoticed() {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QFETCH(QString, message);
        Ready r;
        r.fill(login, password);
        r.app.click("btnentrar");
        QCOMPARE(r.app.platform.toasts.size(), 1);
        QCOMPARE(r.app.platform.toasts.last().text, toast);
        QCOMPARE(r.app.platform.toasts.last().kind, platform::ToastKind::Information);
        QCOMPARE(r.app.platform.toasts.last().color, QColor(Qt::black));
        QVERIFY(!r.app.messageBox());
        r.app.find<QLineEdit>("txtlogin")->setFocus();
        QTest::keyClick(r.app.find<QLineEdit>("txtlogin"), Qt::Key_Return);
        QCOMPARE(r.app.messageText(), message);
        // Still one toast, the one from the tap, so Enter added none of its own.
        QCOMPARE(r.app.platform.toasts.size(), 1);
        r.app.render(QStringLiteral("01-login-message"));
        r.app.answerMessage();
        QVERIFY(!r.app.messageBox());
        // Neither the tap nor Enter may post a login while a field is empty.
        QCOMPARE(r.app.server.count(kLogin), 0);
    }

    void acceptedLoginStoresIdentityVibratesAndGoesToTheMenu_data() {
        QTest::addColumn<std::optional<QString>>("autorizado");
        // None of these values holds the customer back: a missing field, an empty one and a
        // lower-case n all count as authorised. Only the capital N is tested as a refusal, in
        // unauthorisedGoesTo35AndRemembersNothing, so the comparison has to stay case-sensitive.
        QTest::newRow("missing") << std::optional<QString>();
        QTest::newRow("S") << std::optional<QString>("S");
        QTest::newRow("empty") << std::optional<QString>("");
        QTest::newRow("lower n") << std::optional<QString>("n");
    }
    void acceptedLoginStoresIdentityVibratesAndGoesToTheMenu() {
        QFETCH(std::optional<QString>, autorizado);
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito", autorizado));
        r.fill("maria", "segredo");
        r.app.click("btnentrar");
        // The answer arrives through the event loop, so this waits for the menu. The checks after
        // it do not wait: the identity, the server's date and the vibration must all be in place
        // by the time screen 2 is current.
        QTRY_COMPARE(r.app.v().currentNumber(), 2);
        const ClientIdentity& id = r.app.v().state().identity;
        // A value that was never stored reads as empty here and fails the comparison, instead of
        // reading an unset optional.
        QCOMPARE(id.cod.value_or(""), QStringLiteral("42"));
        QCOMPARE(id.nome.value_or(""), QStringLiteral("Maria da Silva"));
        QCOMPARE(id.nascimento.value_or(""), QStringLiteral("1990-03-15"));
        QCOMPARE(id.emailcliente.value_or(""), QStringLiteral("maria@exemplo.com.br"));
        QCOMPARE(r.app.v().state().dataservidor.value_or(""),
                 QStringLiteral("2027-01-04 09:30:00"));
        // Comparing the whole list checks the length and also that there was just one vibration.
        QCOMPARE(r.app.platform.vibrations, QList<int>{200});
        const auto req = r.app.server.requestsTo(kLogin).first();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.host, TestApp::kDominio);
        QVERIFY(req.contentType.startsWith("text/xml"));
        // The password must not turn up in the log, not even as part of a logged request body.
        QVERIFY(!r.app.v().devLog().lines().join('\n').contains("segredo"));
    }

    // The credentials are accepted, but autorizado is N. The box is ticked on purpose: without the
    // tick the checks for an absent name folder and zero store writes would prove nothing.
    void unauthorisedGoesTo35AndRemembersNothing() {
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito", QString("N")));
        r.fill("maria", "segredo");
        r.app.click("myCb");
        QVERIFY(r.app.login().rememberTicked);
        r.app.click("btnentrar");
        QTRY_COMPARE(r.app.v().currentNumber(), 35);
        // Lets pending work run first, so that a late write or vibration would be caught by the
        // checks for their absence.
        r.app.settle();
        QVERIFY(r.app.platform.vibrations.isEmpty());
        QVERIFY(!QDir(r.app.platform.storageRoot() + "/marcavel").exists());
        QCOMPARE(r.app.platform.store.writes, 0);
    }

    void refusedOrUnreadableKeepTheScreen_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("toast");
        // The toast says that the user or password does not exist, so it belongs to answers that
        // were read, the empty one included. An unreadable answer or a failed transfer says
        // nothing about the password and shows no toast.
        QTest::newRow("refused") << "refused" << true;
        QTest::newRow("empty answer") << "empty" << true;
        QTest::newRow("unreadable") << "unreadable" << false;
        QTest::newRow("transfer failure") << "fail" << false;
    }
    void refusedOrUnreadableKeepTheScreen() {
        QFETCH(QString, kind);
        QFETCH(bool, toast);
        Ready r;
        if (kind == "refused") {
            r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("negado"));
        } else if (kind == "empty") {
            r.app.server.answerEmpty(TestApp::kDominio, kLogin);
        } else if (kind == "unreadable") {
            r.app.server.answerUnreadable(TestApp::kDominio, kLogin);
        } else {
            r.app.server.fail(TestApp::kDominio, kLogin);
        }
        r.fill("maria", "errada");
        r.app.click("btnentrar");
        // Waits for the first request, then 100 ms more, so that the answer is handled and a
        // repeated request would have time to arrive. The exact count after that shows that a
        // failure is not retried.
        QTRY_VERIFY(r.app.server.count(kLogin) >= 1);
        QTest::qWait(100);
        QCOMPARE(r.app.server.count(kLogin), 1);
        QCOMPARE(r.app.v().currentNumber(), 1);
        QCOMPARE(r.app.platform.toasts.size(), toast ? 1 : 0);
        if (toast) {
            QCOMPARE(r.app.platform.toasts.last().text,
                     QStringLiteral("ESTE USUÁRIO OU SENHA NÃO EXISTEM"));
            QCOMPARE(r.app.platform.toasts.last().kind, platform::ToastKind::Failure);
        }
        // Both fields keep what was typed, so the customer can correct it without starting over.
        QCOMPARE(r.app.find<QLineEdit>("txtlogin")->text(), QStringLiteral("maria"));
        QCOMPARE(r.app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("errada"));
        QVERIFY(!r.app.messageBox());
    }

    void rememberWritesNameAndStoresPasswordOnce() {
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        r.fill("maria", "segredo");
        r.app.click("myCb");
        r.app.click("btnentrar");
        // The two halves go to different places: the login name to marcavel/nome.txt, the password
        // to the keychain under senhalembrada. The keychain entry gets a wait of its own, as it
        // need not be there yet when the menu appears.
        QTRY_COMPARE(r.app.v().currentNumber(), 2);
        QTRY_COMPARE(r.app.platform.store.entries.value("senhalembrada"),
                     QStringLiteral("segredo"));
        QFile name(r.app.platform.storageRoot() + "/marcavel/nome.txt");
        QVERIFY(name.open(QIODevice::ReadOnly));
        // Compares the raw bytes, so a line break at the end or a byte order mark would fail.
        QCOMPARE(name.readAll(), QByteArray("maria"));
        // Nothing in the clear beside it.
        QVERIFY(!QDir(r.app.platform.storageRoot() + "/marcavel2").exists());
    }

    void rememberKeepsAnExistingName() {
        Ready r;
        r.app.v().storage().createOnce("marcavel", "nome.txt", "antiga");
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        // Ready has already reported online once, before nome.txt existed. Going offline and
        // online again takes the login screen through that step with the file in place.
        r.app.report(false);
        r.app.report(true);
        r.fill("nova", "segredo");
        r.app.click("myCb");
        r.app.click("btnentrar");
        QTRY_COMPARE(r.app.v().currentNumber(), 2);
        QFile name(r.app.platform.storageRoot() + "/marcavel/nome.txt");
        QVERIFY(name.open(QIODevice::ReadOnly));
        // The file is created once and never overwritten: the login "nova" was accepted with the
        // box ticked, yet "antiga" stays.
        QCOMPARE(name.readAll(), QByteArray("antiga"));
    }

    void aTickFromAnEarlierVisitIsNotKept() {
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        r.app.click("myCb");
        QVERIFY(r.app.login().rememberTicked);
        // Back on screen 1 the box shows unticked, so nothing is remembered.
        r.app.v().goTo(1);
        // The return to screen 1 needs a report of its own before the login goes on, as after a
        // launch.
        r.app.report(true);
        QVERIFY(!r.app.find<QCheckBox>("myCb")->isChecked());
        r.fill("maria", "segredo");
        r.app.click("btnentrar");
        QTRY_COMPARE(r.app.v().currentNumber(), 2);
        r.app.settle();
        QVERIFY(!QDir(r.app.platform.storageRoot() + "/marcavel").exists());
        QCOMPARE(r.app.platform.store.writes, 0);
    }

    // A keychain that fails must not stop the login: the menu still opens, the failure is only
    // logged, and the password is not written to a file instead.
    void noKeychainMeansNoPasswordKept() {
        Ready r;
        r.app.platform.store.answers = false;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        r.fill("maria", "segredo");
        r.app.click("myCb");
        r.app.click("btnentrar");
        QTRY_COMPARE(r.app.v().currentNumber(), 2);
        r.app.settle();
        QVERIFY(r.app.platform.store.entries.isEmpty());
        QVERIFY(r.app.v().devLog().lines().join('\n').contains("cofre"));
        const QStringList everything =
            QDir(r.app.platform.storageRoot())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& folder : everything) {
            QVERIFY2(folder != "marcavel2", "a password file was written");
        }
    }

    // Both clicks happen before any answer is handled, and nothing blocks the second. Each
    // accepted answer acts in full, hence two vibrations, while the second move to the menu leaves
    // screen 2 current. Waiting for the vibrations makes sure both answers were handled before the
    // requests are counted.
    void twoQuickTapsSendTwoRequests() {
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        r.fill("maria", "segredo");
        r.app.click("btnentrar");
        r.app.click("btnentrar");
        QTRY_COMPARE(r.app.platform.vibrations.size(), 2);
        QCOMPARE(r.app.server.count(kLogin), 2);
        QCOMPARE(r.app.v().currentNumber(), 2);
    }

    void lateAnswerStillActs_data() {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("toasts");
        // An accepted login takes the customer to the menu even from screen 55. A refused one
        // leaves them on 55 but still shows its toast there.
        QTest::newRow("accepted") << "aceito" << 2 << 0;
        QTest::newRow("refused") << "nao" << 55 << 1;
    }
    void lateAnswerStillActs() {
        QFETCH(QString, saida);
        QFETCH(int, screen);
        QFETCH(int, toasts);
        Ready r;
        r.app.server.hold(TestApp::kDominio, kLogin, loginAnswer(saida));
        r.fill("maria", "segredo");
        r.app.click("btnentrar");
        // The request must have reached the server before the screen changes, or the answer would
        // not be a late one.
        QTRY_COMPARE(r.app.server.heldCount(kLogin), 1);
        r.app.click("btnesqueci");
        QCOMPARE(r.app.v().currentNumber(), 55);
        r.app.server.release(kLogin);
        // In the refused row the screen is already 55, so this passes at once and the wait for the
        // toast is what sees the answer arrive. In the accepted row it is the other way round.
        QTRY_COMPARE(r.app.v().currentNumber(), screen);
        QTRY_COMPARE(r.app.platform.toasts.size(), toasts);
    }

    void markupCharactersReachTheServerUnchanged() {
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        r.fill("a&b<c", "p<&>'\"");
        r.app.click("btnentrar");
        QTRY_COMPARE(r.app.server.count(kLogin), 1);
        QDomDocument doc;
        // Parsing fails if a raw & or < was put into the body. Comparing the parsed texts leaves
        // the way of escaping open and checks only that the server reads back what was typed.
        QVERIFY(doc.setContent(r.app.server.requestsTo(kLogin).first().body));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("root"));
        QCOMPARE(doc.documentElement().firstChildElement("nomeusuario").text(),
                 QStringLiteral("a&b<c"));
        QCOMPARE(doc.documentElement().firstChildElement("senhausuario").text(),
                 QStringLiteral("p<&>'\""));
        // Just the two fields, with no further element or stray text between them.
        QCOMPARE(doc.documentElement().childNodes().size(), 2);
    }

    void enterLogsInOnlyOnTheLoginScreen() {
        Ready r;
        r.app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        r.fill("maria", "segredo");
        r.app.find<QLineEdit>("txtsenha")->setFocus();
        // Key_Enter is the keypad key and Key_Return the main one; the tests use both, and both
        // have to log in.
        QTest::keyClick(r.app.find<QLineEdit>("txtsenha"), Qt::Key_Enter);
        QTRY_COMPARE(r.app.v().currentNumber(), 2);
        QCOMPARE(r.app.server.count(kLogin), 1);
        // The same key on the menu must not reach the login handler. The wait of 50 ms gives a
        // wrongly sent request time to show up in the count.
        QTest::keyClick(r.app.v().currentScreen(), Qt::Key_Return);
        r.app.settle();
        QTest::qWait(50);
        QCOMPARE(r.app.server.count(kLogin), 1);
    }

    // A fresh start with nothing cached: the log-in button is not shown yet,
    // and Enter must not post a login to a server the app does not know.
    void enterBeforeTheButtonShowsDoesNothing() {
        TestApp app;
        app.launch();
        // Holding the config answer keeps the app in the state between going online and knowing
        // its server. It has to be set before the report, which starts the fetch.
        app.server.hold(TestApp::kWebHost, "/sistema/config.txt",
                        TestApp::configText(TestApp::kDominio, "Bela", "Rua", "1"));
        app.report(true);
        QVERIFY(!app.shown("btnentrar"));
        app.find<QLineEdit>("txtlogin")->setText("maria");
        app.find<QLineEdit>("txtsenha")->setText("segredo");
        app.find<QLineEdit>("txtsenha")->setFocus();
        QTest::keyClick(app.find<QLineEdit>("txtsenha"), Qt::Key_Return);
        app.settle();
        QTest::qWait(50);
        QCOMPARE(app.server.count(kLogin), 0);
        // Not sent at all: a post to the empty host would never reach the server.
        QVERIFY(!app.v().devLog().lines().join(u'\n').contains("loggin.php"));
        // Enter is ignored silently here: no message box appears either, although both fields are
        // filled.
        QVERIFY(app.messageText().isEmpty());
        app.server.release("/sistema/config.txt");
        QTRY_VERIFY(app.shown("btnentrar"));
        app.server.answer(TestApp::kDominio, kLogin, loginAnswer("aceito"));
        // The same key in the same field now sends one login, which shows that the earlier silence
        // came from the hidden button and not from a key press that got lost.
        QTest::keyClick(app.find<QLineEdit>("txtsenha"), Qt::Key_Return);
        QTRY_COMPARE(app.server.count(kLogin), 1);
    }

    // Leaving by the forgotten-password button takes the +1 button away, so it does not stay over
    // screen 55.
    void forgotPasswordRemovesThePlusOne() {
        Ready r;
        QCOMPARE(r.app.platform.plusOnesShown, 1);
        r.app.click("btnesqueci");
        QCOMPARE(r.app.platform.plusOnesShown, 0);
        QCOMPARE(r.app.v().currentNumber(), 55);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after the class.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
