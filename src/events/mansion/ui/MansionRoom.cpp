/*
 * Runs one room page: gives its objects and characters their first state, trades hammers for
 * upgrade steps and passes on the rewards that follow. An object's OnTriedUpgrade leads to the
 * hammer proposal; once that is paid, the object stores its step and, if it was the last one,
 * raises OnCompleted, which brings control back here before the upgrade returns. The room's
 * progress is computed from its objects, whose counts live in the player's mansion data.
 * Initialize must come before opening, refreshing or upgrading, and Deinitialize takes its
 * listeners off again.
 */
#include "events/mansion/ui/MansionRoom.h"

#include <numeric>

#include "core/keys/EffectKeys.h"
#include "core/player/PlayerMansionData.h"
#include "core/player/PlayerRoomData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/timers/RealtimeTimer.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/mansion/MansionLinks.h"
#include "events/mansion/MansionRewardController.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "events/mansion/ui/MansionRoomObjects.h"
#include "events/mansion/ui/UiMansionSwipe.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/result/CurrencyProposal.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

namespace {

constexpr float FillDuration = 0.3f;

const MansionRewardPackSettings& Rooms() {
    return *MansionLinks::Get();
}

}  // namespace

void RoomAnimationHandler::SetTrigger(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void MansionRoom::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("bodyRectTransform", bodyRectTransform);
    visit("bottomGateFxRoot", bottomGateFxRoot);
    visit("upgradableRoot", upgradableRoot);
    visit("objectsData", objectsData);
    visit("shootersData", shootersData);
    visit("progressFillImage", progressFillImage);
    visit("alphaGradient", alphaGradient);
    visit("glassImage", glassImage);
    visit("mainAnimator", mainAnimator);
}

void MansionRoom::FillData() {
    objectsData = GetComponentsInChildren<UiMansionRoomObject>(Inactive::Include);
    shootersData = GetComponentsInChildren<UiMansionRoomShooter>(Inactive::Include);
}

bool MansionRoom::IsOpen() const {
    return playerMansionData != nullptr && playerMansionData->WasRoomOpened(index);
}

bool MansionRoom::WasRoomCompleted() const {
    return playerMansionData != nullptr && playerMansionData->WasRoomCompleted(index);
}

// The mean of the objects' progress, each weighing the same however many steps it needs: one at 1
// of 4 and one at 0 of 10 give (0.25 + 0) / 2 = 0.125. A null entry adds nothing but still counts
// in the divisor. A room without objects answers 0, which avoids a division by zero.
float MansionRoom::RoomProgress() const {
    if (objectsData.empty()) return 0.0f;
    float sum = 0.0f;
    for (const UiMansionRoomObject* object : objectsData) sum += object != nullptr ? object->CompletedProgress() : 0.0f;
    return sum / static_cast<float>(objectsData.size());
}

std::string MansionRoom::MusicKey() const {
    return roomData != nullptr ? roomData->musicKey : std::string();
}

void MansionRoom::Initialize(int roomIndex, int canvasOrder, UiMansionSwipe* swipe) {
    if (bodyRectTransform) {
        bodyRectTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        bodyRectTransform->SetPivot({0.5f, 0.5f});
        bodyRectTransform->SetAnchoredPosition({0.0f, 0.0f});
    }
    uiMansionSwipe = swipe;
    index = roomIndex;
    playerMansionData = GameServices::Instance()->PlayerStatisticService()->PlayerMansionData();
    roomData = Rooms().FindMansionRoomData(index);
    refreshTimer = EventLookups::MansionIncome(*GameServices::Instance()->ProposalService())->GetRefreshTimer(index);

    if (PlayerRoomData* record = playerMansionData->FindMansionRoomData(index)) {
        std::vector<MansionRoomObjectType> types;
        for (const UiMansionRoomObject* object : objectsData) {
            if (object != nullptr) types.push_back(object->ObjectType());
        }
        record->WriteAvailableObjects(types);
    }
    for (UiMansionRoomObject* object : objectsData) {
        if (object == nullptr) continue;
        object->Initialize(index, swipe, canvasOrder);
        object->OnCompleted.Add(this, &MansionRoom::Object_OnCompleted);
        object->OnTriedUpgrade.Add(this, &MansionRoom::Data_OnTriedUpgrade);
    }
    // IsCompleted asks each object for its progress, which needs the room index that the loop
    // above has just given it. This check and the characters below must therefore stay after that
    // loop.
    if (IsCompleted() && refreshTimer != nullptr) refreshTimer->Initialize();
    if (roomData != nullptr) {
        for (UiMansionRoomShooter* shooter : shootersData) {
            if (shooter != nullptr) shooter->Initialize(IsCompleted(), swipe);
        }
    }
    if (glassImage && alphaGradient) glassImage->material = alphaGradient;
    // Taken from the stored state, so PlayOpenRoomAnimation later plays only for a room that was
    // closed at this point.
    wasOpened = IsOpen();
    roomAnimationHandler = Make<RoomAnimationHandler>(mainAnimator.Get());

    FillRoomProgress(RoomProgress(), RoomProgress(), true);
    // Needs the animation handler made above, and must follow the objects' own Initialize: their
    // Refresh enables the button of an unfinished object, and this call disables it again while
    // the room is closed.
    RefreshVisual();
    // Stays invisible until the swipe's end calls EnableUpgradableRoot.
    if (upgradableRoot) upgradableRoot->alpha = 0.0f;
    if (uiMansionSwipe) uiMansionSwipe->OnSwipeEnd.Add(this, &MansionRoom::EnableUpgradableRoot);
}

