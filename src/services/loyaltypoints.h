#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace services {

// The loyalty arithmetic: numbers as the server writes them, the points and
// the star ladder. Whole numbers are 32-bit; a real too big or too small
// for one is clamped to its range, never converted out of range.
namespace loyalty {

// A decimal number with a point as the separator, whatever the device's
// locale; an empty text reads as 0. Nothing when the text is no finite
// number.
std::optional<double> readNumber(const QString& text);
// An element that is summed: a text that is no number counts as 0.
double summand(const QString& text);
// Clamped to the 32-bit range, cut toward zero; NaN gives 0.
qint32 clampToInt32(double value);
// To the nearest whole number, a half going toward positive infinity
// (12.5 -> 13, -2.5 -> -2, -0.5 -> 0), then clamped.
qint32 roundHalfUp(double value);
// A threshold: the text read as a number, the fraction cut off toward
// zero; empty or no number counts as 0.
qint32 threshold(const QString& text);

// resultpontos / valorpontos + acrescimo - desconto, rounded. Nothing when
// `valorpontos` is 0 or no number, or the sum is no number at all.
std::optional<qint32> points(double resultpontos, const QString& valorpontos, double acrescimo,
                             double desconto);

using Thresholds = std::array<qint32, 6>;
// The first row of the ladder the points satisfy (bounds inclusive): 1 to
// 4 stars between T1..T2 .. T4..T5, five from T6 on; 0 for none.
int stars(qint32 points, const Thresholds& t);
// "1 ESTRELA", "2 ESTRELAS" .. "5 ESTRELAS"; empty for none.
QString caption(int stars);

}  // namespace loyalty
}  // namespace services
