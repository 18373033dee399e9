/*
 * Puts the birthday greeting on one menu: a backdrop that covers it and the fireworks box above.
 * runTest() opens the box only when the session's test says so, and leave() ends whatever is
 * running.
 */
#include "services/birthdaygreeting.h"

#include <QPainter>
#include <QWidget>

#include "app/designarea.h"
#include "services/birthdayfireworks.h"
#include "services/birthdaysession.h"

namespace services {

namespace {

// Night falls over the menu behind the greeting; it takes the taps meant for
// the menu while the greeting shows.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("fundoniver"));
        DesignArea::place(this, QRect(0, 0, DesignArea::kWidth, DesignArea::kHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0, 8, 32, 246));
        g.setColorAt(1, QColor(0, 40, 88, 240));
        p.fillRect(rect(), g);
    }
};

}  // namespace

BirthdayGreeting::BirthdayGreeting(QWidget& menu, BirthdaySession& session)
    : QObject(&menu), session_(session) {
    // The backdrop comes first because the box takes it as an argument. It is hidden explicitly,
    // or it would appear together with the menu; the box shows it when the greeting starts.
    fundoniver = new Backdrop(&menu);
    fundoniver->hide();
    animaaniversario = new BirthdayFireworks(session, fundoniver, &menu);
}

void BirthdayGreeting::hideBackdrop() {
    fundoniver->hide();
}

void BirthdayGreeting::runTest() {
    if (session_.runTest()) {
        animaaniversario->open();
    }
}

void BirthdayGreeting::leave() {
    animaaniversario->end();
}

}  // namespace services
