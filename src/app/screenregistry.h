#pragma once

#include <QString>

#include <functional>
#include <map>

class Screen;

// The numbered screens, the navigation targets of every handler. Each
// factory holds the few services its screen uses.
class ScreenRegistry {
public:
    using Factory = std::function<Screen*()>;

    void add(int number, const QString& name, Factory make);
    bool has(int number) const { return screens_.count(number) > 0; }
    QString name(int number) const;
    Screen* make(int number) const;

private:
    struct Entry {
        QString name;
        Factory make;
    };
    std::map<int, Entry> screens_;
};
