#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QLabel;
class QProgressBar;

// A load's or upload's progress on a bar and its percent text.
namespace loadprogress {

// The bar counts hundredths of a per cent: the fraction shows too.
constexpr int kBarSteps = 10000;

// The bar's value for `done` of `total`, unrounded on the scaled range;
// nothing while the total is unknown (never a division by it).
std::optional<int> barValue(qint64 done, qint64 total);
// "Carregando: N %" with N rounded up (0.1 % shows 1, 99.01 % shows 100);
// "Carregando..." while the total is unknown.
QString caption(qint64 done, qint64 total);

// A bar out of 100 per cent on the scaled range, empty.
void prepare(QProgressBar* bar);
// Shows both and reports `done` of `total`: the bar unrounded, the text
// "Carregando: N %" rounded up. Without a total there is nothing to count
// against: the bar keeps its value and the text says only "Carregando...".
void report(QProgressBar* bar, QLabel* text, qint64 done, qint64 total);

}  // namespace loadprogress
