#include "ui/menu/main/MainMenuProposeSteps.h"

#include "core/utils/NamedRows.h"

namespace Inkvale::MainMenuProposeSteps {
namespace {

// Not class-wide, since tests that boot the game again keep the types that they registered.
NamedRows<Maker>& Makers() {
    static NamedRows<Maker> makers;
    return makers;
}

}  // namespace

void Add(std::string name, Maker make) {
    Makers().Add(std::move(name), 0, std::move(make));
}

std::vector<std::shared_ptr<IMainMenuProposeSteps>> MakeAll(UiMainMenuScreen* menu) {
    std::vector<std::shared_ptr<IMainMenuProposeSteps>> made;
    for (const Maker& make : Makers().All()) {
        if (auto steps = make ? make(menu) : nullptr) made.push_back(std::move(steps));
    }
    return made;
}

}  // namespace Inkvale::MainMenuProposeSteps
