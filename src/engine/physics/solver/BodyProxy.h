#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/solver/PlanePose.h"

class b2Body;
class b2Joint;

namespace Inkvale {

/// The solver's side of a `Rigidbody2D`. It has a solver body while the component is active and simulated, and
/// remembers the motion while it has none.
class BodyProxy {
public:
    struct Velocities {
        Vector2 linear;
        /// Degrees per second.
        float angular = 0;
    };

    static BodyProxy& Of(Rigidbody2D& rigidbody) { return *rigidbody.proxy; }

    explicit BodyProxy(Rigidbody2D& rigidbody) : rigidbody(rigidbody) {}

    void Enable();
    void Disable();
    void ApplySimulated();
    /// The body type or the constraints changed.
    void ApplyFreedom();
    void ApplyMass();
    void MarkMassStale() { isMassStale = true; }

    b2Body* SolverBody() const { return body; }
    bool CanMove() const { return body != nullptr && rigidbody.BodyType() != RigidbodyType2D::Static; }
    /// Changes at each deactivation, after which a pooled body is somebody else.
    std::uint32_t Life() const { return life; }

    Velocities Motion() const;
    void SetMotion(const Velocities& value);
    void Push(Vector2 force, std::optional<Vector2> point, ForceMode2D mode);
    void Twist(float torque, ForceMode2D mode);
    bool IsSleeping() const;
    void SetSleeping(bool value);

    /// Jumps to a pose that was written to the transform.
    void FollowTransform();
    void RefreshMass();
    void BeforeStep(float seconds);
    /// Writes the transform, so parents must come first.
    void AfterStep();
    /// Puts the transform between the last two steps, if it moved in the last one; parents first.
    bool ShowDrawPose(float fraction);
    void HideDrawPose();

    Rigidbody2D& rigidbody;
    std::optional<Vector2> goalPosition;
    std::optional<float> goalAngle;
    /// How many objects are above it; kept by the world.
    int depth = 0;

private:
    struct LocalPose {
        Vector3 position;
        Quaternion rotation;
    };

    void Join();
    void Leave();
    bool Freezes(RigidbodyConstraints2D constraint) const;
    Velocities Constrained(Velocities value) const;
    void LockPosition();
    void UnlockPosition();
    void SteerToGoal(float seconds);
    PlanePose SolverPose() const;
    void RememberTransform();

    b2Body* body = nullptr;
    b2Joint* positionLock = nullptr;
    /// The motion while there is no solver body, and while the solver body's is borrowed to reach a goal.
    Velocities keptMotion;
    bool startsAsleep = false;
    bool isMassStale = false;
    std::uint32_t life = 0;

    /// The transform as it was last read or written.
    PlanePose knownPose;
    std::uint32_t knownVersion = 0;
    PlanePose poseBeforeStep;
    bool movedInStep = false;
    std::optional<LocalPose> poseBehindDrawing;
};

}  // namespace Inkvale
