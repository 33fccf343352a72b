#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the tree. Facing left is a half turn about y. A setter that takes a `Vector2`
/// leaves z as it is, and a rotation of all zeros means none.
class Transform : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    void SetLocalPosition(Vector2 position) { SetLocalPosition(Vector3(position, localPosition.z)); }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    void SetPosition(Vector2 position) { SetPosition(Vector3(position, Position().z)); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The world scale along its own axes; skew is lost.
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    const Matrix4& LocalToWorld() const;
    /// Changes whenever the world pose may have, so that a follower can skip its work.
    std::uint32_t WorldVersion() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld() * Vector4(point, 1.0f); }
    Vector2 TransformPoint(Vector2 point) const { return TransformPoint(Vector3(point, 0.0f)); }
    /// An axis of scale 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector2 InverseTransformPoint(Vector2 point) const { return InverseTransformPoint(Vector3(point, Position().z)); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }

    Transform* Parent() const { return parent; }
    /// Makes it the last child; null makes it a root. Throws if the parent is one of its descendants.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    Transform* Root();
    /// True for itself too.
    bool IsChildOf(const Transform* ancestor) const;
    /// Copy it before walking it with anything that can move or add children.
    const std::vector<Transform*>& Children() const { return children; }
    /// The descendant at a path of names, such as "Panel/Label".
    Ref<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Changes whenever any object is added, removed, re-parented, re-ordered, activated or deactivated.
    static std::uint64_t HierarchyVersion();

    /// Runs on the transforms of a template or clone once all fields are set, parents first and before any `Awake`.
    virtual void OnBuilt() { InvalidateWorld(); }

protected:
    /// Runs after the parent changed and the pose was kept, before any component hears of it.
    virtual void OnReparented(Keep keep) {}

private:
    friend class Scene;
    friend class SceneObject;

    void InvalidateWorld();
    void RefreshWorld() const;
    std::vector<Transform*>& Siblings() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
    mutable std::uint32_t worldVersion = 0;
    /// When set, it is set on all descendants too.
    mutable bool isWorldStale = true;
};

}  // namespace Inkvale
