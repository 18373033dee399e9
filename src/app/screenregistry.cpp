#include "app/screenregistry.h"

void ScreenRegistry::add(int number, const QString& name, Factory make) {
    screens_[number] = {name, std::move(make)};
}

QString ScreenRegistry::name(int number) const {
    const auto it = screens_.find(number);
    return it == screens_.end() ? QString() : it->second.name;
}

Screen* ScreenRegistry::make(int number) const {
    const auto it = screens_.find(number);
    return it == screens_.end() ? nullptr : it->second.make();
}
