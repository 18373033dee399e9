#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class FrameTicker;
class InputRouter;
class Stage;

namespace services {

class PhotoStrip;

// The earlier photos for the whole run: the photo lists, the drift flag
// and the drift itself, which is registered once and acts only while
// screen 65 shows its strip.
class EarlierPhotosSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kScreen = 65;
    static constexpr int kResumeMs = 1000;

    EarlierPhotosSession(Stage& stage, FrameTicker& ticker, const InputRouter& input,
                         QObject* parent = nullptr);

    // Parallel, one entry per photo in the answer's order; a row that lacks
    // a field leaves that list shorter.
    QStringList nomf2;
    QStringList dataf2;
    QStringList nompro2;
    // The drift flag: true = the strip drifts.
    bool prego = false;
    // The photo shown in the enlarged view.
    int numeroarray = -1;

    void emptyLists();
    // The strip the drift moves: the one of screen 65 now shown.
    void setStrip(PhotoStrip* strip);
    // Once for the run: a later call adds nothing.
    void registerDrift();
    // One per-frame tick of the drift.
    void fireRoutineFunction();
    // A one-shot timer that sets `prego` after kResumeMs, whatever happened
    // in between.
    void resumeDriftLater();

private:
    Stage& stage_;
    FrameTicker& ticker_;
    const InputRouter& input_;
    QPointer<PhotoStrip> recebe_;
};

}  // namespace services
