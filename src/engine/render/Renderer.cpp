/*
 * Keeps the state that renderers share, above all which material they use and whether it is theirs
 * alone.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Material.h"

namespace Inkvale {

Renderer::Renderer() {
    InstanceList<Renderer>::Add(this);
}

void Renderer::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("sortingLayer", sortingLayer);
    visit("sortingOrder", sortingOrder);
    visit("material", material);
    visit("properties", propertyBlock);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.cullingMask.Contains(sceneObject->GetLayer());
}

void Renderer::SetSharedMaterial(Material* value) {
    material = value;
    // Taken from the Ref just assigned, so this must follow the line above.
    materialHold = Hold(material.GetLifetime());
    ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!ownsMaterial) {
        // The temporary pointer lives to the end of this statement, by when the hold has taken
        // over. The flag comes after, since SetSharedMaterial clears it.
        SetSharedMaterial((material ? material->Copy() : Make<Material>()).get());
        ownsMaterial = true;
    }
    return *material;
}

const Sprite* Renderer::MainTexture() const {
    return propertyBlock.GetTexture("_MainTex", material ? material->MainTexture() : nullptr);
}

}  // namespace Inkvale
