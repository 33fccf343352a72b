/*
 * Plays haptics through the platform, holding back a preset until its cooldown has run out. A
 * moment of the game is first turned into a preset by the settings, then takes the same path as a
 * preset played directly. `Initialize` loads the settings, fills the cooldowns and hooks the
 * countdown to the update event.
 */
#include "core/vibration/VibrationManager.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "core/vibration/VibrationSettings.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

struct State {
    /// Scaled seconds until each preset may play again.
    OrderedMap<HapticTypes, float> cooldowns;
    Ref<VibrationSettings> settings;
};

void CountDown(float deltaTime) {
    // Values go on below 0, which does no harm as `Play` only asks whether they are above it.
    for (auto& [preset, secondsLeft] : ClassWide<State>().cooldowns) secondsLeft -= deltaTime;
}

}  // namespace

void VibrationManager::Initialize() {
    State& state = ClassWide<State>();
    state.settings = IngameData::Settings().vibrationSettings.Get();
    BehaviourLifecycle::OnUpdate.Add(&CountDown);
    // Each preset needs an entry, as `Play` ignores one that it cannot find. 0 lets it play at
    // once.
    for (const HapticTypes preset : EnumValues<HapticTypes>()) state.cooldowns[preset] = 0.0f;
}

void VibrationManager::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(&CountDown);
}

bool VibrationManager::IsVibrationEnabled() {
    return CustomPreferenceStore::GetBool(VibrationKey, true);
}

void VibrationManager::SetVibrationEnabled(bool isEnabled) {
    CustomPreferenceStore::SetBool(VibrationKey, isEnabled);
}

void VibrationManager::Play(IngameVibrationType type) {
    if (const VibrationSettings* settings = ClassWide<State>().settings) Play(settings->FindVibrationType(type));
}

void VibrationManager::Play(HapticTypes preset) {
    State& state = ClassWide<State>();
    float* secondsLeft = state.cooldowns.Find(preset);
    if (preset == HapticTypes::None || secondsLeft == nullptr || *secondsLeft > 0.0f) return;
    // The cooldown starts even when vibration is switched off and nothing was played.
    if (IsVibrationEnabled()) Platform::Haptics().Play(preset);
    *secondsLeft = state.settings->FindCooldown(preset);
}

}  // namespace Inkvale
