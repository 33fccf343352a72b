/*
 * Plays a shared preset or the widget's own sound at the one moment chosen in content. Every event
 * handler goes through PlayOn, which drops the moments that do not match.
 */
#include "uikit/sound/UiSoundPlayer.h"

#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale::UiKit {

void UiSoundPlayer::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("uiType", uiType);
    visit("presetId", presetId);
    visit("trigger", trigger);
    custom.Fields(visit);
}

void UiSoundPlayer::CheckContent() {
    // The id is checked only in preset mode, as custom mode never uses it.
    if (uiType == UiType::Preset && std::ranges::count(UiSoundSettings::GetTapticPresetsKey(), presetId) == 0) {
        throw ContentError(fmt::format("UiSoundSettings has no preset \"{}\"", presetId));
    }
}

void UiSoundPlayer::OnPointerClick(const PointerEventData& pointer) {
    // With no button above it, the player answers every click. With one, it stays quiet while the
    // button cannot be used.
    const Ref<Button> button = GetComponentInParent<Button>();
    if (!button || button->CanBeUsed()) PlayOn(UiSoundTriggerType::OnClick);
}

void UiSoundPlayer::Play() const {
    uiType == UiType::Preset ? UiSoundSettings::PlayTapticPreset(presetId) : custom.Play();
}

void UiSoundPlayer::PlayOn(UiSoundTriggerType moment) const {
    if (moment == trigger) Play();
}

}  // namespace Inkvale::UiKit
