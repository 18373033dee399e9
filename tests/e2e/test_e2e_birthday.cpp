// The birthday greeting against the stand-in business server: the demo
// customer's birthday falls in the stand-in clock's month, so a login a few
// days before it is greeted with the days left.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "e2esteps.h"
#include "services/birthdaycard.h"
#include "services/birthdayfireworks.h"
#include "services/birthdaysession.h"
#include "services/fireworkseffect.h"

using services::BirthdayFireworks;

class TestEndToEndBirthday : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void greetedDaysBeforeTheBirthday() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        // The stand-in's day is 2027-01-04; the device's is a few days on.
        platform.clock_.at = QDateTime(QDate(2027, 1, 9), QTime(10, 0));
        Subsystems subsystems;
        std::unique_ptr<MainView> view =
            testsupport::makeView(platform, server.proxy(), false, {}, &subsystems);
        subsystems.birthday->sounds = false;
        testsupport::showAndStart(*view);
        logIn(*view, QStringLiteral("demo"));
        QCOMPARE(view->currentNumber(), 2);

        const QString nascimento = view->state().identity.nascimento.value_or(QString());
        QVERIFY2(nascimento.startsWith(QStringLiteral("1990-01-")), qPrintable(nascimento));
        const int day = nascimento.mid(8, 2).toInt();
        QVERIFY(day > 9);
        const QString left = QString::number(day - 9);
        QCOMPARE(subsystems.birthday->check.faltam, left);

        auto* box = view->findChild<BirthdayFireworks*>("animaaniversario");
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(box->isGreeting(), 10000);
        services::BirthdayCard* card = box->saidatexto;
        QVERIFY(card->isVisible());
        QVERIFY(card->dias->isVisible());
        QCOMPARE(card->textofaltam->text(), left);
        QCOMPARE(card->nome->text(),
                 services::BirthdayCard::firstName(view->state().identity.nome.value_or("")));
        QVERIFY(card->textosaida->text().contains(
            view->state().config.cliente.value_or("?").toHtmlEscaped()));
        // The fireworks run on the app's own frames.
        QTRY_VERIFY_WITH_TIMEOUT(box->effect() && box->effect()->flareList.liveCount() > 0, 10000);

        QTest::mouseClick(box->treco, Qt::LeftButton);
        QVERIFY(box->isClosed());
        QVERIFY(!box->effect());
        QVERIFY(!view->findChild<QWidget*>("fundoniver")->isVisible());
        QVERIFY(view->findChild<QPushButton*>("btnwh1")->isVisible());
    }
};

QTEST_MAIN(TestEndToEndBirthday)
#include "test_e2e_birthday.moc"
