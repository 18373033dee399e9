// The social bar against the stand-in: the demo business lists its video
// channel and four pages; the video icon leads to the videos, the blog icon
// hands the blog's address to the device.
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "e2esteps.h"

namespace {

QAbstractButton* icon(MainView& view, const char* name) {
    return view.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

}  // namespace

class TestEndToEndSocial : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void iconsLeadToVideosAndOut() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        std::unique_ptr<MainView> view = startedStage(platform, server);
        logIn(*view, QStringLiteral("demo"));
        QCOMPARE(view->currentNumber(), 2);

        for (const char* name : {"youtube", "blog", "twiter", "orkut", "facebook"}) {
            QTRY_VERIFY2_WITH_TIMEOUT(icon(*view, name) && icon(*view, name)->isVisible(), name,
                                      10000);
        }
        QVERIFY(view->findChild<QLabel*>(QStringLiteral("nasredes"))->isVisible());
        // The menu never shows the +1 button.
        QCOMPARE(platform.plusOnesShown, 0);

        QTest::mouseClick(icon(*view, "youtube"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 60, 5000);

        view->goTo(2);
        QTRY_VERIFY_WITH_TIMEOUT(icon(*view, "blog") && icon(*view, "blog")->isVisible(), 10000);
        QTest::mouseClick(icon(*view, "blog"), Qt::LeftButton);
        QCOMPARE(platform.addressOpener.opened.size(), 1);
        const QUrl blog = platform.addressOpener.opened.first();
        QCOMPARE(blog.scheme(), QStringLiteral("http"));
        QVERIFY2(blog.host().startsWith(QStringLiteral("www.")), qPrintable(blog.toString()));
        QCOMPARE(blog.path(), QStringLiteral("/blog"));
        QCOMPARE(view->currentNumber(), 2);
    }
};

QTEST_MAIN(TestEndToEndSocial)
#include "test_e2e_social.moc"
