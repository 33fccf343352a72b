/*
 * Runs a room in which the player opens chests with keys, along with the chests and the row of
 * keys. Initialize builds the chests and one ordered list of rewards. A click spends a key, or
 * without keys asks for an interstitial, and OpenChest hands out the next reward on the list. The
 * reward is claimed once the chest's delayed opening ends, and UpdatePanels then derives keys,
 * buttons and closing from the current counts. Initialize has to come first, since the other steps
 * read the settings it stores.
 */
#include "uikit/screens/ChestRoom.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/services/Services.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/ChestAnimator.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

namespace {

// An empty curve means none was authored, and the tween keeps the ease it already has.
Tween Eased(const Tween& tween, const Curve& curve) {
    return curve.IsEmpty() ? tween : tween.SetEase(curve);
}

}  // namespace

void ChestItem::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("chestAnimator", chestAnimator);
    visit("prizeIcon", prizeIcon);
    visit("coinsAmount", coinsAmount);
    visit("coinsImage", coinsImage);
    visit("confetti", confetti);
    visit("button", button);
    visit("prizeTransform", prizeTransform);
    visit("prizeShowDuration", prizeShowDuration);
}

// The confetti is not required, which is why Open checks it before playing.
void ChestItem::CheckContent() {
    if (!chestAnimator || !prizeIcon || !coinsAmount || !coinsImage || !button || !prizeTransform)
        throw ContentError("a chest of the room needs its animator, prize images, amount, button and prize root");
}

// Hides both the coin display and the prize icon; Open later switches on the one that fits the
// reward.
void ChestItem::Initialize() {
    chestAnimator->Initialize();
    State = ChestItemState::Closed;
    coinsImage->sceneObject->SetActive(false);
    coinsAmount->sceneObject->SetActive(false);
    prizeIcon->sceneObject->SetActive(false);
}

void ChestItem::TurnOffButtonUntilAnimationEvent() {
    button->SetInteractable(false);
    const Ref<Button> target = button;
    // Assigning replaces an earlier callback. The button is checked again inside, as it may be
    // gone by the time the animation leaves its appearance state.
    chestAnimator->AppearanceExit = {this, [target] {
                                         if (target) target->SetInteractable(true);
                                     }};
}

// Starts the animation at once and shows the prize one second later. A null prize falls back to
// the sprite already on prizeIcon, and the sprite is chosen now, not when the delay ends.
void ChestItem::Open(Sprite* prize, Callback<> onAnimationOpened, int amount) {
    Sprite* shown = prize != nullptr ? prize : prizeIcon->sprite.Get();
    const Ref<Sprite> kept = shown;
    button->SetInteractable(false);
    chestAnimator->Open();
    // Set before the delay starts, so that Chest_OnClick refuses a second click on a chest that is
    // still opening.
    State = ChestItemState::Opening;
    Tweens::DelayedCall(1.0f, {this,
                               [this, kept, onAnimationOpened, amount] {
                                   // Has to precede onAnimationOpened: the room's callback looks
                                   // for chests that are still opening, and would otherwise count
                                   // this one and leave its panels as they were.
                                   State = ChestItemState::Opened;
                                   if (confetti) {
                                       confetti->sceneObject->SetActive(true);
                                       confetti->Play(true);
                                   }
                                   onAnimationOpened();
                                   // Starts from nothing so that the scale tween at the end of
                                   // this call grows the prize to full size.
                                   prizeTransform->SetLocalScale(Vector3(0));
                                   // The amount selects the display: 50 shows the coin image with
                                   // the text "50", while 0 shows the prize icon without a number.
                                   if (amount != 0) {
                                       coinsAmount->sceneObject->SetActive(true);
                                       coinsAmount->SetText(fmt::format("{}", amount));
                                       coinsImage->sceneObject->SetActive(true);
                                       coinsImage->sprite = kept;
                                   } else {
                                       prizeIcon->sceneObject->SetActive(true);
                                       prizeIcon->sprite = kept;
                                   }
                                   Tweens::Scale(prizeTransform, 1.0f, prizeShowDuration).SetTarget(this);
                               }})
        .SetTarget(this);
}

