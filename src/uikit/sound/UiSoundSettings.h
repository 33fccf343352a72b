#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/OrderedMap.h"
#include "foundation/singletons/AssetSingleton.h"
#include "platform/IHaptics.h"

namespace Inkvale::UiKit {

/// The sounds and haptics that the kit's widgets share, by id.
class UiSoundSettings final : public AssetSingleton<UiSoundSettings> {
public:
    static constexpr std::string_view DefaultPresetId = "DefaultButton";

    struct TapticPreset {
        void Fields(FieldVisitor& visit);
        /// The haptic comes only while the kit's vibration is on.
        void Play() const;

        /// The group of `UiSoundTypes` that `sound` is from.
        std::string soundType;
        /// The key under which `clip` is added to the sound service.
        std::string sound;
        /// A key that the service knows already. It wins over `sound`.
        std::string customSoundKey;
        HapticTypes vibrationType = HapticTypes::None;
        Ref<AudioClip> clip;
    };

    /// Silent without a sound service. Throws for an unknown id, and without the settings file.
    static void PlayTapticPreset(std::string_view id);
    static std::vector<std::string> GetTapticPresetsKey();

    void Fields(FieldVisitor& visit) override;

private:
    OrderedMap<std::string, TapticPreset> tapticPresets;
};

}  // namespace Inkvale::UiKit
