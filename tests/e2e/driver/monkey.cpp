/*
 * Plays a customer at random inside the app: taps, keys, swipes, texts and whole errands, drawn
 * from a generator seeded by the settings so that a run's draws can be repeated. A single-shot
 * timer calls tick(), which checks the screens, then moves the errand in hand one step on, makes
 * one random event, or ends the run. A second timer measures how late the event loop answers. Both
 * write to standard error through say(), and lastAction_ ties each failure or stall to what was
 * done just before. end() checks the options key, reports, and then leaves the app by one of
 * several ways.
 */
#include "monkey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>

#include "driveractions.h"

namespace {

// The stall timer is due every 100 ms, and being more than 100 ms late counts as a stall: over 200
// ms between two calls.
constexpr int kStallPeriodMs = 100;
constexpr int kStallLimitMs = 100;
// An errand's step waits this long for its control: the chaos proxy may
// hold an answer for 10 s.
constexpr qint64 kStepPatienceMs = 15000;

// The same form as the driver's script: "click a; type b c d" becomes the steps [click, a] and
// [type, b, c, d]. startRoutine() reads the first step of each errand, so a script must not be
// empty.
QList<QStringList> script(const QString& text) {
    QList<QStringList> steps;
    for (const QString& step : text.split(u';', Qt::SkipEmptyParts)) {
        steps.append(step.trimmed().split(u' ', Qt::SkipEmptyParts));
    }
    return steps;
}

// Flushed line by line, so that what was said is already out if the process dies in the next
// action.
void say(const QString& line) {
    std::fprintf(stderr, "monkey: %s\n", qPrintable(line));
    std::fflush(stderr);
}

// The ways out of the app: taken at the end or by the end chance only, so
// that a run lasts.
bool wayOut(const QWidget* w) {
    // Matched by objectName alone. controls() leaves these out and tapPoint() turns away from
    // them; an errand's own steps are not held back.
    static const QStringList kWaysOut{QStringLiteral("botao"), QStringLiteral("btnfinalapli"),
                                      QStringLiteral("btncloseapli"),
                                      QStringLiteral("btnfimdetudo")};
    return kWaysOut.contains(w->objectName());
}

// What a customer would take for a control.
bool control(const QWidget* w) {
    // The focus policy lets in the app's own widgets that take focus but derive from none of the
    // classes named here.
    return w->inherits("QAbstractButton") || w->inherits("QLineEdit") || w->inherits("QComboBox") ||
           w->inherits("QAbstractItemView") || w->inherits("QAbstractSlider") ||
           w->focusPolicy() != Qt::NoFocus;
}

// controls() leaves these widgets out, so taps and texts chosen from its list do not wander
// through the disk. The dialog is left by the pick step or by the cancel in randomEvent().
bool insideFileDialog(const QWidget* w) {
    return qobject_cast<const QFileDialog*>(w->window()) != nullptr;
}

// The profile's fields that the monkey's own errands log in and mail with:
// a random text saved there would lock the rest of the campaign out.
bool credential(const QLineEdit* e) {
    static const QStringList kCredentials{QStringLiteral("cadlogin"), QStringLiteral("cadsenha"),
                                          QStringLiteral("cademail")};
    return kCredentials.contains(e->objectName());
}

}  // namespace

// Only the event count keeps its preset value when its variable is unset. The others then become
// 0, empty or false, which turns off the random end, the screen check, the upload errand and the
// trace.
Monkey::Settings Monkey::Settings::fromEnvironment() {
    Settings s;
    s.seed = qEnvironmentVariable("APP_MONKEY_SEED").toULongLong();
    s.run = qEnvironmentVariableIntValue("APP_MONKEY_RUN");
    if (qEnvironmentVariableIsSet("APP_MONKEY_EVENTS")) {
        s.events = qEnvironmentVariableIntValue("APP_MONKEY_EVENTS");
    }
    s.endChance = qEnvironmentVariable("APP_MONKEY_END_CHANCE").toDouble();
    // "1,2,,5" gives the screens 1, 2 and 5: the empty part is skipped, since toInt() would make
    // it screen 0.
    for (const QString& n : qEnvironmentVariable("APP_MONKEY_SCREENS").split(u',')) {
        if (!n.isEmpty()) {
            s.screens.insert(n.toInt());
        }
    }
    s.picture = qEnvironmentVariable("APP_MONKEY_PICTURE");
    s.trace = qEnvironmentVariableIntValue("APP_MONKEY_TRACE") == 1;
    return s;
}

