/*
 * Draws the cells of the season track and turns presses on them into claims. A cell gets its
 * controller from Initialize and its reward from SetupReward; after that SetState drives the whole
 * look: buttons, picture, label, state icon, idle effects and plank. A claim goes first to
 * MarkRewardReceived, which each kind of cell answers for its own row, and then to
 * OnShouldReceiveReward. Video cells add a second way to claim, through an ad whose result is
 * checked before paying. Deinitialize stops tweens and effects and returns the cell to None.
 */
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"

#include "core/input/EventSystemController.h"
#include "core/utils/CommonUtility.h"
#include "core/utils/PressButtonUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "events/seasonevent/SeasonEventLinks.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventSettings.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "events/seasonevent/ui/SeasonEventUi.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "pets/rewards/PetSkinReward.h"
#include "presentation/effects/HeldEffect.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/video/RewardedVideoButton.h"
#include "presentation/widgets/BlendImage.h"
#include "presentation/widgets/BlendTextureComponent.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"

namespace Inkvale {

using enum SeasonEventCellState;
using StateLook = SeasonEventStateData::StateUiElementData;

namespace {

// These four states put the plank on the cell, and the same four keep the receive button
// pressable; Claimed and NotReached have icons of their own instead.
bool IsPlankState(SeasonEventCellState state) {
    return state == ReadyToClaim || state == CanClaimForAds || state == ReachedCanNotClaim ||
           state == ReachedCanNotClaimForAds;
}

}  // namespace

// The plank

void UiSeasonEventRewardElementReachedPlank::VisualData::Fields(FieldVisitor& visit) {
    visit("states", states);
    visit("showRoots", showRoots);
}

void UiSeasonEventRewardElementReachedPlank::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("canvasGroup", canvasGroup);
    visit("icon", icon);
    visit("text", text);
    visit("visualData", visualData);
}

void UiSeasonEventRewardElementReachedPlank::Initialize() {
    settings = SeasonEventLinks::Get().seasonEventVisualSettings.Get();
    if (text) text->SetTerm(settings->plankLocalizationKey);
    if (icon) {
        // Both looks are the plank's picture; the colour tells a reward that waits from one that is locked.
        icon->CreateTextureComponent(settings->materialBlendAnimation, icon->sprite, icon->sprite,
                                     settings->plankGraphicColorAnimation);
        // Initialize is called on the component that the line above has just made, hence the order
        // and the test.
        if (icon->TextureComponent()) icon->TextureComponent()->Initialize();
    }
}

void UiSeasonEventRewardElementReachedPlank::Deinitialize() {
    if (icon && icon->TextureComponent()) icon->TextureComponent()->Deinitialize();
}

// Everything is hidden first and the match shown afterwards, so a root listed in two entries ends
// up visible when either of them matches. The first entry naming the state wins, and a state named
// nowhere leaves all the roots hidden.
void UiSeasonEventRewardElementReachedPlank::SetState(SeasonEventCellState state, bool isImmediately) {
    for (const VisualData& entry : visualData) CommonUtility::SetObjectsActive(entry.showRoots, false);
    const auto shown = std::ranges::find_if(visualData, [state](const VisualData& entry) {
        return std::ranges::find(entry.states, state) != entry.states.end();
    });
    if (shown != visualData.end()) CommonUtility::SetObjectsActive(shown->showRoots, true);
    if (!icon || !icon->TextureComponent()) return;
    // The two states in which the player can claim take the first look; the locked ones, and
    // whatever else is passed, take the second.
    if (state == ReadyToClaim || state == CanClaimForAds) {
        icon->TextureComponent()->BlendToFirst(isImmediately);
    } else {
        icon->TextureComponent()->BlendToSecond(isImmediately);
    }
}

// A reward cell

void UiSeasonEventRewardElement::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("body", body);
    visit("receiveRewardButton", receiveRewardButton);
    visit("notReachedRewardButton", notReachedRewardButton);
    visit("icon", icon);
    visit("backImage", backImage);
    visit("textInfo", textInfo);
    visit("claimedIconCanvasGroup", claimedIconCanvasGroup);
    visit("lockIconCanvasGroup", lockIconCanvasGroup);
    visit("animator", animator);
    visit("iconFxTransform", iconFxTransform);
    visit("unlockFxRoot", unlockFxRoot);
    visit("backIdleEffect", backIdleEffect);
    visit("rewardIdleEffect", rewardIdleEffect);
    visit("overlayTutorialObject", overlayTutorialObject);
    visit("tutorialRoot", tutorialRoot);
    visit("reachedPlank", reachedPlank);
}

