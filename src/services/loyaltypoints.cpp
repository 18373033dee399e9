/*
 * Turns amounts, partly given as text, into whole loyalty points, a star level from 0 to 5 and its
 * caption. readNumber() does the parsing for the others; points() computes and rounds, stars()
 * places the result among the thresholds and caption() words the level.
 */
#include "services/loyaltypoints.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace services::loyalty {

std::optional<double> readNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        // Empty text counts as 0, unlike unreadable text, which gives no value.
        return 0.0;
    }
    // The C locale: "1.500" is one and a half, never 1500; no group
    // separators at all.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double summand(const QString& text) {
    return readNumber(text).value_or(0.0);
}

// Limits are checked before the cast, because casting a double outside the int32 range is
// undefined.
qint32 clampToInt32(double value) {
    constexpr double kMax = std::numeric_limits<qint32>::max();
    constexpr double kMin = std::numeric_limits<qint32>::min();
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kMax) {
        return std::numeric_limits<qint32>::max();
    }
    if (value <= kMin) {
        return std::numeric_limits<qint32>::min();
    }
    return static_cast<qint32>(std::trunc(value));
}

qint32 roundHalfUp(double value) {
    if (!std::isfinite(value)) {
        return clampToInt32(value);
    }
    // floor(x + 0.5) would carry 0.49999999999999994 up to 1: compare the
    // exact fraction instead.
    double whole = std::floor(value);
    // Halves go up for negatives too: 2.5 becomes 3, and -2.5 has floor -3 and fraction 0.5, so it
    // becomes -2.
    if (value - whole >= 0.5) {
        whole += 1.0;
    }
    return clampToInt32(whole);
}

// Drops the fraction instead of rounding: "99.9" gives 99.
qint32 threshold(const QString& text) {
    return clampToInt32(readNumber(text).value_or(0.0));
}

std::optional<qint32> points(double resultpontos, const QString& valorpontos, double acrescimo,
                             double desconto) {
    const std::optional<double> perPoint = readNumber(valorpontos);
    if (!perPoint || *perPoint == 0.0) {
        return std::nullopt;
    }
    // For example 250 / 10 + 5 - 2 = 28. An infinite total is clamped by roundHalfUp(); only NaN
    // gives no result.
    const double total = resultpontos / *perPoint + acrescimo - desconto;
    if (std::isnan(total)) {
        return std::nullopt;
    }
    return roundHalfUp(total);
}

int stars(qint32 points, const Thresholds& t) {
    for (int level = 1; level <= 4; ++level) {
        // Both bounds count and lower levels are tried first, so points equal to a shared bound
        // get the lower level: with t[0] = 0, t[1] = 100 and t[2] = 200, 100 points earn one star.
        if (t[level - 1] <= points && points <= t[level]) {
            return level;
        }
    }
    return points >= t[5] ? 5 : 0;
}

QString caption(int stars) {
    if (stars == 1) {
        return QStringLiteral("1 ESTRELA");
    }
    if (stars >= 2 && stars <= 5) {
        return QStringLiteral("%1 ESTRELAS").arg(stars);
    }
    return QString();
}

}  // namespace services::loyalty
