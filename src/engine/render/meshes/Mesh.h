#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Inkvale {

class MeshBatch;
class Sprite;

/// Each is one unit across and centred; those with an axis stand along y.
INKVALE_ENUM(MeshPrimitive, None, Quad, Cube, Sphere, Cylinder, Cone, Pyramid, Prism);

/// A small triangle mesh. A file under content/meshes lists its vertices, or names a `primitive` and its `size`.
class Mesh final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    /// `texture` may be null. A lit mesh has each face shaded by how far it turns from the light.
    void Draw(MeshBatch& batch, const Matrix4& localToWorld, const Sprite* texture, bool isLit) const;

    std::vector<Vector3> vertices;
    /// Both may be shorter than `vertices`. A uv runs over the sprite, from its bottom left.
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    /// Clockwise as seen from outside.
    std::vector<uint16_t> triangles;

private:
    void BuildPrimitive();
    /// Turns a profile of (radius, y) pairs, bottom first, about the y axis.
    void Revolve(const std::vector<Vector2>& profile, int sides);

    MeshPrimitive primitive = MeshPrimitive::None;
    Vector3 size{1};
};

}  // namespace Inkvale