void UiSeasonEventRewardElement::Awake() {
    // Triggers are sent when a state is applied, not when the cell is enabled again, so both
    // animators have to keep their state while the cell is switched off.
    if (animator) animator->keepsStateOnDisable = true;
    if (receiveRewardButton) {
        if (const Ref<Animator> buttonAnimator = receiveRewardButton->GetComponent<Animator>())
            buttonAnimator->keepsStateOnDisable = true;
    }
}

void UiSeasonEventRewardElement::Initialize(SeasonEventProposeController* seasonController) {
    controller = seasonController;
    if (reachedPlank) reachedPlank->Initialize();
    SetEffectKey(backIdleEffect, "");
    SetEffectKey(rewardIdleEffect, "");
}

// Has to come before SetState: the icon fades and idle effects read visualSettings without a test.
// The cell shares ownership of the reward.
void UiSeasonEventRewardElement::SetupReward(std::shared_ptr<RewardData> reward) {
    rewardData = std::move(reward);
    visualSettings = SeasonEventLinks::Get().seasonEventVisualSettings.Get();
    settings = SeasonEventLinks::Get().seasonEventSettings.Get();
}

void UiSeasonEventRewardElement::InitializeButtons() {
    if (notReachedRewardButton)
        notReachedRewardButton->OnClick.Add(this, &UiSeasonEventRewardElement::NotReachedButton_OnClick);
    if (receiveRewardButton) receiveRewardButton->OnClick.Add(this, &UiSeasonEventRewardElement::ReceiveButton_OnClick);
}

void UiSeasonEventRewardElement::DeinitializeButtons() {
    if (notReachedRewardButton) notReachedRewardButton->OnClick.RemoveAll(this);
    if (receiveRewardButton) receiveRewardButton->OnClick.RemoveAll(this);
}

// Ends what the cell has started, so that it can be set up again from None.
void UiSeasonEventRewardElement::Deinitialize() {
    SetTutorialEnabled(false);
    if (announcer) {
        announcer->Deinitialize();
        // The field is emptied in the same step that destroys the object, so a later
        // ShowLockedHint builds a new announcer and does not reuse the destroyed one.
        Destroy(std::exchange(announcer, nullptr)->sceneObject);
    }
    backIdleEffect.StopEffect();
    rewardIdleEffect.StopEffect();
    if (reachedPlank) reachedPlank->Deinitialize();
    Tweens::Kill(this);
    // The icon fades run under their canvas group and not under this cell, so killing the tweens
    // of this cell does not reach them.
    for (CanvasGroup* group : {claimedIconCanvasGroup.Get(), lockIconCanvasGroup.Get()}) {
        if (group != nullptr) Tweens::Kill(group);
    }
    // With None stored, the next real state counts as a change and its icons and effects are
    // applied again.
    currentState = None;
}

void UiSeasonEventRewardElement::SetState(State state, bool isImmediately) {
    // The new state is stored before the look is applied, and the old one is kept to tell whether
    // anything changed.
    const State previous = std::exchange(currentState, state);
    ApplyVisualState(state, isImmediately, state != previous);
}

