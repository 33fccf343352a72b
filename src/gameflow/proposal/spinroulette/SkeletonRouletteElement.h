#pragma once

#include <memory>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/rewards/RewardType.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"
#include "presentation/effects/players/IdleEffect.h"

namespace Inkvale {

class Image;
class RewardData;
class SceneObject;
class SpinRouletteSettings;
class UiText;

/// One segment of the wheel: its background, and the look of its reward, chosen among one visual per reward type.
class SkeletonRouletteElement final : public Behaviour {
public:
    struct RewardVisual {
        void Fields(FieldVisitor& visit);

        RewardType type = RewardType::None;
        Ref<SceneObject> root;
        Ref<Image> activeIcon;
        Ref<Image> claimedIcon;
        Ref<UiText> textInfo;
        Ref<SceneObject> availableRoot;
        Ref<SceneObject> claimedRoot;
    };

    void Fields(FieldVisitor& visit) override;

    void SetupReward(std::shared_ptr<RewardData> reward) { rewardData = std::move(reward); }
    /// Icons come from `settings`, the main wheel's. A skin that the player owns shows as claimed.
    void RefreshVisual(const SpinRouletteSettings& settings);
    void ShowWinEffect();
    /// Fades the win's effect out, then stops it.
    void HideWinEffect();
    void StopWinEffect();
    void SetBackColor(Color color);
    void Deinitialize();

    const std::shared_ptr<RewardData>& RewardData() const { return rewardData; }
    const Ref<Transform>& IconCurrencyTransform() const { return iconCurrencyTransform; }
    bool IsWinEffectShown() const { return idleRewardEffect.IsCreated(); }

private:
    void OnDestroy() override { Deinitialize(); }

    Ref<Image> back;
    std::vector<RewardVisual> rewardVisuals;
    IdleEffect idleRewardEffect;
    Ref<Transform> idleRewardEffectWorldRoot;
    FactorAnimation idleRewardFadeAnimation;
    Ref<Transform> iconCurrencyTransform;
    std::shared_ptr<Inkvale::RewardData> rewardData;
};

}  // namespace Inkvale
