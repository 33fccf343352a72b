/*
 * Keeps the map's event badge in step with the controller. Initialize looks up the controller,
 * starts a repeating timer for the time left and subscribes to the start and finish events; the
 * handlers then redraw the parts that can have changed. Deinitialize takes the subscriptions back
 * and stops the timer. The picture and amount come from the reward that the controller has
 * generated.
 */
#include "events/boltreach/ui/UiBoltreachMapPropose.h"

#include "core/services/GameServices.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

void UiBoltreachMapPropose::Fields(FieldVisitor& visit) {
    visit("rootRectTransform", rootRectTransform);
    visit("rootRectTransformActive", rootRectTransformActive);
    visit("rootRectTransformReload", rootRectTransformReload);
    visit("timerText", timerText);
    visit("modeImage", modeImage);
    visit("rewardText", rewardText);
}

void UiBoltreachMapPropose::Initialize() {
    controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    // The timer is made once and kept, since Deinitialize only stops it; a second Initialize
    // starts the same one again.
    if (!timeLeftRefreshTimer) {
        timeLeftRefreshTimer =
            std::make_unique<LoopedInvokeTimer>(Callback<>{this, &UiBoltreachMapPropose::RefreshTimeLeft}, 1.0f);
    }
    timeLeftRefreshTimer->Start();
    controller->OnStarted.Add(this, &UiBoltreachMapPropose::Controller_OnStarted);
    controller->OnFinished.Add(this, &UiBoltreachMapPropose::RefreshRootSceneObject);
    // Fills the badge by hand for the present state, as the events below the controller report
    // only later changes.
    RefreshTimeLeft();
    RefreshVisual();
    RefreshRootSceneObject();
}

void UiBoltreachMapPropose::Deinitialize() {
    Tweens::Kill(this);
    // Still null if Initialize never ran.
    if (controller) {
        controller->OnStarted.Remove(this, &UiBoltreachMapPropose::Controller_OnStarted);
        controller->OnFinished.Remove(this, &UiBoltreachMapPropose::RefreshRootSceneObject);
    }
    if (timeLeftRefreshTimer) timeLeftRefreshTimer->Stop();
}

void UiBoltreachMapPropose::Controller_OnStarted() {
    RefreshTimeLeft();
    RefreshRootSceneObject();
    RefreshVisual();
}

// False until Initialize has set the controller, so the refreshes that ask here can run earlier.
bool UiBoltreachMapPropose::AllowWorkWithLiveOps() const {
    return controller && controller->IsMechanicAvailable() && controller->IsEnoughLevelsFinished();
}

void UiBoltreachMapPropose::RefreshTimeLeft() {
    // When the event isn't allowed, the last text stays; the root is hidden by
    // RefreshRootSceneObject instead.
    if (AllowWorkWithLiveOps() && timerText) timerText->SetText(controller->TimeUi());
}

void UiBoltreachMapPropose::RefreshRootSceneObject() {
    if (rootRectTransform) rootRectTransform->sceneObject->SetActive(AllowWorkWithLiveOps());
    // A separate question from the root's: an available event that isn't running shows the badge
    // with its reload part on.
    const bool isActive = controller && controller->IsActive();
    if (rootRectTransformActive) rootRectTransformActive->SetActive(isActive);
    if (rootRectTransformReload) rootRectTransformReload->SetActive(!isActive);
}

void UiBoltreachMapPropose::RefreshVisual() {
    // Cleared first, so that a skin or a missing reward doesn't keep the amount of an earlier
    // currency reward.
    if (rewardText) rewardText->SetText("");
    const std::shared_ptr<RewardData> reward = controller->GeneratedLiveOpsReward();
    if (!reward) return;
    const BoltreachVisualSettings& settings = controller->VisualSettings();
    const bool isCurrency = reward->Type() == RewardType::Currency;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get())) {
        if (rewardText) rewardText->SetText(currency->UiRewardText());
        if (modeImage) modeImage->sprite = settings.FindCurrencyIcon(currency->currencyType);
    } else if (reward->Type() == RewardType::ShooterSkin || reward->Type() == RewardType::WeaponSkin) {
        if (modeImage) modeImage->sprite = settings.FindGameModeRewardSprite(controller->LiveOpsGameMode());
    } else {
        CustomDebug::LogFormat("Not implemented logic for {0}", EnumName(reward->Type()));
    }
    if (!modeImage) return;
    // Currency is drawn at 1.0 and anything else at 0.85, including a type that was only logged
    // above and kept its old picture.
    modeImage->transform->SetLocalScale(Vector3{isCurrency ? 1.0f : ScaleIconSkinsMultiplier});
    // Comes after the sprite is assigned, because the native size is taken from the sprite.
    modeImage->SetNativeSize();
}

}  // namespace Inkvale
