#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Inkvale {

class Texture;

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    /// For pages at full detail. Each level left out quarters it, so that it holds as many pages in less memory.
    static constexpr size_t DefaultFileBudget = 56 << 20;

    explicit TextureCache(size_t fileBudget = DefaultFileBudget) : fileBudget(fileBudget) {}
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Binds it to the active unit, uploading it when it is new or has changed.
    void Bind(const Texture& texture);

    /// Pictures from files lose this many of their finest levels of detail, for a screen too small to show them.
    /// Their copies are dropped, to be uploaded again as they are next drawn.
    void SetSkippedLevels(int levels);
    int SkippedLevels() const { return skippedLevels; }

    /// Frees the copies of dead textures and, while over budget, those of the files that were drawn longest ago
    /// but not in this frame.
    void EndFrame();
    /// What the copies of files take, without their smaller levels.
    size_t FileBytes() const;
    bool Holds(const Texture& texture) const { return copies.contains(&texture); }

private:
    struct Copy {
        unsigned name = 0;
        std::weak_ptr<int> source;
        int revision = 0;
        size_t fileBytes = 0;
        uint64_t lastFrame = 0;
        /// The texture's, when its storage was made.
        int width = 0;
        int height = 0;
    };

    /// Into the bound name, which has no storage yet when `makesStorage`. Answers the bytes that the copy of a file
    /// takes, without its smaller levels; 0 for other textures.
    size_t Upload(const Texture& texture, bool makesStorage) const;

    size_t fileBudget;
    std::unordered_map<const Texture*, Copy> copies;
    uint64_t frame = 0;
    int skippedLevels = 0;
};

}  // namespace Inkvale
