#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/gpu/DrawList.h"

namespace Inkvale {

/// The picture of a cleared viewport with the first runs of a draw list on it, kept while those runs stay the same,
/// so that a frame copies it rather than drawing them again. On the software renderer the scenery behind a level
/// or the menu takes several milliseconds to draw, and its copy a fraction of that. Needs the OpenGL context of the
/// device that owns it.
class Backdrop {
public:
    /// What else the picture depends on.
    struct Key {
        glm::ivec2 size{};
        glm::mat4 worldToClip{};
        Color clear;

        bool operator==(const Key&) const = default;
    };

    Backdrop() = default;
    Backdrop(const Backdrop&) = delete;
    ~Backdrop();

    /// How many of the list's first runs to copy from the picture rather than draw; 0 for none. Runs join it once
    /// they are the same in two frames running, and only while they cover more than the whole view, each counted
    /// apart: less is drawn faster than it is copied.
    size_t Plan(const DrawList& list, const Key& key);
    /// Whether the runs that `Plan` gave must be drawn, over the clear, and then kept.
    bool IsStale() const { return isStale; }
    /// Takes the picture from the viewport of the bound framebuffer, where the runs were just drawn. Drawn on a
    /// picture of its own instead, they could differ in the last bit from what the screen shows without it.
    void Keep(glm::ivec2 origin);
    /// Copies the picture into the viewport of the framebuffer that is bound, as it was kept.
    void CopyTo(glm::ivec2 origin) const;
    /// Drops the picture, as after a change to what textures hold.
    void Forget() { held = 0; }

private:
    bool IsUpToDate(const DrawList& list, const Key& key) const;
    void Copy(unsigned from, glm::ivec2 fromOrigin, unsigned to, glm::ivec2 toOrigin) const;
    void Release();

    DrawList last, heldList;
    Key lastKey, heldKey;
    size_t held = 0;
    bool isStale = false;
    /// Each texture of the held runs as it was drawn: it may change, or die and leave its place to another.
    std::vector<std::pair<std::weak_ptr<int>, int>> textures;
    unsigned framebuffer = 0, picture = 0;
    glm::ivec2 pictureSize{};
};

}  // namespace Inkvale
