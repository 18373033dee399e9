#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

// A box over a blurred copy of the stage with a text and buttons. It never
// blocks: show() returns at once and the answer arrives as a later click.
class MessageBox : public QWidget {
    Q_OBJECT
public:
    using Answer = std::function<void(const QString& button)>;

    // Covers `stage`, blurring what it shows at this moment.
    static MessageBox* show(QWidget* stage, const QString& text,
                            const QStringList& buttons = {QStringLiteral("OK")},
                            Answer answer = {});

    QString text() const;
    // Where the input focus goes once the box is answered; by default back to
    // where it was when the box came up.
    void setFocusAfter(QWidget* widget) { restoreFocus_ = widget; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MessageBox(QWidget* stage, const QImage& shot, const QString& text, const QStringList& buttons,
               Answer answer);
    void layoutCard();

    QImage backdrop_;
    QWidget* card_ = nullptr;
    QLabel* label_ = nullptr;
    QList<QWidget*> buttons_;
    Answer answer_;
    QPointer<QWidget> restoreFocus_;
};
