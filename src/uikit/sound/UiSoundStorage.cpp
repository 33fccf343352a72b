/*
 * Finds a clip by walking the list in content order. Empty entries are skipped, so a gap in the
 * list does no harm.
 */
#include "uikit/sound/UiSoundStorage.h"

#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

void UiSoundStorage::Fields(FieldVisitor& visit) {
    visit("audioClips", audioClips);
}

AudioClip* UiSoundStorage::GetSound(std::string_view name) const {
    for (AudioClip* clip : audioClips) {
        if (clip != nullptr && clip->Name() == name) return clip;
    }
    return nullptr;
}

}  // namespace Inkvale::UiKit
