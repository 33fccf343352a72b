#pragma once

#include <memory>

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/scene/Behaviour.h"
#include "events/monopoly/MonopolyTypes.h"
#include "presentation/effects/players/IdleEffect.h"

namespace Inkvale {

class BlendImage;
class MonopolyVisualSettings;
class RectTransform;
class RewardData;
class Sprite;
class UiText;

/// A cell of the dice board that holds one reward: its icon and amount, in an unclaimed and a claimed look that it
/// blends between. The record is the very one that the board grants, so a cell is found by it.
class MonopolyElement : public Behaviour, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;

    void SetupReward(std::shared_ptr<Inkvale::RewardData> reward);
    virtual void SetClaimed(bool claimed, bool isImmediately);
    virtual void RefreshVisual();
    virtual void ShowWinEffect() = 0;
    void Deinitialize() override;

    const std::shared_ptr<Inkvale::RewardData>& RewardData() const { return rewardData; }
    bool IsClaimed() const { return isClaimed; }
    Transform* IconCurrencyTransform() const { return iconCurrencyTransform.Get(); }

protected:
    virtual std::vector<BlendImage*> BlendImages() const;
    virtual std::vector<UiText*> TextToAnimateMaterial() const;
    virtual Ref<Sprite> GetRewardActiveSprite(const Inkvale::RewardData* reward) const = 0;
    virtual Ref<Sprite> GetRewardClaimedTexture(const Inkvale::RewardData* reward) const = 0;

    static MonopolyVisualSettings& Settings();

    Ref<UiText> textInfo;
    Ref<BlendImage> icon;

private:
    Ref<Transform> iconCurrencyTransform;
    std::shared_ptr<Inkvale::RewardData> rewardData;
    bool isClaimed = false;
};

/// A cell of the loop, which pays a currency when the token lands on it.
class MonopolyDeskElement final : public MonopolyElement {
public:
    using ColorType = MonopolyDeskColorType;

    void Fields(FieldVisitor& visit) override;

    void PlayBumpAnimation(bool isBumped, bool isImmediately);
    void ShowWinEffect() override;
    void ShowLapsFinishEffect();

protected:
    void OnDestroy() override;
    std::vector<BlendImage*> BlendImages() const override;
    Ref<Sprite> GetRewardActiveSprite(const Inkvale::RewardData* reward) const override;
    Ref<Sprite> GetRewardClaimedTexture(const Inkvale::RewardData* reward) const override;

private:
    ColorType type = ColorType::Yellow;
    Ref<RectTransform> backUpRectTransform;
    Ref<BlendImage> backUpBlendImage;
    Ref<BlendImage> backDownBlendImage;
    std::optional<VectorAnimation> bumpAnimation;
};

/// A lap reward, with the lap count that it waits for and a check mark once it is in.
class MonopolyLapsElement final : public MonopolyElement {
public:
    static constexpr float ScaleIconSkinsMultiplier = 0.76f;

    void Fields(FieldVisitor& visit) override;

    void SetLapsesInfo(int lapsesCount);
    void ShowIdleEffect();
    void HideIdleEffect();
    void StopIdleEffect();
    void ShowWinEffect() override {}
    void RefreshVisual() override;
    void SetClaimed(bool claimed, bool isImmediately) override;

protected:
    void OnDestroy() override;
    std::vector<BlendImage*> BlendImages() const override;
    std::vector<UiText*> TextToAnimateMaterial() const override;
    Ref<Sprite> GetRewardActiveSprite(const Inkvale::RewardData* reward) const override;
    Ref<Sprite> GetRewardClaimedTexture(const Inkvale::RewardData* reward) const override;

private:
    IdleEffect idleRewardEffect;
    FactorAnimation idleRewardFadeAnimation;
    Ref<BlendImage> backBlendImage;
    Ref<BlendImage> lapsInfoBlendImage;
    Ref<UiText> lapsTextInfo;
    Ref<SceneObject> claimDoneIcon;
    VectorAnimation claimDoneAnimation;
    bool isIdleEffectShown = false;
};

}  // namespace Inkvale
