// The desktop's picture sources: the picker opens without waiting and hands
// back one file or a cancel; neither it nor the camera counts as the app
// going to the background; without a video input the camera has nothing
// to open.
#include <QApplication>
#include <QCameraDevice>
#include <QFile>
#include <QFileDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/desktop/desktopcamera.h"
#include "platform/desktop/desktoplifecycle.h"
#include "platform/desktop/desktoppicturelibrary.h"

class TestPictureSources : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pickerOpensWithoutWaitingAndHandsBackTheFile() {
        QWidget stage;
        stage.resize(800, 480);
        stage.show();
        platform::DesktopLifecycle life({});
        life.watch(&stage);
        QSignalSpy off(&life, &platform::AppLifecycle::deactivated);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("minha foto #1.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not really a picture");
        file.close();

        platform::DesktopPictureLibrary library(&stage);
        QVERIFY(library.available());
        QSignalSpy picked(&library, &platform::PictureSource::picked);
        QSignalSpy canceled(&library, &platform::PictureSource::canceled);
        library.open();  // returns at once: nothing waits on the picker
        QFileDialog* dialog = library.dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        library.open();  // already open: still one picker
        QCOMPARE(stage.findChildren<QFileDialog*>().size(), 1);
        dialog->setDirectory(dir.path());
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // as the "Abrir" button does
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(canceled.size(), 0);
        QTRY_VERIFY(!library.dialog());
        QCOMPARE(off.size(), 0);
        QVERIFY(stage.isVisible());
    }

    // A name typed that is not there: Qt's own check would open a warning box
    // in a loop of its own; the picker reports the failure instead.
    void pickerRefusesAMissingFileWithoutABoxOfItsOwn() {
        QWidget stage;
        stage.show();
        QTemporaryDir dir;
        platform::DesktopPictureLibrary library(&stage);
        QSignalSpy picked(&library, &platform::PictureSource::picked);
        QSignalSpy failed(&library, &platform::PictureSource::failed);
        library.open();
        QFileDialog* dialog = library.dialog();
        QVERIFY(dialog);
        dialog->setDirectory(dir.path());
        dialog->selectFile(dir.filePath(QStringLiteral("nao-existe.png")));
        // A box opened by accept() would hold this call in its own loop until
        // the timer closes it, and it would be seen here.
        bool boxSeen = false;
        QTimer::singleShot(200, [&boxSeen] {
            if (QWidget* box = QApplication::activeModalWidget();
                box && qobject_cast<QMessageBox*>(box)) {
                boxSeen = true;
                box->close();
            }
        });
        static_cast<QDialog*>(dialog)->accept();
        QCOMPARE(picked.size(), 0);
        QCOMPARE(failed.size(), 1);
        QTest::qWait(300);
        QVERIFY(!boxSeen);
    }

    void pickerCancelIsOneCancel() {
        QWidget stage;
        stage.show();
        platform::DesktopPictureLibrary library(&stage);
        QSignalSpy picked(&library, &platform::PictureSource::picked);
        QSignalSpy canceled(&library, &platform::PictureSource::canceled);
        library.open();
        QVERIFY(library.dialog());
        library.dialog()->reject();
        QCOMPARE(canceled.size(), 1);
        QCOMPARE(picked.size(), 0);
        QTRY_VERIFY(!library.dialog());
        // Open again after a cancel.
        library.open();
        QVERIFY(library.dialog());
    }

    // Qt writes its settings file, with a disk sync, whenever a picker is
    // destroyed: the stage keeps one picker, so no pick waits on the disk.
    void oneStagePickerServesEveryPick() {
        const QString settings =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/QtProject.conf");
        QFile::remove(settings);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foto.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto stage = std::make_unique<QWidget>();
        stage->show();
        QPointer<QFileDialog> first;
        for (int round = 0; round < 3; ++round) {
            // A library of its own each time, as each visit of the profile has.
            platform::DesktopPictureLibrary library(stage.get());
            QSignalSpy picked(&library, &platform::PictureSource::picked);
            library.open();
            QFileDialog* dialog = library.dialog();
            QVERIFY(dialog);
            if (!first) {
                first = dialog;
            }
            QCOMPARE(dialog, first.data());
            dialog->setDirectory(dir.path());
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
            QCOMPARE(picked.size(), 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(first);
            QVERIFY(!QFile::exists(settings));
        }
        // An earlier library hears nothing of a later one's pick.
        platform::DesktopPictureLibrary earlier(stage.get());
        platform::DesktopPictureLibrary later(stage.get());
        QSignalSpy earlierPicked(&earlier, &platform::PictureSource::picked);
        QSignalSpy earlierCanceled(&earlier, &platform::PictureSource::canceled);
        earlier.open();
        earlier.dialog()->reject();
        QCOMPARE(earlierCanceled.size(), 1);
        later.open();
        QVERIFY(!earlier.dialog());
        later.dialog()->reject();
        QCOMPARE(earlierCanceled.size(), 1);
        QCOMPARE(earlierPicked.size(), 0);
        stage.reset();
        QVERIFY(!first);
        QVERIFY(QFile::exists(settings));  // written once, with the stage
    }

    void cameraWithoutVideoInputOpensNothing() {
        if (!QMediaDevices::videoInputs().isEmpty()) {
            QSKIP("this machine has a camera");
        }
        QWidget stage;
        stage.show();
        platform::DesktopCamera camera(&stage);
        QVERIFY(!camera.available());
        QSignalSpy any(&camera, &platform::PictureSource::failed);
        camera.open();
        QVERIFY(!camera.view());
        QCOMPARE(stage.findChildren<QWidget*>().size(), 0);
        QCOMPARE(any.size(), 0);
    }
};

QTEST_MAIN(TestPictureSources)
#include "test_picturesources.moc"
