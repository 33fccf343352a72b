/*
 * Shows one pet skin as a card whose animation follows the pet's charge. InitialRefresh loads the
 * skeleton, RefreshIdleAnimation picks the awake or the sleeping clip, and a charge event plays
 * the wake-up clip before returning to idle. The pet is drawn by several graphics under different
 * roots, so clips are set on all of them and the playing time is carried over when the card
 * changes state. currentAnimationName remembers the clip last asked for and keeps a refresh from
 * restarting it.
 */
#include "ui/menu/skins/PetSkinCard.h"

#include <utility>

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "pets/ui/PetUiSettings.h"
#include "pets/ui/UiPetsChargeProgressBar.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"
#include "ui/menu/MenuUtility.h"

namespace Inkvale {

namespace {

IPetsService& Pets() {
    return *GameServices::Instance()->PetsService();
}

/// Null without a pet.
Ref<TrackEntry> CurrentEntry(SkeletonGraphic& graphic) {
    return graphic.IsValid() ? graphic.GetAnimationState()->Current(0) : nullptr;
}

}  // namespace

void PetSkinCard::Fields(FieldVisitor& visit) {
    ChoosableCard::Fields(visit);
    visit("skeletonGraphics", skeletonGraphics);
    visit("uiPetsChargeProgressBars", uiPetsChargeProgressBars);
    visit("notBoughtButton", notBoughtButton);
    visit("hidePetInactiveRoot", hidePetInactiveRoot);
    visit("petInactiveRoot", petInactiveRoot);
    visit("hidePetActiveRoot", hidePetActiveRoot);
    visit("petActiveRoot", petActiveRoot);
}

void PetSkinCard::Initialize() {
    ChoosableCard::Initialize();
    notBoughtButton->OnClick.AddOnce(this, &PetSkinCard::NotBoughtButton_OnClick);
    Pets().ChargeController()->OnCharged.AddOnce(this, &PetSkinCard::Charge_OnCharged);
    for (UiPetsChargeProgressBar* bar : uiPetsChargeProgressBars) bar->Initialize();
}

void PetSkinCard::Deinitialize() {
    for (UiPetsChargeProgressBar* bar : uiPetsChargeProgressBars) bar->Deinitialize();
    Pets().ChargeController()->OnCharged.RemoveAll(this);
    notBoughtButton->OnClick.RemoveAll(this);
    // The exchange empties the member before the announcer is destroyed, so a later click after a
    // new Initialize creates a fresh one instead of using a destroyed object.
    if (const Ref<MonopolyCurrencyAnnouncer> shown = std::exchange(announcer, nullptr)) {
        shown->Deinitialize();
        Destroy(shown->sceneObject);
    }
    ChoosableCard::Deinitialize();
}

bool PetSkinCard::IsActive() const {
    return MenuUtility::Player().CurrentPetSkin() == CurrentType();
}

void PetSkinCard::InitialRefresh() {
    const PetSkinsSettings& skins = *IngameData::Settings().pets.skinsSettings;
    // The bars are given the type even for None, ahead of the early return; only the skeleton work
    // needs a real pet.
    for (UiPetsChargeProgressBar* bar : uiPetsChargeProgressBars) bar->SetupPetSkinType(CurrentType());
    if (CurrentType() == PetSkinType::None) return;

    for (SkeletonGraphic* graphic : skeletonGraphics) {
        graphic->GetRectTransform().SetAnchoredPosition(skins.FindUiProgressBarAnchoredPosition(CurrentType()));
        graphic->skeletonData = skins.GetSkeletonDataAsset(CurrentType());
        // Has to follow the assignment of skeletonData, since the graphic builds its skeleton from
        // that asset.
        graphic->Initialize(true);
    }
}

void PetSkinCard::RefreshIcons() {
    ChoosableCard::RefreshIcons();
    RefreshIdleAnimation();
}

void PetSkinCard::OnChangeCardState(ChoosableCardState state) {
    // Read before any root is switched: ShownAnimationTime looks for the graphic that is active in
    // the scene, and after the switch that would be the new one.
    const float time = ShownAnimationTime();
    ChoosableCard::OnChangeCardState(state);

    // At most one of the four roots is on. An inactive card with a pet shows petInactiveRoot, the
    // same state without a pet shows hidePetInactiveRoot, and a state other than Inactive or
    // Active shows none of them.
    const bool isPet = CurrentType() != PetSkinType::None;
    hidePetInactiveRoot->SetActive(!isPet && state == ChoosableCardState::Inactive);
    hidePetActiveRoot->SetActive(!isPet && state == ChoosableCardState::Active);
    petInactiveRoot->SetActive(isPet && state == ChoosableCardState::Inactive);
    petActiveRoot->SetActive(isPet && state == ChoosableCardState::Active);

    // The graphic that takes over goes on where the other was.
    for (SkeletonGraphic* graphic : skeletonGraphics) {
        const Ref<TrackEntry> entry = CurrentEntry(*graphic);
        if (!entry) continue;
        // If the visible pet was 1.4 into its clip, every copy is set to 1.4. Advancing by zero
        // then applies that pose at once without moving time on.
        entry->SetTrackTime(time);
        graphic->Advance(0.0f);
    }
}

void PetSkinCard::OnChooseCard() {
    MenuUtility::Player().SetCurrentPetSkin(CurrentType());
}

Ref<Sprite> PetSkinCard::GetIconSprite() const {
    return IngameData::Settings().pets.skinsSettings->GetSkinUiDisabledSprite(CurrentType());
}

bool PetSkinCard::IsBought() const {
    return GameServices::Instance()->ShopService()->PetSkins()->IsBought(CurrentType());
}

void PetSkinCard::RefreshIdleAnimation() {
    if (CurrentType() == PetSkinType::None) return;

    const PetAnimationSettings& clips = *IngameData::Settings().pets.animationSettings;
    // The tutorial can have the pet counted as charged, and it then looks awake whatever its real
    // charge is.
    const bool isAwake =
        Pets().ChargeController()->IsPetCharged(CurrentType()) || Pets().TutorialController()->ShouldReckonPetCharged();
    const std::string& idle = isAwake ? clips.idleName : clips.sleepIdleAnimationName;
    // Stores the wanted clip and compares it with the previous one in one step. If they match, the
    // running clip goes on undisturbed; after a wake-up the stored name is the wake-up clip, so
    // idle is set again.
    if (std::exchange(currentAnimationName, idle) == idle) return;
    for (SkeletonGraphic* graphic : skeletonGraphics) SkeletonUtility::SafeSetAnimation(graphic, idle, 0, true);
}

// Takes the first graphic that has a running track and is visible in the scene. Without one, as on
// a card that is still hidden, the clip starts from 0.
float PetSkinCard::ShownAnimationTime() const {
    for (SkeletonGraphic* graphic : skeletonGraphics) {
        const Ref<TrackEntry> entry = CurrentEntry(*graphic);
        if (entry && graphic->sceneObject->IsActiveInHierarchy()) return entry->TrackTime();
    }
    return 0.0f;
}

void PetSkinCard::Charge_OnCharged(PetSkinType skin) {
    // The event reports whichever pet was charged, so cards of other pets ignore it.
    if (skin != CurrentType() || skin == PetSkinType::None) return;

    currentAnimationName = IngameData::Settings().pets.animationSettings->wakeUpAnimationName;
    // Each graphic gets the same callback. The first one to run puts all graphics on the idle
    // clip, and those after it find that name already stored and return.
    for (SkeletonGraphic* graphic : skeletonGraphics)
        SkeletonUtility::SafeSetAnimation(graphic, currentAnimationName, 0, false,
                                          {this, &PetSkinCard::RefreshIdleAnimation});
}

void PetSkinCard::NotBoughtButton_OnClick() {
    const PetUiSettings& settings = *IngameData::Settings().pets.uiSettings;
    // Created on the first click and reused until Deinitialize, so cards that are never clicked
    // create no announcer.
    if (!announcer) {
        announcer = Instantiate(settings.petUnboughtAnnouncerTemplate, transform);
        announcer->SetupData(settings.unboughtAnnouncerData);
    }
    announcer->SetupValues(settings.unboughtAnnouncerBackgroundSprite,
                           settings.FindUnboughtAnnouncerKey(CurrentType()));
    // Clicks during a running tween refresh the sprite and text but do not restart the movement.
    if (!announcer->IsTweenActive()) announcer->PlayLocal({}, settings.unboughtAnnouncerOffset);
}

}  // namespace Inkvale
