#include "app/loadprogress.h"

#include <QLabel>
#include <QProgressBar>

namespace loadprogress {

void prepare(QProgressBar* bar) {
    bar->setRange(0, kBarSteps);
    bar->setValue(0);
    bar->setTextVisible(false);
}

std::optional<int> barValue(qint64 done, qint64 total) {
    if (total <= 0) {
        return std::nullopt;
    }
    const qint64 part = qBound<qint64>(0, done, total);
    return int(double(part) / double(total) * kBarSteps);
}

QString caption(qint64 done, qint64 total) {
    if (total <= 0) {
        return QStringLiteral("Carregando...");
    }
    const qint64 part = qBound<qint64>(0, done, total);
    // Rounded up in whole numbers: 0.1 % shows as 1, 99.01 % as 100.
    return QStringLiteral("Carregando: %1 %").arg((part * 100 + total - 1) / total);
}

void report(QProgressBar* bar, QLabel* text, qint64 done, qint64 total) {
    bar->show();
    text->show();
    if (const std::optional<int> value = barValue(done, total)) {
        bar->setValue(*value);
    }
    text->setText(caption(done, total));
}

}  // namespace loadprogress
