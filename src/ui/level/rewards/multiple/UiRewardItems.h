#pragma once

#include <memory>

#include "core/enums/MultipleRewardType.h"
#include "engine/scene/Behaviour.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Canvas;
class Image;
class RectTransform;
class RewardData;
class SkeletonGraphic;
class UiText;

/// The view of one reward on the multiple-rewards screen, made from the catalogue's template of its type.
class UiRewardItem : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    /// Draws over the screen at `sortingOrder` + 5, with a shine behind it when it has a place for one.
    virtual void InitializeUiRewardItem(std::shared_ptr<RewardData> reward, int sortingOrder);
    /// Stops its shine.
    virtual void DeinitializeUiRewardItem();

    const Ref<RectTransform>& MainTransform() const { return mainTransform; }
    const std::shared_ptr<RewardData>& Reward() const { return rewardData; }

protected:
    virtual void ShowReward() = 0;

    Ref<RectTransform> mainTransform;
    Ref<Transform> vfxRoot;
    Ref<Canvas> itemCanvas;
    std::shared_ptr<RewardData> rewardData;
    HeldEffect effectHandler;
};

/// An amount with the league's sprite of its currency.
class UiCurrencyRewardItem final : public UiRewardItem {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void ShowReward() override;

    Ref<Image> currencyImage;
    Ref<UiText> currencyAmount;
};

/// An outfit that dances, as in the reward popup.
class UiShooterSkinRewardItem final : public UiRewardItem {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void ShowReward() override;

    Ref<SkeletonGraphic> skeletonGraphic;
};

/// A weapon skin: its large picture when it has one, else its icon three times as big.
class UiWeaponSkinRewardItem final : public UiRewardItem {
public:
    static constexpr float ScaleSmallIcon = 3.0f;

    void Fields(FieldVisitor& visit) override;

private:
    void ShowReward() override;

    Ref<Image> weaponImage;
};

/// A pet as the menu shows it.
class UiPetSkinRewardItem final : public UiRewardItem {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void ShowReward() override;

    Ref<SkeletonGraphic> petAnimation;
};

}  // namespace Inkvale
