#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>

class MainView;
class Screen;

// The numbered screens, the navigation targets of every handler.
class ScreenRegistry {
public:
    using Factory = std::function<Screen*(MainView&)>;

    void add(int number, const QString& name, Factory make);
    bool has(int number) const { return screens_.count(number) > 0; }
    QString name(int number) const;
    Screen* make(int number, MainView& view) const;

private:
    struct Entry {
        QString name;
        Factory make;
    };
    std::map<int, Entry> screens_;
};