void ChestItem::OnDestroy() {
    // The delayed opening and the prize tween both have this chest as target and use its members,
    // so they must not outlive it.
    Tweens::Kill(this);
}

void KeysPanel::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("canvasGroup", canvasGroup);
    visit("keyIcons", keyIcons);
    visit("keyEffects", keyEffects);
    visit("keysScaleUpCurve", keysScaleUpCurve);
    visit("keysScaleUpDuration", keysScaleUpDuration);
    visit("keysScaleDownCurve", keysScaleDownCurve);
    visit("keysScaleDownDuration", keysScaleDownDuration);
    visit("keysTimeOffset", keysTimeOffset);
    visit("fadeInCurve", fadeInCurve);
    visit("fadeInDuration", fadeInDuration);
    visit("fadeOutCurve", fadeOutCurve);
    visit("fadeOutDuration", fadeOutDuration);
}

// Leaves the icons active but at scale 0, ready for the scale-up to begin from nothing.
void KeysPanel::ResetKeys() {
    for (Image* key : keyIcons) {
        if (key == nullptr) continue;
        key->sceneObject->SetActive(true);
        key->transform->SetLocalScale(Vector3(0));
    }
}

void KeysPanel::Reset() {
    if (canvasGroup) canvasGroup->alpha = 0;
    ResetKeys();
}

// The key must be a valid index of keyIcons, which Show ensures by limiting its count. The list of
// effects may be shorter or have gaps; such keys appear without an effect.
Tween KeysPanel::KeyScaleUpAnimation(int key) {
    Image& icon = *keyIcons[static_cast<std::size_t>(key)];
    Tween up = Eased(Tweens::Scale(icon.transform, 1.0f, keysScaleUpDuration), keysScaleUpCurve);
    if (key < static_cast<int>(keyEffects.size()) && keyEffects[static_cast<std::size_t>(key)]) {
        const Ref<ParticleSystem> effect = keyEffects[static_cast<std::size_t>(key)];
        up.OnComplete([effect] {
            if (effect) effect->Play(true);
        });
    }
    return up;
}

Tween KeysPanel::KeyScaleDownAnimation(int key) {
    return Eased(Tweens::Scale(keyIcons[static_cast<std::size_t>(key)]->transform, 0.0f, keysScaleDownDuration),
                 keysScaleDownCurve);
}

void KeysPanel::Show(int keysCount, Callback<> callback) {
    // Stops a show or hide still under way, which would otherwise go on changing the same icons
    // and alpha.
    Tweens::Kill(this);
    activeKeysCount = 0;
    currentKeysCount = keysCount;
    Reset();
    Sequence show = Tweens::NewSequence().SetTarget(this);
    if (canvasGroup) show.Append(Eased(Tweens::Fade(canvasGroup, 1, fadeInDuration), fadeInCurve));
    // The count is limited to the icons there are: five keys with three icons animate three.
    activeKeysCount = std::min(currentKeysCount, static_cast<int>(keyIcons.size()));
    // Read before the keys are inserted, because each insertion can lengthen the sequence. With a
    // fade of 0.3 and an offset of 0.1, the keys start at 0.3, 0.4 and 0.5.
    const float start = show.Duration();
    for (int k = 0; k < activeKeysCount; ++k)
        show.Insert(start + keysTimeOffset * static_cast<float>(k), KeyScaleUpAnimation(k));
    show.OnComplete(callback);
}

