#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Inkvale {

class AudioData;

/// A baked sound or piece of music, loaded as "sounds/<name>" or "music/<name>".
class AudioClip final : public Asset {
public:
    static std::shared_ptr<AudioClip> LoadAsset(std::string_view path);

    explicit AudioClip(std::shared_ptr<AudioData> data) : data(std::move(data)) {}

    /// In seconds.
    float Length() const;
    const std::shared_ptr<AudioData>& Data() const { return data; }

private:
    std::shared_ptr<AudioData> data;
};

}  // namespace Inkvale
