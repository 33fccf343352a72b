#pragma once

namespace Inkvale::UiKit {

class FlowSequencer;

/// What the reference flow asks of the roulette state's settings before it offers the roulette.
class IRouletteAvailability {
public:
    virtual ~IRouletteAvailability() = default;
    virtual bool IsRouletteAvailable() const = 0;
};

/// The kit's reference flow: the loader, the run counter, the menu, a round, its result and the chain of reward
/// screens after it, and the menu's side screens. It sets no entry state and runs nothing.
struct FlowKitBuilder {
    static void BuildFerroWind(FlowSequencer& sequencer);
};

}  // namespace Inkvale::UiKit
