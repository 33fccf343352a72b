/*
 * Passes the widgets' static and own events on through this object, and answers which widget was
 * swiped to last. That choice is kept as a controller, not as a widget, so a later monitor with
 * other widgets can still find its match by `Key()`.
 */
#include "gameflow/proposal/widgets/UiLiveOpsProposeMonitor.h"

#include "engine/base/ClassWide.h"
#include "foundation/collections/ArrayExtension.h"
#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

namespace {

struct LastSwiped {
    Ref<IProposalController> controller;
};

}  // namespace

void UiLiveOpsProposeMonitor::Initialize() {
    // Not passed on like the others: the last value is kept for `IsAnyForceProposeActive`.
    UiProposal::OnShouldSetLockedProposals.Add(this, [this](bool isLocked) { isAnyForceProposeActive = isLocked; });
    UiProposal::OnShouldForcePropose.Add(this, [this] { OnShouldForcePropose.Raise(); });
    for (const Ref<IUiProposal>& proposal : proposals) {
        proposal->OnShouldAddProposal.Add(
            this, [this](IUiProposal* widget) { OnShouldAddLiveOpsForSwipeScreen.Raise(widget); });
        proposal->OnShouldSwipeToProposal.Add(this,
                                              [this](IUiProposal* widget) { OnShouldSwipeToLiveOps.Raise(widget); });
    }
}

void UiLiveOpsProposeMonitor::Deinitialize() {
    UiProposal::OnShouldSetLockedProposals.RemoveAll(this);
    UiProposal::OnShouldForcePropose.RemoveAll(this);
    for (const Ref<IUiProposal>& proposal : proposals) {
        proposal->OnShouldAddProposal.RemoveAll(this);
        proposal->OnShouldSwipeToProposal.RemoveAll(this);
    }
}

void UiLiveOpsProposeMonitor::SetupLastSwipedUiLiveOpsProposal(const IUiProposal* target) {
    if (target != nullptr) ClassWide<LastSwiped>().controller = target->Key();
}

Ref<IUiProposal> UiLiveOpsProposeMonitor::LastSwipedUiLiveOpsProposal() const {
    const IProposalController* key = ClassWide<LastSwiped>().controller;
    for (const Ref<IUiProposal>& proposal : proposals) {
        // A remembered controller is matched by identity alone, even if its proposal can no longer
        // start a swipe.
        if (key != nullptr ? proposal->Key() == key : proposal->CanStartSwipeWithProposal()) return proposal;
    }
    // Null when the remembered controller has no widget in this list; the first widget stands in
    // only while nothing is remembered.
    return key != nullptr ? nullptr : ArrayExtension::FirstObject(proposals);
}

}  // namespace Inkvale
