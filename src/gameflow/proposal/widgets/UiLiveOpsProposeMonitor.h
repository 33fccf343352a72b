#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/widgets/IUiProposal.h"

namespace Inkvale {

/// Through this the main menu hears what its proposal widgets ask for.
class UiLiveOpsProposeMonitor final : public Object, public IInitializable, public IDeinitializable {
public:
    explicit UiLiveOpsProposeMonitor(std::vector<Ref<IUiProposal>> proposals) : proposals(std::move(proposals)) {}

    void Initialize() override;
    void Deinitialize() override;

    bool IsAnyForceProposeActive() const { return isAnyForceProposeActive; }
    void SetAnyForceProposeActive(bool isActive) { isAnyForceProposeActive = isActive; }
    /// Remembered across rebuilds of the menu. Null changes nothing.
    static void SetupLastSwipedUiLiveOpsProposal(const IUiProposal* target);
    /// Before any swipe: the first widget whose proposal is running, or else the first.
    Ref<IUiProposal> LastSwipedUiLiveOpsProposal() const;

    Event<> OnShouldForcePropose;
    Event<IUiProposal*> OnShouldAddLiveOpsForSwipeScreen;
    Event<IUiProposal*> OnShouldSwipeToLiveOps;

private:
    std::vector<Ref<IUiProposal>> proposals;
    bool isAnyForceProposeActive = false;
};

}  // namespace Inkvale
