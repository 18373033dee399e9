#include "app/loadprogress.h"

#include <QLabel>
#include <QProgressBar>

namespace loadprogress {

void prepare(QProgressBar* bar) {
    bar->setRange(0, kBarSteps);
    bar->setValue(0);
    bar->setTextVisible(false);
}

void report(QProgressBar* bar, QLabel* text, qint64 done, qint64 total) {
    bar->show();
    text->show();
    if (total <= 0) {
        text->setText(QStringLiteral("Carregando..."));
        return;
    }
    const qint64 part = qBound<qint64>(0, done, total);
    bar->setValue(int(double(part) / double(total) * kBarSteps));
    // Rounded up in whole numbers: 0.1 % shows as 1, 99.01 % as 100.
    const qint64 shown = (part * 100 + total - 1) / total;
    text->setText(QStringLiteral("Carregando: %1 %").arg(shown));
}

}  // namespace loadprogress
