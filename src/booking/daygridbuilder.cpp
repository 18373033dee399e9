#include "booking/daygridbuilder.h"

#include <QSet>

#include <algorithm>

namespace booking {

namespace {

// A slot stays open until 9 minutes past its start.
constexpr int kCutOffSecs = 9 * 60;
// The slots up to 08:00 guide the first scroll by a booking, later ones by
// an open slot.
constexpr int kLastEarlySlot = 13;
// The first scroll shows a few rows above its target.
constexpr int kScrollLead = 6;

// The texts of each slot, made once: they never change.
struct SlotTexts {
    QString time;
    QString bookedAtStart;
    QString bookedAtCutOff;
};

const std::array<SlotTexts, slot::kCount>& slotTexts() {
    static const std::array<SlotTexts, slot::kCount> texts = [] {
        std::array<SlotTexts, slot::kCount> t;
        const QString hms = QStringLiteral("HH:mm:ss");
        for (int n = 1; n <= slot::kCount; ++n) {
            const QTime start = slot::start(n);
            t[n - 1] = {slot::time(n), start.toString(hms),
                        start.addSecs(kCutOffSecs).toString(hms)};
        }
        return t;
    }();
    return texts;
}

int clampRow(int row, qsizetype rowsPresent) {
    return std::clamp(row, 0, int(std::max<qsizetype>(rowsPresent - 1, 0)));
}

}  // namespace

GridBuild buildDay(DayGridState& state, const ChosenProfessional& chosen) {
    GridBuild build;
    build.shownDate = state.diaa + u'/' + state.mess + u'/' + state.ano;
    build.rows.reserve(slot::kCount);

    state.fator = chosen.dias.contains(state.diasemana) ? QStringLiteral("N") : QStringLiteral("S");
    const bool serviceDay = state.fator == u"S";

    const QSet<QString> booked(state.hor.cbegin(), state.hor.cend());
    // completo's date is the shown day in both modes, so its time of day
    // alone decides; this also keeps clear of days with a DST gap.
    const QTime now = state.completo.time();
    const auto& texts = slotTexts();

    for (int n = 1; n <= slot::kCount; ++n) {
        const SlotTexts& slot = texts[n - 1];
        const QTime cutOff = slot::start(n).addSecs(kCutOffSecs);
        if (serviceDay && now < cutOff) {
            const bool open = chosen.chosenSlotFlags[n - 1] == QStringLiteral("False");
            const bool isBooked =
                booked.contains(slot.bookedAtStart) || booked.contains(slot.bookedAtCutOff);
            const QString& status = open && !isBooked ? kAgendar : kOcupado;
            build.rows.append({slot.time, status});
            if (state.umavez == 1) {
                const QString& wanted = n <= kLastEarlySlot ? kOcupado : kAgendar;
                if (status == wanted) {
                    state.valorcoleta = n;
                    state.umavez = 0;
                }
            }
        } else {
            build.rows.append({slot.time, kIndisponivel});
            if (state.scrollArmed[n - 1] == 1) {
                build.scrolls.append(clampRow(n + kScrollLead, build.rows.size()));
                state.scrollArmed[n - 1] = 0;
            }
        }
    }

    if (state.chamaajuste == 1) {
        build.scrolls.append(clampRow(state.valorcoleta + kScrollLead, build.rows.size()));
        state.chamaajuste = 0;
    }
    return build;
}

void arranjo(DayGridState& state) {
    state.scrollArmed.fill(1);
}

}  // namespace booking
