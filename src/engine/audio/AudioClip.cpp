/*
 * Wraps the Ogg file under the asset root in a clip; when there is no such file it returns null,
 * which the asset cache treats as absent.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioData.h"

namespace Inkvale {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view path) {
    std::filesystem::path file = Assets::Root() / fmt::format("{}.ogg", path);
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored)
               ? Make<AudioClip>(std::make_shared<AudioData>(std::move(file)))
               : nullptr;
}

float AudioClip::Length() const {
    return static_cast<float>(data->Seconds());
}

}  // namespace Inkvale
