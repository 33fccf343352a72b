/*
 * Finds the shared presets by id, and plays a preset's sound through the sound service and its
 * haptic through the platform.
 */
#include "uikit/sound/UiSoundSettings.h"

#include "engine/base/Fields.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/Services.h"
#include "platform/Platform.h"

namespace Inkvale::UiKit {

namespace {

constexpr auto MissingSettings =
    "Please copy UiSoundSettings file from UiKitPlugin/Runtime/ResourcesData to Assets/Resources";

}  // namespace

void UiSoundSettings::TapticPreset::Fields(FieldVisitor& visit) {
    visit("soundType", soundType);
    visit("sound", sound);
    visit("customSoundKey", customSoundKey);
    visit("vibrationType", vibrationType);
    visit("clip", clip);
}

void UiSoundSettings::TapticPreset::Play() const {
    // Sound and haptic are independent here: without a sound service, a preset played directly can
    // still vibrate.
    if (const Ref<ISoundManager> sounds = Services::SoundManager()) {
        // A sound key needs its clip as well, so a preset that has only one of the two makes no
        // sound.
        if (!customSoundKey.empty()) {
            sounds->Play(customSoundKey);
        } else if (!sound.empty() && clip) {
            sounds->AddSoundAndPlay(sound, clip);
        }
    }
    const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
    if (statistics && statistics->IsVibrationEnabled()) Platform::Haptics().Play(vibrationType);
}

void UiSoundSettings::PlayTapticPreset(std::string_view id) {
    if (!DoesInstanceExist()) throw ContentError(MissingSettings);
    // Comes before the lookup, so an unknown id throws only when there is a sound service. A
    // missing settings file throws in either case.
    if (!Services::SoundManager()) return;

    if (const TapticPreset* preset = Instance()->tapticPresets.Find(id)) return preset->Play();
    // A missing default preset gives the same message as a missing file, while any other id is
    // named.
    throw ContentError(id == DefaultPresetId ? MissingSettings
                                             : fmt::format("Key {} doesn't exists in UiSoundSettings", id));
}

std::vector<std::string> UiSoundSettings::GetTapticPresetsKey() {
    // Still offers the default id, so a player left on it passes its content check without the
    // file.
    if (!DoesInstanceExist()) return {std::string(DefaultPresetId)};
    std::vector<std::string> ids;
    for (const auto& [id, preset] : Instance()->tapticPresets) ids.push_back(id);
    return ids;
}

void UiSoundSettings::Fields(FieldVisitor& visit) {
    visit("tapticPresets", tapticPresets);
}

}  // namespace Inkvale::UiKit