// Undoes Initialize. The click listeners are not removed here: they have their own pair,
// InitializeButtons and DeinitializeButtons.
void MansionRoom::Deinitialize() {
    for (UiMansionRoomObject* object : objectsData) {
        if (object == nullptr) continue;
        object->Deinitialize();
        object->OnCompleted.RemoveAll(this);
        object->OnTriedUpgrade.RemoveAll(this);
    }
    for (UiMansionRoomShooter* shooter : shootersData) {
        if (shooter != nullptr) shooter->Deinitialize();
    }
    if (uiMansionSwipe) uiMansionSwipe->OnSwipeEnd.RemoveAll(this);
    Tweens::Kill(this);
}

void MansionRoom::InitializeButtons() {
    for (UiMansionRoomObject* object : objectsData) {
        if (object != nullptr) object->InitializeButtons();
    }
}

void MansionRoom::DeinitializeButtons() {
    for (UiMansionRoomObject* object : objectsData) {
        if (object != nullptr) object->DeinitializeButtons();
    }
}

void MansionRoom::OpenRoom() {
    playerMansionData->OpenRoom(index);
}

// The flag is set as it is read, so the animation, the gate effects and OnOpened happen at most
// once after an Initialize. Nothing is stored here; OpenRoom does that.
void MansionRoom::PlayOpenRoomAnimation() {
    if (std::exchange(wasOpened, true)) return;
    roomAnimationHandler->PlayOpenRoomAnimation();
    for (UiMansionRoomObject* object : objectsData) {
        if (object != nullptr) object->PlayShowAnimation();
    }
    if (bottomGateFxRoot) {
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUICottageGateOpenBottomShine,
                                                  bottomGateFxRoot->Position(), {}, nullptr, TransformMode::World,
                                                  MonitorEffectType::LevelUnload);
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUICottageGateOpen, {}, {}, bottomGateFxRoot.Get(),
                                                  TransformMode::Local);
    }
    OnOpened.Raise();
}

void MansionRoom::MarkTutorialMenuEnter() {
    const MansionRoomObjectType tutorial = Rooms().mansionRoomObjectTypeForTutorial;
    for (UiMansionRoomObject* object : objectsData) {
        if (object != nullptr && object->ObjectType() == tutorial) object->StartTutorialFinger();
    }
}

// Pays nothing itself: it only has the income controller count the claim and start the next
// period.
void MansionRoom::ClaimPassiveReward() {
    EventLookups::MansionIncome(*GameServices::Instance()->ProposalService())->MarkRewardApplied(index);
}

bool MansionRoom::TryFindReward(const RewardData* reward, Vector3& position) const {
    for (const UiMansionRoomObject* object : objectsData) {
        if (object == nullptr) continue;
        if (Rooms().FindObjectReward(object->ObjectType()).get() == reward) {
            position = object->ButtonTransform()->Position();
            return true;
        }
    }
    position = {};
    return false;
}

