#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Button;
class Image;
class RectTransform;
class SceneObject;
class UiText;

/// The button of one game mode: playable, locked, or next to be unlocked. Its owner can hold a mode that has just
/// opened in the locked look, and then play the unlocking.
class ModeButton final : public Component, public IInitializable, public IDeinitializable, public IClipEventReceiver {
public:
    static constexpr std::string_view IdleTrigger = "Idle";
    static constexpr std::string_view UnlockModeTrigger = "UnlockMode";

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;
    void Initialize() override;
    void Deinitialize() override;

    void RefreshVisual();
    void SetButtonEnabled(bool enable);
    void SetButtonLocked(bool locked);
    void PlayUnlockAnimation();
    /// The moment at which the lock falls; the unlock animation calls it.
    void PlayUnlockFx();

    GameMode Mode() const { return mode; }
    const Ref<RectTransform>& Root() const { return root; }
    const Ref<RectTransform>& ScaleRoot() const { return scaleRoot; }
    const std::string& UiPlankNameText() const { return uiPlankNameText; }
    const Ref<Button>& PlayButton() const { return playButton; }

    Event<ModeButton*> OnModeButtonClick;

private:
    void PlayButton_OnClick() { OnModeButtonClick.Raise(this); }

    Ref<RectTransform> root;
    Ref<RectTransform> scaleRoot;
    Ref<Button> playButton;
    GameMode mode = GameMode::None;
    std::vector<Ref<SceneObject>> enabledObjects;
    std::vector<Ref<SceneObject>> disabledObjects;
    /// Each of these four may be missing.
    Ref<UiText> unlockAmountText;
    Ref<Image> unlockImage;
    Ref<Image> unlockShadowImage;
    Ref<UiText> levelAmountText;
    std::string uiPlankNameText;
    bool isForceLocked = false;
};

}  // namespace Inkvale
