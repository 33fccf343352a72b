#pragma once

#include "engine/base/Rect.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Camera;
class Material;
class MeshBatch;

/// The base of all that cameras draw: by sorting layer, then by order, then the farthest first, then the oldest.
class Renderer : public Behaviour {
public:
    Renderer();
    void Fields(FieldVisitor& visit) override;

    /// Adds its triangles; the batch comes with the object's transform and this renderer's material set. It runs once
    /// for each camera, and only in frames that are drawn, so it must change nothing that the game can observe.
    virtual void Draw(MeshBatch& batch) = 0;

    /// By default, whether the camera's culling mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Null draws plain sprites.
    Material* SharedMaterial() const { return material; }
    /// Keeps a copied material alive.
    void SetSharedMaterial(Material* value);
    /// A material that only this renderer uses, copied from the shared one at the first call.
    Material& OwnMaterial();

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    MaterialPropertyBlock propertyBlock;

protected:
    /// "_MainTex" of the block or else of the material.
    const Sprite* MainTexture() const;

private:
    Ref<Material> material;
    Hold materialHold;
    bool ownsMaterial = false;
};

}  // namespace Inkvale