// An open room gets the Opened trigger, and Completed after it when finished. A closed one leaves
// the animator alone and disables its objects instead.
void MansionRoom::RefreshVisual() {
    for (UiMansionRoomShooter* shooter : shootersData) {
        if (shooter != nullptr) shooter->Refresh(IsCompleted());
    }
    if (IsOpen()) {
        roomAnimationHandler->SetOpenedState();
        if (IsCompleted()) roomAnimationHandler->SetCompletedState();
        return;
    }
    for (UiMansionRoomObject* object : objectsData) {
        if (object != nullptr) object->SetDisabledState();
    }
}

// A fill still in progress is ended first, or two tweens would write the same bar. The immediate
// path uses only `from`, so Initialize passes the current progress as both values.
void MansionRoom::FillRoomProgress(float from, float to, bool isImmediately) {
    Tweens::Kill(this, true);
    if (!progressFillImage) return;
    const Ref<Image> bar = progressFillImage;
    if (isImmediately) {
        bar->fillAmount = from;
        return;
    }
    Tweens::ToFloat(from, to, FillDuration, {this, [bar](float value) { bar->fillAmount = value; }}).SetId(this);
}

void MansionRoom::EnableUpgradableRoot() {
    if (upgradableRoot) upgradableRoot->alpha = 1.0f;
}

void MansionRoom::DisableUpgradableRoot() {
    if (upgradableRoot) upgradableRoot->alpha = 0.0f;
}

void MansionRoom::Data_OnTriedUpgrade(UiMansionRoomObject* object) {
    // The answer comes through a callback, so the object is held by a reference that is checked
    // again before use.
    const Ref<UiMansionRoomObject> target = object;
    Make<CurrencyProposal>(1.0f, CurrencyType::MansionHammers, GameServices::Instance()->PlayerStatisticService())
        ->Propose({this, [this, target](bool isPaid) {
                       if (!isPaid) {
                           if (target) target->PlayShakeAnimation();
                       } else if (target) {
                           // Must be read before UpgradeObject changes the count. With two objects
                           // of 4 steps, one going from 1 to 2 and the other at 0, the bar runs
                           // from 0.125 to 0.25.
                           const float from = RoomProgress();
                           target->UpgradeObject();
                           FillRoomProgress(from, RoomProgress(), false);
                           EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUICottageHammerUse, {}, {},
                                                                     target->ButtonTransform(), TransformMode::Local);
                           OpenRoom();
                           // The hammer spent, the upgrade and what it completes are the player's in one commit.
                           CustomPreferenceStore::Commit();
                       }
                       // The pointing finger goes away whether the hammer was paid or not.
                       for (UiMansionRoomObject* each : objectsData) {
                           if (each != nullptr) each->FinishTutorialFinger();
                       }
                   }});
}

void MansionRoom::Object_OnCompleted(UiMansionRoomObject* object) {
    // An object is completed once, and a room once.
    const std::string room = Journal::IsOpen() ? "mansion:" + std::to_string(index) : std::string();
    {
        // For room 2 the claims are named `mansion:2:object:` with the object type's name, and
        // `mansion:2:completed`; with the journal closed both names are empty. The block ends the
        // object's claim before the room's own is made.
        const Journal::Claim claim(room.empty() ? room
                                                : room + ":object:" + std::string(EnumName(object->ObjectType())));
        OnShouldReceiveReward.Raise(Rooms().FindObjectReward(object->ObjectType()), Callback<>());
    }
    // With objects still to finish, only the visuals change; what follows is for the object that
    // completes the room.
    if (!IsCompleted()) return RefreshVisual();

    // Must precede the ApplyCompletedState calls below, which do nothing until the player's data
    // marks the room as completed.
    playerMansionData->MarkRoomCompleted(index);
    if (refreshTimer != nullptr) refreshTimer->Initialize();
    const std::shared_ptr<RewardData> skin = roomData != nullptr ? roomData->shooterSkinReward : nullptr;
    const Journal::Claim claim(room.empty() ? room : room + ":completed");
    // The refresh waits for the callback, so the characters check whether their skin is bought
    // after the reward has been dealt with, not before. A room without data passes a null reward.
    OnShouldReceiveReward.Raise(skin, {this, [this] {
                                           roomAnimationHandler->PlayCompleteRoomAnimation();
                                           RefreshVisual();
                                       }});
    for (UiMansionRoomObject* each : objectsData) {
        if (each != nullptr) each->ApplyCompletedState();
    }
    OnCompleted.Raise();
}

}  // namespace Inkvale
