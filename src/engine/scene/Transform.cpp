/*
 * Caches each transform's world pose and works it out only when asked. Setters change local values
 * and mark the transform and everything below it stale; the getters for world matrix, rotation and
 * version refresh the ancestors first. A stale transform therefore has only stale descendants, and
 * marking can stop at one that is already stale.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Inkvale {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0.0f ? value[axis] / divisor[axis] : 0.0f;
    return value;
}

}  // namespace

// Reading through this writes the local values without marking the world pose stale; the base
// OnBuilt does that afterwards.
void Transform::Fields(FieldVisitor& visit) {
    visit("position", localPosition);
    visit("rotation", localRotation);
    visit("scale", localScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position) InvalidateWorld();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // glm normalises all zeros to the identity.
    rotation = glm::normalize(rotation);
    if (std::exchange(localRotation, rotation) != rotation) InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidateWorld();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    RefreshWorld();
    return worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left: 30 degrees under a parent turned by 90 about the same axis gives -60.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * glm::normalize(rotation) : rotation);
}

Vector3 Transform::LossyScale() const {
    if (parent == nullptr) return localScale;
    // Rotation() also refreshes localToWorld, so it has to come before the matrix is read.
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    const glm::mat3 world(localToWorld);
    return {glm::dot(axes[0], world[0]), glm::dot(axes[1], world[1]), glm::dot(axes[2], world[2])};
}

const Matrix4& Transform::LocalToWorld() const {
    RefreshWorld();
    return localToWorld;
}

std::uint32_t Transform::WorldVersion() const {
    RefreshWorld();
    return worldVersion;
}

// Undoes one level at a time from the root down, without inverting a matrix. For a root at x = 1
// with scale 2, x = 5 becomes (5 - 1) / 2 = 2.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (parent != nullptr) point = parent->InverseTransformPoint(point);
    return DivideOrZero(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

void Transform::InvalidateWorld() {
    if (std::exchange(isWorldStale, true)) return;
    for (Transform* child : children) child->InvalidateWorld();
}

void Transform::RefreshWorld() const {
    if (!std::exchange(isWorldStale, false)) return;
    localToWorld = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) localToWorld[axis] *= localScale[axis];
    localToWorld[3] = Vector4(localPosition, 1.0f);
    worldRotation = localRotation;
    if (parent != nullptr) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The parent's rotation is read straight from its cache, which the LocalToWorld call above
        // has just refreshed.
        worldRotation = parent->worldRotation * localRotation;
    }
    ++worldVersion;
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", Name()));
    }
    // The world pose has to be taken while the old parent still applies.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Siblings() depends on the parent, so the removal comes before the change and the insertion
    // after it.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    ++Scene::Get().hierarchyVersion;
    InvalidateWorld();

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, LossyScale gives what the new parent contributes along the axes
        // just set, so the rotation has to come first. For a wanted 6 under a parent scaled by 2,
        // the result is 6 / 2 = 3.
        SetLocalScale(1.0f);
        SetLocalScale(DivideOrZero(scale, LossyScale()));
    }
    OnReparented(keep);
    sceneObject->RefreshActivity();
    for (Component* component : sceneObject->ComponentsBelow()) RunGuarded([&] { component->OnParentChanged(); });
}

Transform* Transform::Root() {
    return parent ? parent->Root() : this;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (parent != nullptr && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash) || child->sceneObject->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    if (parent != nullptr) return parent->children;
    return sceneObject->IsTemplate() ? Scene::Get().templateRoots : Scene::Get().roots;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the siblings without this one. In A, B, C, moving A to 1 gives B, A, C,
    // while 5 is cut to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++Scene::Get().hierarchyVersion;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

std::uint64_t Transform::HierarchyVersion() {
    return Scene::Get().hierarchyVersion;
}

}  // namespace Inkvale