// The factor keeps the runs of neighbouring seeds apart: seed 2 run 5 gives 2000011 and seed 3 run
// 5 gives 3000014. The same pair gives the same sequence of draws.
Monkey::Monkey(Settings settings)
    : settings_(std::move(settings)), rng_(settings_.seed * 1000003ULL + quint64(settings_.run)) {
    const QString logIn = QStringLiteral(
        "wait btnentrar; type txtlogin demo; type txtsenha demo123; click btnentrar");
    // Each errand is a name, its steps and, for login, a weight of its own. The first step's
    // control decides when an errand can start, so it has to be one that is shown on the screen
    // where the errand begins.
    routines_ = {
        {QStringLiteral("login"), script(logIn), 8},
        {QStringLiteral("password-mail"),
         script(QStringLiteral("click btnesqueci; type campo mariana@espacobeleza.example; "
                               "click btnsenha; click btnvoltasenha"))},
        // The notice's one button ends the app: the run ends with it.
        {QStringLiteral("not-authorised"),
         script(QStringLiteral("wait btnentrar; type txtlogin pendente; type txtsenha demo123; "
                               "click btnentrar; click btncloseapli"))},
        {QStringLiteral("booking"),
         script(QStringLiteral("click btnwh1; click btnaddagenda; select combofunc Bruno Carvalho; "
                               "cell lista 1 AGENDAR; select comboservice Barba; click btnagendar; "
                               "click btnnao; click btmenu"))},
        {QStringLiteral("cancellation"),
         script(QStringLiteral("click btnwh1; click btnconsultaagenda; "
                               "cellat itensagendados 0 5; answer Sim"))},
        {QStringLiteral("profile-save"),
         script(QStringLiteral("click btnravipe; type cadcidade Campinas; click btnsalvarcad; "
                               "answer OK; click botox"))},
    };
    // Without a picture there is nothing to answer the dialog with, so the errand is not offered
    // at all.
    if (!settings_.picture.isEmpty()) {
        routines_.append({QStringLiteral("upload"),
                          script(QStringLiteral("click btnravipe; click btnarquivo; pick ") +
                                 settings_.picture + QStringLiteral("; click botox"))});
    }
    say(QStringLiteral("seed %1 run %2 events %3")
            .arg(settings_.seed)
            .arg(settings_.run)
            .arg(settings_.events));
    ticker_.setSingleShot(true);
    connect(&ticker_, &QTimer::timeout, this, &Monkey::tick);
    schedule(50);
    connect(&stallTimer_, &QTimer::timeout, this, &Monkey::stallCheck);
    // The app may end itself (a random tap on a way out): the figures still go.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // end() sets the same flag before it reports, so a run that ends by the monkey's hand does
        // not print its figures twice.
        if (!ending_) {
            ending_ = true;
            report(QStringLiteral("app"));
        }
    });
}

// Starting a running single-shot timer replaces its time, so there is one tick pending at most and
// the last call decides when it comes.
void Monkey::schedule(int ms) {
    ticker_.start(ms);
}

// Counts and goes on: a failure does not end the run. The line carries the seed, run and event
// number needed to find the same moment again.
void Monkey::fail(const QString& what) {
    ++failures_;
    say(QStringLiteral("fail %1 (seed %2 run %3 event %4 after %5)")
            .arg(what)
            .arg(settings_.seed)
            .arg(settings_.run)
            .arg(events_)
            .arg(lastAction_));
}

void Monkey::stallCheck() {
    // restart() returns the time since the last call and begins anew. 250 ms since then makes 150
    // ms late, a stall; 180 ms makes 80 ms late, which only enters the worst figure.
    const qint64 late = sinceStall_.restart() - kStallPeriodMs;
    worstLateness_ = std::max(worstLateness_, late);
    if (late > kStallLimitMs) {
        ++stalls_;
        say(QStringLiteral("stall %1 ms after %2").arg(late).arg(lastAction_));
    }
}

