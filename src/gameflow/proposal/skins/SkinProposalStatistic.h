#pragma once

#include "core/skins/ShooterSkinType.h"
#include "gameflow/proposal/ProposalContracts.h"

namespace Inkvale {

class IAbTestService;
class ILevelEnvironment;
class IShopService;
enum class LevelState;

/// The outfit that the result screen offers: which one it is, and a bar that fills by a step with each level.
class SkinProposalStatistic final : public Object, public IShowsCount {
public:
    SkinProposalStatistic(ILevelEnvironment* levelEnvironment, IAbTestService* abTestService,
                          IShopService* shopService);

    /// None when there is nothing left to offer.
    ShooterSkinType CurrentSkinTypeToPropose() const { return currentSkinTypeToPropose; }
    ShooterSkinType LastProposedSkinType() const;
    bool CanPropose() const;
    /// From 0 to 1, without the step of the level being played.
    float CurrentSkinProgress() const;
    float SkinProgressDelta() const;
    bool CanClaimSkin() const;

    /// Both empty the bar and go on to the next outfit.
    void ClaimCurrentSkin();
    void SkipSkin();
    void LevelComplete(bool wasSkinClaimed);
    void GenerateNextProposal();
    void GenerateCurrentSkinTypeToPropose();

private:
    std::string_view ShowsCountKey() const override;
    void SetCurrentSkinProgress(float progress);
    void ShooterSkins_OnOpened(ShooterSkinType skinType);
    void Level_OnLevelStateChanged(LevelState state);

    Ref<ILevelEnvironment> levelEnvironment;
    Ref<IAbTestService> abTestService;
    Ref<IShopService> shopService;
    ShooterSkinType currentSkinTypeToPropose = ShooterSkinType::None;
    float skinDelta = 0.0f;
};

}  // namespace Inkvale
