#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"
#include "uikit/sound/UiSoundSettings.h"

namespace Inkvale::UiKit {

INKVALE_ENUM(UiSoundTriggerType, None = 0, OnClick = 1, OnEnable = 2, OnDisable = 3, OnStart = 4, OnDestroy = 5);

/// Plays a preset, or a sound and haptic of its own, when something happens to its widget. On a button, list it before
/// the button, whose listeners may switch that off.
class UiSoundPlayer final : public Behaviour, public IPressHandler {
public:
    INKVALE_MEMBER_ENUM(UiType, Custom = 0, Preset = 1);

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void OnPointerClick(const PointerEventData& pointer) override;

    void Play() const;

private:
    void Start() override { PlayOn(UiSoundTriggerType::OnStart); }
    void OnEnable() override { PlayOn(UiSoundTriggerType::OnEnable); }
    void OnDisable() override { PlayOn(UiSoundTriggerType::OnDisable); }
    void OnDestroy() override { PlayOn(UiSoundTriggerType::OnDestroy); }
    void PlayOn(UiSoundTriggerType moment) const;

    UiType uiType = UiType::Custom;
    std::string presetId{UiSoundSettings::DefaultPresetId};
    UiSoundTriggerType trigger = UiSoundTriggerType::OnClick;
    /// In content, its fields are the player's own.
    UiSoundSettings::TapticPreset custom;
};

}  // namespace Inkvale::UiKit
