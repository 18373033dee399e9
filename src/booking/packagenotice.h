#pragma once

#include <QString>

#include "booking/panelclip.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace booking {

// The notice `avisotreta` of the booking box: the customer has a package
// whose session may be what they meant to book. Opened by a "recomenda"
// verdict; either button plays it closed.
class PackageNotice : public PanelClip {
    Q_OBJECT
public:
    static constexpr int kOpenStep = 8;

    PackageNotice(FrameTicker& ticker, QWidget* parent);

    // Set by the box before the notice reaches its open state.
    QString teste;  // the package's name
    QString nose;   // the session's name
    QString noes;   // the chosen service's name

    void endforja();
    void endpatola();

    QTextEdit* leitor = nullptr;
    QLabel* nomese = nullptr;
    QLabel* nomees = nullptr;
    QPushButton* btnforja = nullptr;
    QPushButton* btnpatola = nullptr;

signals:
    // `btnpatola`: back to the service choice, which loses its choice.
    void choiceDropped();

private:
    void opened();
};

}  // namespace booking
