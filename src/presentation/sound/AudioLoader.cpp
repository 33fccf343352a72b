/*
 * Indexes asset links by name and resolves each to its sound config on request.
 */
#include "presentation/sound/AudioLoader.h"

#include "presentation/sound/SoundConfig.h"

namespace Inkvale {

AudioLoader::AudioLoader(const std::vector<AssetLink>& links) {
    for (const AssetLink& link : links) {
        // Links without a name are skipped, and of several with the same name the first is kept.
        if (std::string name = link.Name(); !name.empty()) assets.try_emplace(std::move(name), Entry{link, {}});
    }
}

SoundConfig* AudioLoader::GetConfig(std::string_view key) {
    const auto found = assets.find(key);
    if (found == assets.end()) return nullptr;
    Entry& entry = found->second;
    // An empty optional means not yet tried; one that holds null means that loading gave nothing,
    // and is not repeated.
    if (!entry.config) entry.config = entry.link.GetAsset<SoundConfig>();
    return *entry.config;
}

void AudioLoader::Add(std::string_view key, SoundConfig* config) {
    assets[std::string(key)].config = config;
}

}  // namespace Inkvale
