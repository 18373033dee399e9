#pragma once

#include <QDate>
#include <QString>

namespace services {

// What the main menu's birthday test found, kept for the run: the card reads
// `faltam` after the test has set it.
struct BirthdayCheck {
    // Days left until the birthday, or empty on the day itself or after it.
    QString faltam;
    // The birth day and month as cut from `nascimento`.
    QString dianiver;
    QString mesniver;
    // The device's today.
    int diaatual = 0;
    int mesatual = 0;
    // The greeting is to start.
    bool greets = false;

    // The test: the month and day cut from `nascimento` (YYYY-MM-DD) by
    // position and compared with `today`, within the birth month only.
    static BirthdayCheck run(const QString& nascimento, const QDate& today);
};

}  // namespace services
