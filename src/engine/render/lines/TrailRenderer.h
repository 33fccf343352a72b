#pragma once

#include "engine/render/lines/RibbonRenderer.h"

namespace Inkvale {

/// Leaves a ribbon behind its object. The ribbon starts at the object, and is gone when the trail is disabled.
class TrailRenderer final : public RibbonRenderer {
public:
    void Fields(FieldVisitor& visit) override;
    void Draw(MeshBatch& batch) override;

    void Clear() { samples.clear(); }
    int PositionCount() const { return int(samples.size()); }

    /// How long a point stays, in scaled seconds.
    float time = 0.3f;
    float minVertexDistance = 1;
    bool emitting = true;

private:
    struct Sample {
        Vector2 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    /// Oldest first. The first may have expired: the tail then lies between it and the second.
    std::vector<Sample> samples;
    std::vector<Vector2> worldPoints;
};

}  // namespace Inkvale
