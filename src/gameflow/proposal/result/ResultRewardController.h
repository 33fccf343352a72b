#pragma once

#include <array>

#include "core/enums/CurrencyType.h"
#include "gameflow/proposal/result/SingleModeRewardController.h"

namespace Inkvale {

/// The result screen's offer to multiply the level's coins for a video. Its counter is never reset.
class ResultRewardController final : public SingleModeRewardController {
public:
    static constexpr std::array TypesForReward{CurrencyType::Simple};
    static bool IsBonusAvailableForCurrencyType(CurrencyType type);

    ResultRewardController(IAbTestService* abTestService, ILevelEnvironment* levelEnvironment);

    bool IsAvailable() const override { return SingleModeRewardController::IsAvailable() && AbAllowToPropose(); }
    /// It falls by one for each second that the player waits, down to a floor.
    int CurrencyMultiplier(int passedSeconds) const;

private:
    bool AbAllowToPropose() const override;
    int AbLevelsDeltaCount() const override;
    void OnLevelCompleted(GameMode mode) override;
};

}  // namespace Inkvale
