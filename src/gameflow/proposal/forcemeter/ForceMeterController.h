#pragma once

#include "core/abtest/AbTestData.h"
#include "core/keys/PrefsKeys.h"
#include "core/rewards/HeldRewards.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/result/ModesRewardController.h"

namespace Inkvale {

class ForceMeterRewardPackSettings;
class SequenceRewardPackSettings;

/// The force meter after some levels: a hammer, a scale with a reward on each segment, a free first hit and a video
/// for each further one. It also opens for a force-meter reward won elsewhere, with that reward's pack.
///
/// A hit's reward is kept in the store from the moment that the hit is paid for until the screen grants it, and a game
/// that was closed or killed in between grants it at its next start, and the menu then shows it.
class ForceMeterController final : public ModesRewardController, public IShowsCount {
public:
    ForceMeterController(ForceMeterRewardPackSettings* settings, IAbTestService* abTestService,
                         ILevelEnvironment* levelEnvironment);

    /// The rewards of the hit that is running, and in their twin those that a start granted and that the player has
    /// not yet seen.
    static HeldRewards HitRewards();

    ForceMeterRewardPackSettings* Settings() const { return settings; }

    bool IsAvailable(GameMode mode) const override {
        return ModesRewardController::IsAvailable(mode) && IsMinLevelReached(mode);
    }
    /// When it is not available, only runs the callback.
    void Propose(GameMode mode, Callback<> hidedCallback);
    /// With the controller's own pack. A show index of -1 deals the common segments and counts no show.
    void InstantPropose(Callback<> hidedCallback, int showIndex);
    void InstantPropose(Callback<> hidedCallback, SequenceRewardPackSettings* pack, int showIndex,
                        Callback<> hideBeginCallback);

    bool IsMinLevelReached(GameMode mode) const;
    int MinLevelForPropose() const {
        return IsUaMinLevelDataSetted() ? UaMinLevel() : AbData().minFinishedLevelsForForcemeterPropose;
    }
    int UaMinLevel() const;
    void SetUaMinLevel(int level);
    bool IsUaMinLevelDataSetted() const;
    void ClearUaMinLevelData();

private:
    bool AbAllowToPropose() const override { return AbData().isForceMeterProposalAvailable; }
    int AbLevelsDeltaCount() const override { return AbData().finishedLevelsCountForForcemeterPropose; }
    void OnLevelCompleted(GameMode mode) override;
    std::string_view ShowsCountKey() const override { return PrefsKeys::Proposal::ForcemeterShowCounter; }
    /// The start's grant, once the services that a reward reaches exist.
    void OnFirstFrame();

    Ref<ForceMeterRewardPackSettings> settings;
};

}  // namespace Inkvale