// Buttons, picture, label and back are applied on each call, while icons and idle effects wait for
// a real change so that they do not start over. Setting ReadyToClaim twice at once therefore skips
// icons and effects the second time, but still applies the plank, because an immediate call always
// does.
void UiSeasonEventRewardElement::ApplyVisualState(State state, bool isImmediately, bool changed) {
    // 1, 2: the buttons.
    if (receiveRewardButton) {
        // The locked states stay pressable on purpose: their press leads to ShowLockedHint.
        receiveRewardButton->SetInteractable(state == ReadyToClaim || state == CanClaimForAds ||
                                             state == ReachedCanNotClaim || state == ReachedCanNotClaimForAds);
    }
    if (animator) animator->SetTrigger(state == ReadyToClaim || state == CanClaimForAds ? "CanClaim" : "Idle");
    if (notReachedRewardButton) {
        // This button exists for the player just while the level is not reached, and its press
        // plays the lock trigger.
        notReachedRewardButton->sceneObject->SetActive(state == NotReached);
        notReachedRewardButton->SetInteractable(state == NotReached);
    }
    // 3, 4: the reward.
    RefreshVisual(state);
    // 5: the icon of the state.
    if (changed) RefreshStateIcons(state, isImmediately);
    // 6: the back and its effects.
    if (backImage && visualSettings) {
        backImage->sprite = visualSettings->FindStateSprite(RewardType(), state, &StateLook::back);
        if (ShouldSetBackNativeSize()) backImage->SetNativeSize();
    }
    if (changed) RefreshIdleEffects(state);
    // 7: this label's own outline; the font's other texts keep theirs.
    if (textInfo && visualSettings)
        textInfo->SetOutlineColor(
            SeasonEventUi::ToOutlineColor(visualSettings->GetRewardTextOutlineColor(RewardType(), state)));
    // 8: the plank.
    if (reachedPlank && (isImmediately || changed)) reachedPlank->SetState(state, isImmediately);
}

// Sets the label and the icon. Currency is the one kind with text; the other known kinds clear the
// label, and a missing reward counts as None and is logged like an unknown kind.
void UiSeasonEventRewardElement::RefreshVisual(State state) {
    if (textInfo) {
        std::string text;
        switch (rewardData ? rewardData->Type() : RewardType::None) {
            // The cast trusts Type: a reward reporting Currency must be a CurrencyReward.
            // IconSprite relies on the same rule for its casts.
            case RewardType::Currency: text = static_cast<const CurrencyReward&>(*rewardData).UiPlusRewardText(); break;
            case RewardType::ShooterSkin:
            case RewardType::WeaponSkin:
            case RewardType::PetSkin:
            case RewardType::Forcemeter:
            case RewardType::SpinRouletteCash:
            case RewardType::SpinRouletteSkin:
            case RewardType::SpinRouletteWaipon: break;
            default:
                CustomDebug::LogFormat("Not implemented logic for {0}",
                                       rewardData ? rewardData->Type() : RewardType::None);
        }
        // Set even when there is no text, so that a cell given another reward does not keep the
        // old amount.
        textInfo->SetText(text);
    }
    if (!icon) return;
    icon->sprite = IconSprite(state);
    icon->SetNativeSize();
    const bool isShrunk =
        rewardData && (rewardData->Type() == RewardType::ShooterSkin || rewardData->Type() == RewardType::PetSkin);
    // The scale is written in both cases, since the cell may have held a shrunk skin before.
    icon->transform->SetLocalScale(isShrunk ? ScaleIconMultiplier : 1.0f);
}

// Finds the picture by kind of reward. Currency, pet skins, forcemeter and roulette pictures
// depend on the row and the state, while weapon and shooter skins look the same everywhere.
// Without a reward or settings, or for an unknown kind, the result is null.
Sprite* UiSeasonEventRewardElement::IconSprite(State state) const {
    if (!rewardData || !visualSettings) return nullptr;
    const SeasonEventRewardType row = RewardType();
    switch (rewardData->Type()) {
        case RewardType::Currency:
            return visualSettings->FindCurrencyIcon(row, static_cast<const CurrencyReward&>(*rewardData).currencyType,
                                                    state);
        case RewardType::PetSkin:
            return visualSettings->FindPetSkinIcon(row, static_cast<const PetSkinReward&>(*rewardData).skinType, state);
        case RewardType::WeaponSkin:
            return SeasonEventVisualSettings::FindWeaponSkinIcon(
                static_cast<const WeaponSkinReward&>(*rewardData).skinType);
        case RewardType::ShooterSkin:
            return SeasonEventVisualSettings::FindShooterSkinIcon(
                static_cast<const ShooterSkinReward&>(*rewardData).skinType);
        case RewardType::Forcemeter:
            return visualSettings->FindStateSprite(row, state, &StateLook::forcemeterRewardSprite);
        case RewardType::SpinRouletteCash:
            return visualSettings->FindStateSprite(row, state, &StateLook::spinRouletteCashRewardSprite);
        case RewardType::SpinRouletteSkin:
            return visualSettings->FindStateSprite(row, state, &StateLook::spinRouletteSkinRewardSprite);
        case RewardType::SpinRouletteWaipon:
            return visualSettings->FindStateSprite(row, state, &StateLook::spinRouletteWaiponRewardSprite);
        default: CustomDebug::LogFormat("Not implemented logic for {0}", rewardData->Type()); return nullptr;
    }
}

