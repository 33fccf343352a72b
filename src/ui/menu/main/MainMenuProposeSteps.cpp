#include "ui/menu/main/MainMenuProposeSteps.h"

#include <algorithm>
#include <utility>

namespace Inkvale::MainMenuProposeSteps {
namespace {

struct Entry {
    std::string name;
    Maker make;
};

// Not class-wide, since tests that boot the game again keep the types that they registered.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void Add(std::string name, Maker make) {
    auto& entries = Entries();
    const auto same = std::ranges::find(entries, name, &Entry::name);
    if (same != entries.end())
        same->make = std::move(make);
    else
        entries.push_back({std::move(name), std::move(make)});
}

std::vector<std::shared_ptr<IMainMenuProposeSteps>> MakeAll(UiMainMenuScreen* menu) {
    std::vector<std::shared_ptr<IMainMenuProposeSteps>> made;
    for (const Entry& entry : Entries()) {
        if (auto steps = entry.make ? entry.make(menu) : nullptr) made.push_back(std::move(steps));
    }
    return made;
}

}  // namespace Inkvale::MainMenuProposeSteps
