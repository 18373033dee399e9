// Drives the built app from inside its own process, the way a customer
// would, for the tests that must see the real process end. Loaded only by
// those tests, through Qt's generic plugin mechanism
// (QT_QPA_GENERIC_PLUGINS=appdriver), so the app carries no test hook.
//
// The script comes in APP_DRIVER_SCRIPT: steps separated by ';', each a verb
// and its arguments separated by blanks. Each step waits until its control
// is shown, then acts:
//   wait NAME              click NAME        type NAME TEXT
//   select NAME ITEMTEXT   key CODE          minimize   hide   close
//   cell NAME COLUMN TEXT  (taps the first row whose cell there shows TEXT)
//   cellat NAME ROW COLUMN answer CAPTION (a message box's button)
//   pick PATH              (answers the shown file dialog with PATH)
//   pause MS               (lets the app run MS milliseconds untouched)
//   painted NAME           (only as the first step: when NAME is first painted,
//                           prints the milliseconds since APP_LAUNCH_NS, a
//                           CLOCK_MONOTONIC time, and ends the app; for the
//                           start-up measurement)
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include "driveractions.h"
#include "monkey.h"

namespace {

using driver::act;

class AppDriver : public QObject {
public:
    explicit AppDriver(const QString& script) {
        for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
            steps_.append(step.trimmed().split(u' ', Qt::SkipEmptyParts));
        }
        if (!steps_.isEmpty() && steps_.first().value(0) == QLatin1String("painted")) {
            watched_ = steps_.first().value(1);
            qApp->installEventFilter(this);
            return;
        }
        connect(&timer_, &QTimer::timeout, this, &AppDriver::tick);
        timer_.start(50);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == watched_) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const double launched = qEnvironmentVariable("APP_LAUNCH_NS").toDouble();
            const double ms = (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - launched) / 1e6;
            std::fprintf(stdout, "painted %s %.2f\n", qPrintable(watched_), ms);
            std::fflush(stdout);
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    void tick() {
        if (next_ >= steps_.size()) {
            timer_.stop();
            return;
        }
        const QStringList& step = steps_.at(next_);
        if (step.value(0) == QLatin1String("pause")) {
            if (!pausing_.isValid()) {
                pausing_.start();
            }
            if (pausing_.elapsed() < step.value(1).toInt()) {
                return;
            }
            pausing_.invalidate();
            ++next_;
            return;
        }
        if (!step.isEmpty() && act(step)) {
            std::fprintf(stderr, "driver: %s\n", qPrintable(step.join(u' ')));
            ++next_;
        }
    }

    QList<QStringList> steps_;
    QString watched_;
    qsizetype next_ = 0;
    QElapsedTimer pausing_;
    QTimer timer_;
};

}  // namespace

class AppDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "appdriver.json")
public:
    QObject* create(const QString&, const QString&) override {
        if (qEnvironmentVariableIsSet("APP_MONKEY_SEED")) {
            return new Monkey(Monkey::Settings::fromEnvironment());
        }
        return new AppDriver(qEnvironmentVariable("APP_DRIVER_SCRIPT"));
    }
};

#include "appdriver.moc"
