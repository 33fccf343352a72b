/*
 * Shows an on or off state through colours, sprites and the place of a knob, and passes clicks to
 * the callbacks registered for the present state. A click changes nothing by itself: a callback is
 * expected to call `SetEnabled`, which stores the state and redraws. `Initialize` draws and
 * subscribes to the button; `Deinitialize` unsubscribes and stops the slide, but leaves the
 * callbacks registered.
 */
#include "core/screen/SettingsScreenButton.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void SettingsScreenButton::Data::Fields(FieldVisitor& visit) {
    visit("graphic", graphic);
    visit("enabledColor", enabledColor);
    visit("disabledColor", disabledColor);
}

void SettingsScreenButton::SpritesData::Fields(FieldVisitor& visit) {
    visit("image", image);
    visit("enabledSprite", enabledSprite);
    visit("disabledSprite", disabledSprite);
}

void SettingsScreenButton::Fields(FieldVisitor& visit) {
    visit("button", button);
    visit("toDisableAnimation", toDisableAnimation);
    visit("toEnableAnimation", toEnableAnimation);
    visit("visualData", visualData);
    visit("spritesData", spritesData);
    visit("toggleRectTransform", toggleRectTransform);
}

void SettingsScreenButton::Initialize() {
    RefreshVisual(true);
    button->OnClick.AddOnce(this, &SettingsScreenButton::Switch);
}

void SettingsScreenButton::Deinitialize() {
    button->OnClick.RemoveAll(this);
    Tweens::Kill(this);
}

void SettingsScreenButton::SetEnabled(bool enabled) {
    // `std::exchange` stores the new state before the redraw reads it, and gives the old one to
    // compare. Off to on compares false with true, so the knob slides; on to on is equal, so it is
    // placed at once.
    RefreshVisual(std::exchange(isEnabledState, enabled) == enabled);
}

void SettingsScreenButton::RefreshVisual(bool isImmediately) {
    for (const Data& data : visualData) data.graphic->color = isEnabledState ? data.enabledColor : data.disabledColor;
    for (const SpritesData& data : spritesData) {
        data.image->sprite = isEnabledState ? data.enabledSprite : data.disabledSprite;
        // Called after the sprite is set, since the native size is taken from it and the two
        // sprites may differ in size.
        data.image->SetNativeSize();
    }

    const VectorAnimation& slide = isEnabledState ? toEnableAnimation : toDisableAnimation;
    // The running slide is ended before the knob is placed, or it would go on moving the knob
    // toward the former state.
    Tweens::Kill(this, true);
    // The end values of the two animations are thus also the knob's resting places, and must be
    // set even where no slide is seen.
    if (isImmediately) return toggleRectTransform->SetLocalPosition(slide.endValue);
    slide.Play({this, [this](Vector3 position) { toggleRectTransform->SetLocalPosition(position); }}, this);
}

void SettingsScreenButton::AddButtonOnClickCallback(Callback<> callback, bool isEnabledButton) {
    CallbacksOf(isEnabledButton).push_back(std::move(callback));
}

void SettingsScreenButton::RemoveButtonOnClickCallback(const Callback<>& callback, bool isEnabledButton) {
    // Removes every equal callback from the list of that one state. A callback added for both
    // states has to be removed twice, once for each.
    std::erase(CallbacksOf(isEnabledButton), callback);
}

void SettingsScreenButton::Switch() {
    // Runs over a copy, because a callback may add or remove callbacks, which would invalidate a
    // loop over the list itself. The list is chosen before the first call, so a `SetEnabled` in
    // one callback does not divert the rest to the other state.
    for (const Callback<>& callback : std::vector(CallbacksOf(isEnabledState))) callback();
}

}  // namespace Inkvale
