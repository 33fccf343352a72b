#pragma once

#include "engine/skeleton/Affine2.h"
#include "engine/skeleton/data/BoneData.h"

namespace Inkvale {

/// A bone of one skeleton. Its local pose can be written, and stays until a clip keys it. "World" is the skeleton's own
/// space, as of the last `Skeleton::UpdateWorldTransform`.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data(&data), parent(parent) { SetToSetupPose(); }

    const BoneData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone* Parent() const { return parent; }

    const Affine2& World() const { return world; }
    Vector2 WorldPosition() const { return world.origin; }
    /// The heading of its x axis, in degrees.
    float WorldRotation() const { return Heading(world.xAxis); }

    void SetToSetupPose() {
        position = data->position;
        rotation = data->rotation;
        scale = data->scale;
        reachWeight = data->reach ? data->reach->weight : 0;
    }

    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
    /// How far its reach overrules the keyed turns. A negative weight bends the joint the other way.
    float reachWeight = 0;
    /// While set, this is its world pose whatever the local one says; a ragdoll drives bones through it.
    std::optional<Affine2> pinnedWorld;

private:
    friend class Skeleton;

    const BoneData* data;
    Bone* parent;
    Affine2 world;
    /// What a reach adds to `rotation`.
    float reachTurn = 0;
};

}  // namespace Inkvale
