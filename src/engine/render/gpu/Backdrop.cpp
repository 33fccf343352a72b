/*
 * Decides which first runs of a frame can come from a kept picture, and moves that picture between
 * a renderbuffer and the screen with blits. Plan comes first in a frame. If it leaves the picture
 * stale, the caller draws those runs and calls Keep; otherwise CopyTo puts them on the screen.
 */
#include "engine/render/gpu/Backdrop.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace Inkvale {

Backdrop::~Backdrop() {
    Release();
}

size_t Backdrop::Plan(const DrawList& list, const Key& key) {
    // Compared with the frame before, not with the picture, so this must run before last is
    // overwritten.
    const size_t still = key == lastKey ? list.PlainRuns(list.SameRunsAs(last)) : 0;
    last = list;
    lastKey = key;
    // Once more runs than the held ones have stayed still, the picture is planned anew to take
    // them in.
    if (held > 0 && still <= held && IsUpToDate(list, key)) {
        isStale = false;
        return held;
    }

    held = list.CoveredViews(still) > 1 ? still : 0;
    isStale = held > 0;
    if (held == 0) return 0;
    heldList = list;
    heldKey = key;
    textures.clear();
    // Stores the count beside the weak pointer, so that a later change shows as a difference.
    for (const Texture* texture : list.TexturesOf(held)) textures.emplace_back(texture->revision, *texture->revision);
    return held;
}

bool Backdrop::IsUpToDate(const DrawList& list, const Key& key) const {
    const auto isUnchanged = [](const auto& texture) {
        // The lock fails once the texture is gone, even if a new one has its address.
        const std::shared_ptr<int> revision = texture.first.lock();
        return revision && *revision == texture.second;
    };
    return key == heldKey && std::ranges::all_of(textures, isUnchanged) && list.SameRunsAs(heldList) >= held;
}

void Backdrop::Keep(glm::ivec2 origin) {
    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    // Plan sets heldKey, so it must have run before. The buffers are made again just when the size
    // changes.
    if (pictureSize != heldKey.size) {
        Release();
        pictureSize = heldKey.size;
        glGenRenderbuffers(1, &picture);
        glBindRenderbuffer(GL_RENDERBUFFER, picture);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pictureSize.x, pictureSize.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture);
    }
    Copy(GLuint(shown), origin, framebuffer, {});
    // Copy leaves the picture bound as the draw target; later drawing must reach the screen's
    // framebuffer again.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(shown));
    isStale = false;
}

void Backdrop::CopyTo(glm::ivec2 origin) const {
    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    Copy(framebuffer, {}, GLuint(shown), origin);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(shown));
}

// Whole pixels at the same size, so nothing is filtered.
void Backdrop::Copy(unsigned from, glm::ivec2 fromOrigin, unsigned to, glm::ivec2 toOrigin) const {
    const glm::ivec2 fromEnd = fromOrigin + pictureSize, toEnd = toOrigin + pictureSize;
    // The scissor also clips blits. It stays off afterwards, so code that needs it must turn it on
    // again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(fromOrigin.x, fromOrigin.y, fromEnd.x, fromEnd.y, toOrigin.x, toOrigin.y, toEnd.x, toEnd.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Backdrop::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (picture) glDeleteRenderbuffers(1, &picture);
    framebuffer = picture = 0;
    // A zero size differs from that of any real view, so the next Keep makes new buffers.
    pictureSize = {};
}

}  // namespace Inkvale
