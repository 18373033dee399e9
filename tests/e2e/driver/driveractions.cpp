/*
 * Finds the app's widgets by name or caption and sends them mouse and key events, or calls their
 * own methods, inside the app's process. act() carries out one script step by way of the other
 * functions. It does not wait: when the control or item is not there yet it returns false, and the
 * caller offers the same step again later. Widgets are looked up anew on each call, so no pointer
 * is kept between steps.
 */
#include "driveractions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

namespace driver {

// A disabled widget is passed over too, so a step on a greyed control waits until the app enables
// it.
QWidget* shown(const QString& name) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == name && w->isVisible() && w->isEnabled()) {
            return w;
        }
    }
    return nullptr;
}

// Unlike shown(), this finds a hidden stage as well, so callers that need it on screen check
// isVisible() themselves.
QWidget* window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("stage")) {
            return w;
        }
    }
    return nullptr;
}

void tap(QWidget* target, const QPoint& at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void key(int code) {
    QWidget* w = window();
    if (!w) {
        return;
    }
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    // No text goes with the key, so a letter's code reaches key handlers but puts no letter into a
    // line edit.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

namespace {

// The shown push button captioned `text` (a message box's answers have no
// names of their own).
QPushButton* captioned(const QString& text) {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* b = qobject_cast<QPushButton*>(w);
        if (b && b->text() == text && b->isVisible() && b->isEnabled()) {
            return b;
        }
    }
    return nullptr;
}

void tapCell(QAbstractItemView* view, const QModelIndex& index) {
    // Scrolling comes first, as visualRect() gives the cell's place at the present scroll
    // position. The tap goes to the viewport, the widget that receives a view's mouse events.
    view->scrollTo(index);
    tap(view->viewport(), view->visualRect(index).center());
}

}  // namespace

// The step must hold at least its verb. Verbs that name no widget are dealt with before the test
// for a shown one, and the words of a text are joined again with single blanks.
bool act(const QStringList& step) {
    const QString& verb = step.at(0);
    if (verb == QLatin1String("minimize") || verb == QLatin1String("hide") ||
        verb == QLatin1String("close")) {
        QWidget* w = window();
        if (!w || !w->isVisible()) {
            return false;
        }
        if (verb == QLatin1String("minimize")) {
            w->showMinimized();
        } else if (verb == QLatin1String("hide")) {
            w->hide();
        } else {
            w->close();
        }
        return true;
    }
    if (verb == QLatin1String("key") && step.size() > 1) {
        if (!window()) {
            return false;
        }
        key(step.at(1).toInt());
        return true;
    }
    if (verb == QLatin1String("answer") && step.size() > 1) {
        QPushButton* b = captioned(step.mid(1).join(u' '));
        if (!b) {
            return false;
        }
        tap(b, b->rect().center());
        return true;
    }
    if (step.size() < 2) {
        return true;
    }
    QWidget* w = shown(step.at(1));
    if (verb == QLatin1String("pick")) {
        // The picture library's dialog, whatever its name, answered with a file.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (dialog && dialog->isVisible()) {
                // What Open reports, without the dialog's own checks: they
                // may open a box of their own in a loop of their own.
                emit dialog->fileSelected(step.mid(1).join(u' '));
                // QFileDialog makes done() protected while QDialog has it public, hence the cast.
                // The call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
                return true;
            }
        }
        return false;
    }
    if (!w) {
        return false;
    }
    if (verb == QLatin1String("click")) {
        tap(w, w->rect().center());
    } else if (verb == QLatin1String("type") && step.size() > 2) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setFocus();
            edit->setText(step.mid(2).join(u' '));
        }
    } else if (verb == QLatin1String("select") && step.size() > 2) {
        auto* combo = qobject_cast<QComboBox*>(w);
        const int index = combo ? combo->findText(step.mid(2).join(u' ')) : -1;
        if (index < 0) {
            return false;
        }
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user.
        emit combo->activated(index);
    } else if (verb == QLatin1String("cell") && step.size() > 3) {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        const QAbstractItemModel* model = view ? view->model() : nullptr;
        const int column = step.at(2).toInt();
        const QString text = step.mid(3).join(u' ');
        int row = 0;
        while (model && row < model->rowCount() &&
               model->index(row, column).data().toString() != text) {
            ++row;
        }
        // "cell lista 1 AGENDAR" searches column 1 from row 0 down. With no such row the step is
        // tried again, so a list may still be filling.
        if (!model || row >= model->rowCount()) {
            return false;
        }
        tapCell(view, model->index(row, column));
    } else if (verb == QLatin1String("cellat") && step.size() > 3) {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        const QAbstractItemModel* model = view ? view->model() : nullptr;
        const int row = step.at(2).toInt();
        if (!model || row >= model->rowCount()) {
            return false;
        }
        tapCell(view, model->index(row, step.at(3).toInt()));
    }
    // wait has no branch above: getting here with its widget shown is all it asks.
    return true;
}

}  // namespace driver
