#pragma once

#include "app/screen.h"

struct AppState;
class Stage;

class QLabel;
class QPushButton;

// Screen 35: the notice for a customer the server accepts but has not
// authorised. A dead end: its only button ends the app.
class NotAuthorisedScreen : public Screen {
    Q_OBJECT
public:
    NotAuthorisedScreen(Stage& stage, const AppState& state);
    void setUp() override;

    void closeapli();

    // The notice as rich text, the values escaped so they show as typed.
    static QString notice(const QString& nome, const QString& telefone, const QString& cliente);
    // What the notice reads, one line per line.
    QString informacaoText() const;

    QLabel* informacao = nullptr;
    QPushButton* btncloseapli = nullptr;

private:
    Stage& stage_;
    const AppState& state_;
};