void Monkey::checkScreen() {
    QWidget* stage = driver::window();
    if (!stage) {
        return;
    }
    // Only names that are "screen" and digits throughout count, and only direct children of the
    // stage, so a widget within a screen is not taken for one.
    static const QRegularExpression screenName(QStringLiteral("^screen(\\d+)$"));
    int current = -1;
    for (QWidget* w : stage->findChildren<QWidget*>(screenName, Qt::FindDirectChildrenOnly)) {
        // isHidden() asks about the widget itself. isVisible() would be false for each screen
        // while the stage is hidden, and the current one would go unseen.
        if (!w->isHidden()) {
            if (current >= 0) {
                fail(QStringLiteral("two screens shown"));
            }
            current = screenName.match(w->objectName()).captured(1).toInt();
        }
    }
    if (current < 0) {
        return;  // none yet: before screen 1
    }
    if (!stallTimer_.isActive()) {
        // Measured from the first screen on: loading the libraries is not
        // the event loop's business.
        sinceStall_.start();
        // The clock is started along with the timer, since stallCheck() reads it at its first
        // call.
        stallTimer_.start(kStallPeriodMs);
    }
    // A screen is compared with the registered ones on its first showing only, so a wrong one
    // fails once and not at each tick. An empty list accepts them all.
    if (!visited_.contains(current)) {
        visited_.insert(current);
        if (!settings_.screens.isEmpty() && !settings_.screens.contains(current)) {
            fail(QStringLiteral("screen %1 is not registered").arg(current));
        }
    }
}

void Monkey::tick() {
    checkScreen();
    // No new tick is scheduled here, so the ticker rests once the end has begun.
    if (ending_) {
        return;
    }
    if (!driver::window()) {
        schedule(50);
        return;
    }
    // An errand goes on before the limits below are looked at, so it is finished or given up
    // before the run ends. Its steps do not count as events.
    if (routine_ >= 0) {
        stepRoutine();
        schedule(60);
        return;
    }
    // With an end chance of 0.01 a run lasts about 100 events on average, unless the event limit
    // comes first. At 0 no number is drawn.
    if (events_ >= settings_.events ||
        (settings_.endChance > 0 && rng_.generateDouble() < settings_.endChance)) {
        end();
        return;
    }
    ++events_;
    // Scheduled first: an event may run a loop of its own (a widget's modal
    // box), and the monkey goes on inside it as a customer would.
    schedule(5 + int(rng_.bounded(60)));
    randomEvent();
    if (settings_.trace) {
        say(QStringLiteral("event %1 %2").arg(events_).arg(lastAction_));
    }
}

void Monkey::randomEvent() {
    // A file dialog left open is answered with a cancel now and then.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(top);
        // Left alone three times in four, and the turn then goes on to an ordinary event while the
        // dialog stays open.
        if (dialog && dialog->isVisible() && rng_.bounded(4) == 0) {
            lastAction_ = QStringLiteral("cancel the file dialog");
            dialog->reject();
            return;
        }
    }
    const quint32 roll = rng_.bounded(100);
    // When no errand can start, the roll falls through to tapControl(), whose share then grows
    // from 24 to 40 in 100. The later bounds are running totals: 40 to 45 taps a point, 46 to 49
    // presses a key, and 76 to 99 pauses.
    if (roll < 16 && startRoutine()) {
        return;
    }
    if (roll < 40) {
        tapControl();
    } else if (roll < 46) {
        tapPoint();
    } else if (roll < 50) {
        pressKey();
    } else if (roll < 58) {
        swipe(true);
    } else if (roll < 63) {
        swipe(false);
    } else if (roll < 71) {
        typeText();
    } else if (roll < 76) {
        chooseItem();
    } else {
        // Frames go by: the clips and answers move on untouched.
        lastAction_ = QStringLiteral("pause");
        // Replaces the short wait that tick() has already set, so the pause lasts 100 to 599 ms.
        schedule(100 + int(rng_.bounded(500)));
    }
}

