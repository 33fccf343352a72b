#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace Inkvale {

class Rigidbody2D;

/// Ties the body on its object to another body, or to the world. An object may have several.
///
/// The automatic anchor and the angle between the bodies are taken from the transforms when the joint is enabled or
/// set up, and again when it returns from a pause in simulation. While the other body is unsimulated the joint holds
/// nothing; once that body is destroyed or deactivated it lets go until it is enabled or connected anew.
class Joint2D : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<Rigidbody2D> ConnectedBody() const { return connectedBody; }
    /// Null ties it to the world.
    void SetConnectedBody(Rigidbody2D* value);
    /// In its own object's space.
    Vector2 Anchor() const { return anchor; }
    void SetAnchor(Vector2 value);
    /// In the connected body's space, or the world's.
    Vector2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vector2 value);
    /// On by default: the connected anchor is put where the anchor is, whatever it was set to.
    bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    /// Whether the two bodies collide with each other.
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value);

protected:
    /// What every kind of joint is made from, with the anchors in the solver bodies' frames.
    struct Ends {
        b2Body* connected;
        b2Body* own;
        Vector2 connectedAnchor;
        Vector2 ownAnchor;
        float restRadians;
    };

    virtual b2Joint* Create(const Ends& ends) = 0;
    /// Completes a definition with the bodies and makes the joint.
    b2Joint* Finish(b2JointDef& definition, const Ends& ends);
    /// Takes it out of the solver; it returns at the next step if it can.
    void Release();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool IsTiedToWorld() const { return !connectedBody.GetLifetime().IsSet(); }
    void Connect();
    void Reconfigure();
    void Sync();
    void Body_OnLeaving(const b2Body* body);
    void Body_OnJumped(const b2Body* body);

    Ref<Rigidbody2D> connectedBody;
    Vector2 anchor;
    Vector2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;

    Ref<Rigidbody2D> ownBody;
    b2Joint* joint = nullptr;
    std::uint32_t connectedLife = 0;
    float restAngle = 0;
    bool isRestPoseStale = false;
};

}  // namespace Inkvale
