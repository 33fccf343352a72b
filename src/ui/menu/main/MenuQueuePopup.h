#pragma once

#include "engine/base/Object.h"
#include "gameflow/proposal/widgets/IProposeSequenceElement.h"
#include "ui/menu/main/MainMenuProposeSteps.h"

namespace Inkvale {

/// A step of the main menu's queue that joins it only while it has something to show the player, shows it in a
/// popup, and is done when the popup has hidden.
class MenuQueuePopup : public Object, public IMainMenuProposeSteps, public IProposeSequenceElement {
public:
    void Append(ProposeSequence& sequence) final;
    bool NeedsAnyPropose() const final { return false; }
    void StopSequenceElementExecution() override {}

protected:
    virtual bool HasAnythingToShow() const = 0;
    /// Lets the queue go on.
    void Complete();
};

}  // namespace Inkvale
