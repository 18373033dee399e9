#pragma once

#include <QWidget>

class MainView;

// One numbered screen, made anew on every entry; setUp() runs once it is
// shown. Controls are members named as the screen's design names them.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(MainView& view, int number);
    int number() const { return number_; }
    virtual void setUp() = 0;

protected:
    MainView& view() const { return view_; }
    void paintEvent(QPaintEvent* event) override;

private:
    MainView& view_;
    int number_;
};
