/*
 * Runs draw lists on OpenGL ES: a list's vertices and indices go into two shared buffers, then
 * each call sets its program, textures, clip and stencil before its triangles are drawn. The
 * vertex array and buffers bound in the constructor are expected to stay bound, as uploads and
 * draws do not bind them again. Between draws the scissor and stencil tests are off and colour
 * writes on, which later clears count on. A cleared draw may also keep a picture of the list's
 * first runs, to be copied in a later frame instead of drawn.
 */
#include "engine/render/gpu/Device.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

namespace {

using Stencil = DrawList::Stencil;

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

// Reads from whatever buffer is bound to GL_ARRAY_BUFFER at this moment. Types other than float
// are normalised, so a colour byte of 255 reaches the shader as 1.
void Describe(GLuint attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<void*>(offset));
}

void ApplyClip(const DrawList::Box& clip, const glm::mat4& worldToClip, const Device::Viewport& viewport) {
    const bool clips = clip != DrawList::Box::Everything();
    Switch(GL_SCISSOR_TEST, clips);
    if (!clips) return;
    // With an origin of 100 and a width of 800, a clip space x of 0.5 becomes the fraction 0.75
    // and so pixel 700. Clamping keeps the scissor inside the viewport, and rounding gives two
    // clips that share an edge the same pixel there.
    const auto toPixel = [&](glm::vec2 world) {
        const glm::vec4 at = worldToClip * glm::vec4(world, 0, 1);
        const glm::vec2 fraction = glm::clamp(glm::vec2(at) / at.w * 0.5f + 0.5f, 0.f, 1.f);
        return viewport.origin + glm::ivec2(glm::round(fraction * glm::vec2(viewport.size)));
    };
    // A negative size would be a GL error and leave the previous scissor in place.
    const glm::ivec2 from = toPixel(clip.min), size = glm::max(toPixel(clip.max) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

// Raise and Lower change the stencil and no colour, while Test draws colour and leaves the stencil
// alone. Each passes only where the stencil equals the level: a Raise at level 1 makes 2 of just
// those pixels that an outer mask brought to 1, so nested masks intersect.
void ApplyStencil(const DrawList::State& state) {
    const bool writes = state.stencil == Stencil::Raise || state.stencil == Stencil::Lower;
    glColorMask(!writes, !writes, !writes, !writes);
    Switch(GL_STENCIL_TEST, state.stencil != Stencil::Ignore);
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, !writes ? GL_KEEP : state.stencil == Stencil::Raise ? GL_INCR : GL_DECR);
}

std::array<glm::vec4, 2> CrossfadePlaces(const Sprite& sprite) {
    const Rect drawn = sprite.DrawnFraction();
    const Sprite::Layout& layout = sprite.GetLayout();
    return {glm::vec4(drawn.Min(), drawn.Size()), glm::vec4(layout.uvMin, layout.uvMax - layout.uvMin)};
}

}  // namespace

Device::Offscreen::Offscreen(glm::ivec2 size) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, buffers.data());
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Device::Offscreen::~Offscreen() {
    // Deleting the bound framebuffer puts drawing and reading back on framebuffer 0.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers.data());
}

