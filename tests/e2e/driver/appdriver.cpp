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
//   painted NAME           (only as the first step: when NAME is first painted,
//                           prints the milliseconds since APP_LAUNCH_NS, a
//                           CLOCK_MONOTONIC time, and ends the app; for the
//                           start-up measurement)
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

QWidget* shown(const QString& name) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == name && w->isVisible() && w->isEnabled()) {
            return w;
        }
    }
    return nullptr;
}

QWidget* window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("stage")) {
            return w;
        }
    }
    return nullptr;
}

void tap(QWidget* target, const QPoint& at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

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
        if (!step.isEmpty() && act(step)) {
            std::fprintf(stderr, "driver: %s\n", qPrintable(step.join(u' ')));
            ++next_;
        }
    }

    // True once the step is done; false to try again at the next tick.
    static bool act(const QStringList& step) {
        const QString& verb = step.at(0);
        if (verb == QLatin1String("minimize") || verb == QLatin1String("hide") ||
            verb == QLatin1String("close")) {
            QWidget* w = window();
            if (!w || !w->isVisible()) {
                return false;
            }
            if (verb == QLatin1String("minimize")) {
                w->showMinimized();
            } else if (verb == QLatin1String("hide")) {
                w->hide();
            } else {
                w->close();
            }
            return true;
        }
        if (verb == QLatin1String("key") && step.size() > 1) {
            QWidget* w = window();
            if (!w) {
                return false;
            }
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            const int key = step.at(1).toInt();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
            return true;
        }
        if (step.size() < 2) {
            return true;
        }
        QWidget* w = shown(step.at(1));
        if (!w) {
            return false;
        }
        if (verb == QLatin1String("click")) {
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                tap(button, button->rect().center());
            } else {
                tap(w, w->rect().center());
            }
        } else if (verb == QLatin1String("type") && step.size() > 2) {
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                edit->setFocus();
                edit->setText(step.mid(2).join(u' '));
            }
        } else if (verb == QLatin1String("select") && step.size() > 2) {
            auto* combo = qobject_cast<QComboBox*>(w);
            const int index = combo ? combo->findText(step.mid(2).join(u' ')) : -1;
            if (index < 0) {
                return false;
            }
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        } else if (verb == QLatin1String("cell") && step.size() > 3) {
            auto* view = qobject_cast<QAbstractItemView*>(w);
            const QAbstractItemModel* model = view ? view->model() : nullptr;
            const int column = step.at(2).toInt();
            const QString text = step.mid(3).join(u' ');
            int row = 0;
            while (model && row < model->rowCount() &&
                   model->index(row, column).data().toString() != text) {
                ++row;
            }
            if (!model || row >= model->rowCount()) {
                return false;
            }
            const QModelIndex index = model->index(row, column);
            view->scrollTo(index);
            tap(view->viewport(), view->visualRect(index).center());
        }
        return true;
    }

    QList<QStringList> steps_;
    QString watched_;
    qsizetype next_ = 0;
    QTimer timer_;
};

}  // namespace

class AppDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "appdriver.json")
public:
    QObject* create(const QString&, const QString&) override {
        return new AppDriver(qEnvironmentVariable("APP_DRIVER_SCRIPT"));
    }
};

#include "appdriver.moc"
