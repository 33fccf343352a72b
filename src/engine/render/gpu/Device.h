#pragma once

#include <array>
#include <optional>

#include "engine/base/Color.h"
#include "engine/render/Pixels.h"
#include "engine/render/gpu/Backdrop.h"
#include "engine/render/gpu/ShaderProgram.h"
#include "engine/render/gpu/TextureCache.h"

namespace Inkvale {

/// Runs draw lists on the current OpenGL ES 3 context, which must outlive it.
class Device {
public:
    struct Viewport {
        glm::ivec2 origin;
        glm::ivec2 size;
    };

    /// While it lives, drawing and reading go to a picture of its own, which starts transparent.
    class Offscreen {
    public:
        explicit Offscreen(glm::ivec2 size);
        Offscreen(const Offscreen&) = delete;
        ~Offscreen();

    private:
        unsigned framebuffer = 0;
        std::array<unsigned, 2> buffers{};
    };

    Device();
    Device(const Device&) = delete;
    ~Device();

    /// Without a viewport, the whole target.
    void Clear(Color color, std::optional<Viewport> viewport = {});
    /// Finishes the list and draws it.
    void Draw(DrawList& list, const glm::mat4& worldToClip, const Viewport& viewport);
    /// The same over a clear of the viewport, whose picture is kept for later frames to copy what they have of
    /// it (see `Backdrop`). For the one camera of a frame that clears the screen.
    void DrawCleared(DrawList& list, const glm::mat4& worldToClip, const Viewport& viewport, Color clear);
    Pixels Read(const Viewport& viewport);
    /// Returns once all that was asked for is drawn.
    void Wait();
    void EndFrame() { textures.EndFrame(); }
    void SetSkippedTextureLevels(int levels);

private:
    void Upload(const DrawList& list);
    void DrawCalls(std::span<const DrawList::Call> calls, const glm::mat4& worldToClip, const Viewport& viewport);
    void Apply(const DrawList::State& state, const glm::mat4& worldToClip, const Viewport& viewport);

    TextureCache textures;
    Backdrop backdrop;
    std::array<std::optional<ShaderProgram>, size_t(DrawList::Program::Count)> programs;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
};

}  // namespace Inkvale
