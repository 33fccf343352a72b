#pragma once

#include <optional>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace Inkvale {

class Joint2D;
class Rigidbody2D;
class SceneObject;

/// Pins a body to the level: at one point it swings, at two or more it is held fast. Each pin shows a marker.
class JointsHandler final : public Object, public IInitializable, public IDeinitializable {
public:
    JointsHandler(std::vector<Vector3> jointsPoints, Rigidbody2D* mainRigidbody);

    /// The points are offsets from the body along the world's axes. Call it only while deinitialized.
    void SetupJointPoints(std::vector<Vector3> points);
    void Initialize() override;
    /// Gives the body its own type and constraints back.
    void Deinitialize() override;

private:
    struct JointInfo {
        Ref<Joint2D> joint;
        Ref<SceneObject> marker;
    };
    struct BodyDefaults {
        RigidbodyConstraints2D constraints;
        RigidbodyType2D type;
    };

    Vector2 TransformPoint(Vector3 relativePoint) const;
    void CreateHingeJoint();
    void CreateFakeJoints();
    Ref<SceneObject> CreateMarker(Vector2 localPosition) const;

    std::vector<Vector3> jointsPoints;
    Ref<Rigidbody2D> mainRigidbody;
    std::vector<JointInfo> jointsInfo;
    std::optional<BodyDefaults> defaults;
};

}  // namespace Inkvale