bool Monkey::startRoutine() {
    QList<int> ready;
    for (int i = 0; i < routines_.size(); ++i) {
        const QStringList& first = routines_.at(i).steps.first();
        // The second word of the first step is taken as a widget's name, so an errand has to open
        // with a verb such as wait or click.
        if (first.size() > 1 && driver::shown(first.at(1))) {
            ready.append(i);
        }
    }
    if (ready.isEmpty()) {
        return false;
    }
    int total = 0;
    for (int i : ready) {
        total += routines_.at(i).weight;
    }
    // A draw by weight: with weights 8 and 1 the total is 9, the draws 0 to 7 take the first
    // errand and 8 takes the second. Each weight is taken off until the rest falls below 0.
    int pick = int(rng_.bounded(quint32(total)));
    for (int i : ready) {
        pick -= routines_.at(i).weight;
        if (pick < 0) {
            routine_ = i;
            break;
        }
    }
    routineStep_ = 0;
    // Only the choice is made here; the first step is carried out by the next tick.
    stepWaited_.start();
    lastAction_ = routines_.at(routine_).name;
    return true;
}

// Makes one attempt at the current step for each tick. The waiting time starts anew after each
// step done, so the patience holds for a step and not for the whole errand.
void Monkey::stepRoutine() {
    const Routine& r = routines_.at(routine_);
    const QStringList& step = r.steps.at(routineStep_);
    if (driver::act(step)) {
        lastAction_ = r.name + QStringLiteral(": ") + step.join(u' ');
        if (settings_.trace) {
            say(lastAction_);
        }
        ++routineStep_;
        stepWaited_.start();
        // Leaving the errand here keeps routineStep_ from being used past the last step.
        if (routineStep_ == r.steps.size()) {
            ++finished_[r.name];
            routine_ = -1;
        }
        return;
    }
    // Giving up is counted and shown in the report but is not a failure: the control may have gone
    // because the app moved on to another screen.
    if (stepWaited_.elapsed() > kStepPatienceMs) {
        ++abandoned_[r.name];
        routine_ = -1;
    }
}

QList<QWidget*> Monkey::controls() const {
    QList<QWidget*> all;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible() || !w->isEnabled() || !w->window()->isVisible() ||
            insideFileDialog(w) || wayOut(w)) {
            continue;
        }
        if (control(w)) {
            all.append(w);
        }
    }
    return all;
}

// For a width of 320 the x runs from 0 to 319. A side of 0 is taken as 1, so the bound is never 0
// and the point is at 0.
QPoint Monkey::anyPoint(QWidget* w) {
    return {int(rng_.bounded(quint32(std::max(1, w->width())))),
            int(rng_.bounded(quint32(std::max(1, w->height()))))};
}

void Monkey::tapControl() {
    const QList<QWidget*> all = controls();
    if (all.isEmpty()) {
        return;
    }
    QWidget* w = all.at(int(rng_.bounded(quint32(all.size()))));
    // An item view gets its mouse events through its viewport, so that is what is tapped, and it
    // is the viewport's name that is logged.
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        w = view->viewport();
    }
    const QPoint at = rng_.bounded(2) ? w->rect().center() : anyPoint(w);
    lastAction_ = QStringLiteral("tap %1 %2").arg(w->objectName(), w->metaObject()->className());
    driver::tap(w, at);
}

void Monkey::tapPoint() {
    QWidget* stage = driver::window();
    const QPoint at = anyPoint(stage);
    // childAt() gives the deepest visible child at the point, or null on bare stage, which is then
    // tapped itself.
    QWidget* target = stage->childAt(at);
    target = target ? target : stage;
    if (wayOut(target)) {
        return;
    }
    lastAction_ = QStringLiteral("tap at %1,%2").arg(at.x()).arg(at.y());
    driver::tap(target, target->mapFrom(stage, at));
}