// Shrinks the keys from last to first and then fades the panel. With three active keys, k = 0, 1,
// 2 picks icons 2, 1, 0. With none active, just the fade remains.
void KeysPanel::Hide(Callback<> callback) {
    Tweens::Kill(this);
    Sequence hide = Tweens::NewSequence().SetTarget(this);
    for (int k = 0; k < activeKeysCount; ++k)
        hide.Insert(keysTimeOffset * static_cast<float>(k), KeyScaleDownAnimation(activeKeysCount - 1 - k));
    // Cleared after the loop that needs it and before the animation ends, so TryHideLastKey finds
    // no key to hide while the panel is going away.
    activeKeysCount = 0;
    if (canvasGroup) hide.Append(Eased(Tweens::Fade(canvasGroup, 0, fadeOutDuration), fadeOutCurve));
    hide.OnComplete({this, [this, callback] {
                         // The panel is put back to its hidden state before the caller is told, so
                         // the callback may switch it off or show it again.
                         Reset();
                         callback();
                     }});
}

// Lowers the count first, which turns it into the index of the last visible key: a count of 3
// hides icon 2. Returns false when no key is left.
bool KeysPanel::TryHideLastKey() {
    if (activeKeysCount <= 0) return false;
    --activeKeysCount;
    KeyScaleDownAnimation(activeKeysCount).SetTarget(this);
    return true;
}

void KeysPanel::OnDestroy() {
    Tweens::Kill(this);
}

void UiScreenChestRoom::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("noThanksGroup", noThanksGroup);
    visit("rewardVideoAdvertisingButton", rewardVideoAdvertisingButton);
    visit("buttonsRoot", buttonsRoot);
    visit("bestPrizeIcon", bestPrizeIcon);
    visit("keysPanel", keysPanel);
    visit("chestItem", chestItem);
    visit("chestTransform", chestTransform);
    visit("moneyWidget", moneyWidget);
    visit("bestPrizeCounter", bestPrizeCounter);
    visit("screenAutomaticHideDuration", screenAutomaticHideDuration);
    visit("chestsAppearanceOffset", chestsAppearanceOffset);
    visit("noThanksDelay", noThanksDelay);
    visit("noThanksFadeDuration", noThanksFadeDuration);
    visit("openChestSoundSettings", openChestSoundSettings);
    visit("keysShowSoundSettings", keysShowSoundSettings);
}

void UiScreenChestRoom::CheckContent() {
    UiScreen::CheckContent();
    if (!noThanksGroup || !rewardVideoAdvertisingButton || !buttonsRoot || !bestPrizeIcon || !keysPanel || !chestItem ||
        !chestTransform || !moneyWidget || !bestPrizeCounter)
        throw ContentError(
            "the chest room needs its buttons, best prize, keys, chest template, chests' root and counter");
}

