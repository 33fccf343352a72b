#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/ui/UiBehaviour.h"

namespace Inkvale {

class Material;
class MeshBatch;

/// The base of all that a canvas draws and that a finger can hit. Graphics are drawn parents first, in sibling order,
/// from their state at that moment.
class Graphic : public UiBehaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size of its picture, if it has one. A rect that is authored without a size gets it.
    virtual std::optional<Vector2> NativeSize() const { return std::nullopt; }
    void SetNativeSize();

    /// Adds its triangles in local space. The batch has its transform, material and masks set, and `tint` is `color`
    /// faded by the canvas groups. Not called while that is invisible.
    virtual void Draw(MeshBatch& batch, Color tint) = 0;

    Color color;
    /// Null is the plain one. It is shared: to change it, assign a `Copy` and keep that alive.
    Ref<Material> material;
    /// Whether its rectangle catches touches, whatever its alpha. Off by default, as most graphics only decorate.
    bool raycastTarget = false;
    /// Shrinks what catches touches; negative values enlarge it.
    Insets raycastPadding;
};

}  // namespace Inkvale