// At most one of the three groups is the target: the claimed icon, the lock or the plank. None has
// no target, so whatever is visible goes away.
void UiSeasonEventRewardElement::RefreshStateIcons(State state, bool isImmediately) {
    CanvasGroup* plank = reachedPlank ? reachedPlank->Group() : nullptr;
    CanvasGroup* target = nullptr;
    if (state == Claimed) target = claimedIconCanvasGroup;
    if (state == NotReached) target = lockIconCanvasGroup;
    if (IsPlankState(state)) target = plank;
    const std::array<CanvasGroup*, 3> groups{claimedIconCanvasGroup.Get(), lockIconCanvasGroup.Get(), plank};
    if (isImmediately) {
        for (CanvasGroup* group : groups) {
            if (group == nullptr) continue;
            // A fade still running would write over the alpha set here, so it is killed first.
            Tweens::Kill(group);
            if (group == target) {
                group->alpha = 1.0f;
            } else if (group->alpha > 0.0f) {
                group->alpha = 0.0f;
            }
        }
        return;
    }
    // Going from ReachedCanNotClaim to ReadyToClaim keeps the plank in view, so it does not fade
    // in and bounce again; its own SetState changes the look.
    const bool isPlankAlreadyShown = target != nullptr && target == plank && plank->alpha > 0.0f;
    if (target != nullptr && !isPlankAlreadyShown) {
        Tweens::Kill(target);
        // The callbacks run after this method has returned, so they hold a Ref and test it at each
        // step instead of using the raw pointer.
        const Ref<CanvasGroup> shown = target;
        visualSettings->iconShowAlphaAnimation.Play({this,
                                                     [shown](float alpha) {
                                                         if (shown) shown->alpha = alpha;
                                                     }},
                                                    target);
        const Callback<Vector3> setScale{this, [shown](Vector3 scale) {
                                             if (shown) shown->transform->SetLocalScale(scale);
                                         }};
        // The scale goes in and then out: the second tween starts from the completion of the
        // first. Both are owned by the group, so one Kill on the group stops whichever is running.
        visualSettings->iconShowScaleAnimationIn.Play(setScale, target,
                                                      {this, [this, setScale, shown] {
                                                           if (shown)
                                                               visualSettings->iconShowScaleAnimationOut.Play(
                                                                   setScale, shown.Get(), nullptr, true);
                                                       }});
    }
    for (CanvasGroup* group : groups) {
        // Groups already at 0 are left alone, which spares a fade that would change nothing.
        if (group == nullptr || group == target || group->alpha <= 0.0f) continue;
        Tweens::Kill(group);
        const Ref<CanvasGroup> hidden = group;
        visualSettings->iconHideAlphaAnimation.Play({this,
                                                     [hidden](float alpha) {
                                                         if (hidden) hidden->alpha = alpha;
                                                     }},
                                                    group, nullptr, true);
    }
}

// Both effects belong to the video rows. There, ReadyToClaim and CanClaimForAds get the active
// shine behind the reward, NotReached gets the plain one and Claimed gets none; in other rows both
// keys come out empty.
void UiSeasonEventRewardElement::RefreshIdleEffects(State state) {
    const SeasonEventRewardType row = RewardType();
    const bool isVideoRow = SeasonEventRows::IsForVideo(row);
    std::string_view backKey;
    if (isVideoRow) {
        if (state == ReadyToClaim || state == CanClaimForAds) {
            backKey = "FxGUISeasonPassActiveRewardBackShine";
        } else if (state != Claimed) {
            backKey = "FxGUISeasonPassRewardBackShine";
        }
    }
    SetEffectKey(backIdleEffect, backKey);
    std::string_view rewardKey;
    // The best-reward shine marks unclaimed cells whose index the settings flag as a next stage,
    // and the one at the controller's last index before the main and bonus rewards.
    if (isVideoRow && state != Claimed && controller &&
        (visualSettings->FindIfLevelElementNextStage(localIndex) ||
         localIndex == controller->MaxLevelIndexWithoutMainAndBonus()))
        rewardKey = "FxGUISeasonEventBestRewardShine";
    SetEffectKey(rewardIdleEffect, rewardKey);
}

