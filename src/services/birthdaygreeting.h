#pragma once

#include <QObject>

class QWidget;

namespace services {

class BirthdayFireworks;
class BirthdaySession;

// The birthday greeting's controls on one entry of the main menu: the
// backdrop `fundoniver` and the box `animaaniversario`, children of the menu.
class BirthdayGreeting : public QObject {
    Q_OBJECT
public:
    BirthdayGreeting(QWidget& menu, BirthdaySession& session);

    // Step 3 of the menu's set-up.
    void hideBackdrop();
    // Step 5, while armed: the birthday test, which may start the greeting.
    void runTest();
    // The menu's leave step.
    void leave();

    QWidget* fundoniver = nullptr;
    BirthdayFireworks* animaaniversario = nullptr;

private:
    BirthdaySession& session_;
};

}  // namespace services
