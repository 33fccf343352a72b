#pragma once

#include <map>

#include "foundation/assets/AssetLink.h"

namespace Inkvale {

class SoundConfig;

/// The sounds of one category by key. Each is loaded at its first use, and a failure is remembered too.
class AudioLoader {
public:
    explicit AudioLoader(const std::vector<AssetLink>& links);

    bool Exist(std::string_view key) const { return assets.contains(key); }
    SoundConfig* GetConfig(std::string_view key);
    /// Adds or replaces a sound that has no template.
    void Add(std::string_view key, SoundConfig* config);

private:
    struct Entry {
        AssetLink link;
        std::optional<Ref<SoundConfig>> config;
    };

    std::map<std::string, Entry, std::less<>> assets;
};

}  // namespace Inkvale
