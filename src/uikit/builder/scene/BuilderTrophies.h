#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/animation/animator/StateMachineBehaviour.h"
#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Animator;
class Button;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// One stand of the trophy hall.
struct TrophyRoot {
    void Fields(FieldVisitor& visit) {
        visit("trophyType", trophyType);
        visit("objectAnchor", objectAnchor);
        visit("cameraAnchor", cameraAnchor);
        visit("builderFreeLookTargetGo", builderFreeLookTargetGo);
    }
    /// The valid values of `trophyType`.
    static std::vector<std::string> GetAllTrophies();

    std::string trophyType;
    Ref<Transform> objectAnchor;
    Ref<Transform> cameraAnchor;
    Ref<SceneObject> builderFreeLookTargetGo;
};

/// The trophy hall: each stand shows its trophy at the level already placed.
class TrophyRoots final : public Behaviour {
public:
    static Ref<TrophyRoots> Instance();

    void Fields(FieldVisitor& visit) override;
    TrophyRoot* GetTrophyRoot(std::string_view trophyType);
    Transform* GetCameraAnchor(std::string_view trophyType);
    /// Null when the placed level has no template.
    Ref<SceneObject> CreateTrophy(const std::string& trophyType, bool isVfxOn);
    void ReplaceTrophy(const std::string& trophyType, SceneObject* trophy);
    void PlaySpawnVfx(const std::string& trophyType);
    SceneObject* TrophyObject(const std::string& trophyType) const;

    std::vector<TrophyRoot> trophyRoots;
    Ref<SceneObject> spawnVfx;

private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<std::pair<std::string, Ref<SceneObject>>> trophySceneObjects;
};

/// Raises `Exit` when the animator leaves the trophy's appearance state.
class TrophyAnimatorAppearanceStateBehaviour final : public StateMachineBehaviour {
public:
    Event<> Exit;
    void OnStateExit(Animator* animator) override;
};

/// Plays a new trophy's appearance.
class TrophyAnimator final : public Behaviour {
public:
    Event<TrophyAnimator*> AppearanceExit;
    void RunAppearanceToFloat();
    void RunAppearanceToIdle();
    void RunIdle();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppearanceExit() { AppearanceExit.Raise(this); }

    Ref<Animator> trophyAnimator;
    std::vector<TrophyAnimatorAppearanceStateBehaviour*> appearanceStateBehaviours;
};

/// Show and hide clips whose last events finish the request.
class BuilderScreenAnimations final : public Behaviour, public IClipEventReceiver {
public:
    INKVALE_MEMBER_ENUM(State, None = 0, Showing = 1, Hiding = 2);

    void Fields(FieldVisitor& visit) override;
    /// Each throws std::logic_error while the same request is pending.
    void Show(std::function<void(BuilderScreenAnimations*)> callback);
    void Hide(std::function<void(BuilderScreenAnimations*)> callback);
    void Animator_OnShow_Internal() { Finish(); }
    void Animator_OnHide_Internal() { Finish(); }
    State CurrentState() const { return state; }
    void ClipMethods(ClipCall& call) override {
        call.Offer("Animator_OnShow_Internal", this, &BuilderScreenAnimations::Animator_OnShow_Internal);
        call.Offer("Animator_OnHide_Internal", this, &BuilderScreenAnimations::Animator_OnHide_Internal);
    }

    Ref<Animator> screenAnimator;
    std::string showTrigger = "Show";
    std::string hideTrigger = "Hide";

private:
    void Finish();
    void Trigger(const std::string& trigger);

    State state = State::None;
    std::function<void(BuilderScreenAnimations*)> actionCallback;
};

/// The panel that announces a trophy, over the builder screen.
class NewTrophyUnlockPanel final : public Behaviour, public IClipEventReceiver {
public:
    /// Null without an active builder screen.
    static Ref<NewTrophyUnlockPanel> Create(const std::string& trophyType);

    void Fields(FieldVisitor& visit) override;
    void Initialize(const std::string& trophyType);
    void Show();
    void Hide(std::function<void(NewTrophyUnlockPanel*)> callback);
    const std::string& Header() const { return header; }
    /// The show clip's event for its items; there is nothing to do for it.
    void Animator_OnItemShow_Internal() {}
    void ClipMethods(ClipCall& call) override {
        call.Offer("Animator_OnItemShow_Internal", this, &NewTrophyUnlockPanel::Animator_OnItemShow_Internal);
    }

    Event<NewTrophyUnlockPanel*> Continue;

    std::string headerLabelPrefix;
    std::string headerLabelPostfix = " TROPHY";
    std::string headerLabelUpgrade = "TROPHY UPGRADE";
    Ref<UiText> headerLabel;
    Ref<Button> continueButton;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContinue() { Continue.Raise(this); }

    Ref<BuilderScreenAnimations> screenAnimations;
    std::string header;
};

}  // namespace Inkvale::UiKit
