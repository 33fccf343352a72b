#include "ui/menu/main/MainMenuProposeSteps.h"

#include "core/utils/NamedRows.h"

namespace Inkvale::MainMenuProposeSteps {
namespace {

struct Row {
    Place place;
    Maker make;
};

// Not class-wide, since tests that boot the game again keep the types that they registered.
NamedRows<Row>& Makers() {
    static NamedRows<Row> makers;
    return makers;
}

}  // namespace

void Add(std::string name, Maker make, Place place) {
    Makers().Add(std::move(name), static_cast<int>(place), Row{place, std::move(make)});
}

std::vector<std::shared_ptr<IMainMenuProposeSteps>> MakeAll(UiMainMenuScreen* menu, Place place) {
    std::vector<std::shared_ptr<IMainMenuProposeSteps>> made;
    for (const Row& row : Makers().All()) {
        if (row.place != place || !row.make) continue;
        if (auto steps = row.make(menu)) made.push_back(std::move(steps));
    }
    return made;
}

}  // namespace Inkvale::MainMenuProposeSteps
