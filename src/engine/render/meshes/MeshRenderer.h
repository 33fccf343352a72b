#pragma once

#include "engine/render/Renderer.h"

namespace Inkvale {

class MeshFilter;

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    void CheckContent() override;
    void Draw(MeshBatch& batch) override;

private:
    Ref<MeshFilter> filter;
};

}  // namespace Inkvale
