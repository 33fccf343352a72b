#pragma once

#include <functional>

#include "core/abtest/CommonMechanicAvailability.h"
#include "core/enums/CurrencyType.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "gameflow/proposal/liveops/IProposalController.h"

namespace Inkvale {

/// What the mansion's screen is told of the way the player came in.
class IMansionEnterScreen {
public:
    virtual ~IMansionEnterScreen() = default;
    virtual void MarkMenuEnter() = 0;
    /// After `MarkMenuEnter`, on the one forced visit.
    virtual void MarkTutorialMenuEnter() = 0;
    virtual void MarkHardEnter(int indexToScroll, CurrencyType currencyType) = 0;
};

/// The door to the mansion: whether it is there, whether the player has played far enough to enter, whether the menu's
/// widget calls for attention, and the way in. It is no timed event; active means unlocked. It keeps no services, and
/// asks for what it needs when it is asked.
class MansionProposeController final : public Object, public IProposalController, public IForceProposal {
public:
    /// Stored under "dev_mansion_enabled", it switches the mansion off on this device.
    static CommonMechanicAvailability& UaAbTestMechanic();

    bool IsMechanicAvailable() const override;
    bool IsEnoughLevelsFinished() const override;
    bool IsActive() const override { return IsMechanicAvailable() && IsEnoughLevelsFinished(); }
    bool WasFirstLiveOpsStarted() const override;
    bool ShouldShowAlert() const override;
    std::string TimeUi() const override { return {}; }
    void AttemptStartProposal() override {}

    bool CanForcePropose() const override;
    void MarkForceProposed() override;

    /// Opens the mansion, or the popup that names the levels still to play. `onShow` gets the mansion once shown.
    void Propose(std::function<void(IMansionEnterScreen*)> onShow = nullptr);

private:
    void ShowMansion(const std::function<void(IMansionEnterScreen*)>& onShow);
};

}  // namespace Inkvale
