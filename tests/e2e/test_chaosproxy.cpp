// The chaos proxy in front of the stand-in spoils each exchange as its seed
// says, the same way on every run: what a client gets for each fault.
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

#include "chaosproxyprocess.h"
#include "standinprocess.h"

namespace {

// Sends plain HTTP requests through the chaos proxy and sets each answer beside the fault the
// proxy logged for it. fetch() turns one exchange into a Got, and faultsOf() pulls the fault names
// out of the proxy's log. The tests pair the two lists by position, so the exchanges must run one
// after another and the log must be complete before it is read.
struct Got {
    int status = 0;  // 0: no status line
    qsizetype claimed = -1;
    QByteArray body;
    bool ok = false;  // the body is the stand-in's config.txt
};

// One exchange on a connection of its own, read to the connection's end.
Got fetch(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    Got got;
    if (!socket.waitForConnected(5000)) {
        return got;
    }
    socket.write(
        "GET http://www.espacobeleza.example/sistema/config.txt HTTP/1.1\r\n"
        "Host: www.espacobeleza.example\r\n\r\n");
    // The loop gathers bytes until the peer closes or 20 seconds pass, because the announced
    // length cannot be trusted to say where the answer ends.
    QByteArray all;
    QElapsedTimer waited;
    waited.start();
    while (socket.state() == QAbstractSocket::ConnectedState && waited.elapsed() < 20000) {
        socket.waitForReadyRead(100);
        all += socket.readAll();
    }
    // Picks up bytes that arrived together with the close, after the last read in the loop.
    all += socket.readAll();
    // Without a complete head the default Got goes back, with status 0; the "cut" case relies on
    // that.
    const qsizetype headEnd = all.indexOf("\r\n\r\n");
    if (!all.startsWith("HTTP/1.1 ") || headEnd < 0) {
        return got;
    }
    // "HTTP/1.1 " is nine characters long, so the three digits at offset 9 are the status:
    // "HTTP/1.1 200 OK" gives 200.
    got.status = all.mid(9, 3).toInt();
    static const QRegularExpression length(QStringLiteral("(?i)\r\ncontent-length:\\s*(\\d+)"));
    const QRegularExpressionMatch m = length.match(QString::fromLatin1(all.left(headEnd)));
    // -1 marks a missing header, which keeps it apart from an announced length of 0, as the
    // "empty" case needs.
    got.claimed = m.hasMatch() ? m.captured(1).toLongLong() : -1;
    got.body = all.mid(headEnd + 4);
    // The length must match as well as the opening text, or a truncated body that still begins
    // with "dominio=" would count as good.
    got.ok = got.status == 200 && got.body.startsWith("dominio=") && got.claimed == got.body.size();
    return got;
}

QStringList faultsOf(const QByteArray& log) {
    QStringList faults;
    for (const QByteArray& line : log.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // The fault is the third word, so "chaos x delay" gives "delay"; other lines in the log
        // are skipped.
        if (words.size() > 2 && words.at(0) == "chaos") {
            faults.append(QString::fromLatin1(words.at(2)));
        }
    }
    return faults;
}

}  // namespace

class TestChaosProxy : public QObject {
    Q_OBJECT
private slots:
    void eachFaultReachesTheClientAsNamed() {
        StandIn server;
        QVERIFY(server.start());
        ChaosProxy chaos;
        QVERIFY(chaos.start(server.port(), 7, 0.8, 300));
        QList<Got> gots;
        for (int i = 0; i < 60; ++i) {
            gots.append(fetch(chaos.port()));
        }
        // Gives the proxy's last log lines time to arrive before they are counted.
        QTest::qWait(200);
        const QStringList faults = faultsOf(chaos.faults());
        // Equal sizes are what make gots.at(i) below valid and tie fault i to exchange i.
        QCOMPARE(faults.size(), gots.size());
        QSet<QString> seen;
        for (qsizetype i = 0; i < faults.size(); ++i) {
            const QString& f = faults.at(i);
            const Got& g = gots.at(i);
            seen.insert(f);
            const QByteArray where = QStringLiteral("exchange %1: %2").arg(i).arg(f).toUtf8();
            // A delayed answer is whole, so the client cannot tell it from a passed one by its
            // content.
            if (f == u"pass" || f == u"delay") {
                QVERIFY2(g.ok, where);
            } else if (f == u"garbage") {
                // The length is honest here; it is the content that no longer begins as the config
                // does.
                QVERIFY2(g.status == 200 && !g.ok && g.claimed == g.body.size(), where);
            } else if (f == u"empty") {
                QVERIFY2(g.status == 200 && g.body.isEmpty() && g.claimed == 0, where);
            } else if (f == u"truncated") {
                QVERIFY2(g.status == 200 && g.body.size() < g.claimed, where);
            } else if (f == u"huge") {
                QVERIFY2(g.status == 200 && g.body.size() == 20 * 1024 * 1024, where);
            } else if (f == u"cut") {
                QVERIFY2(g.status == 0, where);
            } else if (f == u"http-error") {
                QVERIFY2(g.status >= 400, where);
            } else {
                QFAIL(where);
            }
        }
        // The branches above know eight names and any other fails, so eight seen means that every
        // branch was exercised.
        QVERIFY2(seen.size() == 8, qPrintable(QStringList(seen.cbegin(), seen.cend()).join(u' ')));

        // The same seed spoils the same exchanges the same way.
        ChaosProxy again;
        QVERIFY(again.start(server.port(), 7, 0.8, 300));
        for (int i = 0; i < 10; ++i) {
            fetch(again.port());
        }
        QTest::qWait(200);
        // Ten exchanges are enough for the comparison, which takes the first ten faults of the
        // longer run.
        QCOMPARE(faultsOf(again.faults()), faults.mid(0, 10));
    }

    // Spells of calm pass every exchange of theirs, so an errand of several
    // exchanges can get through; the other spells keep spoiling.
    void calmSpellsPassWholeSpells() {
        StandIn server;
        QVERIFY(server.start());
        ChaosProxy chaos;
        // Goes to the proxy as --spell and also cuts the log below, so both sides agree on where a
        // spell begins.
        constexpr int kSpell = 4;
        QVERIFY(chaos.start(server.port(), 7, 1.0, 20,
                            {QStringLiteral("--calm"), QStringLiteral("0.5"),
                             QStringLiteral("--spell"), QString::number(kSpell)}));
        for (int i = 0; i < 10 * kSpell; ++i) {
            fetch(chaos.port());
        }
        QTest::qWait(200);
        const QStringList faults = faultsOf(chaos.faults());
        QCOMPARE(faults.size(), 10 * kSpell);
        int calm = 0;
        for (int spell = 0; spell < 10; ++spell) {
            // Spell 2, for example, covers faults 8 to 11.
            const QStringList these = faults.mid(spell * kSpell, kSpell);
            const qsizetype passed = these.count(QStringLiteral("pass"));
            // A mixture such as three passes and one fault fails: a spell passes whole or has no
            // pass at all.
            QVERIFY2(passed == 0 || passed == kSpell, qPrintable(these.join(u' ')));
            calm += passed == kSpell ? 1 : 0;
        }
        // Both kinds must occur among the ten spells, or the check above would have tested just
        // one of them.
        QVERIFY2(calm > 0 && calm < 10, qPrintable(faults.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestChaosProxy)
#include "test_chaosproxy.moc"
