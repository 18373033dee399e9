/*
 * Walks the forgotten-password flow from the login screen through screen 55 (address entry), 56
 * (sending) and 57 (sent), against a scripted server. A test that needs a reply registers it
 * before opening the screen, then goes through openForgotPassword() and mostly send(), which type
 * and click as a customer would. The address check answers at once, so its outcome is compared
 * directly, while whatever depends on the server is polled with the QTRY macros. Tests share no
 * app: each run of a case builds its own TestApp, so server counts and screen state start afresh.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/spinner.h"
#include "support/testapp.h"

using testsupport::TestApp;

namespace {

const QString kPath = QStringLiteral("/sistema/php/enviasenha.php");
const QString kNotFound = QStringLiteral("Não existe este E-MAIL no sistema");
// The app puts a line break and a detail text after this message, so tests match it as a prefix.
const QString kUnreadable = QStringLiteral("Ocorreu um erro na consulta ao servidor: Rev 5556");
// Here the detail follows directly, with no line break or blank between.
const QString kFailed = QStringLiteral("Ocoreu um erro na consulta ao banco de dados");

// From the login screen's forgot-password button, as a customer gets there.
void openForgotPassword(TestApp& app) {
    // The cache is written before launch() so that start-up already finds the customer's
    // configuration.
    app.writeConfigCache(TestApp::kDominio, "Espaço Bela Vida", "Rua das Acácias, 120", "5555");
    app.launch();
    app.report(true);
    QTRY_VERIFY(app.shown("btnesqueci"));
    app.click("btnesqueci");
    app.settle();
    QCOMPARE(app.v().currentNumber(), 55);
}

// Types the address and presses the send button without waiting, so callers can look at the screen
// that the click itself leads to.
void send(TestApp& app, const QString& address) {
    // For the empty row nothing is typed, and the button is pressed with the field as the screen
    // opened it.
    if (!address.isEmpty()) {
        app.type("campo", address);
    }
    app.click("btnsenha");
}

}  // namespace

class TestPasswordMail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void fieldFormatBecomesTheDefault() {
        TestApp app;
        openForgotPassword(app);
        const TextFormat& f = app.v().formats().defaultFormat().value();
        QCOMPARE(f.font, QStringLiteral("Fonte1"));
        QCOMPARE(f.size, 18);
        // QColor built from a plain RGB number ignores the alpha byte and is opaque, so this
        // equals a fully opaque grey of 102, 102, 102.
        QCOMPARE(f.color, QColor(0x666666));
        QVERIFY(f.bold);
        // The same format must also have reached the real widget, not just the stored default.
        auto* campo = app.find<QLineEdit>("campo");
        QCOMPARE(campo->font().family(), QStringLiteral("Fonte1"));
        QVERIFY(campo->font().bold());
        QCOMPARE(campo->palette().color(QPalette::Text), QColor(0x666666));
        app.type("campo", "maria@exemplo.com.br");
        app.render("55-forgotpassword");
    }

    void addressRule_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "maria@exemplo.com.br" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no @") << "mariaexemplo.com" << false;
        QTest::newRow("@ at 0") << "@mariaexemplo.com" << false;
        QTest::newRow("@ at 1") << "m@ariaexemplo.com" << false;
        QTest::newRow("@ at 2, four between") << "ma@abcd.com" << true;
        QTest::newRow("three between") << "maria@abc.com" << false;
        QTest::newRow("no dot") << "maria@exemplocom" << false;
        // Counting to the first dot would leave just "ab", two characters, and refuse this
        // address.
        QTest::newRow("last dot counts") << "maria@ab.cd.com" << true;
        QTest::newRow("dot only before @") << "ma.ria@exemplo" << false;
        // Measured from the second @ a single character would remain before the dot, so acceptance
        // shows that the first @ is used.
        QTest::newRow("second @ later") << "ma@abcd@e.com" << true;
        QTest::newRow("first @ at 1, later @") << "m@a@bcdefg.com" << false;
        QTest::newRow("eight characters") << "ma@abcd." << true;
        QTest::newRow("seven characters") << "ma@abc." << false;
        // The leading blank moves the @ to index 2. Trimmed, it would stand at 1 and the address
        // would be refused.
        QTest::newRow("blank counts, not trimmed") << " m@abcd.com" << true;
    }
    void addressRule() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        TestApp app;
        // The reply is held back so that an accepted address is still on screen 56 when the number
        // is compared; an answer let through could already have moved the app on.
        app.server.hold(TestApp::kDominio, kPath, ScriptedServer::record({{"aceito", "aceito"}}));
        openForgotPassword(app);
        // Fetched before sending, so the focus check below proves that the very same field
        // survives a refusal and the screen was not rebuilt.
        auto* campo = app.find<QLineEdit>("campo");
        send(app, address);
        if (accepted) {
            QCOMPARE(app.v().currentNumber(), 56);
            // The address is kept exactly as typed, including the leading blank of the last row.
            QCOMPARE(app.login().email, address);
            QVERIFY(app.messageText().isEmpty());
        } else {
            QCOMPARE(app.messageText(), QStringLiteral("Insira um e-mail válido"));
            QCOMPARE(app.v().currentNumber(), 55);
            // A refused address must leave no trace in the login data.
            QVERIFY(app.login().email.isEmpty());
            if (QTest::currentDataTag() == QByteArray("three between")) {
                app.render("55-invalid-email");
            }
            app.answerMessage("OK");
            QCOMPARE(app.v().currentNumber(), 55);
            QCOMPARE(QApplication::focusWidget(), campo);
        }
        app.server.release(kPath);
    }

    void refusedAddressGivesFocusBackToTheField() {
        TestApp app;
        openForgotPassword(app);
        // The @ stands at index 1, so the address is refused.
        app.type("campo", "x@y");
        // Focus is moved off the field first. Otherwise the final focus check could pass merely
        // because typing had left it there.
        app.find<QWidget>("backtohome")->setFocus();
        QVERIFY(!app.find<QLineEdit>("campo")->hasFocus());
        app.click("btnsenha");
        auto* campo = app.find<QLineEdit>("campo");
        // While the box is up it has the keys: typing leaves the field alone.
        QVERIFY(!campo->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(campo->text(), QStringLiteral("x@y"));
        app.answerMessage("OK");
        QVERIFY(campo->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(".com"));
        QCOMPARE(campo->text(), QStringLiteral("x@y.com"));
        // The later typing completes the text but does not send it, so the server must have seen
        // no request.
        QCOMPARE(app.server.count(kPath), 0);
    }

    void acceptedAddressIsSentAndConfirmed() {
        TestApp app;
        app.server.hold(TestApp::kDominio, kPath, ScriptedServer::record({{"aceito", "aceito"}}));
        openForgotPassword(app);
        send(app, "maria.souza@exemplo.com.br");
        QCOMPARE(app.v().currentNumber(), 56);
        // Screen 56 appears with the click, but the request reaches the server later, hence the
        // polling.
        QTRY_COMPARE(app.server.heldCount(kPath), 1);
        auto* spinner = app.find<Spinner>("enviandoanima");
        QVERIFY(spinner && spinner->playing());
        app.step(5);
        app.render("56-sending");
        app.server.release(kPath);
        QTRY_COMPARE(app.v().currentNumber(), 57);
        QVERIFY(app.messageText().isEmpty());
        QCOMPARE(app.find<QLabel>("email2")->text(), QStringLiteral("maria.souza@exemplo.com.br"));
        QCOMPARE(app.find<QLabel>("primeironome")->text(), QStringLiteral("maria.souza"));
        auto* back = app.find<QPushButton>("btnvoltasenha");
        const TextFormat& teste = app.v().formats().teste;
        QCOMPARE(back->font().family(), teste.font);
        QCOMPARE(back->font().bold(), teste.bold);
        // The size is read from a property on the button, while family and weight come from its
        // font.
        QCOMPARE(back->property("designFontPx").toInt(), teste.size);
        const ScriptedServer::Request req = app.server.requestsTo(kPath).first();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.host, TestApp::kDominio);
        QCOMPARE(req.contentType, QByteArray("text/xml"));
        app.render("57-sent");
    }

    void bodyHoldsTheEscapedAddress() {
        TestApp app;
        app.server.answer(TestApp::kDominio, kPath, ScriptedServer::record({{"aceito", "aceito"}}));
        openForgotPassword(app);
        // The address passes the rule with its @ at index 5, and carries two characters that XML
        // must escape.
        send(app, "a&b<c@exemplo.com");
        QTRY_COMPARE(app.v().currentNumber(), 57);
        const QByteArray body = app.server.requestsTo(kPath).first().body;
        QVERIFY(body.startsWith("<?xml"));
        QVERIFY2(body.contains("<root><email>a&amp;b&lt;c@exemplo.com</email></root>"), body);
        // Escaping belongs to the request body alone; the screen shows the characters as typed.
        QCOMPARE(app.find<QLabel>("primeironome")->text(), QStringLiteral("a&b<c"));
    }

    // Acceptance needs both the element name and its value to be "aceito". The second row has the
    // right value under another name, and the empty answer counts as a refusal, not as an
    // unreadable one.
    void otherVerdictReturnsToTheAddress_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("other verdict") << ScriptedServer::record({{"aceito", "recusado"}});
        QTest::newRow("no verdict element") << ScriptedServer::record({{"saida", "aceito"}});
        QTest::newRow("empty answer") << QByteArray();
    }
    void otherVerdictReturnsToTheAddress() {
        QFETCH(QByteArray, answer);
        TestApp app;
        app.server.answer(TestApp::kDominio, kPath, answer);
        openForgotPassword(app);
        send(app, "maria@exemplo.com.br");
        // The click has already moved the app to 56, so reaching 55 here means that it came back.
        QTRY_COMPARE(app.v().currentNumber(), 55);
        QCOMPARE(app.messageText(), kNotFound);
        // A fresh screen 55 under the box.
        QVERIFY(app.find<QLineEdit>("campo")->text().isEmpty());
        app.answerMessage("OK");
        QCOMPARE(app.v().currentNumber(), 55);
        QVERIFY(app.messageText().isEmpty());
    }

    void unreadableAnswerIsReportedOnTheSendingScreen() {
        TestApp app;
        app.server.answerUnreadable(TestApp::kDominio, kPath);
        openForgotPassword(app);
        send(app, "maria@exemplo.com.br");
        QTRY_VERIFY(!app.messageText().isEmpty());
        const QString text = app.messageText();
        QVERIFY2(text.startsWith(kUnreadable + u'\n'), qPrintable(text));
        // At least one character must follow the line break, otherwise a message with an empty
        // detail would pass.
        QVERIFY(text.size() > kUnreadable.size() + 1);
        // Gives a late screen change time to happen, so that staying on 56 means something.
        QTest::qWait(50);
        QCOMPARE(app.v().currentNumber(), 56);
    }

    void failedTransferIsReportedOnTheSendingScreen() {
        TestApp app;
        app.server.fail(TestApp::kDominio, kPath);
        openForgotPassword(app);
        send(app, "maria@exemplo.com.br");
        QTRY_VERIFY(!app.messageText().isEmpty());
        const QString text = app.messageText();
        QVERIFY2(text.startsWith(kFailed), qPrintable(text));
        const QString failure = text.mid(kFailed.size());
        // The detail must start right after the fixed text: neither missing nor set off by white
        // space.
        QVERIFY2(!failure.isEmpty() && !failure.front().isSpace(), qPrintable(text));
        QTest::qWait(50);
        QCOMPARE(app.v().currentNumber(), 56);
    }

    // Two ways back to login, before anything is sent and after the confirmation, must have the
    // same effects.
    void backButtonsRunTheLoginSetUpAgain_data() {
        QTest::addColumn<bool>("fromSent");
        QTest::newRow("55 backtohome") << false;
        QTest::newRow("57 btnvoltasenha") << true;
    }
    void backButtonsRunTheLoginSetUpAgain() {
        QFETCH(bool, fromSent);
        TestApp app;
        app.server.answer(TestApp::kDominio, kPath, ScriptedServer::record({{"aceito", "aceito"}}));
        openForgotPassword(app);
        QCOMPARE(app.platform.plusOnesShown, 0);
        if (fromSent) {
            send(app, "maria@exemplo.com.br");
            QTRY_COMPARE(app.v().currentNumber(), 57);
        }
        // Counted just before the click, so monitors created by launch are left out and the
        // difference of one belongs to the return.
        const qsizetype monitors = app.platform.monitors.size();
        app.click(fromSent ? "btnvoltasenha" : "backtohome");
        app.settle();
        QCOMPARE(app.v().currentNumber(), 1);
        QCOMPARE(app.platform.monitors.size(), monitors + 1);
        QCOMPARE(app.platform.plusOnesShown, 1);
    }
};

QTEST_MAIN(TestPasswordMail)
#include "test_passwordmail.moc"
