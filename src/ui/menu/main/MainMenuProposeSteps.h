#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Inkvale {

class ProposeSequence;
class UiMainMenuScreen;

/// What a feature adds to the main menu's queue of proposals, before or after the widgets' own.
class IMainMenuProposeSteps {
public:
    virtual ~IMainMenuProposeSteps() = default;
    /// Appends its steps, and its handlers of the queue's end, when it has something to propose now.
    virtual void Append(ProposeSequence& sequence) = 0;
    /// Whether it still wants to propose once the queue has ended: the menu then keeps the widgets from pressing
    /// themselves.
    virtual bool NeedsAnyPropose() const = 0;
};

/// The features' parts of the main menu's queue, on each side of the widgets in the order in which they were first
/// added. Each feature adds its maker as its folder registers its types, which happens at every boot: adding a name
/// again replaces its maker in its place. The menu makes them as it is initialised, and keeps them as long as it lives.
namespace MainMenuProposeSteps {

using Maker = std::function<std::shared_ptr<IMainMenuProposeSteps>(UiMainMenuScreen* menu)>;

/// Where a part stands in the queue.
enum class Place { BeforeWidgets, AfterWidgets };

void Add(std::string name, Maker make, Place place = Place::AfterWidgets);
/// One of each of the place, in order; a maker that gives none is left out.
std::vector<std::shared_ptr<IMainMenuProposeSteps>> MakeAll(UiMainMenuScreen* menu, Place place);

}  // namespace MainMenuProposeSteps

}  // namespace Inkvale
