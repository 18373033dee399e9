#pragma once

#include <QtGlobal>

class QLabel;
class QProgressBar;

// A load's or upload's progress on a bar and its percent text.
namespace loadprogress {

// The bar counts hundredths of a per cent: the fraction shows too.
constexpr int kBarSteps = 10000;

// A bar out of 100 per cent on the scaled range, empty.
void prepare(QProgressBar* bar);
// Shows both and reports `done` of `total`: the bar unrounded, the text
// "Carregando: N %" rounded up. Without a total there is nothing to count
// against: the bar keeps its value and the text says only "Carregando...".
void report(QProgressBar* bar, QLabel* text, qint64 done, qint64 total);

}  // namespace loadprogress
