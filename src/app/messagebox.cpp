#include "app/messagebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

MessageBox* MessageBox::show(QWidget* stage, const QString& text, const QStringList& buttons,
                             Answer answer) {
    // Grabbed before the box exists, so the copy shows only the screen.
    const QImage shot = stage->grab().toImage();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    auto* box = new MessageBox(stage, shot, text,
                               buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons,
                               std::move(answer));
    box->QWidget::show();
    box->raise();
    // Keys go to the box while it is up, as to any modal box.
    box->restoreFocus_ = focus;
    if (!box->buttons_.isEmpty()) {
        box->buttons_.first()->setFocus();
    }
    return box;
}

MessageBox::MessageBox(QWidget* stage, const QImage& shot, const QString& text,
                       const QStringList& buttons, Answer answer)
    : QWidget(stage), answer_(std::move(answer)) {
    setObjectName(QStringLiteral("messagebox"));
    // Blur by shrinking and growing back: cheap, and smooth enough for a backdrop.
    if (!shot.isNull()) {
        const QSize small(qMax(1, shot.width() / 10), qMax(1, shot.height() / 10));
        backdrop_ = shot.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("messagecard"));
    card_->setAttribute(Qt::WA_StyledBackground);
    label_ = new QLabel(text, card_);
    label_->setObjectName(QStringLiteral("messagetext"));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    for (const QString& caption : buttons) {
        auto* button = new QPushButton(caption, card_);
        button->setObjectName(QStringLiteral("messagebutton"));
        button->setProperty("look", "primary");
        button->setCursor(Qt::PointingHandCursor);
        // The button has the keys: a screen reader reads the message with it.
        button->setAccessibleDescription(text);
        connect(button, &QPushButton::clicked, this, [this, caption] {
            hide();
            deleteLater();
            if (restoreFocus_) {
                restoreFocus_->setFocus();
                // Back to a field to mend it: the cursor at its end, nothing selected.
                if (auto* edit = qobject_cast<QLineEdit*>(restoreFocus_.data())) {
                    edit->deselect();
                    edit->end(false);
                }
            }
            if (answer_) {
                answer_(caption);
            }
        });
        buttons_.append(button);
    }
    setGeometry(stage->rect());
    layoutCard();
}

QString MessageBox::text() const {
    return label_->text();
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !buttons_.isEmpty()) {
        static_cast<QPushButton*>(buttons_.first())->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MessageBox::resizeEvent(QResizeEvent*) {
    layoutCard();
}

void MessageBox::layoutCard() {
    if (!label_) {
        return;
    }
    const double sx = width() / 800.0;
    const double sy = height() / 480.0;
    QFont f = font();
    f.setPixelSize(qMax(10, qRound(20 * sy)));
    label_->setFont(f);
    const int cardW = qRound(520 * sx);
    const int pad = qRound(24 * sx);
    label_->setFixedWidth(cardW - 2 * pad);
    label_->adjustSize();
    const int textH = label_->heightForWidth(cardW - 2 * pad);
    const int buttonH = qRound(48 * sy);
    const int cardH = pad + textH + qRound(24 * sy) + buttonH + pad;
    card_->setGeometry((width() - cardW) / 2, (height() - cardH) / 2, cardW, cardH);
    label_->setGeometry(pad, pad, cardW - 2 * pad, textH);
    const int buttonW = qRound(140 * sx);
    const int gap = qRound(16 * sx);
    const int rowW = int(buttons_.size()) * buttonW + (int(buttons_.size()) - 1) * gap;
    int x = (cardW - rowW) / 2;
    QFont bf = font();
    bf.setPixelSize(qMax(10, qRound(20 * sy)));
    bf.setBold(true);
    for (QWidget* b : buttons_) {
        b->setFont(bf);
        b->setGeometry(x, cardH - pad - buttonH, buttonW, buttonH);
        x += buttonW + gap;
    }
}

void MessageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!backdrop_.isNull()) {
        p.drawImage(rect(), backdrop_);
    }
    p.fillRect(rect(), QColor(0, 20, 50, 90));
}
