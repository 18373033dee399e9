#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator64>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QWidget;

// A seeded monkey inside the app's process: random taps, keys, swipes,
// drags, typing, choices and pauses over whatever is shown, with now and then
// a whole customer errand (a booking, a cancellation, a profile save, an
// upload, a password mail, a customer not yet authorised) so that those
// finish too and every screen is reached. After its events it checks that the
// options key still answers and ends the app by one of its ways; it may also
// end it early. It reports on standard error, one line each:
//   monkey: stall MS after ACTION     the event loop was late by MS
//   monkey: fail WHAT                 a broken rule
//   monkey: done ...                  the run's figures
class Monkey : public QObject {
public:
    struct Settings {
        quint64 seed = 1;
        int run = 0;           // the run's number under that seed
        int events = 1000;     // random events before the end
        double endChance = 0;  // per event, of ending the app early
        QSet<int> screens;     // the registry's numbers
        QString picture;       // the file an upload picks
        bool trace = false;    // says each event
        static Settings fromEnvironment();
    };

    explicit Monkey(Settings settings);

private:
    struct Routine {
        QString name;
        QList<QStringList> steps;
        int weight = 1;  // its chances against the others ready with it
    };

    void tick();
    void checkScreen();
    void stallCheck();
    void randomEvent();
    bool startRoutine();
    void stepRoutine();
    void end();
    void report(const QString& way);
    void optionsKeyCheck();
    void fail(const QString& what);
    void schedule(int ms);

    void tapControl();
    void tapPoint();
    void pressKey();
    void swipe(bool straight);
    void typeText();
    void chooseItem();

    QList<QWidget*> controls() const;
    QPoint anyPoint(QWidget* w);
    QString anyText();

    Settings settings_;
    QRandomGenerator64 rng_;
    QList<Routine> routines_;
    int routine_ = -1;
    qsizetype routineStep_ = 0;
    QElapsedTimer stepWaited_;
    int events_ = 0;
    bool ending_ = false;
    QString lastAction_ = QStringLiteral("start");
    QTimer ticker_;
    QTimer stallTimer_;
    QElapsedTimer sinceStall_;
    int stalls_ = 0;
    qint64 worstLateness_ = 0;
    QMap<QString, int> finished_;
    QMap<QString, int> abandoned_;
    QSet<int> visited_;
    int failures_ = 0;
};
