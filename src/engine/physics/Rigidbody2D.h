#pragma once

#include <memory>
#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class BodyProxy;

INKVALE_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);
INKVALE_ENUM(RigidbodyConstraints2D, None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePosition = 3,
             FreezeRotation = 4, FreezeAll = 7);
/// Every body is swept against static and kinematic ones; a continuous one against dynamic ones too.
INKVALE_ENUM(CollisionDetectionMode2D, Discrete, Continuous);
enum class ForceMode2D { Force, Impulse };

/// Lets the solver move its object. The colliders at and below the object are its shape, down to the next body.
/// Its pose is its transform's: a pose written to either is a jump, which hits nothing on the way.
/// Lengths are world units and angles are degrees, counter-clockwise on screen even when the object is mirrored.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;
    void Fields(FieldVisitor& visit) override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D value);

    /// While off, the body, its colliders and its joints are out of the world. It keeps its velocity, which
    /// deactivating the object does not.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value);

    /// Never derived from the colliders, which only say how it is spread.
    float Mass() const { return mass; }
    void SetMass(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    /// Per second.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    RigidbodyConstraints2D Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    CollisionDetectionMode2D CollisionDetection() const { return collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode2D value) { collisionDetection = value; }
    /// For those of its colliders that have none of their own.
    const std::optional<PhysicsMaterial2D>& Material() const { return material; }
    void SetMaterial(std::optional<PhysicsMaterial2D> value) { material = value; }

    Vector2 Position() const;
    void SetPosition(Vector2 value);
    /// From -180 to 180. An upright figure reads 0 whichever way it faces, and setting it keeps the facing.
    float Rotation() const;
    void SetRotation(float degrees);

    /// A static body has none.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Travels there in the next step, without gravity, meeting what is on the way and carrying what rides on it.
    /// Afterwards it has the velocity that it was last given. A static or unsimulated body is put there at once.
    void MovePosition(Vector2 goal);
    void MoveRotation(float degrees);
    /// The goal of a `MovePosition` that is still to be made, or else its position.
    Vector2 GoalPosition() const;

    /// A force lasts one step. These act on a simulated dynamic body only, and wake it.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// In mass times units squared times radians.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// Stops it until it is touched, pushed or moved, or loses a collider or joint that may have held it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;
    std::optional<PhysicsMaterial2D> material;
    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace Inkvale
