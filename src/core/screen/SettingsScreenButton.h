#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/base/Callback.h"

namespace Inkvale {

class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;

/// An on-off switch with a sliding knob, held as a field by its screen. A click only calls back: the screen decides,
/// and calls `SetEnabled`.
class SettingsScreenButton final : public Object {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<Graphic> graphic;
        Color enabledColor;
        Color disabledColor;
    };
    struct SpritesData {
        void Fields(FieldVisitor& visit);

        Ref<Image> image;
        Ref<Sprite> enabledSprite;
        Ref<Sprite> disabledSprite;
    };

    void Fields(FieldVisitor& visit) override;

    void Initialize();
    void Deinitialize();

    bool IsEnabledState() const { return isEnabledState; }
    /// The knob slides only on a real change.
    void SetEnabled(bool enabled);
    void RefreshVisual(bool isImmediately);

    /// `isEnabledButton` picks the clicks in the on state, or else those in the off state.
    void AddButtonOnClickCallback(Callback<> callback, bool isEnabledButton);
    void RemoveButtonOnClickCallback(const Callback<>& callback, bool isEnabledButton);
    void Switch();

private:
    std::vector<Callback<>>& CallbacksOf(bool isEnabledButton) {
        return isEnabledButton ? enableStateCallback : disableStateCallback;
    }

    Ref<Button> button;
    VectorAnimation toDisableAnimation;
    VectorAnimation toEnableAnimation;
    std::vector<Data> visualData;
    std::vector<SpritesData> spritesData;
    Ref<RectTransform> toggleRectTransform;
    std::vector<Callback<>> enableStateCallback;
    std::vector<Callback<>> disableStateCallback;
    bool isEnabledState = false;
};

}  // namespace Inkvale
