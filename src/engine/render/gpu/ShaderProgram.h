#pragma once

#include "engine/render/gpu/DrawList.h"

namespace Inkvale {

/// One of the engine's few shaders, compiled for the current context.
class ShaderProgram {
public:
    explicit ShaderProgram(DrawList::Program program);
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use(const glm::mat4& worldToClip) const;
    int Uniform(const char* uniform) const;

private:
    unsigned name;
    int worldToClipUniform;
};

}  // namespace Inkvale
