#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class MessageBox;
class QWidget;

// What screens and their handlers ask of the stage: navigation, the message
// box, the developer log and ending the app.
class Stage {
public:
    using Answer = std::function<void(const QString& button)>;

    virtual ~Stage() = default;
    // Leaves the current screen, makes screen N anew, shows it and runs its
    // set-up. Unknown numbers do nothing.
    virtual void goTo(int number) = 0;
    virtual int currentNumber() const = 0;
    // Ends the app at once with exit code 0.
    virtual void endApp() = 0;
    // The message box over a blurred copy of the stage; never blocks.
    virtual MessageBox* showMessage(const QString& text, const QStringList& buttons,
                                    Answer answer) = 0;
    MessageBox* showMessage(const QString& text) {
        return showMessage(text, {QStringLiteral("OK")}, {});
    }
    virtual void log(const QString& line) = 0;

    // The start-up's share of the stage. Registers the stage's own handlers
    // once per run (options key, activation, deactivation, resize, the
    // developer log's key sequence), hides the log and lays it out.
    virtual void armAppHandlers() = 0;
    // Hides the options panel and the notification box, which every screen has.
    virtual void hideOverlays() = 0;
    // Takes `box` as the notification box `fundopromo` for the run, in the
    // place of the empty one: the stage owns it and it outlives screens.
    virtual void holdNotificationBox(QWidget* box) = 0;
};
