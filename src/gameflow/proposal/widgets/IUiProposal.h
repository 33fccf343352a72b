#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

class IProposalController;

/// What the main menu needs of a proposal's widget.
class IUiProposal {
public:
    virtual ~IUiProposal() = default;
    virtual bool CanStartSwipeWithProposal() const = 0;
    virtual bool ShouldShowProposalRoot() const = 0;
    /// Identifies the proposal across rebuilds of the menu.
    virtual IProposalController* Key() const = 0;
    virtual bool CanForcePropose() const = 0;
    virtual void ForceProposeWithMenuShow() = 0;
    virtual void InitializeButtons() = 0;
    virtual void DeinitializeButtons() = 0;

    Event<IUiProposal*> OnShouldAddProposal;
    Event<IUiProposal*> OnShouldSwipeToProposal;
};

}  // namespace Inkvale