void UiSeasonEventRewardElement::SetEffectKey(IdleEffect& effect, std::string_view key) {
    // A looping effect starts again only when its key changes.
    if (effect.IsKeyEquals(key)) return;
    // The old effect is stopped while it still has its old key. The new key is stored even without
    // a root to play on, so the same key asked for again returns early above.
    effect.StopEffect();
    effect.SetFxKey(key);
    if (!key.empty() && effect.Root() != nullptr) effect.CreateAndPlayEffect();
}

void UiSeasonEventRewardElement::SetButtonAnimationEnabled(bool enabled) {
    // The animator's flag is a lock, so it takes the opposite of enabled.
    if (animator) animator->SetBool("AnimationLock", !enabled);
}

void UiSeasonEventRewardElement::SetTutorialEnabled(bool enabled) {
    if (tutorialRoot) tutorialRoot->SetActive(enabled);
}

// Switching the object off and on makes the label go through its enabling again; it ends up active
// whatever it was before.
void UiSeasonEventRewardElement::RefreshText() {
    if (!textInfo) return;
    textInfo->sceneObject->SetActive(false);
    textInfo->sceneObject->SetActive(true);
}

void UiSeasonEventRewardElement::PlayClaimFx() {
    // Where an effect root is not set, the effect falls back to the cell's own transform.
    SeasonEventUi::PlayFxOnce("FxGUISeasonPassCellUnlock", unlockFxRoot ? unlockFxRoot.Get() : transform,
                              UnlockFxScale());
    SeasonEventUi::PlayFxOnce("FxGUIDone", claimedIconCanvasGroup ? claimedIconCanvasGroup->transform : transform);
    SoundManager::Instance()->PlayOneShot("ChestOpen");
}

void UiSeasonEventRewardElement::PlayLockDestroyFx() {
    SeasonEventUi::PlayFxOnce("FxGUISeasonPassLockDestroy", iconFxTransform ? iconFxTransform.Get() : transform);
    SoundManager::Instance()->PlayOneShot("challenge_white_locks_open");
}

// Three outcomes by state: the locked states show the hint, ReadyToClaim pays, and the rest do
// nothing. CanClaimForAds is among the rest, because its claim comes through the video button.
void UiSeasonEventRewardElement::ReceiveButton_OnClick() {
    if (currentState == ReachedCanNotClaim || currentState == ReachedCanNotClaimForAds) return ShowLockedHint();
    if (currentState != ReadyToClaim) return;
    // Marked before the event is raised, so listeners find the reward already received. The false
    // says that no rewarded video was watched.
    MarkRewardReceived(false);
    OnShouldReceiveReward.Raise(this);
}

// The announcer is made on the first locked press, kept for later ones, and destroyed in
// Deinitialize.
void UiSeasonEventRewardElement::ShowLockedHint() {
    if (!announcer && settings && settings->canNotClaimAnnouncerTemplate) {
        announcer = Instantiate(settings->canNotClaimAnnouncerTemplate.Get(), body ? body.Get() : transform);
        if (announcer) {
            announcer->transform->SetLocalPosition(Vector3());
            // In front of the whole screen, as the screen stands now: the rows above are drawn after this cell.
            const Canvas* screenCanvas = Canvas::Of(*transform);
            if (const Ref<Canvas> own = announcer->GetComponent<Canvas>(); own && screenCanvas)
                own->sortingOrder = screenCanvas->RootCanvas().sortingOrder + 1;
            if (const CommonAnnouncer::Data* data = visualSettings->FindAnnouncerData(RewardType()))
                announcer->SetupData(*data);
            announcer->SetupValues(visualSettings->FindAnnouncerBackgroundSprite(RewardType()),
                                   settings->canNotClaimAnnouncerKey);
        }
    }
    // While the hint is still moving, more presses do not start it over.
    if (announcer && !announcer->IsTweenActive())
        announcer->PlayLocal(Vector3(), visualSettings->FindAnnouncerOffset(RewardType()));
    if (receiveRewardButton) {
        EventSystemController::SetSelectedSceneObject(receiveRewardButton->sceneObject);
        PressButtonUtility::ImmitateButtonUp(receiveRewardButton, PointerEventData());
    }
}