void UiScreenChestRoom::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(given, stateEvents);
    // Stays false until the unlock popup for the best prize has been hidden, so opening the last
    // chest does not close the room under that popup.
    canBeClosed = false;
    const auto* room = dynamic_cast<const IChestRoomSettings*>(given);
    if (room == nullptr) throw std::invalid_argument("The chest room needs IChestRoomSettings");
    settings = Share(room);
    // A pooled room comes back: it starts its closing and its interstitial afresh.
    alreadyClosing = false;
    inInterstitialProgress = false;
    // Cancels delayed calls left from an earlier showing, such as the automatic hide, which would
    // otherwise strike the new one.
    Tweens::Kill(this);

    const auto& rewards = settings->CurrencyRewards();
    // One reward fewer than there are chests is expected, as the best prize takes the remaining
    // place. A mismatch is logged and the setup goes on; null rewards are left out below.
    if (rewards.size() != ChestsCount - 1 ||
        std::ranges::any_of(rewards, [](const auto& reward) { return !reward || !reward->Icon; }))
        CustomDebug::LogError("Settings are empty or have incorrect setup! Check UiScreenChestRoom chestPrizes list!");

    openedChests = 0;
    for (const Ref<ChestItem>& chest : chests)
        if (chest) Destroy(chest->sceneObject);
    chests.clear();
    moneyWidget->Initialize(settings->GetMoney());
    for (int i = 0; i < ChestsCount; ++i) {
        const Ref<ChestItem> chest = Instantiate(chestItem.Get(), chestTransform);
        chest->Initialize();
        chest->GetChestAnimator()->sceneObject->SetActive(false);
        // The captured i is also the chest's position in chests, because each chest is pushed in
        // the same turn of the loop.
        chest->GetButton()->OnClick.Add(this, [this, i] { Chest_OnClick(i); });
        chests.push_back(chest);
    }
    UpdatePanels();

    chestScreenItems.clear();
    for (const auto& reward : rewards)
        if (reward) chestScreenItems.push_back(reward);
    // The pool is asked first and a currency reward from the settings stands in when it has
    // nothing. If that is null too, the room goes on without a best prize.
    bestPrize = Reward::CreateFromPool(RewardsPoolSlot, settings->RewardsPoolLists(),
                                       settings->ShouldSkipReservedReward(), settings->ShouldReserveReward());
    if (!bestPrize) bestPrize = settings->GetCurrencyForBestReward();
    // Shuffled before the best prize goes in, so that its place stays under the control of the
    // settings.
    ArrayExtension::Shuffle(chestScreenItems);
    if (bestPrize) {
        // The index counts openings, not chest positions: 0 gives the best prize to the first
        // chest opened, whichever it is. With 8 rewards, an index of 20 is clamped to 8 and the
        // prize comes last.
        const int at = std::clamp(settings->BestPrizeOpenIndex(), 0, static_cast<int>(chestScreenItems.size()));
        chestScreenItems.insert(chestScreenItems.begin() + at, bestPrize);
    }

    bestPrizeIcon->sprite = bestPrize ? bestPrize->Icon.Get() : nullptr;
    const bool isCurrency = bestPrize && bestPrize->Type == RewardType::Currency;
    bestPrizeCounter->sceneObject->SetActive(isCurrency);
    if (isCurrency) bestPrizeCounter->SetText(fmt::format("x{}", bestPrize->Amount));
    keysPanel->sceneObject->SetActive(false);

    Sequence appearance = Tweens::NewSequence().SetTarget(this);
    for (int i = 0; i < ChestsCount; ++i) {
        // The buttons are locked right away, before the staggered start, so a chest that has not
        // appeared yet cannot be clicked.
        chests[static_cast<std::size_t>(i)]->TurnOffButtonUntilAnimationEvent();
        const Ref<ChestItem> chest = chests[static_cast<std::size_t>(i)];
        // Chests appear one after another: with an offset of 0.1, the chest at index 3 starts at
        // 0.3 seconds. The chest is checked again then, since it may have been destroyed in the
        // meantime.
        appearance.InsertCallback(chestsAppearanceOffset * static_cast<float>(i),
                                  {this, [chest] {
                                       if (!chest) return;
                                       chest->GetChestAnimator()->sceneObject->SetActive(true);
                                       chest->GetChestAnimator()->Initialize();
                                   }});
    }
    appearance.AppendCallback({this, &UiScreenChestRoom::UpdatePanels});
}

void UiScreenChestRoom::Chest_OnClick(int chestIndex) {
    // Ignores chests that are opening or open, so a key is not spent on them.
    if (chests[static_cast<std::size_t>(chestIndex)]->State != ChestItemState::Closed) return;
    if (settings->GetKeys() >= 1) {
        settings->AddKeys(-1);
        keysPanel->TrySpendKey();
        OpenChest(chestIndex);
    } else {
        TryToShowInterstitialForKeys(chestIndex);
    }
}

