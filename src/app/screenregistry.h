#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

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
    // Holds a subsystem's state for the run that no screen's factory holds;
    // it goes with the registry, before the services it refers to.
    void keep(std::shared_ptr<void> state) { kept_.push_back(std::move(state)); }

private:
    struct Entry {
        QString name;
        Factory make;
    };
    std::map<int, Entry> screens_;
    std::vector<std::shared_ptr<void>> kept_;
};
