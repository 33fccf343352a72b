/*
 * Prepares a triangle mesh when it is loaded and draws it with flat shading. OnLoaded builds the
 * named primitive, if there is one, then scales the vertices and checks the triangles, so built
 * shapes go through both steps too. Solids come from Revolve, which turns a profile about the y
 * axis, while the quad is written out. Draw sends each triangle with three vertices of its own, so
 * that neighbouring faces can differ in light.
 */
#include "engine/render/meshes/Mesh.h"

#include "engine/base/Fields.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

namespace {

constexpr int RoundSides = 16;
constexpr Vector3 TowardsLight{-0.36f, 0.8f, -0.48f};
constexpr float ShadeBrightness = 0.55f;

Color Lighting(const Matrix4& localToWorld, Vector3 a, Vector3 b, Vector3 c) {
    const glm::mat3 turn(localToWorld);
    const Vector3 normal = glm::cross(turn * (b - a), turn * (c - a));
    // A triangle with no area has a zero normal; the floor avoids a division by zero and leaves it
    // at the middle brightness.
    const float facing = glm::dot(normal, TowardsLight) / std::max(glm::length(normal), 1e-12f);
    // A face turned straight up scores 0.8 and gets full light; one turned straight down scores
    // -0.8 and gets 0.55.
    const float light = Lerp(ShadeBrightness, 1.f, InverseLerp(-0.8f, 0.8f, facing));
    return {light, light, light};
}

}  // namespace

void Mesh::Fields(FieldVisitor& visit) {
    visit("primitive", primitive);
    visit("size", size);
    visit("vertices", vertices);
    visit("uvs", uvs);
    visit("colors", colors);
    visit("triangles", triangles);
}

void Mesh::OnLoaded() {
    BuildPrimitive();
    for (Vector3& vertex : vertices) vertex *= size;
    const auto isUnknown = [&](uint16_t index) { return index >= vertices.size(); };
    // Draw looks up vertices by these indices in threes, so bad ones are refused here.
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isUnknown)) {
        throw ContentError("each triangle needs three of the vertices");
    }
}

void Mesh::BuildPrimitive() {
    // The distance from the centre of a unit square to its corner, so four sides at this radius
    // make a box 1 across.
    const float corner = std::sqrt(0.5f);
    const auto column = [](float radius) {
        return std::vector<Vector2>{{0, -0.5f}, {radius, -0.5f}, {radius, 0.5f}, {0, 0.5f}};
    };
    const auto spire = [](float radius) { return std::vector<Vector2>{{0, -0.5f}, {radius, -0.5f}, {0, 0.5f}}; };
    switch (primitive) {
        case MeshPrimitive::None: return;
        case MeshPrimitive::Cube: return Revolve(column(corner), 4);
        case MeshPrimitive::Cylinder: return Revolve(column(0.5f), RoundSides);
        case MeshPrimitive::Prism: return Revolve(column(0.5f), 3);
        case MeshPrimitive::Cone: return Revolve(spire(0.5f), RoundSides);
        case MeshPrimitive::Pyramid: return Revolve(spire(corner), 4);
        case MeshPrimitive::Sphere: {
            std::vector<Vector2> arc;
            for (int i = 0; i <= RoundSides / 2; ++i) arc.push_back(Rotated({0, -0.5f}, 360.f * float(i) / RoundSides));
            return Revolve(arc, RoundSides);
        }
        case MeshPrimitive::Quad:
            uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (Vector2 uv : uvs) vertices.emplace_back(uv - 0.5f, 0);
            triangles = {0, 1, 2, 0, 2, 3};
    }
}

void Mesh::Revolve(const std::vector<Vector2>& profile, int sides) {
    const int ring = int(profile.size());
    // One column more than there are sides: the last lies on the first, but needs u = 1 where that
    // one has 0.
    for (int side = 0; side <= sides; ++side) {
        for (int i = 0; i < ring; ++i) {
            // The half step squares the shape to the axes: a cube's first column is at 45 degrees,
            // where x and z are both 0.5.
            const Vector2 around = Rotated({profile[i].x, 0}, 360 * (float(side) + 0.5f) / float(sides));
            const int index = int(vertices.size());
            vertices.emplace_back(around.x, profile[i].y, around.y);
            uvs.emplace_back(float(side) / float(sides), profile[i].y + 0.5f);
            if (side == sides || i + 1 == ring) continue;
            // Where the profile touches the axis, one of these two triangles has no area.
            for (int corner : {0, 1, ring + 1, 0, ring + 1, ring}) triangles.push_back(uint16_t(index + corner));
        }
    }
}

void Mesh::Draw(MeshBatch& batch, const Matrix4& localToWorld, const Sprite* texture, bool isLit) const {
    batch.SetTransform(localToWorld);
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto corner = [&](int i) { return vertices.at(triangles[first + i]); };
        const Color light = isLit ? Lighting(localToWorld, corner(0), corner(1), corner(2)) : Color();
        std::array<MeshVertex, 3> face;
        for (int i = 0; i < 3; ++i) {
            const size_t index = triangles[first + i];
            const Vector2 uv = index < uvs.size() ? uvs[index] : Vector2();
            face[i] = {corner(i), texture ? texture->Uv(uv) : uv,
                       index < colors.size() ? colors[index] * light : light};
        }
        batch.AddSolid(texture ? &texture->GetTexture() : nullptr, face,
                       std::array{corner(0).z, corner(1).z, corner(2).z}, std::array<uint16_t, 3>{0, 1, 2});
    }
}

}  // namespace Inkvale