// Opens the chest without a key if an interstitial is shown with success. The flag lets one
// request run at a time, so clicks made meanwhile are dropped.
void UiScreenChestRoom::TryToShowInterstitialForKeys(int chestIndex) {
    if (inInterstitialProgress) return;
    inInterstitialProgress = true;
    const Ref<IAdvertisingManager> ads = Services::AdvertisingManager();
    if (!ads || !ads->IsAdModuleByPlacementAvailable(AdModule::Interstitial, InterstitialPlacement)) {
        // The flag has to be cleared on this path as well; otherwise later clicks without a key
        // would be ignored until the room is initialized again.
        inInterstitialProgress = false;
        return;
    }
    ads->TryShowAdByModule(AdModule::Interstitial, InterstitialPlacement,
                           {this, [this, chestIndex](AdActionResultType result) {
                                // Cleared before the result is examined, so a failed or cancelled
                                // ad can be tried again.
                                inInterstitialProgress = false;
                                if (result != AdActionResultType::Success) return;
                                OpenChest(chestIndex);
                                UpdatePanels();
                            }});
}

// The number of chests opened so far doubles as the index of the next reward. The third chest
// opened gets chestScreenItems[2], wherever it stands in the room.
void UiScreenChestRoom::OpenChest(int chestIndex) {
    // Without a reward left, the chest stays closed.
    if (openedChests >= static_cast<int>(chestScreenItems.size())) return;
    const std::shared_ptr<Reward> reward = chestScreenItems[static_cast<std::size_t>(openedChests)];
    openChestSoundSettings.Play();
    // Counted now and not after the animation, so that a second chest opened during the delay gets
    // the next reward and not the same one.
    ++openedChests;
    chests[static_cast<std::size_t>(chestIndex)]->Open(
        reward->Icon,
        {this,
         [this, reward] {
             settings->OnClaimedCallback(reward);
             // Read again after the claim, so that the widget picks up what the host has just
             // credited.
             moneyWidget->Initialize(settings->GetMoney());
             // Compares the pointers: an ordinary reward with the same amount and icon is not
             // taken for the best prize.
             if (reward == bestPrize) {
                 if (reward->Type == RewardType::Content) {
                     // Content ids belong to the pool; marking one as received also ends the
                     // reservation made when the room drew it.
                     if (IRewardsPool* pool = RewardsPool::Service()) pool->MarkAsReceived(reward->Id);
                 }
                 PopupUnlockSettings unlock;
                 unlock.rewardAmount = reward->Amount;
                 unlock.rewardObject = reward->PreviewObject;
                 // The sprite is a substitute, given when there is no object to preview.
                 if (!reward->PreviewObject) unlock.rewardSprite = reward->Icon;
                 unlock.onScreenHide = {this, [this] {
                                            // With the popup gone the room may close, and the
                                            // update that follows starts the closing if every
                                            // chest has been opened. Until then the return below
                                            // leaves the panels untouched.
                                            canBeClosed = true;
                                            UpdatePanels();
                                        }};
                 return CreatePopupUnlock(unlock);
             }
             // With several chests opening at once, the panels are updated by the last to finish,
             // so keys and buttons do not change in between.
             if (std::ranges::none_of(chests, [](const Ref<ChestItem>& chest) { return chest->IsOpening(); }))
                 UpdatePanels();
         }},
        reward->Amount);
}

