#pragma once

#include <QWidget>

class QPushButton;

// The options panel of every screen, toggled by the Menu key; its one
// button ends the app while the panel is shown.
class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget* parent = nullptr);
    QPushButton* botao = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
