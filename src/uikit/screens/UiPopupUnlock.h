/*
 * Declares the popup that presents a granted reward, the settings it reads, and two more pairs of
 * panel settings. The settings types are plain data behind getters, so an opener fills a record
 * and passes it to the popup's Initialize. From there the popup goes through show, continue and
 * hide on its own state, and runs the stored callback at the end.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "uikit/items/IScreenSettings.h"
#include "uikit/items/UiPopup.h"
#include "uikit/screens/SoundSettings.h"

namespace Inkvale {
class AnimatorController;
class Button;
class Image;
class ParticleSystem;
class Sprite;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class ScreenAnimations;

// Inherits virtually, so that a record which combines several settings interfaces still has a
// single IScreenSettings part.
class IPopupUnlockSettings : public virtual IScreenSettings {
public:
    virtual Sprite* RewardSprite() const = 0;
    virtual SceneObject* RewardObject() const = 0;
    // Receives the transform under which the preview belongs. When it is set, RewardObject is not
    // looked at.
    virtual const std::function<SceneObject*(Transform*)>& RewardObjectFactory() const = 0;
    // Matters only when there is a preview and the popup has an animator controller. An empty name
    // means that no state is asked for.
    virtual const std::string& RewardObjectAnimatorStateName() const = 0;
    virtual int RewardAmount() const = 0;
    virtual const Callback<>& OnScreenHide() const = 0;
};

/// A local record is enough: the popup copies what it needs.
class PopupUnlockSettings final : public Object, public IPopupUnlockSettings {
public:
    Sprite* RewardSprite() const override { return rewardSprite; }
    SceneObject* RewardObject() const override { return rewardObject; }
    const std::function<SceneObject*(Transform*)>& RewardObjectFactory() const override { return rewardObjectFactory; }
    const std::string& RewardObjectAnimatorStateName() const override { return rewardObjectAnimatorStateName; }
    int RewardAmount() const override { return rewardAmount; }
    const Callback<>& OnScreenHide() const override { return onScreenHide; }

    Ref<Sprite> rewardSprite;
    Ref<SceneObject> rewardObject;
    std::function<SceneObject*(Transform*)> rewardObjectFactory;
    std::string rewardObjectAnimatorStateName;
    // The default of 0 leaves the amount label hidden.
    int rewardAmount = 0;
    Callback<> onScreenHide;
};

/// Panel records that the kit declares and does not show.
class INewItemUnlockPanelSettings : public virtual IScreenSettings {
public:
    virtual SceneObject* RewardObject() const = 0;
    virtual const Callback<>& HideCallback() const = 0;
};

class NewItemUnlockPanelSettings final : public Object, public INewItemUnlockPanelSettings {
public:
    SceneObject* RewardObject() const override { return rewardObject; }
    const Callback<>& HideCallback() const override { return hideCallback; }
    Ref<SceneObject> rewardObject;
    Callback<> hideCallback;
};

// Shares getter names with IPopupUnlockSettings but is unrelated to it, so the unlock popup throws
// when it is given a record of this kind alone.
class IRewardTicketsPanelSettings : public virtual IScreenSettings {
public:
    virtual Sprite* RewardSprite() const = 0;
    virtual int RewardAmount() const = 0;
    virtual const Callback<>& HideCallback() const = 0;
};

class RewardTicketsPanelSettings final : public Object, public IRewardTicketsPanelSettings {
public:
    Sprite* RewardSprite() const override { return rewardSprite; }
    int RewardAmount() const override { return rewardAmount; }
    const Callback<>& HideCallback() const override { return hideCallback; }
    Ref<Sprite> rewardSprite;
    int rewardAmount = 0;
    Callback<> hideCallback;
};

/// Presents one reward that a screen has just granted, and calls the opener back when the player continues.
class UiPopupUnlock final : public UiPopup, public IClipEventReceiver {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void ClipMethods(ClipCall& call) override;
    /// Throws unless the settings are an `IPopupUnlockSettings`.
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    using UiPopup::Hide;
    // Without the using-declaration above, this overload would hide every Hide inherited from
    // UiPopup.
    virtual void Hide();
    // Null when the reward has no preview, and again once the popup has hidden. Do not keep the
    // pointer past the hide, which destroys the object.
    SceneObject* PreviewObject() const { return rewardObject; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Reached from a clip event, or directly from Initialize when there are no screen animations.
    virtual void Animator_OnItemShow_Internal();
    void ContinueButton_OnClick() { Hide(); }
    // The parameter is there to fit the callback of ScreenAnimations. It is not used, and is null
    // when the popup hides without animations.
    virtual void OnItemHide(ScreenAnimations* animations);

private:
    Ref<Button> continueButton;
    SoundSettings openScreenSoundSettings;
    // Particles, controller and animations are optional: CheckContent does not ask for them, so
    // each use tests for null first.
    std::vector<Ref<ParticleSystem>> particles;
    Ref<AnimatorController> animatorController;
    Ref<ScreenAnimations> screenAnimations;
    Ref<Image> rewardImage;
    Ref<Transform> rewardRoot;
    Ref<UiText> rewardAmountText;
    Callback<> onScreenHide;
    // Belongs to the popup, which destroys it on the next Initialize or at the end of the hide.
    Ref<SceneObject> rewardObject;
    bool isHidden = true;
};

}  // namespace Inkvale::UiKit
