#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Inkvale {

class Texture;

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Binds it to the active unit, uploading it when it is new or has changed.
    void Bind(const Texture& texture);

    /// Frees the copies of dead textures and, while over budget, those of the files that were drawn longest ago.
    void EndFrame();

private:
    struct Copy {
        unsigned name = 0;
        std::weak_ptr<int> source;
        int revision = 0;
        size_t fileBytes = 0;
        uint64_t lastFrame = 0;
    };

    static void Upload(const Texture& texture);

    std::unordered_map<const Texture*, Copy> copies;
    uint64_t frame = 0;
};

}  // namespace Inkvale
