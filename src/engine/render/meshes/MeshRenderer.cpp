/*
 * Finds the MeshFilter on its own object and draws that filter's mesh with the object's transform
 * and the material's texture.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"

namespace Inkvale {

void MeshRenderer::CheckContent() {
    if (!GetComponent<MeshFilter>()) throw ContentError("a MeshRenderer needs a MeshFilter");
}

void MeshRenderer::Draw(MeshBatch& batch) {
    // Looked up on the first draw and kept, then looked up again if the reference is empty.
    if (!filter) filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const bool isLit = SharedMaterial() && SharedMaterial()->shader == Shader::Solid;
    filter->mesh->Draw(batch, transform->LocalToWorld(), MainTexture(), isLit);
}

}  // namespace Inkvale
