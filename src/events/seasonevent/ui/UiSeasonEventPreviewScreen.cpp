/*
 * Fills the season's preview and its info screen with the prize of the running season. Both look
 * the season up when they show, after the base Show, and leave their contents as they were when
 * there is none. The preview switches between a pet group and a gems group by the kind of main
 * reward, while the info screen just changes one picture.
 */
#include "events/seasonevent/ui/UiSeasonEventPreviewScreen.h"

#include "core/services/GameServices.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

// Looked up afresh on each call and possibly null, so both Show methods test it before reading
// settings from it.
SeasonEventProposeController* Season() {
    return EventLookups::Season(*GameServices::Instance()->ProposalService());
}

}  // namespace

void UiSeasonEventPreviewScreen::Fields(FieldVisitor& visit) {
    UiLiveOpsPreviewScreen::Fields(visit);
    visit("headerText", headerText);
    visit("gemsSceneObjects", gemsSceneObjects);
    visit("gemsImage", gemsImage);
    visit("petSceneObjects", petSceneObjects);
    visit("petSkeletonGraphic", petSkeletonGraphic);
}

LiveOpsProposeController* UiSeasonEventPreviewScreen::GetController() const {
    return Season();
}

void UiSeasonEventPreviewScreen::OnShouldShowLiveOpsScreen() {
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::SeasonEventScreen);
}

void UiSeasonEventPreviewScreen::Show() {
    UiLiveOpsPreviewScreen::Show();
    SeasonEventProposeController* season = Season();
    if (!season) return;
    const SeasonEventVisualSettings& visual = season->VisualSettings();
    const bool isPet = season->IsPetMainReward();
    const PetSkinType pet = season->PetMainRewardType();
    // A pet has a header of its own, found by its type; other prizes share one key.
    if (headerText) headerText->SetTerm(isPet ? visual.FindHeaderKey(pet) : visual.commonRewardHeaderKey);
    CommonUtility::SetObjectsActive(petSceneObjects, isPet);
    if (petSkeletonGraphic) {
        // This runs for both kinds of prize, as petSceneObjects decides what is seen. Without
        // preview data for the pet the skeleton already set stays, and the data goes in before
        // Initialize so that the graphic is built from it.
        if (SkeletonData* skeleton = visual.GetPreviewSkeletonGraphic(pet)) petSkeletonGraphic->skeletonData = skeleton;
        petSkeletonGraphic->Initialize(true);
    }
    CommonUtility::SetObjectsActive(gemsSceneObjects, !isPet);
    if (gemsImage) {
        gemsImage->sprite = visual.previewGemsSprite;
        // Comes after the sprite is set, because the native size is taken from the sprite.
        gemsImage->SetNativeSize();
    }
    SoundManager::Instance()->PlaySound("liveops_popup_appear", 1.0f);
}

void UiSeasonEventScreenInfo::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("commonRewardImage", commonRewardImage);
}

void UiSeasonEventScreenInfo::Show() {
    AnimatorScreen::Show();
    SeasonEventProposeController* season = Season();
    if (!season || !commonRewardImage) return;
    // With no sprite for this prize the picture and its size are left alone.
    if (Sprite* sprite = season->VisualSettings().GetcommonRewardSprite(season->PetMainRewardType())) {
        commonRewardImage->sprite = sprite;
        commonRewardImage->SetNativeSize();
    }
}

void UiSeasonEventScreenInfo::InitializeButtons() {
    // Registered under this object, which is the key that DeinitializeButtons removes it by.
    if (closeButton) closeButton->OnClick.Add(this, [this] { Hide(); });
}

void UiSeasonEventScreenInfo::DeinitializeButtons() {
    if (closeButton) closeButton->OnClick.RemoveAll(this);
}

}  // namespace Inkvale
