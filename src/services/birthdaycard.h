#pragma once

#include <QWidget>

class Clip;
class FrameTicker;
class QLabel;

namespace services {

class BirthdaySession;

// The greeting card: the customer's first name on the figure, the full name,
// the greeting with the business's name and, before the day, the days left.
// It fills itself when it first shows, after the birthday test has run.
class BirthdayCard : public QWidget {
    Q_OBJECT
public:
    BirthdayCard(const BirthdaySession& session, FrameTicker& ticker, QWidget* parent);

    // The first name: the text of `nome` before its first blank.
    static QString firstName(const QString& nome);
    // The greeting as shown in `textosaida`, `cliente` escaped.
    static QString greeting(const QString& cliente);

    QWidget* mulher = nullptr;
    QLabel* nome = nullptr;  // the figure's text field
    QLabel* txtnomecli = nullptr;
    QLabel* textosaida = nullptr;
    QWidget* dias = nullptr;
    QLabel* textofaltam = nullptr;
    QLabel* faltamtexto = nullptr;  // the words under the number
    Clip* anima2 = nullptr;

    bool filled() const { return filled_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fill();

    const BirthdaySession& session_;
    bool filled_ = false;
};

}  // namespace services
