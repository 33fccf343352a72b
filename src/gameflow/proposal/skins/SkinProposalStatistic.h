#pragma once

#include <optional>

#include "core/skins/ShooterSkinType.h"
#include "gameflow/proposal/ProposalContracts.h"

namespace Inkvale {

class IAbTestService;
class ILevelEnvironment;
class IShopService;
struct LevelGain;
enum class LevelState;

/// The outfit that the result screen offers: which one it is, and a bar that fills by a step with each level. The
/// step is stored as the level's end is decided; until the level has finished, the bar reads as the level found it,
/// which is what its result screen fills from.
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
    void Level_OnDecided(const LevelGain& gain);
    void Level_OnStored();

    Ref<ILevelEnvironment> levelEnvironment;
    /// The bar as the loaded level found it, while its step is stored ahead of its finish.
    std::optional<float> progressBefore;
    std::optional<float> steppedFrom;
    Ref<IAbTestService> abTestService;
    Ref<IShopService> shopService;
    ShooterSkinType currentSkinTypeToPropose = ShooterSkinType::None;
    float skinDelta = 0.0f;
};

}  // namespace Inkvale
