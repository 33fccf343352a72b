/*
 * Runs the season's large and small menu entries: finding the season, flying newly earned points
 * into the entry, and opening the preview or the track on a press. The base class holds the season
 * controller from Initialize on, and the entries read the prize from it each time their visual is
 * refreshed. The flight compares earned points with the count stored on the controller, so this
 * count is shared by whatever entries use the same season. When the flight ends, the root bounces,
 * and the bounce clip in turn sets off the unlock effect.
 */
#include "events/seasonevent/ui/UiSeasonEventPropose.h"

#include <cmath>
#include <limits>

#include "core/animation/AnimationEventsListener.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/CommonUtility.h"
#include "core/utils/FloatExtension.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursSeasonEventProposeController.h"
#include "events/happyhours/ui/HappyHoursOnWidget.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "events/seasonevent/ui/SeasonEventUi.h"
#include "events/seasonevent/ui/UiSeasonEventBar.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/effects/players/SkeletonGraphicEffect.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/menu/announcer/UiProposeAnnouncer.h"

namespace Inkvale {

namespace {

// The tolerance is a millionth of the larger value, so 100 and 101 differ (tolerance 0.000101).
// The tiny floor is there for zero: with 0 and 0 the relative part is 0, and the strict comparison
// would otherwise call them different.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::abs(b - a) < tolerance;
}

}  // namespace

void UiSeasonEventBasePropose::Fields(FieldVisitor& visit) {
    UiLiveOpsPropose::Fields(visit);
    visit("proposeAnnouncer", proposeAnnouncer);
    visit("proposeAnnouncerStartRoot", proposeAnnouncerStartRoot);
    visit("proposeAnnouncerFinishRoot", proposeAnnouncerFinishRoot);
    visit("rootBounceAnimator", rootBounceAnimator);
    visit("rootBounceEventsListener", rootBounceEventsListener);
}

void UiSeasonEventBasePropose::Initialize() {
    // Set before the base initializes, so that a call from there to LiveOpsProposeController
    // already finds the season.
    controller = EventLookups::Season(*GameServices::Instance()->ProposalService());
    UiLiveOpsPropose::Initialize();
    if (proposeAnnouncer)
        proposeAnnouncer->OnAnimationFinished.Add(this, &UiSeasonEventBasePropose::Announcer_OnAnimationFinished);
}

void UiSeasonEventBasePropose::Deinitialize() {
    // A missing controller means that Initialize did not run or found no season; the call is then
    // logged, and neither the listeners nor the base are touched.
    if (!controller) {
        return CustomDebug::Log(
            "Trying deinitialize controller without initialization. Lifecycle error has been founded.");
    }
    if (proposeAnnouncer) proposeAnnouncer->OnAnimationFinished.RemoveAll(this);
    // The bounce listener may still be waiting for its clip when the entry goes, and it is removed
    // by the id it was added under.
    if (rootBounceEventsListener) rootBounceEventsListener->RemoveListener(std::string(PlayRootBounceId));
    UiLiveOpsPropose::Deinitialize();
}

LiveOpsProposeController* UiSeasonEventBasePropose::LiveOpsProposeController() const {
    return controller.Get();
}

// Looked up on each call, unlike the season, which is held in a field.
LiveOpsEventController* UiSeasonEventBasePropose::LiveOpsEventController() const {
    return EventLookups::SeasonHappyHours(*GameServices::Instance()->ProposalService());
}

std::shared_ptr<IWidgetInnerEvent> UiSeasonEventBasePropose::MakeInnerEvent() const {
    return HappyHoursOnWidget::For(LiveOpsEventController());
}

// True while the next press would open the preview. OnClickOpenButton clears the same flag, so the
// answer changes after that press.
bool UiSeasonEventBasePropose::ShouldDestroyTutorialCanvasAfterClick() const {
    return controller && controller->ShouldShowPreviewScreen();
}

void UiSeasonEventBasePropose::InitializeAnnouncer() {
    // The start root goes under this entry before the flight is shown, since ShowAnnouncer hands
    // it over as the starting point.
    if (proposeAnnouncerStartRoot) proposeAnnouncerStartRoot->SetParent(transform);
    ShowAnnouncer();
}

// Shows the gain since the last show. With 120 stored and 150 earned, 30 is formatted behind a
// plus and 150 is stored, so a second call finds no difference and shows nothing. When a condition
// here fails, the stored count stays and the gain waits for a later call.
void UiSeasonEventBasePropose::ShowAnnouncer() {
    if (!controller || !proposeAnnouncer || !AllowWorkWithProposal() || !controller->IsActive()) return;
    const float previous = controller->PointsCountOnPreviousShow;
    const float current = controller->EarnedPoints();
    if (ApproximatelyEqual(current, previous)) return;
    proposeAnnouncer->SetupFxKey("FxGUIMenuKeysFly");
    proposeAnnouncer->Show(proposeAnnouncerStartRoot, proposeAnnouncerFinishRoot,
                           "+" + FloatExtension::ToShortFormat(current - previous));
    controller->PointsCountOnPreviousShow = current;
}

