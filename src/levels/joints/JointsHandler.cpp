/*
 * Pins a body at given points. A single point makes a real hinge that the body can turn about;
 * several points make the body kinematic and frozen, with markers only for show. Initialize saves
 * the body's constraints and type before it changes them, and Deinitialize removes what was made
 * and puts them back.
 */
#include "levels/joints/JointsHandler.h"

#include <utility>

#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "core/enums/CustomTemplateType.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

JointsHandler::JointsHandler(std::vector<Vector3> jointsPoints, Rigidbody2D* mainRigidbody)
    : jointsPoints(std::move(jointsPoints)), mainRigidbody(mainRigidbody) {}

void JointsHandler::SetupJointPoints(std::vector<Vector3> points) {
    jointsPoints = std::move(points);
    jointsInfo.clear();
}

void JointsHandler::Initialize() {
    // Saved before either branch changes the body, and also when there are no points.
    defaults = {mainRigidbody->Constraints(), mainRigidbody->BodyType()};
    if (jointsPoints.size() == 1) {
        CreateHingeJoint();
    } else if (!jointsPoints.empty()) {
        CreateFakeJoints();
    }
}

void JointsHandler::Deinitialize() {
    // The list is emptied before its entries are destroyed, so a second call finds nothing left to
    // destroy.
    for (const JointInfo& info : std::exchange(jointsInfo, {})) {
        Destroy(info.joint.Get());
        Destroy(info.marker.Get());
    }
    // Holds a value only after Initialize, so without one the body is left as it is.
    if (const std::optional<BodyDefaults> own = std::exchange(defaults, std::nullopt)) {
        mainRigidbody->SetConstraints(own->constraints);
        mainRigidbody->SetBodyType(own->type);
    }
}

// The point is an offset from the body's position along the world's axes, and the result is in the
// body's own space. For an unscaled body turned by 90 degrees, the offset (0, 1) becomes (1, 0).
Vector2 JointsHandler::TransformPoint(Vector3 relativePoint) const {
    const Transform* body = mainRigidbody->transform;
    return body->InverseTransformPoint(body->Position() + relativePoint);
}

void JointsHandler::CreateHingeJoint() {
    // A frozen rotation or position would keep the body from swinging on the hinge.
    mainRigidbody->SetConstraints(RigidbodyConstraints2D::None);

    // The automatic anchor puts the pin where this point is in the world.
    const Vector2 point = TransformPoint(jointsPoints.front());
    const Ref<HingeJoint2D> joint = mainRigidbody->sceneObject->AddComponent<HingeJoint2D>();
    joint->SetAnchor(point);
    joint->SetEnableCollision(true);
    jointsInfo.push_back({joint, CreateMarker(point)});
}

void JointsHandler::CreateFakeJoints() {
    // The joint stays null here, as the frozen body needs none to hold it.
    for (const Vector3& point : jointsPoints) jointsInfo.push_back({nullptr, CreateMarker(TransformPoint(point))});

    // A kinematic body goes on moving at the velocity it has, so its motion is cleared as it is
    // switched.
    mainRigidbody->SetVelocity(Vector2());
    mainRigidbody->SetAngularVelocity(0);
    mainRigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    mainRigidbody->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

// As a child of the body the marker moves with it, so its position is given in the body's space.
Ref<SceneObject> JointsHandler::CreateMarker(Vector2 localPosition) const {
    const Ref<SceneObject> marker = Instantiate(
        Content::Storage()->TemplateByType(CustomTemplateType::JointMarker).Get(), mainRigidbody->transform);
    marker->transform->SetLocalPosition(localPosition);
    marker->transform->SetLocalScale(1.0f);
    return marker;
}

}  // namespace Inkvale
