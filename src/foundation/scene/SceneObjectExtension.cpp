/*
 * Applies a layer, a sorting layer or a draw to an object's whole tree, inactive parts included.
 * The setters write to the components they find, while Render leaves the tree as it is: it works
 * out a pose for each mesh and hands it to a MeshBatch with a copy of the material.
 */
#include "foundation/scene/SceneObjectExtension.h"

#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Inkvale {

void SceneObjectExtension::SetLayerRecursively(SceneObject* object, Layer layer) {
    if (!object) return;
    for (const Ref<Transform>& each : object->GetComponentsInChildren<Transform>(Inactive::Include))
        each->sceneObject->SetLayer(layer);
}

void SceneObjectExtension::SetSortingLayerRecursively(SceneObject* object, SortingLayer layer,
                                                      std::optional<int> order) {
    if (!object) return;
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->sortingLayer = layer;
        // Without an order, each renderer keeps its own, so the parts of the tree stay sorted
        // among themselves in the new layer.
        if (order) renderer->sortingOrder = *order;
    }
}

void SceneObjectExtension::Render(MeshBatch& batch, const SceneObject* object, Vector3 position, Quaternion rotation,
                                  Vector3 scale, std::optional<Shader> replaceShader) {
    std::vector<Ref<MeshFilter>> filters;
    // For a null object this leaves the list empty, so the loop below never dereferences it.
    FindComponentsInChildren(object, filters);
    for (const Ref<MeshFilter>& filter : filters) {
        const Ref<MeshRenderer> renderer = filter->GetComponent<MeshRenderer>();
        if (!filter->mesh || !renderer || !renderer->SharedMaterial()) continue;

        const Transform& part = *filter->transform;
        // The matrices apply from right to left: scale, rotation, translation. Subtracting the
        // object's own position leaves the part's offset from it: with the object at x = 1, a part
        // at x = 3 and a requested x of 10, the part is drawn at 12.
        const Matrix4 pose = glm::translate(Matrix4(1), position + part.Position() - object->transform->Position()) *
                             glm::mat4_cast(rotation * part.Rotation()) *
                             glm::scale(Matrix4(1), scale * part.LossyScale());
        // The shader is replaced on a copy, since other renderers may use the shared material.
        Material material = *renderer->SharedMaterial();
        material.shader = replaceShader.value_or(material.shader);
        batch.SetTransform(pose);
        batch.SetMaterial(&material);
        filter->mesh->Draw(batch, pose, material.MainTexture(), material.shader == Shader::Solid);
    }
}

}  // namespace Inkvale
