#pragma once

// The steps every end-to-end test of the stage takes against the stand-in:
// the stage started on it, a login.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "app/mainview.h"
#include "standinprocess.h"
#include "support/probingplatform.h"
#include "support/testapp.h"

inline std::unique_ptr<MainView> startedStage(ProbingPlatform& platform, const StandIn& server) {
    std::unique_ptr<MainView> view = testsupport::makeView(platform, server.proxy(), false);
    testsupport::showAndStart(*view);
    return view;
}

// Waits for the log-in button, then logs in (with the demo password unless
// told) and waits for the screen the answer leads to.
inline void logIn(MainView& view, const QString& login,
                  const QString& password = QStringLiteral("demo123")) {
    QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
    view.findChild<QLineEdit*>("txtlogin")->setText(login);
    view.findChild<QLineEdit*>("txtsenha")->setText(password);
    const int before = view.currentNumber();
    QTest::mouseClick(view.findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view.currentNumber() != before, 20000);
}