void UiSeasonEventBasePropose::Announcer_OnAnimationFinished() {
    if (!rootBounceEventsListener || !rootBounceAnimator) return;
    // The listener is in place before the trigger is sent, so the clip's event finds it when the
    // bounce reaches that point.
    rootBounceEventsListener->AddListener(
        std::string(PlayRootBounceId),
        {this, [this] { SeasonEventUi::PlayFxOnce("FxGUIMapElementUnlock", proposeAnnouncerFinishRoot, 10.0f); }});
    rootBounceAnimator->SetTrigger("Bounce");
}

// Relies on the controller found by Initialize. The first press with the preview flag set opens
// the preview and clears the flag; the next one falls through to Propose.
void UiSeasonEventBasePropose::OnClickOpenButton(bool isForcePropose) {
    if (controller->ShouldShowPreviewScreen()) {
        Ui::UiScreenManager::Instance()->ShowScreen(
            ScreenType::SeasonEventPreview, {this, [this] { SetFadeEnabled(false); }}, nullptr, nullptr, nullptr, true);
        controller->SetShouldShowPreviewScreen(false);
        return;
    }
    // The buttons are taken off before the track opens. The preview path returns earlier and keeps
    // them, because the next press must still arrive.
    DeinitializeButtons();
    controller->Propose();
}

// Constructor and destructor are defined here because the header just forward-declares
// SkeletonGraphicEffect, and the unique_ptr needs the full type to delete it.
UiSeasonEventBigPropose::UiSeasonEventBigPropose() = default;
UiSeasonEventBigPropose::~UiSeasonEventBigPropose() = default;

void UiSeasonEventBigPropose::Fields(FieldVisitor& visit) {
    UiSeasonEventBasePropose::Fields(visit);
    visit("petRewardRoot", petRewardRoot);
    visit("petSkeletonGraphic", petSkeletonGraphic);
    visit("commonRewardRoot", commonRewardRoot);
    visit("commonRewardImage", commonRewardImage);
    visit("progressBar", progressBar);
}

void UiSeasonEventBigPropose::Initialize() {
    UiSeasonEventBasePropose::Initialize();
    // Made once and kept if the entry is initialized again; the key and bone that it plays with
    // are set in OnShouldRefreshVisual.
    if (!petIdleEffect) petIdleEffect = std::make_unique<SkeletonGraphicEffect>("", transform);
    if (progressBar) progressBar->Initialize();
}

void UiSeasonEventBigPropose::Deinitialize() {
    // The entry's own parts are stopped before the base is called, which keeps them independent of
    // the base's early return when no season was found.
    if (petIdleEffect) petIdleEffect->StopEffect();
    if (progressBar) progressBar->Deinitialize();
    UiSeasonEventBasePropose::Deinitialize();
}

void UiSeasonEventBigPropose::OnShouldRefreshVisual() {
    SeasonEventProposeController* season = Controller();
    if (!season) return;
    if (commonRewardImage) commonRewardImage->sprite = season->VisualSettings().commonRewardSprite;
    const bool isPet = season->IsPetMainReward();
    if (isPet && petSkeletonGraphic) {
        const PetSkinType pet = season->PetMainRewardType();
        const PetUiSettings& pets = *IngameData::Settings().pets.uiSettings;
        petSkeletonGraphic->skeletonData = pets.FindMainMenuSkeletonData(pet);
        // Must follow the change of skeletonData, so that the graphic is rebuilt from the new pet.
        petSkeletonGraphic->Initialize(true);
        if (petIdleEffect) {
            // The effect of the former pet stops before its key and bone are replaced. If the new
            // pet lacks either of them, the effect simply stays stopped.
            petIdleEffect->StopEffect();
            const std::string key = pets.FindMainMenuIdleFxKey(pet);
            const std::string bone = pets.FindMainMenuBoneName(pet);
            if (!key.empty() && !bone.empty()) {
                petIdleEffect->SetupFxKey(key);
                petIdleEffect->SetupBoneName(petSkeletonGraphic, bone);
                petIdleEffect->CreateAndPlayEffect();
            }
        }
    }
    // The two roots get opposite values, so the entry shows either the pet or the common reward.
    CommonUtility::SetObjectActive(petRewardRoot, isPet);
    CommonUtility::SetObjectActive(commonRewardRoot, !isPet);
}

void UiSeasonEventSmallPropose::Fields(FieldVisitor& visit) {
    UiSeasonEventBasePropose::Fields(visit);
    visit("rewardImage", rewardImage);
}

// Adds to the base's own conditions that a season was found and is active; Controller is tested
// first because it may be null.
bool UiSeasonEventSmallPropose::ShouldShowProposalRoot() const {
    return UiSeasonEventBasePropose::ShouldShowProposalRoot() && Controller() && Controller()->IsActive();
}

void UiSeasonEventSmallPropose::OnShouldRefreshVisual() {
    SeasonEventProposeController* season = Controller();
    if (!season || !rewardImage) return;
    if (season->IsPetMainReward()) {
        rewardImage->sprite = IngameData::Settings().pets.uiSettings->FindMainMenuSprite(season->PetMainRewardType());
        // A pet's sprite brings its own size, while the common reward is drawn at whatever size
        // the image has.
        rewardImage->SetNativeSize();
    } else {
        rewardImage->sprite = season->VisualSettings().commonRewardSprite;
    }
}

}  // namespace Inkvale
