/*
 * Fills the view of one reward. The base class stores the reward, raises the canvas above the
 * given order, starts a shine taken from the effect manager and then calls the subclass's
 * ShowReward. Each subclass casts the reward to its own type and draws it from the game settings
 * or the lent look. On a reward of another type the currency view leaves its widgets as authored,
 * while the skin views hide theirs. The shine has to be given back through
 * DeinitializeUiRewardItem before the view is destroyed.
 */
#include "ui/level/rewards/multiple/UiRewardItems.h"

#include "core/enums/ShooterColorType.h"
#include "core/settings/IngameData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/utils/FloatExtension.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/skins/ShooterSkinComponent.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "ui/level/rewards/multiple/MultipleRewardLook.h"

namespace Inkvale {

namespace {

constexpr auto ShineKey = "FxGUIRewardChestShine";
// With a base order of 100 the item's canvas draws at 105 and its shine at 101, so the shine stays
// above the screen and under the item.
constexpr int ItemOrders = 5;
constexpr int ShineOrders = 1;

// Switches off the whole scene object that carries the visual; a missing visual is skipped.
void Hide(const Component* visual) {
    if (visual != nullptr) visual->sceneObject->SetActive(false);
}

}  // namespace

void UiRewardItem::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("mainTransform", mainTransform);
    visit("vfxRoot", vfxRoot);
    visit("itemCanvas", itemCanvas);
}

void UiRewardItem::InitializeUiRewardItem(std::shared_ptr<RewardData> reward, int sortingOrder) {
    rewardData = std::move(reward);
    if (itemCanvas) {
        itemCanvas->sortingLayer = SortingLayer::Named("UI");
        itemCanvas->sortingOrder = sortingOrder + ItemOrders;
    }
    if (vfxRoot) {
        effectHandler = EffectManager::Instance()->CreateSystem(ShineKey, true, {}, {}, vfxRoot, TransformMode::Local);
        // No effect may come back; the item then shows without a shine.
        if (effectHandler) {
            effectHandler->transform->SetLocalScale(1.0f);
            effectHandler->SetSortingOrder(sortingOrder + ShineOrders);
            effectHandler->Play();
        }
    }
    // Comes after rewardData is set, since the subclasses read the reward from there.
    ShowReward();
}

void UiRewardItem::DeinitializeUiRewardItem() {
    effectHandler.ReturnToPool();
}

void UiCurrencyRewardItem::Fields(FieldVisitor& visit) {
    UiRewardItem::Fields(visit);
    visit("currencyImage", currencyImage);
    visit("currencyAmount", currencyAmount);
}

void UiCurrencyRewardItem::ShowReward() {
    const auto* currency = dynamic_cast<const CurrencyReward*>(rewardData.get());
    if (currency == nullptr) return;
    // Without a look the authored picture stays, but it still gets its native size and the amount
    // is still written.
    if (const IMultipleRewardLook* look = MultipleRewardLook::Current())
        currencyImage->sprite = look->CurrencySprite(currency->currencyType);
    currencyImage->SetNativeSize();
    // Rounds halves away from zero, so 2.5 reads "+3". The cast to a whole number keeps decimals
    // out of the text.
    currencyAmount->SetText("+" + std::to_string(static_cast<long long>(std::round(currency->value))));
}

void UiShooterSkinRewardItem::Fields(FieldVisitor& visit) {
    UiRewardItem::Fields(visit);
    visit("skeletonGraphic", skeletonGraphic);
}

void UiShooterSkinRewardItem::ShowReward() {
    const auto* outfit = dynamic_cast<const ShooterSkinReward*>(rewardData.get());
    // An outfit of type None has nothing to draw and is treated like a reward of the wrong type.
    if (outfit == nullptr || outfit->skinType == ShooterSkinType::None) return Hide(skeletonGraphic);
    SkeletonGraphic* figure = skeletonGraphic;
    figure->skeletonData = IngameData::Settings().shooterSkinsSettings->GetSkeletonDataAsset(outfit->skinType);
    // The authored skin name may not exist in the skeleton data just assigned, so it is cleared
    // before Initialize builds the figure. The outfit goes on afterwards, when there is a skeleton
    // to dress.
    figure->initialSkinName.clear();
    figure->Initialize(true);
    ShooterSkinComponent::WearOutfit(outfit->skinType, figure, ShooterColorType::Default);
    SkeletonUtility::SafeSetAnimation(figure, IngameData::Settings().shooterAnimationSettings->RandomDanceAnimation());
    // Queued behind the dance and looped, so the figure goes on moving once the dance has ended.
    SkeletonUtility::SafeAddAnimation(figure, "idle_empty", 0, true);
}

void UiWeaponSkinRewardItem::Fields(FieldVisitor& visit) {
    UiRewardItem::Fields(visit);
    visit("weaponImage", weaponImage);
}

void UiWeaponSkinRewardItem::ShowReward() {
    const auto* weapon = dynamic_cast<const WeaponSkinReward*>(rewardData.get());
    if (weapon == nullptr || weapon->skinType == WeaponSkinType::None) return Hide(weaponImage);
    const WeaponSkinSettings& settings = *IngameData::Settings().weaponSkinSettings;
    const Ref<Sprite> large = settings.TryGetSkinUiResultSprite(weapon->skinType);
    weaponImage->sprite = large ? large : settings.GetSkinUiSprite(weapon->skinType);
    // Takes its size from the sprite, so it has to follow the assignment. A small icon 100 units
    // wide then shows at 300, while a large picture keeps its own size.
    weaponImage->SetNativeSize();
    weaponImage->transform->SetLocalScale(large ? 1.0f : ScaleSmallIcon);
}

void UiPetSkinRewardItem::Fields(FieldVisitor& visit) {
    UiRewardItem::Fields(visit);
    visit("petAnimation", petAnimation);
}

void UiPetSkinRewardItem::ShowReward() {
    const auto* pet = dynamic_cast<const PetSkinReward*>(rewardData.get());
    if (pet == nullptr || pet->skinType == PetSkinType::None) return Hide(petAnimation);
    // The data goes in before Initialize, which builds the graphic from it. Unlike for an outfit,
    // no clip is picked here.
    petAnimation->skeletonData = IngameData::Settings().pets.uiSettings->FindMainMenuSkeletonData(pet->skinType);
    petAnimation->Initialize(true);
}

}  // namespace Inkvale
