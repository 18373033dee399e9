#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "booking/panelclip.h"

class QComboBox;
class QPushButton;

namespace booking {

// What a help overlay says: a title and a few topics, each with its picture.
struct HelpTopic {
    QString artwork;
    QString text;
};
struct HelpPage {
    QString title;
    QList<HelpTopic> topics;
};

// The help of each booking screen.
HelpPage professionalChoiceHelp();
HelpPage dayGridHelp();
HelpPage calendarHelp();
HelpPage bookingBoxHelp();

// A screen's help covers it above its bottom band, whose buttons (the help
// button among them) stay at hand.
inline const QRect kHelpArea(0, 0, 800, 400);

// The help overlays of screen 5, its calendar panel and the booking box.
// The three kinds behave alike; they differ in their close button's name
// and the length of their opening run.
class HelpOverlay : public PanelClip {
    Q_OBJECT
public:
    enum class Closer {
        Fechaajuda,  // `btnfechaajuda`, open at step 10
        Otherfunc,   // `otherclose`, open at step 8
        Outrafech,   // `outrobtnfecha`, open at step 10
    };
    // Covers `area` of its parent.
    HelpOverlay(FrameTicker& ticker, Closer closer, const HelpPage& page, QWidget* parent,
                const QRect& area = kHelpArea);

    static int openStepOf(Closer closer);
    Closer closer() const { return closer_; }
    QPushButton* closeButton() const { return closeButton_; }

    // The close handlers, one per kind: each plays on into the closing run.
    void fechaajuda();
    void otherfunc();
    void outrafech();

private:
    void opened();

    Closer closer_;
    QPushButton* closeButton_ = nullptr;
};

// The help of the professional choice (screen 3): on the way back to closed
// it opens the professionals drop-down.
class ProfessionalHelpOverlay : public PanelClip {
    Q_OBJECT
public:
    static constexpr int kOpenStep = 6;
    static constexpr int kOpensListStep = 10;

    ProfessionalHelpOverlay(FrameTicker& ticker, QComboBox* combofunc, QWidget* parent);

    void endoutro();

    QPushButton* outroend = nullptr;

private:
    QComboBox* combofunc_;
};

}  // namespace booking
