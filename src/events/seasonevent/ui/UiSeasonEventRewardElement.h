/*
 * Declares the pieces that the season track is built from: an abstract reward cell with a final
 * subclass for each row, the plank that marks a reached cell, and the numbered level plate. The
 * screen hands a cell its reward and index, calls Initialize with the controller, and then
 * SetState with the state that the controller defines. A claim is recorded through
 * MarkRewardReceived, which each concrete row overrides, and announced by OnShouldReceiveReward.
 * Pass and Main share the video button of UiSeasonEventVideoRewardElement, while Simple and Bonus
 * derive from the base directly. Teardown runs DeinitializeButtons, then Deinitialize.
 */
#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/SeasonEventRewardType.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/data/AdModule.h"
#include "pets/tutorial/screens/IUiOverlayTutorialObject.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/scrolling/IScrollButton.h"

namespace Inkvale {

class Animator;
class BlendImage;
class Button;
class CanvasGroup;
class Image;
class Localize;
class MonopolyCurrencyAnnouncer;
class RectTransform;
class SceneObject;
class SeasonEventProposeController;
class SeasonEventSettings;
class SeasonEventVisualSettings;
class UiText;
class RewardedVideoButton;

/// The "reached" plank of a reward cell, shown in the states that its entries list.
class UiSeasonEventRewardElementReachedPlank final : public Behaviour {
public:
    // Pairs a set of cell states with the objects that belong to them, so one plank can look
    // different from state to state.
    struct VisualData {
        void Fields(FieldVisitor& visit);

        std::vector<SeasonEventCellState> states;
        std::vector<Ref<SceneObject>> showRoots;
    };

    void Fields(FieldVisitor& visit) override;
    void Initialize();
    void Deinitialize();
    void SetState(SeasonEventCellState state, bool isImmediately);
    // Borrowed pointer: the plank keeps the reference.
    CanvasGroup* Group() const { return canvasGroup; }

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<BlendImage> icon;
    Ref<Localize> text;
    std::vector<VisualData> visualData;
    Ref<SeasonEventVisualSettings> settings;
};

/// A cell of the season track that holds one reward. It records a claim through the controller and tells the screen,
/// which grants the reward.
class UiSeasonEventRewardElement : public Behaviour,
                                   public IDeinitializable,
                                   public IScrollButton,
                                   public IUiOverlayTutorialObject {
public:
    using State = SeasonEventCellState;
    static constexpr float ScaleIconMultiplier = 0.76f;

    void Fields(FieldVisitor& visit) override;

    // Names the row of the cell. The screen keys its cell lists by it and passes it with
    // LocalIndex to the controller, so the two together identify a cell.
    virtual SeasonEventRewardType RewardType() const = 0;
    // True for the rows that follow the levels, Simple and Pass; false for Main and Bonus.
    virtual bool ShouldSetBackNativeSize() const = 0;
    // Scale for the unlock effect. Main and Bonus stretch it unevenly: an effect of 100 by 100
    // becomes 144 by 120.
    virtual Vector3 UnlockFxScale() const = 0;

    // Must come before the first SetState from the screen. An override that adds setup here needs
    // its counterpart in Deinitialize.
    virtual void Initialize(SeasonEventProposeController* seasonController);
    void Deinitialize() override;
    // The cell shares ownership of the reward with the list it came from.
    void SetupReward(std::shared_ptr<RewardData> rewardData);
    // Counts from 0 within the cell's own row, not over the whole track: Simple 3 and Pass 3
    // belong to the same level plate, while Bonus 0 is the first bonus.
    void SetupIndex(int index) { localIndex = index; }
    virtual void InitializeButtons();
    virtual void DeinitializeButtons();
    // The screen passes true while it builds the track, and false after a claim or during the
    // reveal, when the player is watching the change.
    virtual void SetState(State state, bool isImmediately);
    // Switched on for the level cells when the tutorial reveal opens them, and for every cell once
    // the first claim ends the tutorial.
    void SetButtonAnimationEnabled(bool enabled);
    void SetTutorialEnabled(bool enabled);
    void RefreshText();
    void PlayClaimFx();
    void PlayLockDestroyFx();

    RectTransform* ButtonRectTransform() const override;
    Rect GetButtonWorldRect(Vector2 scale) const override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnShouldClick(const PointerEventData& eventData) override;
    SceneObject* OverlayTutorialObject() const override;

    State CurrentState() const { return currentState; }
    int LocalIndex() const { return localIndex; }
    const std::shared_ptr<RewardData>& Reward() const { return rewardData; }
    // Where the screen starts the flight of a claimed currency. It can be null, so callers check
    // it before they read a position.
    Transform* IconCurrencyTransform() const { return iconFxTransform; }
    Button* ReceiveButton() const { return receiveRewardButton; }

    /// After every claim that the cell has recorded.
    Event<UiSeasonEventRewardElement*> OnShouldReceiveReward;

protected:
    void Awake() override;
    /// Records the claim in the controller.
    virtual void MarkRewardReceived(bool isRewardedVideo) = 0;
    void ApplyVisualState(State state, bool isImmediately, bool changed);
    // Dereferences without a check, so it may be called only after Initialize has stored a
    // controller.
    SeasonEventProposeController& Controller() const { return *controller; }

    Ref<Transform> body;
    Ref<SeasonEventProposeController> controller;
    IdleEffect backIdleEffect;
    IdleEffect rewardIdleEffect;

private:
    void ReceiveButton_OnClick();
    void NotReachedButton_OnClick();
    void ShowLockedHint();
    void RefreshVisual(State state);
    Sprite* IconSprite(State state) const;
    void RefreshStateIcons(State state, bool isImmediately);
    void RefreshIdleEffects(State state);
    static void SetEffectKey(IdleEffect& effect, std::string_view key);

    Ref<Button> receiveRewardButton;
    Ref<Button> notReachedRewardButton;
    Ref<Image> icon;
    Ref<Image> backImage;
    Ref<UiText> textInfo;
    Ref<CanvasGroup> claimedIconCanvasGroup;
    Ref<CanvasGroup> lockIconCanvasGroup;
    Ref<Animator> animator;
    Ref<Transform> iconFxTransform;
    Ref<Transform> unlockFxRoot;
    Ref<SceneObject> overlayTutorialObject;
    Ref<SceneObject> tutorialRoot;
    Ref<UiSeasonEventRewardElementReachedPlank> reachedPlank;

    Ref<SeasonEventVisualSettings> visualSettings;
    Ref<SeasonEventSettings> settings;
    Ref<MonopolyCurrencyAnnouncer> announcer;
    // The screen finds a cell by comparing this pointer, not the contents. Replacing it with an
    // equal copy would break the lookup of the currency start position.
    std::shared_ptr<RewardData> rewardData;
    int localIndex = 0;
    // Stays None until a state has been applied.
    State currentState = State::None;
};

/// A reward for a video: the pass row and the prize.
class UiSeasonEventVideoRewardElement : public UiSeasonEventRewardElement {
public:
    void Fields(FieldVisitor& visit) override;
    // Overridden as a pair with Deinitialize, since this class adds a video button and idle
    // effects to what the base sets up.
    void Initialize(SeasonEventProposeController* seasonController) override;
    void Deinitialize() override;
    void SetState(State state, bool isImmediately) override;

private:
    void Video_OnShowEnded(AdActionResultType result);