Device::Device() {
    if (!glGetString(GL_VERSION)) throw std::runtime_error("There is no OpenGL context to draw with");
    glGenVertexArrays(1, &vertexArray);
    // Bound before the rest, because it records the element buffer's binding and the attributes
    // below.
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    Describe(0, 3, GL_FLOAT, offsetof(DrawList::Vertex, position));
    Describe(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    Describe(3, 2, GL_FLOAT, offsetof(DrawList::Vertex, extra));
    // Colours are premultiplied, so the source is added whole; with an alpha of 0 it adds light
    // and dims nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device() {
    // The programs and textures free their own objects after this body, so the context must still
    // be current then.
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

void Device::Clear(Color color, std::optional<Viewport> viewport) {
    // glClear ignores the viewport, so only the scissor can confine it.
    Switch(GL_SCISSOR_TEST, viewport.has_value());
    if (viewport) glScissor(viewport->origin.x, viewport->origin.y, viewport->size.x, viewport->size.y);
    // Premultiplied like the vertices: a red of 0.8 at half alpha clears to 0.4.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Device::Draw(DrawList& list, const glm::mat4& worldToClip, const Viewport& viewport) {
    list.Finish();
    if (list.Calls().empty()) return;
    Upload(list);
    DrawCalls(list.Calls(), worldToClip, viewport);
}

void Device::DrawCleared(DrawList& list, const glm::mat4& worldToClip, const Viewport& viewport, Color clear) {
    const size_t kept = backdrop.Plan(list, {viewport.size, worldToClip, clear});
    if (kept == 0) {
        Clear(clear, viewport);
        Draw(list, worldToClip, viewport);
        return;
    }
    // The split at the kept runs means that no call mixes them with later ones, so the first calls
    // can be drawn, or replaced by a copy, on their own.
    list.Finish(kept);
    const std::span<const DrawList::Call> calls = list.Calls(), behind = calls.first(list.CallsApart());
    // Needed even when the picture is copied, as the later calls' index offsets count from the
    // start of the whole list.
    Upload(list);
    if (backdrop.IsStale()) {
        Clear(clear, viewport);
        DrawCalls(behind, worldToClip, viewport);
        // Must come before the remaining calls are drawn, or they would end up in the kept
        // picture.
        backdrop.Keep(viewport.origin);
    } else {
        backdrop.CopyTo(viewport.origin);
    }
    DrawCalls(calls.subspan(behind.size()), worldToClip, viewport);
}

void Device::SetSkippedTextureLevels(int levels) {
    // Compared before the new value is stored. The kept picture shows textures at the old level of
    // detail.
    if (levels != textures.SkippedLevels()) backdrop.Forget();
    textures.SetSkippedLevels(levels);
}

void Device::Upload(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

void Device::DrawCalls(std::span<const DrawList::Call> calls, const glm::mat4& worldToClip, const Viewport& viewport) {
    if (calls.empty()) return;
    const auto needsBuffers = [](const DrawList::Call& call) {
        return call.state.testsDepth || call.state.stencil != Stencil::Ignore;
    };
    // Once for all these calls, so that they share depth and stencil. The scissor is off here, so
    // this clears the whole target and not just the viewport.
    if (std::ranges::any_of(calls, needsBuffers)) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    for (const DrawList::Call& call : calls) {
        RunGuarded([&] {
            Apply(call.state, worldToClip, viewport);
            glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(call.firstIndex * sizeof(uint32_t)));
        });
    }
    // Both would also hold back the next clear.
    glDisable(GL_SCISSOR_TEST);
    ApplyStencil({});
}

void Device::Apply(const DrawList::State& state, const glm::mat4& worldToClip, const Viewport& viewport) {
    std::optional<ShaderProgram>& program = programs[size_t(state.program)];
    if (!program) {
        // All at once, as the first drawing needs one: then the compiler can let go of what it keeps between
        // compiles, some 5 MiB on the software renderer, which it would build again for a later one.
        program.emplace(state.program);
        for (size_t kind = 0; kind < programs.size(); ++kind) {
            if (!programs[kind]) programs[kind].emplace(DrawList::Program(kind));
        }
        glReleaseShaderCompiler();
    }
    // Has to follow the compiling above, since constructing a program leaves that one in use.
    program->Use(worldToClip);
    // A crossfade needs both sprites set, and `state.texture` must be the texture of the first, as
    // the shader reads that one from unit 0.
    if (state.fadeFrom) {
        const std::array places{CrossfadePlaces(*state.fadeFrom), CrossfadePlaces(*state.fadeTo)};
        glUniform4fv(program->Uniform("places"), 4, &places[0][0].x);
        glActiveTexture(GL_TEXTURE1);
        textures.Bind(state.fadeTo->GetTexture());
    }
    // Back to unit 0 before the next bind, which would otherwise replace the second picture.
    glActiveTexture(GL_TEXTURE0);
    if (state.texture) textures.Bind(*state.texture);
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    ApplyClip(state.clip, worldToClip, viewport);
    ApplyStencil(state);
}

Pixels Device::Read(const Viewport& viewport) {
    const int width = viewport.size.x, height = viewport.size.y;
    Pixels pixels{width, height, std::vector<Pixels::Pixel>(size_t(width) * height)};
    glReadPixels(viewport.origin.x, viewport.origin.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    const auto row = [&](int y) { return pixels.data.begin() + std::ptrdiff_t(y) * width; };
    // OpenGL gives the bottom row first, so the rows are mirrored: of 5, row 0 swaps with 4 and 1
    // with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return pixels;
}

void Device::Wait() {
    glFinish();
}

}  // namespace Inkvale