// Brings the panels in line with the number of keys and opened chests. It acts on differences from
// what is shown now, so it can be called repeatedly without restarting the key display or the fade
// of the buttons.
void UiScreenChestRoom::UpdatePanels() {
    const int keys = settings->GetKeys();
    const bool hasKeys = keys > 0;
    if (hasKeys != keysPanel->sceneObject->IsActiveSelf()) {
        if (!hasKeys) {
            const Ref<KeysPanel> panel = keysPanel;
            // The panel stays active until the hiding animation has ended, and is switched off in
            // its callback.
            keysPanel->Hide({this, [panel] {
                                 if (panel) panel->sceneObject->SetActive(false);
                             }});
        } else if (!keysPanel->sceneObject->IsActiveInHierarchy()) {
            keysPanel->sceneObject->SetActive(true);
            keysPanel->Show(keys, nullptr);
            keysShowSoundSettings.Play();
        }
    }
    // The buttons are for a player who has run out of keys while chests remain closed.
    const bool show = !hasKeys && openedChests < ChestsCount;
    const bool wasShown = buttonsRoot->IsActiveSelf();
    buttonsRoot->SetActive(show);
    if (show) {
        rewardVideoAdvertisingButton->Initialize(RewardedPlacement);
        // The decline option starts invisible and fades in after a delay. Doing this only when the
        // buttons first appear keeps later updates from hiding it again.
        if (!wasShown) {
            noThanksGroup->alpha = 0;
            Tweens::DelayedCall(noThanksDelay, {this, &UiScreenChestRoom::NoThanksButtonAppearance}).SetTarget(this);
        }
    }
    if (!alreadyClosing && openedChests >= ChestsCount && canBeClosed) {
        // Ensures the automatic hide is scheduled once, though this method may run again during
        // the delay.
        alreadyClosing = true;
        buttonsRoot->SetActive(false);
        Tweens::DelayedCall(screenAutomaticHideDuration, {this, &UiScreenChestRoom::HideScreen}).SetTarget(this);
    }
}

void UiScreenChestRoom::NoThanksButtonAppearance() {
    Tweens::Fade(noThanksGroup, 1, noThanksFadeDuration).SetUnscaled().SetTarget(this);
}

void UiScreenChestRoom::RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result != AdActionResultType::Success) return;
    settings->AddKeys(MaxKeysValue);
    // With keys available again, this hides the buttons and brings back the key row.
    UpdatePanels();
}

void UiScreenChestRoom::RewardVideoButton_OnSkipButtonClick() {
    // Withdraws the pending video request before the room goes away.
    rewardVideoAdvertisingButton->StopRewardRequest();
    HideScreen();
}

// Reached by the skip button and by the automatic hide. The chests are destroyed here, as
// Initialize builds new ones for the next showing, and the host is notified last.
void UiScreenChestRoom::HideScreen() {
    for (const Ref<ChestItem>& chest : chests)
        if (chest) Destroy(chest->sceneObject);
    chests.clear();
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    if (settings) settings->OnScreenHide();
}

// The settings belong to the caller, and in OpenChest they are a local variable, so the pointer
// holds only for the length of this call.
void UiScreenChestRoom::CreatePopupUnlock(const IScreenSettings& unlock) {
    if (const Ref<IUiManager> ui = UiManager()) ui->Show(UiPopupType::Unlock, &unlock);
}

void UiScreenChestRoom::OnEnable() {
    UiScreen::OnEnable();
    rewardVideoAdvertisingButton->OnSkipButtonClick.AddOnce(this,
                                                            &UiScreenChestRoom::RewardVideoButton_OnSkipButtonClick);
    rewardVideoAdvertisingButton->OnRewardedVideoButtonShow.AddOnce(
        this, &UiScreenChestRoom::RewardVideoButton_OnRewardedVideoButtonShow);
}

void UiScreenChestRoom::OnDisable() {
    UiScreen::OnDisable();
    rewardVideoAdvertisingButton->OnSkipButtonClick.Remove(this,
                                                           &UiScreenChestRoom::RewardVideoButton_OnSkipButtonClick);
    rewardVideoAdvertisingButton->OnRewardedVideoButtonShow.Remove(
        this, &UiScreenChestRoom::RewardVideoButton_OnRewardedVideoButtonShow);
    // The click handlers are lambdas added in Initialize and have no member function to name, so
    // they are removed by their owner.
    for (const Ref<ChestItem>& chest : chests)
        if (chest) chest->GetButton()->OnClick.RemoveAll(this);
}

void UiScreenChestRoom::OnDestroy() {
    // Delayed calls and fades of the room are targeted at it and call its methods, so they are
    // cancelled with it.
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