void UiSeasonEventRewardElement::NotReachedButton_OnClick() {
    if (animator) animator->SetTrigger("Lock");
}

RectTransform* UiSeasonEventRewardElement::ButtonRectTransform() const {
    return receiveRewardButton ? &receiveRewardButton->GetRectTransform() : nullptr;
}

Rect UiSeasonEventRewardElement::GetButtonWorldRect(Vector2 scale) const {
    return CommonUtility::GetWorldRect(ButtonRectTransform(), scale);
}

// Hands a release caught elsewhere on to the button; OnShouldClick does the same for a click, so
// both end in the button's own handling.
void UiSeasonEventRewardElement::OnPointerUp(const PointerEventData& eventData) {
    if (receiveRewardButton) receiveRewardButton->OnPointerUp(eventData);
}

void UiSeasonEventRewardElement::OnShouldClick(const PointerEventData& eventData) {
    if (receiveRewardButton) receiveRewardButton->OnPointerClick(eventData);
}

SceneObject* UiSeasonEventRewardElement::OverlayTutorialObject() const {
    return overlayTutorialObject;
}

// The video cells

void UiSeasonEventVideoRewardElement::Fields(FieldVisitor& visit) {
    UiSeasonEventRewardElement::Fields(visit);
    visit("receiveRewardVideoButton", receiveRewardVideoButton);
    visit("idleEffects", idleEffects);
}

// Needs a real controller, as its ad module is read at once. The module is kept because
// Video_OnShowEnded judges the ad's result by it.
void UiSeasonEventVideoRewardElement::Initialize(SeasonEventProposeController* seasonController) {
    UiSeasonEventRewardElement::Initialize(seasonController);
    adModule = seasonController->AdModule();
    if (!receiveRewardVideoButton) return;
    receiveRewardVideoButton->Initialize("season_event_screen_reward", adModule);
    receiveRewardVideoButton->OnVideoShowEnded.Add(this, &UiSeasonEventVideoRewardElement::Video_OnShowEnded);
}

void UiSeasonEventVideoRewardElement::Deinitialize() {
    // The video button lets go of its handlers before the base resets the state.
    if (receiveRewardVideoButton) {
        receiveRewardVideoButton->Deinitialize();
        receiveRewardVideoButton->DeinitializeButtons();
        receiveRewardVideoButton->OnVideoShowEnded.RemoveAll(this);
    }
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
    UiSeasonEventRewardElement::Deinitialize();
}

void UiSeasonEventVideoRewardElement::SetState(State state, bool isImmediately) {
    // The base goes first, so the new state is stored and drawn before the video parts follow it.
    UiSeasonEventRewardElement::SetState(state, isImmediately);
    for (IdleEffect& effect : idleEffects) {
        if (state == None || state == Claimed) {
            effect.StopEffect();
        } else if (effect.Root() != nullptr) {
            effect.CreateAndPlayEffect();
        }
    }
    if (!receiveRewardVideoButton) return;
    // Handlers are removed before they may be added, so CanClaimForAds set twice in a row does not
    // add them on top of the old ones. In other states the button stays without them.
    receiveRewardVideoButton->DeinitializeButtons();
    if (state == CanClaimForAds) receiveRewardVideoButton->InitializeButtons();
}

// A rewarded video pays for Success alone, while another module also pays for Skip. A skipped
// rewarded video thus leaves the cell as it is, and a skipped ad of another kind claims it.
void UiSeasonEventVideoRewardElement::Video_OnShowEnded(AdActionResultType result) {
    const bool isRewardedVideo = adModule == AdModule::RewardedVideo;
    const bool isAccepted = isRewardedVideo
                                ? result == AdActionResultType::Success
                                : result == AdActionResultType::Success || result == AdActionResultType::Skip;
    if (!isAccepted) return;
    // A cell that another claim has moved on meanwhile does not pay twice.
    if (CurrentState() != CanClaimForAds) return;
    // Carries over whether the ad was a rewarded video; the cells below all ignore this flag.
    MarkRewardReceived(isRewardedVideo);
    OnShouldReceiveReward.Raise(this);
}