// Also the way out for typeText() when there is no field to fill. The list holds 95, the code that
// optionsKeyCheck() expects the options panel to answer.
void Monkey::pressKey() {
    static constexpr std::array<int, 18> kKeys{Qt::Key_A,
                                               Qt::Key_Z,
                                               Qt::Key_0,
                                               Qt::Key_9,
                                               Qt::Key_Space,
                                               Qt::Key_Return,
                                               Qt::Key_Enter,
                                               Qt::Key_Escape,
                                               Qt::Key_Back,
                                               Qt::Key_Backspace,
                                               Qt::Key_Tab,
                                               Qt::Key_Left,
                                               Qt::Key_Right,
                                               Qt::Key_Up,
                                               Qt::Key_Down,
                                               Qt::Key_Menu,
                                               95,
                                               Qt::Key_NumberSign};
    const int key = kKeys[rng_.bounded(quint32(kKeys.size()))];
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && credential(e)) {
        e->clearFocus();  // its keys go to the stage instead
    }
    lastAction_ = QStringLiteral("key %1").arg(key);
    driver::key(key);
}

// The target is the widget under the starting point, and it gets the whole gesture even when the
// moves leave its area, as a pressed widget does in Qt.
void Monkey::swipe(bool straight) {
    QWidget* stage = driver::window();
    const QPoint from = anyPoint(stage);
    QPoint to = anyPoint(stage);
    if (straight) {
        to.setY(from.y());
    }
    QWidget* target = stage->childAt(from);
    target = target ? target : stage;
    lastAction_ = QStringLiteral("%1 %2,%3 to %4,%5")
                      .arg(straight ? QStringLiteral("swipe") : QStringLiteral("drag"))
                      .arg(from.x())
                      .arg(from.y())
                      .arg(to.x())
                      .arg(to.y());
    const auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        const QPoint local = target->mapFrom(stage, at);
        QMouseEvent e(type, QPointF(local), QPointF(stage->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    // A handler may delete the widget in the middle of the gesture. The guarded pointer then turns
    // null and the rest is not sent.
    const QPointer<QWidget> alive(target);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    constexpr int kMoves = 6;
    for (int i = 1; i <= kMoves && alive; ++i) {
        // From (100,50) to (160,80) the six moves go by 10 and 5: the first is at (110,55), the
        // last at (160,80), where the release follows.
        send(QEvent::MouseMove, from + (to - from) * i / kMoves, Qt::NoButton, Qt::LeftButton);
    }
    if (alive) {
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
}

QString Monkey::anyText() {
    // Ordinary words stand beside texts that try parsing, markup and layout: a month 13, tags and
    // quotes, accents, emoji and 300 letters in a row.
    static const std::array<QString, 8> kTexts{
        QStringLiteral("demo"),
        QStringLiteral("demo123"),
        QStringLiteral("São Paulo – Ação"),
        QStringLiteral("<b>&amp;</b>'\"%00"),
        QStringLiteral("2027-13-45"),
        QString(300, u'x'),
        QStringLiteral("😀🎉"),
        QString(),
    };
    return kTexts[rng_.bounded(quint32(kTexts.size()))];
}

void Monkey::typeText() {
    QList<QLineEdit*> edits;
    for (QWidget* w : controls()) {
        // Login and mail fields are left out, as the errands depend on what the profile holds in
        // them.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !credential(e)) {
            edits.append(e);
        }
    }
    if (edits.isEmpty()) {
        pressKey();
        return;
    }
    QLineEdit* e = edits.at(int(rng_.bounded(quint32(edits.size()))));
    lastAction_ = QStringLiteral("type into %1").arg(e->objectName());
    e->setFocus();
    e->setText(anyText());
}

void Monkey::chooseItem() {
    QList<QComboBox*> combos;
    for (QWidget* w : controls()) {
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->count() > 0) {
            combos.append(c);
        }
    }
    if (combos.isEmpty()) {
        tapControl();
        return;
    }
    QComboBox* c = combos.at(int(rng_.bounded(quint32(combos.size()))));
    const int index = int(rng_.bounded(quint32(c->count())));
    lastAction_ = QStringLiteral("choose %1 in %2").arg(index).arg(c->objectName());
    c->setCurrentIndex(index);
    // Emitted by hand as in the select step, and also when the drawn item is the current one, as
    // choosing it again would do.
    emit c->activated(index);
}

// Passes when the key changes whether the panel is shown, in either direction. The panel is looked
// for among all widgets, because driver::shown() would not find it while hidden.
void Monkey::optionsKeyCheck() {
    QWidget* stage = driver::window();
    QWidget* panel = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("botao")) {
            panel = w;
        }
    }
    if (!stage || !stage->isVisible() || !panel) {
        fail(QStringLiteral("no stage or options panel at the end"));
        return;
    }
    // An open drop-down list holds the keys, as on the phone: the customer
    // closes it first.
    for (int guard = 0; QApplication::activePopupWidget() && guard < 5; ++guard) {
        QApplication::activePopupWidget()->close();
    }
    const bool before = panel->isVisibleTo(stage);
    QWidget* focus = QApplication::focusWidget();
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    // Gathered before the key is sent, since the key may move the focus or open something, and the
    // message should tell what stood in its way.
    const QString where =
        QStringLiteral("focus %1 %2, popup %3, modal %4")
            .arg(focus ? focus->objectName() : QString(),
                 focus ? QString::fromLatin1(focus->metaObject()->className()) : QString(),
                 popup ? QString::fromLatin1(popup->metaObject()->className()) : QString(),
                 modal ? QString::fromLatin1(modal->metaObject()->className()) : QString());
    driver::key(95);
    if (panel->isVisibleTo(stage) == before) {
        fail(QStringLiteral("the options key did not answer (%1)").arg(where));
    }
}