    Ref<RewardedVideoButton> receiveRewardVideoButton;
    std::vector<IdleEffect> idleEffects;
    AdModule adModule = AdModule::RewardedVideo;
};

// The row without a video button that has a cell beside each level plate.
class UiSeasonEventRewardSimpleElement final : public UiSeasonEventRewardElement {
public:
    SeasonEventRewardType RewardType() const override { return SeasonEventRewardType::Simple; }
    bool ShouldSetBackNativeSize() const override { return true; }
    Vector3 UnlockFxScale() const override { return {1, 1, 1}; }

protected:
    void MarkRewardReceived(bool isRewardedVideo) override;
};

// The video row beside the level plates; its index matches the plate of the same level.
class UiSeasonEventRewardPassElement final : public UiSeasonEventVideoRewardElement {
public:
    SeasonEventRewardType RewardType() const override { return SeasonEventRewardType::Pass; }
    bool ShouldSetBackNativeSize() const override { return true; }
    Vector3 UnlockFxScale() const override { return {1, 1, 1}; }

protected:
    void MarkRewardReceived(bool isRewardedVideo) override;
};

// The prize. It lies outside the level sequence, under the same parent as the bonus cells.
class UiSeasonEventRewardMainElement final : public UiSeasonEventVideoRewardElement {
public:
    SeasonEventRewardType RewardType() const override { return SeasonEventRewardType::Main; }
    bool ShouldSetBackNativeSize() const override { return false; }
    Vector3 UnlockFxScale() const override { return {1.44f, 1.2f, 1}; }
    void SetState(State state, bool isImmediately) override;

protected:
    void MarkRewardReceived(bool isRewardedVideo) override;
};

// Rewards outside the level sequence. A reveal made up of these alone skips the flying trail.
class UiSeasonEventRewardBonusElement final : public UiSeasonEventRewardElement {
public:
    SeasonEventRewardType RewardType() const override { return SeasonEventRewardType::Bonus; }
    bool ShouldSetBackNativeSize() const override { return false; }
    Vector3 UnlockFxScale() const override { return {1.44f, 1.2f, 1}; }
    void SetState(State state, bool isImmediately) override;

protected:
    void MarkRewardReceived(bool isRewardedVideo) override;
};

/// The number of a level of the track, between its two rewards.
class UiSeasonEventLevelElement final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    // The index is the level's position from 0. The screen passes false for the last level, which
    // has no plate after it to be separated from.
    void SetupNumber(int index, bool shouldShowSeparator);
    void Initialize();
    // The screen resets a plate to not reached at opening when its cell waits for the reveal, so
    // that the change can be played later.
    void SetState(bool isReached, bool isImmediately);
    void PlayShineAnimation();
    void Deinitialize();
    int LevelIndex() const { return levelIndex; }

private:
    Ref<BlendImage> levelBackImage;
    Ref<BlendImage> iconImage;
    Ref<UiText> levelNumberText;
    Ref<SceneObject> separator;
    std::vector<Ref<BlendImage>> blendImages;
    int levelIndex = 0;
};

}  // namespace Inkvale
