#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "levels/model/ComponentLevelObject.h"

namespace Inkvale {

class LineRenderer;
class Rigidbody2D;
class RopeComponent;
struct LevelObjectData;

/// A chain of hinged segments from a hook down to a main object. It is linked to the main object first, and then,
/// unless it hangs from a fixed point, to the hook's.
class Rope final : public ComponentLevelObject {
public:
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        /// The least length; it is always long enough to reach.
        float length = 0;
        float segmentShift = 0;
        /// Subtracted from the main object's position.
        Vector3 endAnchorOffset;
        /// Subtracted from the hook object's position, or from the world's origin without one.
        Vector3 hookAnchorOffset;
        bool isSphericalTrajectory = false;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;
    void FreeFallObject(bool isImmediately) override;

    const SerializableData& LoadedData() const { return loadedData; }
    const Ref<Rigidbody2D>& Hook() const { return hook; }
    float DefaultSegmentsScale() const { return defaultSegmentsScale; }

private:
    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;
    void ReleaseHook();

    /// The gravity scales of the segments.
    float emptySegmentsScale = 1;
    float defaultSegmentsScale = 1;
    Ref<Rigidbody2D> hook;
    Ref<LineRenderer> lineRenderer;
    std::vector<std::shared_ptr<RopeComponent>> components;
    SerializableData loadedData;
};

}  // namespace Inkvale