void UiSeasonEventRewardSimpleElement::MarkRewardReceived(bool) {
    // The row and the index together name the reward to the controller; the Pass cell differs in
    // the row alone.
    Controller().MarkRewardReceived(SeasonEventRewardType::Simple, LocalIndex());
}

void UiSeasonEventRewardPassElement::MarkRewardReceived(bool) {
    Controller().MarkRewardReceived(SeasonEventRewardType::Pass, LocalIndex());
}

void UiSeasonEventRewardMainElement::MarkRewardReceived(bool) {
    // No index is passed, as for the bonus cell below.
    Controller().MarkMainRewardReceived();
}

void UiSeasonEventRewardMainElement::SetState(State state, bool isImmediately) {
    UiSeasonEventVideoRewardElement::SetState(state, isImmediately);
    // Claiming hides the body and not the whole object, so the cell itself stays active.
    if (body) body->sceneObject->SetActive(state != Claimed);
}

void UiSeasonEventRewardBonusElement::MarkRewardReceived(bool) {
    Controller().MarkBonusRewardReceived();
}

void UiSeasonEventRewardBonusElement::SetState(State state, bool isImmediately) {
    UiSeasonEventRewardElement::SetState(state, isImmediately);
    // Visibility depends on the main reward and not on the state passed in, so SetState has to be
    // called again after the main reward is claimed for the bonus to appear.
    sceneObject->SetActive(controller && controller->IsRewardClaimed(SeasonEventRewardType::Main, 0));
}

// A level number

void UiSeasonEventLevelElement::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("levelBackImage", levelBackImage);
    visit("iconImage", iconImage);
    visit("levelNumberText", levelNumberText);
    visit("separator", separator);
}

// Numbers above 0 are written out and others show the icon, so 7 gives "7" and 0 gives the icon.
// Call it before Initialize, which chooses sprite and outline by the stored index.
void UiSeasonEventLevelElement::SetupNumber(int index, bool shouldShowSeparator) {
    levelIndex = index;
    if (levelNumberText) {
        levelNumberText->SetText(std::to_string(index));
        levelNumberText->sceneObject->SetActive(index > 0);
    }
    if (iconImage) iconImage->sceneObject->SetActive(index <= 0);
    CommonUtility::SetObjectActive(separator, shouldShowSeparator);
}

void UiSeasonEventLevelElement::Initialize() {
    const SeasonEventVisualSettings& visual = *SeasonEventLinks::Get().seasonEventVisualSettings;
    if (levelBackImage) levelBackImage->sprite = visual.FindLevelElementSprite(levelIndex);
    if (levelNumberText)
        levelNumberText->SetOutlineColor(
            SeasonEventUi::ToOutlineColor(visual.FindLevelElementOutlineColor(levelIndex)));
    // Emptied first, so that initializing again does not list the same images twice.
    blendImages.clear();
    for (BlendImage* image : {levelBackImage.Get(), iconImage.Get()}) {
        if (image == nullptr) continue;
        blendImages.emplace_back(image);
        // The sprite has to be in place by now, because it is handed over as both looks of the
        // blend.
        image->CreateTextureComponent(visual.materialBlendAnimation, image->sprite, image->sprite);
        if (image->TextureComponent()) image->TextureComponent()->Initialize();
    }
}

// Neither argument matters: the images go straight to their first look, which has the same picture
// as the second.
void UiSeasonEventLevelElement::SetState(bool, bool) {
    for (BlendImage* image : blendImages) {
        if (image != nullptr && image->TextureComponent()) image->TextureComponent()->BlendToFirst(true);
    }
}

void UiSeasonEventLevelElement::PlayShineAnimation() {
    SeasonEventUi::PlayFxOnce("FxGUISeasonPassNumberRhombBarShine", transform);
}

// The list itself is kept, and the next Initialize empties it.
void UiSeasonEventLevelElement::Deinitialize() {
    for (BlendImage* image : blendImages) {
        if (image != nullptr && image->TextureComponent()) image->TextureComponent()->Deinitialize();
    }
}

}  // namespace Inkvale
