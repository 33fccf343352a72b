#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// What a widget of the menu needs to know of the proposal that it stands for.
class IProposalController {
public:
    virtual ~IProposalController() = default;
    virtual bool IsMechanicAvailable() const = 0;
    virtual bool IsEnoughLevelsFinished() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool WasFirstLiveOpsStarted() const = 0;
    virtual bool ShouldShowAlert() const = 0;
    virtual std::string TimeUi() const = 0;
    /// Starts it if it may start.
    virtual void AttemptStartProposal() = 0;

    Event<> OnStarted;
    Event<> OnFinished;
};

/// A proposal that the menu opens for the player, once.
class IForceProposal {
public:
    virtual ~IForceProposal() = default;
    virtual bool CanForcePropose() const = 0;
    virtual void MarkForceProposed() = 0;
};

}  // namespace Inkvale
