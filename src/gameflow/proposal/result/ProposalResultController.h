#pragma once

#include "core/enums/ScreenType.h"
#include "core/enums/WeaponType.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/result/ModesRewardController.h"

namespace Inkvale {

class SingleRewardPackSettings;

/// A screen of offers that takes the place of a level's usual end, once enough levels are finished.
class ProposalResultController : public ModesRewardController, public IShowsCount {
public:
    bool IsAvailable(GameMode mode) const override {
        return ModesRewardController::IsAvailable(mode) && IsMinLevelReached(mode);
    }
    /// When it is not available, only runs the callback.
    void Propose(GameMode mode, Callback<> hidedCallback);
    /// Shows the screen whether or not it is due, and leaves the mode's counter alone.
    void InstantPropose(Callback<> hidedCallback);
    void SetupAvailableWeaponType(WeaponType weaponType);

    bool IsMinLevelReached(GameMode mode) const;
    int MinLevelForPropose() const { return UaMinLevel(); }
    /// The stored switch, or the A/B value without one.
    int UaMinLevel() const;
    void SetUaMinLevel(int level);
    void ClearUaMinLevelData();

protected:
    ProposalResultController(SingleRewardPackSettings* settings, std::string levelsCounterPrefix,
                             std::string uaAllowKey, std::string uaDeltaLevelsKey, IAbTestService* abTestService,
                             ILevelEnvironment* levelEnvironment);

    virtual Inkvale::ScreenType ScreenType() const = 0;
    virtual std::string_view UaShopResultMinLevelKey() const = 0;
    virtual int AbMinLevelForShopResultProposeKey() const = 0;

private:
    void OnLevelCompleted(GameMode mode) override;

    Ref<SingleRewardPackSettings> settings;
};

}  // namespace Inkvale
