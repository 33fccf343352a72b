/*
 * Declares the scene behaviours of a room: the objects that are upgraded step by step and the
 * character shown beside them. UiMansionRoomObject keeps the progress side and holds a
 * RoomObjectAnimationHandler for its looks, which in turn holds the HammerControl with the button
 * and texts. The character is split the same way between UiMansionRoomShooter and
 * ShooterAnimationHandler. A click on an object changes nothing by itself: it is raised as
 * OnTriedUpgrade, and UpgradeObject is a separate call. Both the object and the character take the
 * swipe control in Initialize and have handlers for its begin and end.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/MansionRoomObjectType.h"
#include "core/lifecycle/IInitializable.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

// Ref members and raw pointers need no more than these names here; a source file that uses the
// members of such a type has to include its header.
class AnimationEffectPlayer;
class Animator;
class Button;
class Image;
class SkeletonGraphic;
class UiMansionSwipe;
class UiText;

/// The hammer of an object: its button, how far the object is, and a finger for the first visit.
class HammerControl final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<Animator> hammerAnimator;
    Ref<Button> hammerButton;
    Ref<Image> fillImage;
    Ref<UiText> progressText;
    Ref<SceneObject> tutorialRoot;
};

/// The looks of one object: the hammer's states and the finished object's skeletal clips.
class RoomObjectAnimationHandler final : public Behaviour, public IInitializable {
public:
    static constexpr auto AcceptBoune = "AcceptBounce";
    static constexpr auto ErrorBounce = "ErrorBounce";
    static constexpr auto HideHammerTrigger = "Hide";
    static constexpr auto HiddenHammer = "Hidden";
    static constexpr auto ShowHammerTrigger = "Show";
    static constexpr auto DisabledHammer = "Disabled";
    // ShowHammerTrigger holds the same text as this one, so the string alone does not tell the
    // hammer from the objects. What does is the animator that receives it: the one in
    // HammerControl or objectsAnimator.
    static constexpr auto ShowObjects = "Show";
    static constexpr auto ShownObjects = "Shown";

    /// A clip of one graphic; an idle and a show entry of the same graphic belong together.
    struct AnimationInfo {
        void Fields(FieldVisitor& visit);
        SceneObject* CompletedRoot() const;

        Ref<SkeletonGraphic> skeletonGraphic;
        std::string animationName;
        float delay = 0.0f;
    };

    void Fields(FieldVisitor& visit) override;
    // Does nothing, so no setup can be expected from it; the starting look has to come from one of
    // the state methods below.
    void Initialize() override {}
    void Deinitialize();

    void PlayUpgradeAnimation();
    void PlayNonUpgradeAnimation();
    void HideHammer();
    void SetHammerHidden();
    void ShowHammer();
    void SetDisabledState();
    void PlayShowObjectsAnimation();
    void SetObjectsShownState();
    void ApplyRoomCompleteState();

    // Lends the control without giving up ownership; the handler's own reference stays the one
    // that counts.
    HammerControl* Hammer() const { return hammerControl.Get(); }

private:
    void SetHammerTrigger(std::string_view trigger);
    void SetButtonEnabled(bool isEnabled);
    void IdleGraphicsOff();
    const AnimationInfo* FindIdle(const SkeletonGraphic* graphic) const;

    Ref<HammerControl> hammerControl;
    Ref<Animator> objectsAnimator;
    std::vector<AnimationInfo> showAnimationInfo;
    std::vector<AnimationInfo> idleAnimationInfo;
    std::vector<Ref<SceneObject>> disableOnComplteteObjects;
};

/// An object of a room, upgraded a hammer at a time until it is finished.
class UiMansionRoomObject final : public Behaviour {
public:
    // Both events carry the object that raises them, so one handler can serve all the objects of a
    // room.
    Event<UiMansionRoomObject*> OnCompleted;
    Event<UiMansionRoomObject*> OnTriedUpgrade;

    void Fields(FieldVisitor& visit) override;

    void Initialize(int roomIndex, UiMansionSwipe* swipe, int canvasOrder);
    void Refresh();
    void Deinitialize();
    void InitializeButtons();
    void DeinitializeButtons();
    /// One paid step.
    void UpgradeObject();
    void PlayShakeAnimation();
    void SetDisabledState();
    void PlayShowAnimation();
    void ApplyCompletedState();
    void StartTutorialFinger();
    void FinishTutorialFinger();

    MansionRoomObjectType ObjectType() const { return objectType; }
    int CurrentUpdates() const;
    int NeededUpdates() const;
    /// From 0 to 1.
    float CompletedProgress() const;
    bool WasRoomCompleted() const;
    // Either condition is enough. With progress at 0.5 the object still counts as completed once
    // WasRoomCompleted is true, and with progress at 1.0 the room is not asked at all. Use this
    // rather than comparing CurrentUpdates with NeededUpdates, which would miss the first case.
    bool IsCompleted() const { return CompletedProgress() >= 1.0f || WasRoomCompleted(); }
    Transform* ButtonTransform() const;
    RoomObjectAnimationHandler* AnimationHandler() const { return animationHandler.Get(); }

private:
    // Neither pays nor counts a step. The subscriber gets the object and decides what follows, so
    // with no subscriber a click has no effect.
    void UpgradeButton_OnClick() { OnTriedUpgrade.Raise(this); }
    void Swipe_OnSwipeBegin();
    void Swipe_OnSwipeEnd();

    MansionRoomObjectType objectType = MansionRoomObjectType::None;
    Ref<RoomObjectAnimationHandler> animationHandler;
    int roomIndex = 0;
    int canvasOrder = 0;
    bool wasCompleted = false;
    Ref<UiMansionSwipe> swipe;
};

/// The looks of a room's character: its preview until the outfit is the player's, then the figure itself.
class ShooterAnimationHandler final : public Behaviour {
public:
    static constexpr auto ShowTrigger = "Show";
    static constexpr auto ShownTrigger = "Shown";
    static constexpr auto HideTrigger = "Hide";
    static constexpr auto HiddenTrigger = "Hidden";

    void Fields(FieldVisitor& visit) override;

    void ShowCharacterImmediately();
    void ShowCharacter();
    void ShowPreviewImmediately();
    void ShowPreview();
    void HidePreview();
    void HidePreviewImmediately();
    void HideAllImmediately();

    Button* PreviewButton() const { return previewButton.Get(); }

private:
    void SetCharacterEnabled(bool isEnabled);
    void SetPreviewButtonEnabled(bool isEnabled);
    void SetTrigger(std::string_view trigger);
    void PlayAdditional();

    Ref<Animator> previewAnimator;
    Ref<Button> previewButton;
    Ref<SkeletonGraphic> characterAnimation;
    std::string showAnimation;
    std::string idleAnimation;
    // True unless the scene data says otherwise, so a figure that differs has to set it
    // explicitly.
    bool isCharacterSeparateAnimation = true;
    Ref<SkeletonGraphic> additionalAnimation;
    std::string additionalAnimationName;
};

/// A room's character, which is the outfit that completing the room gives.
class UiMansionRoomShooter final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    // Completion is passed in because nothing in this class counts a room's progress. The caller
    // has to hand over the current value again through Refresh when it changes.
    void Initialize(bool isCompleted, UiMansionSwipe* swipe);
    void Refresh(bool isCompleted);
    void Deinitialize();
    bool IsBought() const;

private:
    void Swipe_OnSwipeBegin();
    void Swipe_OnSwipeEnd();

    Ref<Image> previewIconImage;
    ShooterSkinType shooterSkinType = ShooterSkinType::None;
    Ref<ShooterAnimationHandler> animationHandler;
    // Shared ownership: a player lives on while another holder keeps it, even after this list is
    // emptied.
    std::vector<std::shared_ptr<AnimationEffectPlayer>> animationEffectsPlayer;
    Ref<Transform> appearFxRoot;
    bool wasCompleted = false;
    Ref<UiMansionSwipe> swipe;
};

}  // namespace Inkvale