// The order matters: the flag first, so that ticks and the quit handler keep still; then the key
// check, so that its failure is counted; then the report, as the app may be gone after the last
// action.
void Monkey::end() {
    ending_ = true;
    optionsKeyCheck();
    static const std::array<QString, 5> kWays{
        QStringLiteral("botao"), QStringLiteral("btnfinalapli"), QStringLiteral("close"),
        QStringLiteral("hide"), QStringLiteral("minimize")};
    QString way = kWays[rng_.bounded(quint32(kWays.size()))];
    // This button is on view only at times. Without it the options panel stands in, which so gets
    // two draws in five instead of one.
    if (way == QLatin1String("btnfinalapli") && !driver::shown(way)) {
        way = QStringLiteral("botao");
    }
    report(way);
    QWidget* stage = driver::window();
    if (way == QLatin1String("botao")) {
        // The options panel is shown by the check above unless it was already.
        QWidget* panel = driver::shown(way);
        if (!panel) {
            // If the panel was open before the check, the check's key has closed it, and a second
            // key brings it back. Closing the stage is the last resort.
            driver::key(95);
            panel = driver::shown(way);
        }
        if (panel) {
            driver::tap(panel, panel->rect().center());
        } else {
            stage->close();
        }
    } else if (way == QLatin1String("btnfinalapli")) {
        QWidget* b = driver::shown(way);
        driver::tap(b, b->rect().center());
    } else {
        // The remaining ways are verbs of act() that need no argument, so the word alone makes a
        // whole step.
        driver::act({way});
    }
}

void Monkey::report(const QString& way) {
    QStringList visited;
    for (int n : visited_) {
        visited.append(QString::number(n));
    }
    // Compared as numbers: as text, screen 10 would come before screen 2.
    std::sort(visited.begin(), visited.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList errands;
    for (auto it = finished_.cbegin(); it != finished_.cend(); ++it) {
        errands.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
    }
    QStringList dropped;
    for (auto it = abandoned_.cbegin(); it != abandoned_.cend(); ++it) {
        dropped.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
    }
    say(QStringLiteral("done seed %1 run %2 events %3 stalls %4 worst %5 ms failures %6 "
                       "screens %7 errands %8 abandoned %9 end %10")
            .arg(settings_.seed)
            .arg(settings_.run)
            .arg(events_)
            .arg(stalls_)
            .arg(worstLateness_)
            .arg(failures_)
            .arg(visited.join(u','), errands.join(u','), dropped.join(u','), way));
}
